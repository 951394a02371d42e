// The first boss's portal and the loading of its arena, and the rule every loader keeps for the streams it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "assets/asset_manifest.hpp"
#include "assets/sound_globals.hpp"
#include "assets/sound_streams.hpp"
#include "assets/staged_loaders.hpp"
#include "bosses/boss_01_arena_lists.hpp"
#include "tests/bosses/boss_01_room.hpp"

namespace {

using boss_1_test::BossRoom;
using boss_1_test::Visit;
using game::global;
using game::ob_cena_bos_01_load;

// The portal's box starts 124 px into its picture; the hero is within reach a little before it.
constexpr double near_portal = boss_1_test::portal_x + 50, far_from_portal = 1200;

// Empty OGG files for every stream the arena opens, in a working folder of the test's own.
struct SoundFolder {
    // As a member it is built before the constructor's body runs, so the folder exists when the
    // files are written, and it stays the working folder for as long as this object lives.
    test_support::ScopedWorkingDirectory dir{"boss_1_sounds"};
    SoundFolder() {
        std::filesystem::create_directories(dir.dir);
        // Each file holds just a few letters, which is enough because the tests ask whether a
        // stream exists and not what it plays.
        auto touch = [&](const std::string& file) { std::ofstream(dir.dir / file) << "ogg"; };
        for (const game::ArenaStream& s : game::arena_streams()) touch(s.file);
        for (const game::ArenaStream& s : game::arena_first_visit_streams()) touch(s.file);
        for (const char* f : {"old_a.ogg", "old_b.ogg"}) touch(f);
        // The stage loader's list depends on the load flags at this moment. It is needed by the
        // test that runs that loader twice.
        for (const game::StreamOpen& s : game::loader_streams(game::Destination::stage_1, game::current_load_flags()))
            touch(s.file);
    }
};

// A Visit gives the broken crystals, whether the boss is beaten and whether the intro was seen.
// Each refused row differs from the accepted one in a single condition, so a failure points at
// that condition.
TEST(BossPortal, StartsTheLoadOnlyWithEveryCrystalBrokenTheBossUnbeatenAndTheHeroNear) {
    struct Case {
        const char* what;
        Visit visit;
        double hero_x;
        int loaders;
    } cases[] = {
        {"six crystals", {6, false, false}, near_portal, 0},
        {"boss beaten", {7, true, false}, near_portal, 0},
        {"hero far off", {7, false, false}, far_from_portal, 0},
        {"all seven, unbeaten, near", {7, false, false}, near_portal, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BossRoom room(c.visit);
        room.spawn_hero(c.hero_x);
        room.frames(3);
        EXPECT_EQ(room.world().count(platform::kind<ob_cena_bos_01_load>()), c.loaders);
    }
}

TEST(BossPortal, LoadsOncePerVisitWhateverTheHeroDoesAfter) {
    BossRoom room;
    game::ob_hero& hero = room.spawn_hero(near_portal);
    // Long enough for the load and the start of the intro to pass, so the hero's later walk away
    // and back meets a loader that has finished its work.
    room.frames(600);
    ASSERT_EQ(room.world().count(platform::kind<ob_cena_bos_01_load>()), 1);
    hero.x = far_from_portal;
    room.frames(5);
    hero.x = near_portal;
    room.frames(5);
    EXPECT_EQ(room.world().count(platform::kind<ob_cena_bos_01_load>()), 1);
}

// Frames are counted from the one where the loader appears: black at 100, streams opened by 200,
// the hero moved by 300, the intro at 360, and clear again by 460.
TEST(BossArenaLoad, BlackFromOneHundredToThreeHundredSixtyWithItsStepsBehindTheBlack) {
    SoundFolder sounds;
    BossRoom room;
    platform::Audio& audio = room.world().audio();
    // Two streams are put in place first, so that their release can be seen. Their ids are copied
    // because the loader overwrites the globals.
    game::open_sound_stream(global.sfx_cristal, "old_a.ogg");
    game::open_sound_stream(global.bgm_stage_1, "old_b.ogg");
    const platform::SoundId stage_music = global.bgm_stage_1, crystal = global.sfx_cristal;
    game::ob_hero& hero = room.spawn_hero(near_portal);
    // The portal may need a few frames to notice the hero, so the count starts at the loader
    // itself; the limit of 5 ends the wait if it never comes.
    int f = 0;
    while (!room.world().exists<ob_cena_bos_01_load>() && f++ < 5) room.frame();
    const ob_cena_bos_01_load* load = room.world().first<ob_cena_bos_01_load>();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(global.cutscene, 1);

    // Frame 99 is the last one before full black, and the stage's sounds must still be held there.
    room.frames(99);
    EXPECT_EQ(global.sfx_cristal, crystal) << "nothing is released before the screen is black";
    room.frame();
    EXPECT_DOUBLE_EQ(load->alpha, 1);
    // Both halves matter: the stream is given back, and the global no longer keeps its dead id.
    EXPECT_EQ(global.sfx_cristal, platform::no_sound);
    EXPECT_FALSE(audio.sound_exists(crystal));
    EXPECT_FALSE(audio.sound_exists(stage_music));

    room.frames(100);
    // The boss's music reuses the global of the stage's music, so a filled slot here is a new
    // stream; the old one was seen released above.
    EXPECT_NE(global.bgm_stage_1, platform::no_sound) << "the music slot holds the boss's music";
    EXPECT_NE(global.sfx_npc_03_dano, platform::no_sound) << "the captain's voice comes on a first visit";
    EXPECT_NE(global.sfx_bos_01_step, platform::no_sound);
    // The hero is not moved yet at frame 200; his jump to the arena falls between 200 and 300,
    // while the screen hides it.
    EXPECT_NE(hero.x, game::ob_cena_bos_01_load::hero_x);

    room.frames(100);
    EXPECT_DOUBLE_EQ(hero.x, game::ob_cena_bos_01_load::hero_x);
    EXPECT_FALSE(room.world().exists<game::ob_cena_bos_intro>());
    // This brings the count to 359, the last frame before the intro.
    room.frames(59);
    EXPECT_DOUBLE_EQ(load->alpha, 1) << "black until the intro starts";
    room.frame();
    EXPECT_TRUE(room.world().exists<game::ob_cena_bos_intro>());
    room.frames(100);
    EXPECT_DOUBLE_EQ(load->alpha, 0);
    // Were the loader to go once the screen is clear, the portal could start a second load in the
    // same visit.
    EXPECT_TRUE(room.world().exists<ob_cena_bos_01_load>()) << "it stays for the visit";
}

TEST(BossArenaLoad, TheCaptainsSoundsComeOnlyOnTheFirstVisit) {
    for (bool seen : {false, true}) {
        SCOPED_TRACE(seen ? "later visit" : "first visit");
        SoundFolder sounds;
        // Globals outlast a room, so the two ids are cleared first; otherwise a stream from the
        // earlier pass could look like one loaded in this one.
        global.sfx_npc_03_dano = global.bgm_boss_cutscene = platform::no_sound;
        BossRoom room({7, false, seen});
        room.spawn_hero(near_portal);
        // Past frame 200 of the load, by which the arena's streams are open, with some frames to
        // spare for the portal to start it.
        room.frames(230);
        EXPECT_EQ(global.sfx_npc_03_dano != platform::no_sound, !seen);
        EXPECT_EQ(global.bgm_boss_cutscene != platform::no_sound, !seen);
        // The gate's sound is opened on both kinds of visit, which shows that the load itself ran
        // when the captain's sounds are absent.
        EXPECT_NE(global.sfx_gate_tremor, platform::no_sound);
    }
}

// The sizes catch an entry lost or added by accident, and each released name must lead to a real
// sound global, since a misspelt one would release nothing.
TEST(BossArenaLoad, ItsListsNameEveryStageSpriteAndStreamOnce) {
    EXPECT_EQ(game::arena_released_stage_sprites().size(), 13u);
    EXPECT_EQ(game::arena_released_enemy_sprites().size(), 30u);
    EXPECT_EQ(game::arena_released_streams().size(), 35u);
    EXPECT_EQ(game::arena_streams().size(), 16u);
    for (const char* name : game::arena_released_streams())
        EXPECT_NE(game::find_sound_global(name), nullptr) << name;
    struct Case {
        const char* file;
        const char* sprite;
    } files[] = {{"sp_bos_01_parado_strip32.png", "sp_bos_01_parado"},
                 {"sp_bos_01_pedra.png", "sp_bos_01_pedra"},
                 {"sp_ini_02_dano_chao.png", "sp_ini_02_dano_chao"},
                 {"sp_gate_cristal_shild.png", "sp_gate_cristal_shild"}};
    // The sprite's name is the file's without its extension and without a strip suffix:
    // sp_bos_01_parado_strip32.png gives sp_bos_01_parado.
    for (const Case& c : files) EXPECT_EQ(game::arena_sprite_of(c.file), c.sprite);
}

// What the arena binds and opens is what the packs hold: each picture in its pack with the same frames and origin,
// each stream a file of the sound pack.
TEST(BossArenaLoad, EveryPictureAndStreamItLoadsIsInThePacks) {
    BossRoom room;  // the game's manifest, as a run reads it
    const game::AssetManifest& manifest = game::asset_manifest();
    // Returns a pointer into the manifest, or null when no pack has that name, so each use is
    // checked first.
    auto pack_named = [&](std::string_view name) -> const game::PackRecord* {
        for (const game::PackRecord& p : manifest.packs)
            if (p.name == name) return &p;
        return nullptr;
    };
    for (auto list : {game::arena_first_visit_packs(), game::arena_later_visit_packs(), game::arena_common_packs()})
        for (const game::ArenaPack& pack : list) {
            const game::PackRecord* record = pack_named(pack.pack);
            ASSERT_NE(record, nullptr) << pack.pack;
            for (const game::ArenaPicture& pic : pack.pictures) {
                const auto in_pack = std::find_if(record->pictures.begin(), record->pictures.end(),
                                                  [&](const game::PictureRecord& r) { return r.file == pic.file; });
                // This must stop the test, because the checks below read through the iterator.
                ASSERT_NE(in_pack, record->pictures.end()) << pack.pack << "/" << pic.file;
                // Frames and origin are written down both in the arena's lists and in the
                // manifest; a change to one alone would cut or place the picture differently, and
                // this is where it shows.
                EXPECT_EQ(in_pack->bind_frames(), pic.frames) << pic.file;
                EXPECT_EQ(in_pack->origin_x, pic.xorig) << pic.file;
                EXPECT_EQ(in_pack->origin_y, pic.yorig) << pic.file;
                EXPECT_EQ(in_pack->sprite, game::arena_sprite_of(pic.file));
            }
        }
    const game::PackRecord* sound = pack_named("sound");
    ASSERT_NE(sound, nullptr);
    for (auto list : {game::arena_streams(), game::arena_first_visit_streams()})
        for (const game::ArenaStream& s : list)
            EXPECT_TRUE(std::any_of(sound->sounds.begin(), sound->sounds.end(),
                                    [&](const game::SoundRecord& r) { return r.file == s.file; }))
                << s.file;
}

// A stream opened into a global that still holds one gives the old one back, in the boss's loader as in the
// stages' loaders; a stream that another global shares stays.
TEST(SoundStreams, OpeningIntoAFullGlobalReleasesTheStreamItHeld) {
    SoundFolder sounds;
    BossRoom room;
    platform::Audio& audio = room.world().audio();

    game::open_sound_stream(global.sfx_trovao, "old_a.ogg");
    // The id is copied because the next open replaces the one in the global.
    const platform::SoundId first = global.sfx_trovao;
    game::open_sound_stream(global.sfx_trovao, "old_b.ogg");
    EXPECT_FALSE(audio.sound_exists(first));
    EXPECT_TRUE(audio.sound_exists(global.sfx_trovao));

    // Copying the id makes two globals share one stream. Opening into one of them must leave the
    // stream alone, since the other would be left with a dead id.
    global.sfx_chuva = global.sfx_trovao;
    const platform::SoundId shared = global.sfx_trovao;
    game::open_sound_stream(global.sfx_trovao, "old_a.ogg");
    EXPECT_TRUE(audio.sound_exists(shared)) << "still held by another global";

    global.sound_file_open = 1;  // the sound pack's files lie in the folder already
    double step = 0;
    game::sc_load_stage_1(step);
    const std::vector<game::StreamOpen> opened = game::loader_streams(game::Destination::stage_1, game::current_load_flags());
    ASSERT_FALSE(opened.empty());
    const platform::SoundId before = *game::find_sound_global(opened.front().global);
    ASSERT_NE(before, platform::no_sound);
    // The loader keeps its progress in step, so setting it back to 0 makes it run its opening step
    // again over globals that are already full.
    step = 0;
    game::sc_load_stage_1(step);
    // The first listed stream stands for the rest: its old id must be gone after the second run.
    EXPECT_FALSE(audio.sound_exists(before)) << "a loader run again opens none twice";
}

}  // namespace
