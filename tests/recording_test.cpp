// Recordings: what the windowed game records replays headless to the same end state, and a damaged recording
// is refused with a reason instead of being half-played.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/game/game.hpp"
#include "app/game/input_script.hpp"
#include "core/globals_dump.hpp"
#include "test_world.hpp"

namespace {

using namespace platform;

// Gathers the listed globals into one JSON object keyed by name, so that two runs can be compared
// with a single equality check. The dereference requires global_to_json to know each name that
// global_names lists.
nlohmann::json all_globals() {
    nlohmann::json out;
    for (auto name : game::global_names()) out[std::string(name)] = *game::global_to_json(name);
    return out;
}

InputEvent event(InputEvent::Type t) {
    InputEvent e;
    e.type = t;
    return e;
}

TEST(Recording, ReplayReachesTheSameEndState) {
    test_support::ScopedWorkingDirectory workdir("recording_test");
    game::InputScript recording;
    nlohmann::json recorded_end;
    {
        test_support::HeadlessGame live(42);
        ASSERT_TRUE(live.started);
        std::uint64_t frame = 0;
        // The callback holds frame by reference, so an event is stamped with the loop's value at
        // the moment it is pushed, not with the 0 it had here.
        live.game->world().input().set_recorder([&](const InputEvent& e) { recording.add(frame, e); });
        // The replay builds its game from this number, so it has to match the seed given to live.
        recording.seed = 42;
        for (; frame < 200; ++frame) {
            // A player plugging in a pad, pressing keys and buttons, touching the screen.
            Input& in = live.game->world().input();
            // Events go in before the step of their frame. The replay feeds and steps in the same
            // order, otherwise an event would take effect a frame apart in the two runs.
            if (frame == 5) in.push(event(InputEvent::Type::pad_connect));
            if (frame == 30) {
                InputEvent k = event(InputEvent::Type::key_down);
                k.key = Key::c;
                in.push(k);
            }
            if (frame == 31) {
                InputEvent k = event(InputEvent::Type::key_up);
                k.key = Key::c;
                in.push(k);
            }
            if (frame == 90) {
                InputEvent t = event(InputEvent::Type::touch_down);
                t.x = 500;
                t.y = 300;
                in.push(t);
            }
            if (frame == 120) in.push(event(InputEvent::Type::pad_disconnect));
            live.game->step();
        }
        // After the loop frame is 200, the number of steps made and not the last index 199, which
        // is what the replay loop counts up to.
        recording.frames = frame;
        // The globals are shared by the whole process, so they are read before the second game
        // starts and changes them. The room belongs to the world and is added by hand.
        recorded_end = all_globals();
        recorded_end["_room"] = live.game->world().room();
    }
    std::string error;
    auto replay = game::parse_input_script(recording.to_json(), &error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->frames, 200u);
    test_support::HeadlessGame again(replay->seed);
    ASSERT_TRUE(again.started);
    for (std::uint64_t f = 0; f < replay->frames; ++f) {
        replay->feed(f, again.game->world().input());
        again.game->step();
    }
    nlohmann::json replayed_end = all_globals();
    replayed_end["_room"] = again.game->world().room();
    EXPECT_EQ(replayed_end, recorded_end);
}

TEST(Recording, DamagedRecordingsAreRefused) {
    // The first three fail on their overall shape, the others hold one faulty event each, such as
    // a missing or negative frame or an unknown name.
    const char* bad[] = {
        "not json",
        "[1, 2]",
        R"({"events": 5})",
        R"({"events": [{"type": "key_down", "key": "x"}]})",
        R"({"events": [{"frame": -1, "type": "key_down", "key": "x"}]})",
        R"({"events": [{"frame": 1, "type": "explode"}]})",
        R"({"events": [{"frame": 1, "type": "key_down", "key": "no_such_key"}]})",
        R"({"events": [{"frame": 1, "type": "pad_down", "pad": 9, "button": "face1"}]})",
        R"({"events": [{"frame": 1, "type": "touch_down", "point": 7}]})",
        R"({"events": [{"frame": 1, "type": "pad_axis", "axis": "sideways"}]})",
    };
    for (const char* text : bad) {
        // A new string for each text, so that a reason left by an earlier one cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(game::parse_input_script(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
