// The tables read from data/ at start: the staged loaders' steps, the release steps, the effects' rows, the save
// portals and the world's facts. The
// shipped files read cleanly and name only what the manifest and the kind registry hold; a damaged file is
// refused whole with its file and row named, and the game does not start on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game/game.hpp"
#include "assets/asset_manifest.hpp"
#include "assets/release_table.hpp"
#include "assets/staged_load_table.hpp"
#include "core/data_table.hpp"
#include "core/effect_row_table.hpp"
#include "core/effects_objects.hpp"
#include "hero/skill_table.hpp"
#include "platform/runtime/kinds.hpp"
#include "tests/support/test_world.hpp"
#include "world/portal_table.hpp"
#include "world/world_facts.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that can't be read records a failure here and comes back as a null value, so the calling
// test runs on and reports its own failures as well. The reader's message is printed with the
// first one.
json shipped(const std::string& file) {
    std::string error;
    std::optional<json> j = game::data::read_json_file(std::string(GAME_DATA_DIR) + "/" + file, error);
    EXPECT_TRUE(j) << error;
    return j ? *j : json();
}

// Reads a table's text as the game would; true when it is accepted.
using Reader = bool (*)(const std::string& text, const std::string& path, std::string& error);
// Each of these small readers drops the parsed table and keeps only whether there was one. That
// gives parsers with different return types one signature, so that a plain function pointer can
// stand for any of them.
bool read_staged_loads(const std::string& text, const std::string& path, std::string& error) {
    return game::parse_staged_load_table(text, path, error).has_value();
}
bool read_release(const std::string& text, const std::string& path, std::string& error) {
    return game::parse_release_table(text, path, error).has_value();
}
bool read_effects(const std::string& text, const std::string& path, std::string& error) {
    return game::parse_effect_row_table(text, path, error).has_value();
}
bool read_portals(const std::string& text, const std::string& path, std::string& error) {
    return game::parse_portal_table(text, path, error).has_value();
}
bool read_world_facts(const std::string& text, const std::string& path, std::string& error) {
    return game::parse_world_facts(text, path, error).has_value();
}

// The file is relative to the data directory. Tests that call a reader directly also hand it over
// as the path, so the error text they expect begins with this short name and not with a full one.
struct Table {
    const char* file;
    Reader read;
};
const Table staged_loads{"assets/staged_loads.json", read_staged_loads};
const Table release{"assets/release_steps.json", read_release};
const Table effects{"effects/effects.json", read_effects};
const Table portals{"world/portals.json", read_portals};
const Table world_facts{"world/world.json", read_world_facts};
bool read_skills(const std::string& text, const std::string& path, std::string& error) {
    return game::parse_skill_table(text, path, error).has_value();
}
const Table skills{"skills/skills.json", read_skills};
// The array holds copies, while a Damage case refers to the named constants above. A table added
// here gets the clean-read and the malformed-text checks by itself; its damaged rows and its case
// in the start test have to be written by hand.
const Table all_tables[] = {staged_loads, release, effects, portals, world_facts, skills};

// One fault put into a shipped table, and what the error says of it.
struct Damage {
    // A reference, so it must name one of the constants at namespace scope, which outlive the case
    // lists; a temporary Table would be gone before the loop reads it.
    const Table& table;
    // Edits the parsed document in place before it is turned back into text. Indices here count
    // from 0 and the messages count rows from 1, so an edit of steps[3] is reported as row 4.
    std::function<void(json&)> damage;
    // In the damaged-row test this is the start of the message after the file name, and may stop
    // before the message ends. In the start test it includes the file name and may stand anywhere
    // in the error.
    std::string said;
};

TEST(DataTables, ShippedTablesReadCleanly) {
    for (const Table& t : all_tables) {
        std::string error;
        // The reader gets text that was parsed and dumped again, so this checks what the shipped
        // file says and not its layout.
        EXPECT_TRUE(t.read(shipped(t.file).dump(), t.file, error)) << error;
    }
}

