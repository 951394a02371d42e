// The command lines of play and sim, the build setting of the data folder and the instance fields sim dumps.
#include <gtest/gtest.h>

#include <fstream>

#include "app/game/command_line.hpp"
#include "app/game/instance_dump.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::GameBuild;
using game::Program;

// Each row pairs an argument list with a fragment of the error it must give. The fragment is
// searched for inside the message, so a row fixes only the telling part of the wording. Options
// that belong to one program are also given to the other, which must refuse them as unknown.
TEST(CommandLine, AcceptsWhatEachProgramTakesAndRefusesTheRestWithItsReason) {
    struct Row {
        Program program;
        std::vector<std::string> args;
        const char* error;  // nullptr: accepted
    };
    // The number rows sit on both sides of the limits: 5184000 frames pass and 5184001 do not, so
    // that limit is inclusive. The seed 18446744073709551615 is the largest 64-bit unsigned value,
    // and one more must be called out of range, not wrap round to 0. The text " 5" is refused
    // although the C conversion functions would skip its leading blank.
    const Row rows[] = {
        {Program::sim, {}, nullptr},
        {Program::play, {"--room", "ro_stage_1_5", "--build", "Android", "--debug-boxes"}, nullptr},
        {Program::play, {"-h"}, nullptr},
        {Program::sim, {"--frames", "5184000", "--seed", "18446744073709551615"}, nullptr},
        {Program::sim, {"--fast"}, "unknown option --fast"},
        {Program::sim, {"ro_stage_1"}, "unexpected ro_stage_1"},
        {Program::sim, {"--record", "run.json"}, "unknown option --record"},  // play's, not sim's
        {Program::play, {"--frames", "10"}, "unknown option --frames"},      // sim's, not play's
        {Program::sim, {"--frames"}, "--frames needs N"},
        {Program::sim, {"--room", "--frames", "10"}, "--room needs NAME"},  // its value left out
        {Program::sim, {"--workdir", ""}, "--workdir needs DIR, not an empty text"},
        {Program::play, {"--room", ""}, "--room needs NAME, not an empty text"},
        {Program::sim, {"--frames", "-5"}, "is not a whole number"},
        {Program::sim, {"--frames", "1e3"}, "is not a whole number"},
        {Program::sim, {"--frames", " 5"}, "is not a whole number"},
        {Program::sim, {"--frames", "5184001"}, "out of range"},
        {Program::sim, {"--screenshot-every", "99999999999999999999"}, "out of range"},
        {Program::sim, {"--seed", "18446744073709551616"}, "out of range"},
        {Program::sim, {"--build", "ios"}, "\"ios\" is no build"},
        {Program::sim, {"--dump-globals", "hero_lv,,hero_hp"}, "holds an empty name"},
        {Program::sim, {"--dump", "ob_hero"}, "\"ob_hero\" is not kind.field"},
        {Program::sim, {"--dump", "ob_hero.x.y"}, "is not kind.field"},
        {Program::sim, {"--dump", ".x"}, "is not kind.field"},
    };
    for (const Row& r : rows) {
        std::string shown;
        // The brackets keep empty and blank arguments visible in a failure: {"--workdir", ""} is
        // shown as "[--workdir] [] ".
        for (const std::string& a : r.args) shown += "[" + a + "] ";
        SCOPED_TRACE(shown);
        game::ParsedCommandLine parsed = game::parse_command_line(r.program, r.args);
        if (!r.error) {
            EXPECT_TRUE(parsed.line) << parsed.error;
        } else {
            EXPECT_FALSE(parsed.line);
            EXPECT_NE(parsed.error.find(r.error), std::string::npos) << parsed.error;
        }
    }
}

// The three numbers differ (90, 7 and 30), so a value stored in the wrong field fails here. The
// program is sim because play refuses --frames.
TEST(CommandLine, ReadsEveryValueIntoItsPlace) {
    const std::vector<std::string> args = {"--frames", "90", "--seed", "7", "--build", "android", "--room",
                                           "ro_stage_2", "--dump", "ob_hero.x,ob_hero.state", "--dump-globals",
                                           "hero_lv", "--workdir", "/tmp/w", "--screenshot-every", "30",
                                           "--debug-boxes", "--continue"};
    game::ParsedCommandLine parsed = game::parse_command_line(Program::sim, args);
    // This must stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(parsed.line) << parsed.error;
    const game::CommandLine& l = *parsed.line;
    EXPECT_EQ(l.frames, 90u);
    EXPECT_EQ(l.seed, 7u);
    EXPECT_EQ(l.build, GameBuild::android);
    EXPECT_EQ(l.room, "ro_stage_2");
    // One comma-separated argument becomes a list that keeps the order it was written in.
    EXPECT_EQ(l.dump_fields, (std::vector<std::string>{"ob_hero.x", "ob_hero.state"}));
    EXPECT_EQ(l.dump_globals, std::vector<std::string>{"hero_lv"});
    EXPECT_EQ(l.workdir, "/tmp/w");
    EXPECT_EQ(l.screenshot_every, 30u);
    EXPECT_TRUE(l.debug_boxes);
    EXPECT_TRUE(l.continue_saved_game);
}

