// Recordings: what the windowed game records replays headless to the same end state, and a damaged recording
// is refused with a reason instead of being half-played.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/game/game.hpp"
#include "app/game/input_script.hpp"
#include "core/globals_dump.hpp"
#include "tests/support/test_world.hpp"

namespace {

using namespace platform;

// Reads the globals through the name registry, with no game passed in, so the values belong to the
// process and not to one game. The lookup's result is dereferenced unchecked, so each name that
// global_names lists must be one that global_to_json can answer.
nlohmann::json all_globals() {
    nlohmann::json out;
    for (auto name : game::global_names()) out[std::string(name)] = *game::global_to_json(name);
    return out;
}

// Only the type is set here. The other fields keep InputEvent's defaults, so a caller fills in the
// key or position its event needs before pushing it.
InputEvent event(InputEvent::Type t) {
    InputEvent e;
    e.type = t;
    return e;
}

// Plays 200 frames live with a recorder attached, passes the script through its JSON text, then
// plays that in a second game and compares all globals and the room.
TEST(Recording, ReplayReachesTheSameEndState) {
    test_support::ScopedWorkingDirectory workdir("recording_test");
    game::InputScript recording;
    // Declared outside the block because the live game is destroyed at its end, before the second
    // game is built. Both games write the same globals, so the two must not overlap.
    nlohmann::json recorded_end;
    {
        test_support::HeadlessGame live(42);
        ASSERT_TRUE(live.started);
        std::uint64_t frame = 0;
        // The recorder holds frame by reference, so an event is filed under the loop's current
        // frame. It is set once the game has started, so it sees only input that arrives from then
        // on.
        live.game->world().input().set_recorder([&](const InputEvent& e) { recording.add(frame, e); });
        recording.seed = 42;
        for (; frame < 200; ++frame) {
            // A player plugging in a pad, pressing keys and buttons, touching the screen.
            Input& in = live.game->world().input();
            // Events are pushed before the frame's step, and the replay keeps that order: feed,
            // then step. Swapping the two in one loop only would shift the input by a frame
            // against the other.
            if (frame == 5) in.push(event(InputEvent::Type::pad_connect));
            if (frame == 30) {
                InputEvent k = event(InputEvent::Type::key_down);
                k.key = Key::c;
                in.push(k);
            }
            // The key goes down before step 30 and up before step 31, so it is held for a single
            // step.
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
        // The loop ends with frame at 200, which is the number of steps taken (0 to 199) and so
        // the number the replay must run.
        recording.frames = frame;
        // Taken while the live game still exists: the room is asked of its world, and the second
        // game will overwrite the globals.
        recorded_end = all_globals();
        recorded_end["_room"] = live.game->world().room();
    }
    // The replay starts on an empty folder, as the recording did: a first start writes the settings file.
    std::filesystem::remove_all(workdir.dir);
    // remove_all took the folder itself along with its contents, so the working directory is set
    // again before the next game starts.
    platform::set_working_directory(workdir.dir);
    std::string error;
    // Going through the text tests the writer and the parser too: an event lost or altered on the
    // way can show up as a different end state.
    auto replay = game::parse_input_script(recording.to_json(), &error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->frames, 200u);
    // The seed comes from the parsed script, not from the constant 42, so a seed that did not
    // survive the JSON would start a different game.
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

// A list nested `levels` deep where an event list belongs.
std::string nested_events(int levels) {
    // For example, 2 levels give {"seed": 1, "events": [[]]}, which is valid JSON, so only the
    // depth or the content can be the reason to refuse it.
    return R"({"seed": 1, "events": )" + std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']') + "}";
}

TEST(Recording, DamagedRecordingsAreRefused) {
    struct Case {
        std::string text;
        const char* says;  // part of the reason given
    };
    // Reasons count events from 1, so a fault in the first entry reads "event 1". Some numbers are
    // chosen for how they would wrap: 4294967296 cut to 32 bits is 0, a valid pad, and
    // 18446744073709551615 read as a signed 64-bit number is -1.
    const Case cases[] = {
        {"not json", "not JSON"},
        {"[1, 2]", "must be an object"},
        {R"({"events": 5})", R"("events" must be a list)"},
        {R"({"events": [5]})", "event 1: must be an object"},
        {R"({"events": [{"type": "key_down", "key": "x"}]})", R"(event 1: "frame" is missing)"},
        {R"({"events": [{"frame": -1, "type": "key_down", "key": "x"}]})", R"("frame" must be a whole number)"},
        {R"({"events": [{"frame": 2.5, "type": "key_down", "key": "x"}]})", R"("frame" must be a whole number)"},
        {R"({"events": [{"frame": 1000000000000, "type": "key_down", "key": "x"}]})", R"("frame" must be)"},
        {R"({"events": [{"frame": 1, "type": "explode"}]})", "unknown event type \"explode\""},
        {R"({"events": [{"frame": 1, "type": 3}]})", R"("type" must be a text, not 3)"},
        {R"({"events": [{"frame": 1, "type": "key_down", "key": "no_such_key"}]})", "unknown key"},
        {R"({"events": [{"frame": 10, "type": "key_down", "key": 5}]})", R"(event 1: "key" must be a text, not 5)"},
        {R"({"events": [{"frame": 1, "type": "pad_down", "pad": 9, "button": "face1"}]})",
         R"("pad" must be a whole number from 0 to 3, not 9)"},
        {R"({"events": [{"frame": 1, "type": "pad_connect", "pad": "0"}]})", R"("pad" must be a whole number)"},
        {R"({"events": [{"frame": 1, "type": "pad_connect", "pad": 1.5}]})", R"("pad" must be a whole number)"},
        {R"({"events": [{"frame": 1, "type": "pad_connect", "pad": 4294967296}]})", R"("pad" must be)"},
        {R"({"events": [{"frame": 1, "type": "pad_down", "button": true}]})", R"("button" must be a text)"},
        {R"({"events": [{"frame": 1, "type": "touch_down", "point": 7}]})", R"("point" must be)"},
        {R"({"events": [{"frame": 1, "type": "touch_down", "x": "left"}]})", R"("x" must be a number)"},
        {R"({"events": [{"frame": 1, "type": "pad_axis", "axis": "sideways"}]})", "unknown axis"},
        {R"({"events": [{"frame": 10, "type": "pad_axis", "pad": 0, "axis": "left_h", "value": "0.5"}]})",
         R"("value" must be a number from -1 to 1, not "0.5")"},
        {R"({"events": [{"frame": 1, "type": "pad_axis", "axis": "left_h", "value": 3}]})",
         R"("value" must be a number from -1 to 1)"},
        {R"({"frames": 1000000000000, "events": []})", R"("frames" must be a whole number from 0 to 5184000)"},
        {R"({"frames": 18446744073709551615, "events": []})", R"("frames" must be)"},
        {R"({"frames": -5})", R"("frames" must be)"},
        {R"({"frames": "600"})", R"("frames" must be)"},
        {R"({"seed": -1})", R"("seed" must be a whole number)"},
        {R"({"seed": "11"})", R"("seed" must be a whole number)"},
        {nested_events(10000), "nested deeper than"},
        {R"({"events": [{"frame": 1, "type": "key_down", "key": [[[[[[[["x"]]]]]]]]}]})", "nested deeper than"},
        {R"({"start": "ro_stage_1"})", R"("start" must be an object, not a text)"},
        {R"({"start": {"room": "ro_stage_1", "fast": true}})", R"(start: unknown field "fast")"},
        {R"({"start": {"room": 5}})", R"(start: "room" must be a text, not 5)"},
        {R"({"start": {"room": "../save"}})", R"(start: "room" must be a room's name, not "../save")"},
        {R"({"start": {"room": ""}})", R"(start: "room" must be a room's name)"},
        {R"({"start": {"continue": 1}})", R"(start: "continue" must be true or false, not 1)"},
        {R"({"start": {"continue": true, "save": 7}})", R"(start: "save" must be a text)"},
        {R"({"start": {"save": ")" + std::string(game::max_script_save + 1, 'x') + R"("}})",
         R"(start: "save" is longer than)"},
    };
    for (const Case& c : cases) {
        // Cut to 100 characters because some texts are huge: the one nested 10000 deep has over
        // 20000.
        SCOPED_TRACE(c.text.substr(0, 100));
        // Fresh for each case, so a reason left by the case before cannot satisfy the search
        // below.
        std::string error;
        EXPECT_FALSE(game::parse_input_script(c.text, &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// The limits themselves are accepted: the longest recording, every pad, touch point and axis extreme.
TEST(Recording, ValuesAtTheirLimitsAreKept) {
    // The last event sits on frame 5184000, equal to the frame count. It is accepted, though a
    // loop over f < frames stops one short of it. The events are also listed out of frame order,
    // which the parser allows.
    const std::string text = R"({"seed": 18446744073709551615, "frames": 5184000, "events": [
        {"frame": 5184000, "type": "pad_axis", "pad": 3, "axis": "right_v", "value": -1},
        {"frame": 0, "type": "touch_down", "point": 4, "x": 1023.5, "y": 0},
        {"frame": 0, "type": "pad_connect"}]})";
    std::string error;
    const auto s = game::parse_input_script(text, &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->seed, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(s->frames, game::max_script_frames);
    // Checked first because at() throws when the frame has no events.
    ASSERT_EQ(s->events.count(5184000), 1u);
    const InputEvent& axis = s->events.at(5184000).front();
    EXPECT_EQ(axis.pad, 3);
    EXPECT_EQ(axis.value, -1);
    // Both events of frame 0 are kept, in the order they were listed, which the indexes below rely
    // on.
    ASSERT_EQ(s->events.at(0).size(), 2u);
    EXPECT_EQ(s->events.at(0)[0].point, 4);
    // 1023.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(s->events.at(0)[0].x, 1023.5);
    // This event names no pad, and a missing pad reads as 0.
    EXPECT_EQ(s->events.at(0)[1].pad, 0);
}

// Where a recording starts goes through the file whole; a recording without a start counts from the first frame.
TEST(Recording, TheStartIsKept) {
    // The fields are the room, the continue flag and an optional save. They are combined in
    // different ways so that one dropped or mixed up on the way through the file shows.
    const game::RecordingStart starts[] = {
        {"", false, std::nullopt},
        {"ro_stage_1_2", false, std::nullopt},
        {"", true, std::nullopt},
        {"", true, "eyJnb2xkIjo1fQ=="},
        {"", false, ""},
    };
    for (const game::RecordingStart& start : starts) {
        game::InputScript s;
        s.start = start;
        s.seed = 9;
        std::string error;
        const auto back = game::parse_input_script(s.to_json(), &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->start, start) << s.to_json();
        // Either a named room or the continue flag is enough. A save without the flag does not
        // count.
        EXPECT_EQ(back->start.from_play_begun(), !start.room.empty() || start.continue_saved_game);
    }
    // An unknown field at the top level is ignored, while one inside "start" is refused, as "fast"
    // is in the table above. The null argument shows that a caller may decline the reason.
    const auto old = game::parse_input_script(R"({"seed": 3, "frames": 10, "first_room": "ro_stage_1", "events": []})",
                                              nullptr);
    ASSERT_TRUE(old);
    // The room in "first_room" must not leak into the start.
    EXPECT_EQ(old->start, game::RecordingStart{});
}

}  // namespace