TEST(DataTables, DamagedTableIsRefusedWithItsFileAndRow) {
    // Each case is meant to reach one check and no other, so an edit leaves the rest of the row
    // valid. The 1e308 values are finite on purpose: JSON can carry them, so it is the range check
    // that refuses them. An infinity would be dumped as null and refused for another reason.
    const Damage cases[] = {
        {staged_loads, [](json& j) { j["steps"][3]["when"] = "sometimes"; },
         "steps row 4: when 'sometimes' is not one of the known names"},
        {staged_loads, [](json& j) { j["steps"][1]["packs"][0]["pictures"][0] = "hud.nothing"; },
         "steps row 2: picture group 'hud.nothing' is not in picture_groups"},
        {staged_loads, [](json& j) { j["steps"][1]["step"] = 2; },
         "steps row 2: step is not 1, the next of its destination"},
        {staged_loads, [](json& j) { j["steps"][0]["sond"] = true; }, "steps row 1: 'sond' is not a key"},
        {staged_loads, [](json& j) { j["steps"][1]["sound"] = true; },
         "steps row 2: a step either opens the sounds or visits packs"},
        {staged_loads, [](json& j) { j["steps"][1]["packs"][0]["pack"] = "../hud"; },
         "steps row 2: pack '../hud' is not a plain name"},
        {staged_loads, [](json& j) { j["steps"][1]["packs"][0]["pictures"] = "some"; },
         "steps row 2: pack hud: pictures is neither \"all\" nor a list of groups"},
        {staged_loads, [](json& j) { j["picture_groups"][0]["files"][0] = "title.jpg"; },
         "picture_groups row 1: file 'title.jpg' is not a .png"},
        {staged_loads, [](json& j) { j["picture_groups"][1]["group"] = j["picture_groups"][0]["group"]; },
         "picture_groups row 2: group hud.title is named twice"},
        {staged_loads, [](json& j) { j["sound_groups"][0]["at"] = {{"titel", "always"}}; },
         "sound_groups row 1: at 'titel' is not one of the known names"},
        {staged_loads, [](json& j) { j["region_tracks"][0]["files"]["stage_1"] = "bgm_stage_1.wav"; },
         "region_tracks row 1: files stage_1 is not an .ogg"},
        {staged_loads, [](json& j) { j.erase("sound_groups"); }, "sound_groups is missing or has no rows"},
        {staged_loads,
         [](json& j) {
             json& steps = j["steps"];
             // Runs from the last row to the first, because an erase moves the later rows down and
             // a forward loop would skip the one after it. The test comes before the decrement:
             // with 3 rows the body sees 2, 1 and 0, and with no rows it isn't entered, so the
             // unsigned index does not wrap inside the body.
             for (std::size_t i = steps.size(); i-- > 0;)
                 if (steps[i]["to"] == "stage_3") steps.erase(i);
         },
         "steps has no step for stage_3"},
        {release, [](json& j) { j["steps"].erase(j["steps"].size() - 1); }, "steps holds 26 steps, not 27"},
        {release, [](json& j) { j["steps"][14]["sprites"] = {"sp_hit"}; },
         "steps row 15: a step either destroys the streams or releases sprites"},
        {release, [](json& j) { j["steps"][2]["step"] = "2"; }, "steps row 3: step is not a whole number from 0"},
        {release, [](json& j) { j.erase("kept_sounds"); }, "has no kept_sounds"},
        {effects, [](json& j) { j["effects"][1]["scale"] = {1, 2, 3, 4, 5, 6, 7, 8, 9}; },
         "effects row 2: scale is not a number, a list of 1 to 8 numbers or {\"between\": [lo, hi]}"},
        {effects, [](json& j) { j["effects"][7]["direction"] = {{"between", {360, 0}}}; },
         "effects row 8: direction: between's low is not below its high"},
        {effects, [](json& j) { j["effects"][0]["end"] = "fade"; },
         "effects row 1: end 'fade' is not one of the known names"},
        {effects, [](json& j) { j["effects"][3].erase("life"); },
         "effects row 4: life goes with the end rule timer, and only there"},
        {effects, [](json& j) { j["effects"][2]["name"] = j["effects"][0]["name"]; },
         "effects row 3: ob_efeito_hit_dano has a row already"},
        {effects, [](json& j) { j["effects"][0].erase("sprite"); }, "effects row 1: has no sprite"},
        {effects, [](json& j) { j["effects"][0]["alpha_step"] = 1e308; },
         "effects row 1: alpha_step is not a number from -1 to 1"},
        {effects, [](json& j) { j["effects"][20]["alpha_step"] = {-0.009, 1e308}; },
         "effects row 21: alpha_step is not a number from -1 to 1"},
        {effects, [](json& j) { j["effects"][8]["fade_step"] = -0.09; },
         "effects row 9: fade_step is not a number from 0 to 1"},
        {effects, [](json& j) { j["effects"][8]["vspeed"] = 1e308; },
         "effects row 9: vspeed is not a number from -1000000 to 1000000"},
        {effects, [](json& j) { j["effects"][0]["alpha_step"] = 0.01; },
         "effects row 1: its end rule waits for its opacity to run out, but it never fades"},
        {effects, [](json& j) { j["effects"][8].erase("fade_step"); },
         "effects row 9: its end rule waits for its opacity to run out, but it never fades"},
        {effects, [](json& j) { j["effects"][0]["alpha_step"] = "-0.01"; },
         "effects row 1: alpha_step is not a number, a list of 1 to 8 numbers"},
        {portals, [](json& j) { j["portals"][1]["loading"] = "region_3_way"; },
         "portals row 2: loading 'region_3_way' is not one of the known names"},
        {portals, [](json& j) { j["portals"][0].erase("loading_room"); }, "portals row 1: has no loading_room"},
        {portals, [](json& j) { j["portals"][2]["loading_room"] = "ro_load_stage_1"; },
         "portals row 3: loading_room is only for a fixed loading"},
        {portals, [](json& j) { j["portals"][4]["portal"] = 2; }, "portals row 5: portal 2 has a row already"},
        {portals, [](json& j) { j["portals"][3]["room"] = "ro_stage_1_16"; },
         "portals row 4: room ro_stage_1_16 has a portal already"},
        {portals, [](json& j) { j["portals"][9]["portal"] = 11; }, "portals row 10: portal is above 10"},
        {portals, [](json& j) { j["portals"][6]["region"] = 1; },
         "portals row 7: room ro_stage_2_7 is not in region 1"},
        {portals, [](json& j) { j["portals"][0]["arrival_x"] = "2378"; }, "portals row 1: arrival_x is not a number"},
        {portals, [](json& j) { j["portals"][0]["arival_y"] = 669; }, "portals row 1: 'arival_y' is not a key"},
        {world_facts, [](json& j) { j["regions"][1]["camp"] = "ro_stage_1_lobby"; },
         "regions row 2: camp ro_stage_1_lobby is not one of its rooms"},
        {world_facts, [](json& j) { j["regions"][0]["rooms"].push_back("ro_stage_2_3"); },
         "regions row 1: room ro_stage_2_3 is not named for this region"},
        {world_facts, [](json& j) { j["regions"][2]["rooms"].push_back("ro_stage_3"); },
         "regions row 3: room ro_stage_3 is listed twice"},
        {world_facts, [](json& j) { j["regions"][2]["region"] = 2; }, "regions row 3: region 2 has a row already"},
        {world_facts, [](json& j) { j["spots"][0]["room"] = "ro_skill"; },
         "spots row 1: room ro_skill is in no region"},
        {world_facts, [](json& j) { j.erase("spots"); }, "spots is missing or has no rows"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.said);
        // Read anew for each case, so that one case's edit is not still there in the next and the
        // message can only come from this one.
        json j = shipped(c.table.file);
        c.damage(j);
        std::string error;
        EXPECT_FALSE(c.table.read(j.dump(), c.table.file, error));
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the error begins with the file and the expected words. Text after them is allowed, which
        // lets a case leave out the end of a long message.
        EXPECT_EQ(error.rfind(std::string(c.table.file) + ": " + c.said, 0), 0u) << error;
    }
    for (const Table& t : all_tables) {
        std::string error;
        // The text breaks off inside an array. Even the tables without a steps key must give the
        // same message, since parsing fails before any key is looked at. The whole error is
        // compared, so no row may be named either.
        EXPECT_FALSE(t.read("{\"steps\": [", t.file, error));
        EXPECT_EQ(error, std::string(t.file) + ": it is not well-formed JSON");
    }
}

