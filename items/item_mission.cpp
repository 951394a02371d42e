#include "items/item_mission.hpp"

#include "core/globals.hpp"
#include "items/hunt_mission.hpp"

namespace game {
namespace {

// The mission table's value at an entry; the neutral value when the table is shorter (not built yet).
template <class List, class T>
T entry_of(const List& list, int entry, T none) {
    return entry >= 0 && static_cast<std::size_t>(entry) < list.size() ? list[static_cast<std::size_t>(entry)] : none;
}

}  // namespace

void ob_item_missao_icon::on_create() {
    ob_item_icon_parent::on_create();
    if (!alive()) return;
    const int entry = def().item_id;
    missao_tipo = entry_of(global.item_missao_tipo, entry, std::string());
    missao_objetivo = entry_of(global.item_missao_objetivo, entry, std::string());
    missao_hunt = entry_of(global.item_missao_hunt, entry, 0.0);
    missao_hunt_max = entry_of(global.item_missao_hunt_max, entry, 0.0);
    if (missao_tipo == "cacada") set_hunt_rewards(*this);
}

void ob_item_missao_icon::on_step() {
    ob_item_icon_parent::on_step();
    if (!alive() || missao_tipo != "cacada") return;
    const int entry = def().item_id;
    // A craft order (ob_item_craft_order) completes by its own materials.
    missao_completa = entry_of(global.item_missao_hunt, entry, 0.0) >= entry_of(global.item_missao_hunt_max, entry, 0.0);
}

}  // namespace game
