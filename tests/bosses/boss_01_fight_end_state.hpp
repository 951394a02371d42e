#pragma once
// The end state the recorded first-boss fight must reach: the fight's own facts (room, hero, gains, bag) and the
// story's marks of the victory. Shared by the fight's replay test and the boss fight benchmark.
#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "tests/enemies/fight_end_state.hpp"

namespace test_support {

inline nlohmann::json boss_01_fight_end_state(platform::World& world) {
    using game::global;
    nlohmann::json s = fight_end_state(world);
    s["boss_1_beaten"] = global.bos_s1_1_complete;
    s["captain_scene"] = global.npc_03_cena;
    s["boss_1_intro_seen"] = global.cena[1];
    s["boss_1_floor_broken"] = global.map_event[7];
    s["gate_battle"] = global.gate_batle;
    s["cutscene"] = global.cutscene;
    s["menu_layer"] = global.menu_layer;
    return s;
}

}  // namespace test_support