TEST(DataTables, EffectRowsNameManifestSpritesAndBecomeKinds) {
    std::string error;
    const auto manifest = game::parse_asset_manifest(shipped("assets/manifest.json").dump(), error);
    ASSERT_TRUE(manifest) << error;
    // Registration reports problems on stderr and returns nothing that is checked here, so the
    // capture has to open before it. GetCapturedStderr closes the capture again; leaving the test
    // between the two would keep stderr captured.
    testing::internal::CaptureStderr();
    platform::KindRegistry reg;
    game::register_all_kinds(reg);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "every effect class has its row";
    // Walks the table the process has loaded, the one registration draws on, and not a table
    // parsed in this test. It therefore has to hold the shipped rows, which is why the start test
    // below reloads them.
    for (const auto& owned : game::effect_row_table()) {
        SCOPED_TRACE(owned->name);
        EXPECT_NE(manifest->picture_of_sprite(owned->sprite), nullptr);
        // The second sprite is optional and empty when a row has none, so it is looked up only
        // when named.
        if (!owned->sprite_alt.empty()) {
            EXPECT_NE(manifest->picture_of_sprite(owned->sprite_alt), nullptr);
        }
        const platform::KindId kind = reg.find(owned->name);
        // An ASSERT, because the next line asks the registry about this kind and has nothing to
        // ask about if the name was not found.
        ASSERT_NE(kind, platform::no_kind);
        EXPECT_EQ(reg.info(kind).sprite, owned->sprite);
    }
    // Asking by class and asking by name must lead to the same kind; otherwise an effect made by
    // its class would not be the one its row describes.
    EXPECT_EQ(platform::kind<game::ob_efeito_hit_dano>(), reg.find("ob_efeito_hit_dano")) << "made by its class";
    EXPECT_EQ(platform::kind<game::ob_effect_tap>(), reg.find("ob_effect_tap"));
}

