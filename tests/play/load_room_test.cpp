// The loading rooms and their staged loaders: how long each loading room takes by destination and story flag,
// the percentage it shows, global.load and the sound around it, a stalled loader, and what each destination's
// loader binds and opens, checked against the manifest and, where the generated packs exist, end to end.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/asset_manifest.hpp"
#include "assets/pack_release.hpp"
#include "assets/sound_globals.hpp"
#include "assets/staged_loaders.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "platform/io/background_commits.hpp"
#include "platform/io/files.hpp"
#include "play/load_room.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
using game::Destination;
using game::global;
using game::LoadFlags;
using test_support::TestWorld;

// Owns one uniquely named temporary directory: the constructor makes it and the destructor deletes
// it with everything inside. A copy would delete the same directory twice, so it is meant to stay
// a plain member of a fixture.
struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        // mkdtemp overwrites the six trailing X characters in place, so the pattern has to be a
        // writable string rather than a literal.
        std::string pattern = (fs::path(testing::TempDir()) / "load_room_test.XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        // The overload taking an error_code reports trouble through ec instead of throwing, since
        // an exception leaving a destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The last name is the odd one: the loader has no entry for it, so it runs zero load steps and
// loading_room_named gives null for it.
constexpr const char* loading_room_names[] = {
    "ro_load_title",   "ro_load_stage_1_lobby", "ro_load_stage_1",     "ro_load_stage_2_lobby",
    "ro_load_stage_2", "ro_load_stage_3",       "ro_load_combat_test", "ro_load_without_entry",
};

// Builds a loading room as bare as it can be: an empty 1024 by 576 room whose first layer holds a
// single ob_load, the object that controller() later looks up.
platform::RoomData loading_room(const std::string& name) {
    platform::RoomData r = TestWorld::empty_room(name, 1024, 576);
    r.layers[0].instances.push_back(platform::PlacedInstance{"ob_load", 480, 260, 0, 0, {}, {}});
    return r;
}

class LoadingRooms : public testing::Test {
protected:
    // Declared before the world, so it is destroyed after it: the folder outlives the world that
    // may still have files open in it.
    ScratchFolder work;
    TestWorld tw;
    // The manifest belongs to the process and not to the world, so the one in force is kept here
    // while a test uses its own.
    game::AssetManifest saved_manifest;

    void SetUp() override {
        // The loaders work with files in the working directory; the tests on real packs put the
        // packs in this folder and look for the extracted files here.
        ASSERT_TRUE(platform::set_working_directory(work.path));
        // Has to come before use_asset_manifest, which replaces the manifest being saved.
        saved_manifest = game::asset_manifest();
        ASSERT_TRUE(game::use_asset_manifest(tw.sprites, std::string(GAME_DATA_DIR) + "/assets/manifest.json"));
        tw.memory_rooms["ro_startup"] = TestWorld::empty_room("ro_startup");
        for (const char* name : loading_room_names) tw.memory_rooms[name] = loading_room(name);
        tw.memory_rooms["ro_dest"] = TestWorld::empty_room("ro_dest");
        tw.memory_rooms["ro_elsewhere"] = TestWorld::empty_room("ro_elsewhere");
        tw.boot();
        // The room a finished loading room goes to. Tests that wait for the room to change rely on
        // it differing from the loading room itself.
        global.load_room_end = "ro_dest";
    }
    void TearDown() override { game::set_asset_manifest(saved_manifest); }

    game::ob_load* controller() { return tw.world->first<game::ob_load>(); }
    // Frames from the loading room's first frame until it has changed room (limit + 1 when it never does).
    int frames_until_left(const std::string& room, int limit = 400) {
        // Counts the frame in which the room changes as well. The slowest room here needs 171 + 3
        // * 20 = 231 frames, so the default limit leaves ample slack and a result of 401 means the
        // room hung. If the named room is not the current one, the answer is 0.
        int n = 0;
        while (tw.world->room() == room && n <= limit) {
            tw.frames(1);
            ++n;
        }
        return n;
    }
};

// ---- The loading room's timing -----------------------------------------------------------------------------

struct TimingCase {
    const char* room;
    // Written to global.cena[0] and global.cena[2] before the room is entered, because the number
    // of load steps is chosen from them.
    double cena_0, cena_2;
    int steps;
};

TEST_F(LoadingRooms, TakesOneHundredSeventyOneFramesPlusThreePerLoadStep) {
    // Rooms listed twice show the flags at work: ro_load_stage_1 asks for 7 steps with cena[0] at
    // 0 and for 11 with it at 1, and ro_load_stage_2 drops from 20 steps to 14 once cena[2] is 1.
    const TimingCase cases[] = {
        {"ro_load_title", 1, 1, 2},
        {"ro_load_stage_1_lobby", 1, 1, 11},
        {"ro_load_stage_1", 0, 0, 7},
        {"ro_load_stage_1", 1, 0, 11},
        {"ro_load_stage_2_lobby", 1, 1, 11},
        {"ro_load_stage_2", 1, 0, 20},
        {"ro_load_stage_2", 1, 1, 14},
        {"ro_load_stage_3", 0, 0, 7},
        {"ro_load_stage_3", 1, 0, 11},
        {"ro_load_combat_test", 0, 0, 11},
        {"ro_load_without_entry", 1, 1, 0},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " cena[0]=" + std::to_string(c.cena_0) +
                     " cena[2]=" + std::to_string(c.cena_2));
        global.cena[0] = c.cena_0;
        global.cena[2] = c.cena_2;
        // Set again for each case so that no case depends on what the run before it left there.
        global.load_room_end = "ro_dest";
        ASSERT_TRUE(tw.enter(c.room));
        ASSERT_NE(controller(), nullptr);
        EXPECT_EQ(controller()->cont_file_max, c.steps);
        const int total = 171 + 3 * c.steps;
        // Stops one frame short of the expected end. Still being in the room here and gone after
        // one more frame pins the length exactly, so a room that is a frame early fails as surely
        // as one that is late.
        tw.frames(total - 1);
        ASSERT_EQ(tw.world->room(), c.room);
        // Every step of both phases has run, each advancing its own counter.
        EXPECT_EQ(controller()->cont, 27);
        EXPECT_EQ(controller()->cont_file, c.steps);
        tw.frames(1);
        EXPECT_EQ(tw.world->room(), "ro_dest");
    }
}

