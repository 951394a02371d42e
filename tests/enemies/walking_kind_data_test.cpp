// The one list of walking kinds against what each needs: its class in the registry, its row in the enemy table,
// its voices and sounds in the manifest. A kind that misses one is named; so is an enemy row that no class registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/asset_manifest.hpp"
#include "assets/sound_globals.hpp"
#include "core/kind_lookup.hpp"
#include "enemies/enemy_table.hpp"
#include "enemies/walker.hpp"
#include "enemies/walking_kinds.hpp"
#include "tests/support/game_kinds.hpp"
#include "play/startup.hpp"
#include "tests/support/hero_test_room.hpp"

namespace {

// A parse failure is reported through EXPECT, since the fatal ASSERT macros cannot be used in a
// function that returns a value. The caller then carries on with an empty manifest, so further
// mismatches after that message are a consequence of it.
game::AssetManifest shipped_manifest() {
    std::ifstream in(GAME_DATA_DIR "/assets/manifest.json", std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened leaves the text empty, and the parser is then handed an empty
    // string.
    text << in.rdbuf();
    std::string error;
    std::optional<game::AssetManifest> manifest = game::parse_asset_manifest(text.str(), error);
    EXPECT_TRUE(manifest) << error;
    return manifest ? *manifest : game::AssetManifest{};
}

// The registry is the same for every call; only the table and the manifest vary, so a test can
// spoil either one and see what is named.
std::vector<std::string> problems_of(const game::EnemyTable& table, const game::AssetManifest& manifest) {
    return game::enemy_kind_problems(test_support::game_kinds(), table, manifest);
}

// Edits the caller's manifest in place. A stem that is not there removes nothing and raises no
// failure here; the caller notices because the problem it expects is not reported.
void drop_sound(game::AssetManifest& manifest, const std::string& stem) {
    for (game::PackRecord& pack : manifest.packs)
        if (pack.name == "sound") {
            std::erase_if(pack.sounds, [&](const game::SoundRecord& s) { return s.stem == stem; });
            return;
        }
    ADD_FAILURE() << "the manifest has no sound pack";
}

TEST(WalkingKindData, EveryWalkingKindHasItsClassItsRowAndItsVoices) {
    const platform::KindRegistry& reg = test_support::game_kinds();
    // Without this, an empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(game::walking_kinds().empty());
    for (const game::WalkingKindEntry& e : game::walking_kinds()) {
        SCOPED_TRACE(e.name);
        const platform::KindId id = reg.find(e.name);
        // Fatal, because the lines below use the id to look up the class.
        ASSERT_NE(id, platform::no_kind);
        EXPECT_TRUE(reg.is_a(id, platform::kind<game::ob_inimigo_parent>()));
        const std::unique_ptr<platform::Instance> made = reg.info(id).make();
        EXPECT_NE(dynamic_cast<game::walker*>(made.get()), nullptr) << "its class walks";
        // The type of the object actually made must match the one listed, not merely be some
        // walker: voices are looked up by that type, as the next test does.
        EXPECT_EQ(std::type_index(typeid(*made)), e.type);
    }
    EXPECT_EQ(problems_of(game::enemy_table(), shipped_manifest()), std::vector<std::string>{});
}

// A class that walks but registers some other way would be silent: every walker the registry makes is listed.
TEST(WalkingKindData, NoWalkerIsRegisteredOutsideTheList) {
    const platform::KindRegistry& reg = test_support::game_kinds();
    for (platform::KindId id = 0; static_cast<std::size_t>(id) < reg.size(); ++id) {
        // Kinds that cannot be made are skipped before make is called, and kinds that are not
        // enemies are left out.
        if (!reg.info(id).make || !reg.is_a(id, platform::kind<game::ob_inimigo_parent>())) continue;
        const std::unique_ptr<platform::Instance> made = reg.info(id).make();
        // Enemies that do not walk need no entry in the list.
        if (dynamic_cast<game::walker*>(made.get()) == nullptr) continue;
        EXPECT_NE(game::walker_voices(typeid(*made)), nullptr) << reg.name(id) << " walks but is not listed";
    }
}

// Each case spoils one thing in otherwise shipped data and expects exactly the resulting messages.
TEST(WalkingKindData, AMismatchWithTheDataIsNamed) {
    struct Case {
        const char* what;
        std::function<void(game::EnemyTable&, game::AssetManifest&)> change;
        std::vector<std::string> problems;
    };
    // Copies a real row and changes only its kind, so the name is the one thing that can be wrong
    // with it. The row of ob_ini_00 must exist, as the lookup is dereferenced unchecked.
    const auto row_of = [](const char* kind) {
        game::EnemyKindRow row = *game::enemy_table().row("ob_ini_00");
        row.kind = kind;
        return row;
    };
    // One missing sound can yield several problems: ob_ini_02 borrows the voices of ob_ini_00, so
    // dropping sfx_ini_00_dano_2 names both kinds.
    const Case cases[] = {
        {"an enemy row no class registers",
         [&](game::EnemyTable& t, game::AssetManifest&) { t.kinds.push_back(row_of("ob_ini_99")); },
         {"enemies/enemies.json: kind ob_ini_99 has no enemy class"}},
        {"an enemy row of a kind that is no enemy",
         [&](game::EnemyTable& t, game::AssetManifest&) { t.kinds.push_back(row_of("ob_chao")); },
         {"enemies/enemies.json: kind ob_chao has no enemy class"}},
        {"a walking kind without its row",
         [](game::EnemyTable& t, game::AssetManifest&) {
             std::erase_if(t.kinds, [](const game::EnemyKindRow& r) { return r.kind == "ob_ini_03"; });
         },
         {"walking kind ob_ini_03 has no row in enemies/enemies.json"}},
        {"a voice the manifest lacks",
         [](game::EnemyTable&, game::AssetManifest& m) { drop_sound(m, "sfx_ini_07_morte"); },
         {"walking kind ob_ini_07 has no voice sfx_ini_07_morte in assets/manifest.json"}},
        {"a sound of its own the manifest lacks",
         [](game::EnemyTable&, game::AssetManifest& m) { drop_sound(m, "sfx_ini_07_move"); },
         {"walking kind ob_ini_07 has no sound sfx_ini_07_move in assets/manifest.json"}},
        {"a voice lent to another kind",
         [](game::EnemyTable&, game::AssetManifest& m) { drop_sound(m, "sfx_ini_00_dano_2"); },
         {"walking kind ob_ini_00 has no voice sfx_ini_00_dano_2 in assets/manifest.json",
          "walking kind ob_ini_02 has no voice sfx_ini_00_dano_2 in assets/manifest.json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh copies for each case keep one change from leaking into the next.
        game::EnemyTable table = game::enemy_table();
        game::AssetManifest manifest = shipped_manifest();
        c.change(table, manifest);
        // Whole lists are compared, so an extra problem or a different order fails too.
        EXPECT_EQ(problems_of(table, manifest), c.problems);
    }
}

// The loader fills a voice's slot by its manifest name; a kind made afterwards speaks with what it holds, and a
// kind that borrows voices speaks with the lender's.
TEST(WalkingKindData, AKindSpeaksWithTheVoicesNamedAfterIt) {
    hero_test::HeroRoom room;
    // Raised before each use: the four voices of ob_ini_00 get 9001 to 9004 and those of ob_ini_07
    // get 9005 to 9008, in the order dano, dano_2, dano_3, morte. The numbers only need to be
    // distinct, to show which slot a voice came from.
    int next = 9000;
    for (const char* kind : {"ob_ini_00", "ob_ini_07"})
        for (const char* voice : {"dano", "dano_2", "dano_3", "morte"})
            *game::find_sound_global(game::voice_name(kind, voice)) = ++next;
    // Must be called after the slots are filled, since the enemy's voices are checked as they
    // stand right after it is made. The cast is unchecked, so pass only kinds built on enemy_body.
    const auto made = [&](const char* kind) -> game::enemy_body& {
        return static_cast<game::enemy_body&>(room.place(game::kind_named(kind), 500, hero_test::floor_y));
    };
    // The id expected in voice_dano; the other three follow it by one each. ob_ini_02 shares 9001
    // with ob_ini_00 because it borrows that kind's voices, so its voice_morte is 9004.
    const struct {
        const char* kind;
        int first;
    } cases[] = {{"ob_ini_00", 9001}, {"ob_ini_02", 9001}, {"ob_ini_07", 9005}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const game::enemy_body& e = made(c.kind);
        EXPECT_EQ(e.voice_dano, c.first);
        EXPECT_EQ(e.voice_dano_2, c.first + 1);
        EXPECT_EQ(e.voice_dano_3, c.first + 2);
        EXPECT_EQ(e.voice_morte, c.first + 3);
    }
    // Kept last, as it wipes the ids the loop above relies on. The effect is checked both in a
    // slot and on an enemy made after the pass.
    game::run_startup_pass(room.world(), 1);
    EXPECT_EQ(*game::find_sound_global("sfx_ini_07_morte"), platform::no_sound) << "the start-up pass empties them";
    EXPECT_EQ(made("ob_ini_00").voice_morte, platform::no_sound);
}

}  // namespace