// Adds nothing to TableEffect but a C++ type of its own, which is what a kind is looked up by. The
// inherited constructors let it be built just as the base is.
struct OwnEffect : game::TableEffect {
    using TableEffect::TableEffect;
};
struct SharedEffect : game::TableEffect {
    using TableEffect::TableEffect;
};

// An effect row in code with a class of its own gives that class its kind; a class on two rows names neither.
TEST(DataTables, AnEffectClassOnOneRowNamesItsKindAndOneOnTwoRowsNone) {
    // Covers the three ways a row can stand to a class: one class for one row, one class shared by
    // two rows, and a row with no class given.
    const game::EffectKind kinds[] = {
        game::effect_kind<OwnEffect>({.name = "test_own_effect", .sprite = ""}),
        game::effect_kind<SharedEffect>({.name = "test_shared_left", .sprite = ""}),
        game::effect_kind<SharedEffect>({.name = "test_shared_right", .sprite = ""}),
        game::effect_kind({.name = "test_plain_effect", .sprite = ""}),
    };
    platform::KindRegistry reg;
    game::add_effect_kinds(reg, kinds, platform::no_kind);
    EXPECT_EQ(platform::kind<OwnEffect>(), reg.find("test_own_effect"));
    // The equality above would also hold if both lookups had found nothing, so this shows that a
    // real kind came back.
    EXPECT_NE(platform::kind<OwnEffect>(), platform::no_kind);
    // With two rows there is no single answer. Giving the left or the right one would make the
    // result depend on the order of the rows.
    EXPECT_EQ(platform::kind<SharedEffect>(), platform::no_kind);
}