TEST(CommandLine, UsageListsOnlyTheProgramsOwnOptions) {
    const std::string play = game::usage_text(Program::play), sim = game::usage_text(Program::sim);
    for (const char* both : {"--help", "--build", "--room", "--debug-boxes"}) {
        EXPECT_NE(play.find(both), std::string::npos) << both;
        EXPECT_NE(sim.find(both), std::string::npos) << both;
    }
    EXPECT_NE(play.find("--record"), std::string::npos);
    EXPECT_EQ(sim.find("--record"), std::string::npos);
    // The search is for a substring, so this one check rules out --dump-globals as well as --dump.
    EXPECT_EQ(play.find("--dump"), std::string::npos);
}

// The command line's build wins over the data folder's setting, which wins over the PC build.
TEST(BuildSetting, CommandLineThenTheDataFolderThenPc) {
    struct Row {
        std::optional<std::string> file;  // the setting file's text; none: no file
        std::optional<GameBuild> asked;
        std::optional<GameBuild> build;  // none: refused
    };
    // The rows with blanks, line ends or capitals still name a build, so the setting is read with
    // its surrounding white space and its case ignored. An empty file is refused, while a missing
    // one falls back to PC.
    const Row rows[] = {
        {std::nullopt, std::nullopt, GameBuild::pc},
        {"android\n", std::nullopt, GameBuild::android},
        {"  Android \r\n", std::nullopt, GameBuild::android},
        {"PC", std::nullopt, GameBuild::pc},
        {"pc", GameBuild::android, GameBuild::android},
        {"ios", GameBuild::pc, GameBuild::pc},  // the command line does not need the setting
        {"ios", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file.value_or("(no file)"));
        test_support::ScopedWorkingDirectory work("build_setting");
        // The stream is a temporary: it is destroyed at the end of this statement, which flushes
        // and closes the file before chosen_build runs. A row without text creates no file at all,
        // which keeps "no file" apart from "empty file".
        if (r.file) std::ofstream(work.dir / std::string(game::build_setting_file)) << *r.file;
        game::CommandLine line;
        line.build = r.asked;
        std::string error;
        // Both sides are optionals, so a refused row matches only when no build comes back.
        EXPECT_EQ(game::chosen_build(line, error), r.build);
        // An error text must be there exactly when no build was chosen: neither a silent refusal
        // nor a message beside a valid build passes.
        EXPECT_EQ(error.empty(), r.build.has_value()) << error;
    }
}

// Names are resolved from the registered kinds alone; no room is started and no instance is
// created.
TEST(InstanceDump, NamesResolveThroughTheKindsAndTheirDeclaredFields) {
    test_support::TestWorld tw;
    struct Row {
        const char* name;
        const char* error;  // nullptr: resolved
    };
    const Row rows[] = {
        {"ob_hero.x", nullptr},
        {"ob_hero.state", nullptr},
        {"ob_hero.sprite_index", nullptr},
        {"ob_warp.target_r", nullptr},
        {"ob_nobody.x", "no kind named ob_nobody"},
        {"ob_hero.wings", "ob_hero has no field wings"},
        {"ob_warp.state", "ob_warp has no field state"},  // another kind's field
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::string error;
        auto field = game::instance_field_named(tw.kinds, r.name, error);
        EXPECT_EQ(field.has_value(), r.error == nullptr) << error;
        if (r.error) {
            // The whole message is compared here, not a fragment of it.
            EXPECT_EQ(error, r.error);
        }
    }
}

TEST(InstanceDump, ValuesOfTheFirstInstanceInTheirOwnTypes) {
    test_support::TestWorld tw;
    // The room is supplied from memory and starts empty, so the warps read below are the ones this
    // test creates.
    tw.memory_rooms["ro_dump"] = test_support::TestWorld::empty_room("ro_dump");
    ASSERT_TRUE(tw.world->start("ro_dump"));
    platform::Instance* warp = tw.world->create(tw.kinds.find("ob_warp"), 40, 50, "Instances");
    ASSERT_TRUE(warp->set_field("target_r", std::string("ro_stage_1_2")));
    ASSERT_TRUE(warp->set_field("one_way", true));
    tw.world->create(tw.kinds.find("ob_warp"), 900, 900, "Instances");  // not the first
    // A lambda that returns a value cannot use ASSERT_TRUE, which returns nothing, so an
    // unresolved name is reported by EXPECT_TRUE and then yields a null value.
    auto json_of = [&](const char* name) {
        std::string error;
        auto field = game::instance_field_named(tw.kinds, name, error);
        EXPECT_TRUE(field) << error;
        return field ? game::instance_field_json(*tw.world, *field) : nlohmann::json();
    };
    // The second warp stands at 900, so reading 40 shows that the first one created is the one
    // dumped.
    EXPECT_EQ(json_of("ob_warp.x"), 40.0);
    EXPECT_EQ(json_of("ob_warp.target_r"), "ro_stage_1_2");
    EXPECT_EQ(json_of("ob_warp.one_way"), true);
    EXPECT_EQ(json_of("ob_warp.visible"), false);
    // The name itself must resolve, or the lambda would already have failed; the null comes from
    // finding no instance, and the two ob_warp instances do not count for ob_warp_y.
    EXPECT_TRUE(json_of("ob_warp_y.x").is_null());  // no instance of that kind
    // A state prints as its text.
    platform::Instance* hero = tw.world->create(tw.kinds.find("ob_hero"), 100, 100, "Instances");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(json_of("ob_hero.state"), "move");
    // The state is set from text and must read back as the same text, so the dump follows the
    // change and not just the starting value.
    ASSERT_TRUE(hero->set_field("state", std::string("ataque_down_aerio")));
    EXPECT_EQ(json_of("ob_hero.state"), "ataque_down_aerio");
}

}  // namespace
