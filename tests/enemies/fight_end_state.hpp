#pragma once
// The end state a recorded fight must reach: the run's own facts plus the hero's level and what he gained,
// gold, crystals and every filled bag entry by item name. Shared by the fight's test and its benchmark.
#include <nlohmann/json.hpp>

#include "app/game/recorded_run.hpp"
#include "core/globals.hpp"
#include "items/bag.hpp"

namespace test_support {

inline nlohmann::json fight_end_state(platform::World& world) {
    using game::global;
    nlohmann::json s = game::run_end_state(world);
    s["hero_lv"] = static_cast<int>(global.hero_lv);
    s["gold"] = global.gold;
    s["crystals"] = global.cristal;
    nlohmann::json bag = nlohmann::json::array();
    for (std::size_t i = 1; i <= game::bag_capacity(); ++i) {
        const game::BagSlot& slot = global.item[i];
        if (game::is_empty_item_key(slot.item)) continue;
        bag.push_back({{"item", world.kinds().name(slot.item)}, {"quant", slot.quant}, {"lv", slot.lv}});
    }
    s["bag"] = bag;
    return s;
}

}  // namespace test_support