// The game with one of its tables damaged does not start, and says which file and row.
TEST(DataTables, GameRefusesToStartOnADamagedTable) {
    // One case for each of the six tables, which shows that starting the game reads them all. What
    // each check inside a table says is covered by the longer list above.
    const Damage cases[] = {
        {effects, [](json& j) { j["effects"][0].erase("end"); }, "effects/effects.json: effects row 1: has no end"},
        {staged_loads, [](json& j) { j["steps"][0]["to"] = "stage_9"; },
         "assets/staged_loads.json: steps row 1: to 'stage_9' is not one of the known names"},
        {release, [](json& j) { j["steps"] = json::array(); },
         "assets/release_steps.json: steps is missing or has no rows"},
        {portals, [](json& j) { j["portals"][5]["loading"] = "far"; },
         "world/portals.json: portals row 6: loading 'far' is not one of the known names"},
        {world_facts, [](json& j) { j["regions"][0].erase("rooms"); }, "world/world.json: regions row 1: has no rooms"},
        {skills, [](json& j) { j["skills"][0].erase("routine"); }, "skills/skills.json: skills row 1: has no routine"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.said);
        test_support::ScopedWorkingDirectory workdir("data_tables_test");
        const fs::path data = workdir.dir / "data";
        fs::create_directories(workdir.dir);
        // Everything is copied and one file is then overwritten, so the other tables stay as
        // shipped and the refusal can only come from the damaged one. The copy has no overwrite
        // option and would throw on files already there, so the target has to start out empty.
        fs::copy(GAME_DATA_DIR, data, fs::copy_options::recursive);
        json j = shipped(c.table.file);
        c.damage(j);
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before the game opens it.
        std::ofstream(data / c.table.file, std::ios::binary | std::ios::trunc) << j.dump(2);

        auto renderer = platform::make_null_renderer();
        auto audio = platform::make_null_audio();
        platform::VirtualClock clock;
        game::GameOptions options;
        options.data_dir = data.string();
        {
            // The game gets plain pointers to the renderer, audio and clock, so they are declared
            // outside this block and outlive it. The block also ends the game before the tables
            // are reloaded.
            game::Game g({renderer.get(), audio.get(), &clock, nullptr}, options);
            // These checks are EXPECTs so that a failing one still lets the reload below run.
            EXPECT_FALSE(g.start());
            EXPECT_NE(g.start_error().find(c.said), std::string::npos) << g.start_error();
            // The path must start with the copied directory, which shows that the data_dir option
            // was followed and the shipped files were not read instead.
            EXPECT_EQ(g.start_error().rfind(data.string(), 0), 0u) << "the error names the file it read";
        }
        // The other tests run on the shipped tables.
        std::string error;
        // Starting a game loads into tables shared by the whole process, and the tables that were
        // read before the refusal came from the copy. All six are loaded again after each case,
        // whichever was damaged.
        ASSERT_TRUE(game::load_effect_row_table(GAME_DATA_DIR, error)) << error;
        ASSERT_TRUE(game::load_staged_load_table(GAME_DATA_DIR, error)) << error;
        ASSERT_TRUE(game::load_release_table(GAME_DATA_DIR, error)) << error;
        ASSERT_TRUE(game::load_portal_table(GAME_DATA_DIR, error)) << error;
        ASSERT_TRUE(game::load_world_facts(GAME_DATA_DIR, error)) << error;
        ASSERT_TRUE(game::load_skill_table(GAME_DATA_DIR, error)) << error;
    }
}

}  // namespace
