#include "core/globals.hpp"
#include "items/catalogue.hpp"
#include "items/item_icon.hpp"
#include "platform/runtime/world.hpp"

namespace game {

void ob_item_icon_parent::on_create() {
    definition_ = item_definition(kind());
    // The family itself, or a kind the catalogue does not hold, shows nothing: it goes at once.
    if (!definition_) {
        world().destroy(*this);
        return;
    }
    lv = 1;
    xp = 0;
    atri_base = definition_->atri_base;
    menu_layer = global.menu_layer;
    // A material with a recipe looks at the bag for its combine hint once the window has made it.
    if (definition_->combinar) set_timer(10, 1);
}

}  // namespace game
