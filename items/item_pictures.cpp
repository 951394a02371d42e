/*
 * Derives each picture's name from its definition's name, so that no separate table of pictures is
 * needed.
 */
#include "items/item_pictures.hpp"

#include <cctype>

#include "items/catalogue.hpp"

namespace game {

// With no underscore in the name, find gives npos, npos + 1 wraps to 0 and the whole name is kept.
std::string item_picture_name(const std::string& definition_name) {
    // Past the object prefix: "item_arma_06_icon3".
    std::string name = definition_name.substr(definition_name.find('_') + 1);
    const std::size_t icon = name.rfind("_icon");
    if (icon != std::string::npos) {
        std::size_t end = icon + 5;
        while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]))) ++end;
        // Cut only when digits alone follow "_icon"; any other ending stays whole.
        if (end == name.size()) name.resize(icon + 5);
    }
    return "sp_" + name;
}

void assign_item_pictures(platform::KindRegistry& reg) {
    // A definition whose key isn't registered under its own name is passed over.
    for (const ItemDefinition& d : item_catalogue())
        if (reg.valid(d.key) && reg.name(d.key) == d.name)
            platform::KindRegistry::Builder(reg, d.key).sprite(item_picture_name(d.name));
}

}  // namespace game
