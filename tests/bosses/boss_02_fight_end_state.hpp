#pragma once
// The end state the recorded second-boss fight must reach: the fight's own facts (room, hero, gains, bag) and the
// story's marks of the chapter's end. Shared by the fight's replay test and the boss fight benchmark.
#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "tests/enemies/fight_end_state.hpp"

namespace test_support {

inline nlohmann::json boss_02_fight_end_state(platform::World& world) {
    using game::global;
    nlohmann::json s = fight_end_state(world);
    s["chapter_2_over"] = global.cena[5];
    s["chapter_2_story_event"] = global.story_event[1];
    s["gate_battle"] = global.gate_batle;
    s["cutscene"] = global.cutscene;
    s["menu_layer"] = global.menu_layer;
    return s;
}

}  // namespace test_support