TEST_F(LoadingRooms, PercentageRisesWithBothPhasesAndReachesOneHundredAfterTheLastStep) {
    struct Case {
        double cont, cont_file, steps;
        int percent;
    };
    // The share of steps done out of 27 + steps is rounded up, not to the nearest: 27 of 34 is
    // 79.4 and shows 80, and 27 of 47 is 57.4 and shows 58. Full marks need both counters at their
    // ends.
    const Case cases[] = {
        {0, 0, 11, 0}, {1, 0, 11, 3}, {27, 0, 7, 80}, {27, 0, 11, 72}, {27, 0, 14, 66},
        {27, 0, 20, 58}, {27, 5, 11, 85}, {27, 11, 11, 100}, {27, 20, 20, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::load_progress_percent(c.cont, c.cont_file, c.steps), c.percent)
            << c.cont << " + " << c.cont_file << " of 27 + " << c.steps;

    // The same counts in a running loading room: after the first release step, when the release ends, after
    // the last load step.
    ASSERT_TRUE(tw.enter("ro_load_stage_1_lobby"));
    // Looks the controller up on each call and reads its live counters, so the same lambda serves
    // at each point of the run.
    auto percent = [&] {
        const game::ob_load& l = *controller();
        return game::load_progress_percent(l.cont, l.cont_file, l.cont_file_max);
    };
    EXPECT_EQ(percent(), 0);
    // By frame 30 one release step has run: 1 of 38 is 2.6, shown as 3.
    tw.frames(30);
    EXPECT_EQ(percent(), 3);
    // The other 26 release steps come three frames apart, 30 + 26 * 3 = 108, which leaves 27 of 38
    // done, or 72 after rounding up.
    tw.frames(108 - 30);
    EXPECT_EQ(percent(), 72);
    // The first load step falls on frame 141 and the eleventh on 141 + 3 * 10 = 171. This stops at
    // frame 170 with ten done: 37 of 38 is 97.4, shown as 98.
    tw.frames(141 + 3 * 10 - 1 - 108);
    EXPECT_EQ(percent(), 98);
    // Frame 171 runs the last step, yet the room stays for another 33 frames, until frame 204, so
    // the player gets to see the full 100.
    tw.frames(1);
    EXPECT_EQ(percent(), 100);
    EXPECT_EQ(tw.world->room(), "ro_load_stage_1_lobby");
}

TEST_F(LoadingRooms, LoadIsOnWhileTheRoomRunsAndSoundStopsAtItsStart) {
    // The stream only needs a file it can be created on; what is written in it is not sound.
    std::ofstream(work.path / "loop_test.ogg") << "stand-in";
    platform::Audio& audio = tw.world->audio();
    const platform::SoundId loop = audio.stream_create((work.path / "loop_test.ogg").string());
    ASSERT_NE(loop, platform::no_sound);
    // Started as a loop so that it cannot run out by itself; silence later on must come from the
    // room's start.
    audio.play(global.bgm, loop, true);
    // Without proof that the loop was playing, the later check that it is silent would pass for
    // nothing.
    ASSERT_TRUE(audio.is_playing(loop));
    // Nonzero stick values make it visible that entering the room resets them; left over, they
    // would still be there in the next room.
    global.analogico_movx = 30;
    global.analogico_movy = -12;

    ASSERT_TRUE(tw.enter("ro_load_stage_1_lobby"));
    EXPECT_EQ(global.load, 1);
    EXPECT_FALSE(audio.is_playing(loop));
    EXPECT_EQ(global.analogico_movx, 0);
    EXPECT_EQ(global.analogico_movy, 0);
    tw.frames(100);
    EXPECT_EQ(global.load, 1);
    // This room asks for 11 steps, so it lasts 171 + 33 = 204 frames, of which 100 have already
    // passed.
    EXPECT_EQ(frames_until_left("ro_load_stage_1_lobby"), 204 - 100);
    EXPECT_EQ(global.load, 0);
}

TEST_F(LoadingRooms, EachLoadingRoomSetsItsRegion) {
    struct Case {
        const char* room;
        double map_stage;
    };
    // A row that expects 7 is a room that writes no region of its own: stage 3, the combat test
    // and the title. No frame is run, so the region must already be set when enter returns.
    const Case cases[] = {
        {"ro_load_stage_1_lobby", 1}, {"ro_load_stage_1", 1}, {"ro_load_stage_2_lobby", 2},
        {"ro_load_stage_2", 2},       {"ro_load_stage_3", 7}, {"ro_load_combat_test", 7},
        {"ro_load_title", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        global.map_stage = 7;  // a value no room sets, to see which leave it alone
        ASSERT_TRUE(tw.enter(c.room));
        EXPECT_EQ(global.map_stage, c.map_stage);
    }
}

TEST_F(LoadingRooms, TitleLoadingRoomPreparesANewStart) {
    // Deliberately far from the expected 382 and 832, so the checks can pass only if the room
    // writes both.
    global.hero_pos_x = 5000;
    global.hero_pos_y = 10;
    // An unusual maximum shows that hit points are refilled from hero_hp_max and not set to a
    // fixed number.
    global.hero_hp_max = 57;
    global.hero_hp = 3;
    global.hero = platform::no_kind;
    ASSERT_TRUE(tw.enter("ro_load_title"));
    EXPECT_EQ(global.hero_pos_x, 382);
    EXPECT_EQ(global.hero_pos_y, 832);
    EXPECT_EQ(global.hero_hp, 57);
    EXPECT_EQ(global.hero, game::kind_named("ob_hero"));
}

// A script that fails to advance its counter costs its steps' time once and is said once, instead of holding
// the player in the loading room for good.
TEST_F(LoadingRooms, StalledScriptDoesNotHoldThePlayer) {
    struct Case {
        const char* phase;
        // Takes the live controller, so it can only be applied after the room has been entered.
        // The lambdas below capture nothing and therefore convert to this plain function pointer.
        void (*stall)(game::ob_load&);
        const char* said;
    };
    // The first row puts the release counter at 0.5, between two whole step numbers. The second
    // swaps in a load script that never touches its counter, so it is reported at step 0 of the 11
    // this room asks for.
    const Case cases[] = {
        {"release", [](game::ob_load& l) { l.cont = 0.5; }, "the release stopped"},
        {"load", [](game::ob_load& l) { l.script_load = [](double&) {}; }, "the loader stopped at step 0 of 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        ASSERT_TRUE(tw.enter("ro_load_stage_1_lobby"));
        c.stall(*controller());
        // gtest allows one stderr capture at a time, so this has to be paired with the
        // GetCapturedStderr below before the next case starts.
        testing::internal::CaptureStderr();
        const int frames = frames_until_left("ro_load_stage_1_lobby");
        const std::string said = testing::internal::GetCapturedStderr();
        // The same 171 + 3 * 11 frames as an undisturbed run: the stalled steps are still charged
        // their time, and nothing is added for noticing the stall.
        EXPECT_EQ(frames, 204);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
}

// ---- The loaders' plans ------------------------------------------------------------------------------------

TEST_F(LoadingRooms, ManifestHoldsEveryPlannedPictureAndSound) {
    // Comparing with an empty list instead of checking a size makes a failure print the text of
    // each problem.
    EXPECT_EQ(game::loader_plan_problems(), std::vector<std::string>{});
}

// Sprites bound per step, a sprite bound twice in one step counting once; 0 stands for the sound step.
int sprites_bound(Destination d, int step, const LoadFlags& flags) {
    const game::StepWork work = game::loader_step(d, step, flags);
    // A set, because several pictures or packs in one step can name the same sprite.
    std::set<std::string> sprites;
    for (const game::PackBinding& visit : work.packs)
        for (const game::PictureRecord* p : visit.pictures) {
            // One picture can serve further sprites listed in also_sprites; they count as bound by
            // it too.
            sprites.insert(p->sprite);
            sprites.insert(p->also_sprites.begin(), p->also_sprites.end());
        }
    return static_cast<int>(sprites.size());
}

TEST_F(LoadingRooms, EachStepBindsItsDestinationsSpritesUnderTheStoryFlags) {
    // The fields are prologue, before_briefing and a third that adds one portal stream. A new game
    // has the first two on together, while briefing_ahead is the time after the prologue with the
    // briefing still to come.
    const LoadFlags play{false, false, false}, prologue{true, true, false}, briefing_ahead{false, true, false};
    struct Case {
        Destination d;
        LoadFlags flags;
        std::vector<int> per_step;
    };
    // The position in a row is the step number, and the row's length is the number of steps the
    // matching loading room asks for: stage 2 has 20 entries before the briefing and 14 after it,
    // as in the timing test.
    const Case cases[] = {
        {Destination::title, play, {0, 8}},
        {Destination::stage_1_lobby, play, {0, 37, 25, 24, 3, 4, 2, 2, 4, 4, 2}},
        {Destination::stage_2_lobby, play, {0, 37, 27, 24, 3, 2, 2, 2, 4, 4, 2}},
        {Destination::stage_1, prologue, {0, 28, 29, 24, 6, 22, 8}},
        {Destination::stage_1, play, {0, 23, 29, 24, 6, 17, 8, 8, 7, 8, 6}},
        {Destination::stage_3, prologue, {0, 28, 27, 24, 6, 24, 8}},
        {Destination::stage_3, play, {0, 23, 27, 24, 6, 19, 8, 8, 10, 8, 6}},
        {Destination::combat_test, prologue, {0, 25, 29, 21, 6, 21, 8, 8, 7, 8, 7}},
        {Destination::combat_test, play, {0, 22, 29, 21, 6, 16, 8, 8, 7, 8, 7}},
        {Destination::stage_2, briefing_ahead, {0, 26, 29, 24, 6, 10, 7, 10, 8, 2, 5, 2, 2, 8, 2, 2, 2, 2, 8, 5}},
        {Destination::stage_2, play, {0, 23, 29, 24, 5, 10, 7, 10, 8, 2, 5, 2, 2, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("destination " + std::to_string(static_cast<int>(c.d)) + (c.flags.prologue ? " prologue" : "") +
                     (c.flags.before_briefing ? " before briefing" : ""));
        // Runs to the end of the row, so a step added to a loader is checked here once its count
        // is appended to the row.
        for (int step = 0; step < static_cast<int>(c.per_step.size()); ++step) {
            EXPECT_TRUE(game::loader_step(c.d, step, c.flags).exists) << "step " << step;
            // Step 0 opens the sounds and binds no picture, which is why each row begins with 0.
            EXPECT_EQ(game::loader_step(c.d, 0, c.flags).sound, true);
            EXPECT_EQ(sprites_bound(c.d, step, c.flags), c.per_step[step]) << "step " << step;
        }
    }
}

TEST_F(LoadingRooms, EveryLoadingRoomAsksForAStepTheLoaderHas) {
    for (const char* name : loading_room_names) {
        const game::LoadingRoom* room = game::loading_room_named(name);
        // Only the name without an entry may end up here; continue keeps the null pointer from
        // being dereferenced below.
        if (room == nullptr) {
            EXPECT_STREQ(name, "ro_load_without_entry") << "the loader knows every other loading room";
            continue;
        }
        // Tries the four combinations of both flags, since a plan may be shorter under one of them
        // than under another.
        for (double cena_0 : {0, 1})
            for (double cena_2 : {0, 1}) {
                global.cena[0] = cena_0;
                global.cena[2] = cena_2;
                const int asked = game::loading_room_steps(*room);
                SCOPED_TRACE(std::string(name) + " asks " + std::to_string(asked));
                // Read after the two globals are set, because these flags are derived from the
                // current state of the story.
                const LoadFlags flags = game::current_load_flags();
                // If a room asked for more steps than its loader has, the counter would stop
                // moving at the gap and the room would finish by way of the stall handling, with
                // part of the load undone.
                for (int step = 0; step < asked; ++step)
                    EXPECT_TRUE(game::loader_step(room->destination, step, flags).exists) << "step " << step;
            }
    }
}

TEST_F(LoadingRooms, CallWithNoStepOfItsNumberLeavesTheCounter) {
    struct Case {
        game::StagedLoader loader;
        double cena_0, counter;
    };
    // Covers a counter just past the last step (2, 11, 7, 20), further past it (9 of 7), between
    // two steps (1.5) and below zero. Step 9 of stage 3 does exist after the prologue, so that row
    // also shows the plan following cena[0]. cena[2] is left alone because 20 is out of range for
    // stage 2 with either value.
    const Case cases[] = {
        {game::sc_load_title, 1, 2},          {game::sc_load_stage_1_lobby, 1, 11},
        {game::sc_load_stage_1, 0, 7},        {game::sc_load_stage_3, 0, 9},
        {game::sc_load_stage_2, 1, 20},       {game::sc_load_combat_test, 1, 1.5},
        {game::sc_load_stage_2_lobby, 1, -1},
    };
    for (const Case& c : cases) {
        global.cena[0] = c.cena_0;
        double counter = c.counter;
        // The loader takes the counter by reference and moves it on itself when a step has run;
        // unchanged means that nothing matched.
        c.loader(counter);
        EXPECT_EQ(counter, c.counter);
    }
}

TEST_F(LoadingRooms, SoundStepOpensEachDestinationsStreams) {
    struct Case {
        Destination d;
        int always, prologue, before_briefing;
    };
    // The last two numbers are what each flag adds to the first: stage 2 opens 140 streams, or 140
    // + 11 = 151 before the briefing.
    const Case cases[] = {
        {Destination::title, 2, 0, 0},          {Destination::stage_1_lobby, 69, 0, 0},
        {Destination::stage_1, 109, 5, 0},      {Destination::stage_2_lobby, 72, 0, 0},
        {Destination::stage_2, 140, 0, 11},     {Destination::combat_test, 129, 5, 0},
        {Destination::stage_3, 110, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("destination " + std::to_string(static_cast<int>(c.d)));
        // The third flag adds exactly one stream for each destination except the title.
        const int portal = c.d == Destination::title ? 0 : 1;
        auto opened = [&](LoadFlags flags) { return static_cast<int>(game::loader_streams(c.d, flags).size()); };
        EXPECT_EQ(opened({false, false, false}), c.always);
        EXPECT_EQ(opened({true, false, false}), c.always + c.prologue);
        EXPECT_EQ(opened({false, true, false}), c.always + c.before_briefing);
        EXPECT_EQ(opened({false, false, true}), c.always + portal);
        // One stream per global, on a file the manifest ships.
        std::set<std::string> globals;
        // With all three flags on the list is at its longest, so a clash between a flag's extra
        // streams and the regular ones shows up. Two entries for one global would compete for the
        // same slot.
        for (const game::StreamOpen& s : game::loader_streams(c.d, {true, true, true}))
            EXPECT_TRUE(globals.insert(s.global).second) << s.global << " opened twice";
    }
}

TEST_F(LoadingRooms, RegionMusicAndAmbienceSlotsHoldTheRegionsFiles) {
    auto file_of = [](Destination d, const std::string& global_name) -> std::string {
        for (const game::StreamOpen& s : game::loader_streams(d, {false, false, false}))
            if (s.global == global_name) return s.file;
        return "";
    };
    EXPECT_EQ(file_of(Destination::stage_2_lobby, "bgm_stage_1_lobby"), "bgm_stage_1_lobby.ogg");
    // The globals are named after the first region but act as slots for the current one: stage 2
    // puts its own music and ambience into the bgm_stage_1 names, so code that plays those globals
    // needs no region check. The camp music is the same file in both regions.
    EXPECT_EQ(file_of(Destination::stage_2_lobby, "bgm_stage_1_amb"), "bgm_stage_2_amb.ogg");
    EXPECT_EQ(file_of(Destination::stage_2, "bgm_stage_1"), "bgm_stage_2.ogg");
    EXPECT_EQ(file_of(Destination::stage_3, "bgm_stage_1"), "bgm_stage_3.ogg");
    EXPECT_EQ(file_of(Destination::combat_test, "bgm_stage_1"), "bgm_stage_1.ogg");
    EXPECT_EQ(file_of(Destination::stage_1_lobby, "bgm_stage_1"), "");
    EXPECT_EQ(file_of(Destination::title, "bgm_stage_1_amb"), "");
}

// ---- End to end on the generated packs ----------------------------------------------------------------------

#ifdef GAME_ASSETS_DIR
const fs::path generated_packs = fs::path(GAME_ASSETS_DIR) / "package";
#else
// Stays empty when the build defines no asset folder, which SetUp takes as a reason to skip.
const fs::path generated_packs;
#endif

// Runs the loaders for real on copies of the packs, because loading extracts files beside the
// packs and deletes some of them again.
class LoadingRoomsOnPacks : public LoadingRooms {
protected:
    void SetUp() override {
        // The sound pack serves as the sign that the generator has run. GTEST_SKIP returns from
        // SetUp, so nothing below is copied and the test body does not run.
        if (generated_packs.empty() || !fs::exists(generated_packs / "sound.pak"))
            GTEST_SKIP() << "no generated packs (the build defines GAME_ASSETS_DIR and runs the asset generator)";
        LoadingRooms::SetUp();
        for (const auto& e : fs::directory_iterator(generated_packs))
            fs::copy_file(e.path(), work.path / e.path().filename());
        // At 1 this flag says the sound pack is already extracted. The scratch folder is new, so a
        // leftover 1 would leave it without sound files.
        global.sound_file_open = 0;
    }
    bool bound(const char* sprite) const { return tw.sprites.info(tw.sprites.find(sprite)).bound; }
    // The result is dereferenced at once, so the name must be that of an existing sound global.
    platform::SoundId sound(const char* name) const { return *game::find_sound_global(name); }
    bool pictures_on_disk() const {
        platform::wait_for_commits_in(work.path);  // the clean-up deletes in the background
        for (const auto& e : fs::directory_iterator(work.path))
            if (e.path().extension() == ".png") return true;
        return false;
    }
};

TEST_F(LoadingRoomsOnPacks, NewGameLoadsTheOpeningSceneAndNotTheLaterEnemies) {
    global.cena[0] = 0;
    global.cena[2] = 0;
    ASSERT_TRUE(tw.enter("ro_load_stage_1"));
    // A prologue load of 7 steps: 171 + 3 * 7 = 192.
    EXPECT_EQ(frames_until_left("ro_load_stage_1"), 192);
    for (const char* sprite : {"sp_balao_fala", "sp_tutorial_gamepad", "sp_npc_03_parado", "sp_npc_03_ataque",
                               "sp_riza_foto", "sp_ini_00_parado", "sp_hero_parado_arma", "sp_stage_1_ped_chao"})
        EXPECT_TRUE(bound(sprite)) << sprite;
    // The enemies belong to steps that are added after the prologue, and the other two sprites to
    // other destinations.
    for (const char* sprite : {"sp_ini_01_parado", "sp_ini_04_voando", "sp_title", "sp_npc_00"})
        EXPECT_FALSE(bound(sprite)) << sprite;
    for (const char* name : {"bgm_intro", "sfx_fala", "bgm_stage_1", "bgm_stage_1_amb", "sfx_riza_coment"})
        EXPECT_NE(sound(name), platform::no_sound) << name;
    for (const char* name : {"bgm_title", "sfx_bird", "sfx_gate_tremor_open"})
        EXPECT_EQ(sound(name), platform::no_sound) << name;
    EXPECT_EQ(global.sound_file_open, 1);
    // Every pack is closed again and the extracted pictures are gone; the sounds stay for the rest of the run.
    for (const auto& e : fs::directory_iterator(work.path)) EXPECT_NE(e.path().extension(), ".zip") << e.path();
    EXPECT_FALSE(pictures_on_disk());
    EXPECT_TRUE(fs::exists(work.path / "sfx_hit.ogg"));
}

TEST_F(LoadingRoomsOnPacks, LaterLoadingRoomsDoNotExtractTheSoundPackAgain) {
    global.cena[0] = 1;
    ASSERT_TRUE(tw.enter("ro_load_title"));
    frames_until_left("ro_load_title");
    EXPECT_NE(sound("bgm_title"), platform::no_sound);
    // The deletion is the probe: a second extraction would bring this file back.
    fs::remove(work.path / "sfx_hit.ogg");

    ASSERT_TRUE(tw.enter("ro_load_stage_1_lobby"));
    frames_until_left("ro_load_stage_1_lobby");
    EXPECT_FALSE(fs::exists(work.path / "sfx_hit.ogg"));
    // The stream cannot open without its file, while sfx_jump still opens from the first
    // extraction, so streams are reopened per room even though the pack is not.
    EXPECT_EQ(sound("sfx_hit"), platform::no_sound);
    EXPECT_NE(sound("sfx_jump"), platform::no_sound);
    EXPECT_EQ(sound("bgm_title"), platform::no_sound);  // released on the way
    EXPECT_TRUE(bound("sp_npc_03_foto_2"));
    EXPECT_FALSE(bound("sp_title_fundo"));
}

// The options screen opens over the title with the back button it has in play: the title's loading room, which
// releases the play screen's pictures, binds that one again.
TEST_F(LoadingRoomsOnPacks, TheTitleKeepsTheOptionsScreensBackButton) {
    global.cena[0] = 1;
    ASSERT_TRUE(tw.enter("ro_load_stage_1_lobby"));
    frames_until_left("ro_load_stage_1_lobby");
    // Proves that play had bound the sprite first, so the last check covers a release followed by
    // a new binding.
    ASSERT_TRUE(bound("sp_menu_botao_voltar"));
    ASSERT_TRUE(tw.enter("ro_load_title"));
    frames_until_left("ro_load_title");
    EXPECT_TRUE(bound("sp_title_fundo"));
    EXPECT_TRUE(bound("sp_menu_botao_voltar"));
}

}  // namespace
