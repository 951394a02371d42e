// The second boss's arena in its own room: the trigger, the loading, the intro, the defeat with the wall's
// break and the teleport, and the chapter's ending in the portal's room to the notice's OK.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "bosses/boss_01_intro.hpp"
#include "bosses/boss_02.hpp"
#include "bosses/boss_02_arena.hpp"
#include "bosses/boss_02_defeat.hpp"
#include "bosses/boss_bars.hpp"
#include "bosses/chapter_2_ending.hpp"
#include "core/effects_objects.hpp"
#include "enemies/gate_battle.hpp"
#include "core/globals.hpp"
#include "hero/companion.hpp"
#include "hero/hero.hpp"
#include "menus/notice_dialog.hpp"
#include "platform/runtime/world.hpp"
#include "story/dialogue_balloon.hpp"
#include "tests/support/test_world.hpp"
#include "world/warps.hpp"

namespace {

using game::global;
using P = game::Boss02Places;

// The hero spawns on this height and the companion 130 above it, and the arrival point is set to
// it as well, so all three positions agree.
constexpr double floor_y = 2936;

// A real room of the second region with the hero (and the companion the play screen would bring).
struct ChapterRoom {
    // The world lives inside tw and owns both instances, so hero is a plain pointer that is good
    // only while the instance exists.
    test_support::TestWorld tw;
    game::ob_hero* hero = nullptr;

    // The globals are written before the room starts, so whatever the room places already reads
    // the right chapter flag in cena[5]. The hero and companion are created afterwards by hand,
    // because creating them needs a started room.
    ChapterRoom(const char* room, double hero_x, bool chapter_over = false) {
        global.cena[5] = chapter_over ? 1 : 0;
        global.t_cont = 1;
        global.menu_tela = 1;
        global.hero_pos_x = hero_x;
        global.hero_pos_y = floor_y;
        world().start(room);
        hero = world().create<game::ob_hero>(hero_x, floor_y, "Instances");
        world().create<game::ob_riza>(hero_x - 20, floor_y - 130, "Instances");
    }
    platform::World& world() { return *tw.world; }
    void frame() { world().step_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Plays as a player who reads each line at once: while a balloon shows a line and its speaker waits, the
    // counter moves on and the speaker's step runs next frame, as the balloon's arrow does. Stops when `done`.
    int play_until(const std::function<bool()>& done, int limit) {
        // The condition is tested before each frame, so a condition that already holds returns 0
        // and steps nothing. Running out returns the limit itself, which is why callers compare
        // the result with the limit they passed. A condition first met by the very last frame also
        // counts as running out.
        for (int f = 0; f < limit; ++f) {
            if (done()) return f;
            frame();
            const game::ob_balao_fala* balloon = world().first<game::ob_balao_fala>();
            platform::Instance* speaker = balloon ? world().find(balloon->npc_select) : nullptr;
            // A running step timer means the speaker is already about to act. Adding to the
            // counter then would skip a line, so the push is given only to a speaker who is idle.
            if (speaker && !speaker->timer_running(game::timer_dialogue_step)) {
                global.t_cont += 1;
                speaker->set_timer(game::timer_dialogue_step, 1);
            }
        }
        return limit;
    }
    template <class T>
    int count() {
        // The template turns a type into its kind id, so tests can name the class they count.
        return world().count(platform::kind<T>());
    }
};

// The arena's room with the hero walking in from the right, stopped just past the trigger.
struct Arena : ChapterRoom {
    // The hero starts at x 1000, right of the trigger, and nothing begins until a test moves him.
    Arena() : ChapterRoom("ro_stage_2_15", 1000) {}
    // Steps the hero left until the trigger fires.
    void walk_in() {
        // The cutscene flag is the sign that the trigger fired. At 4 pixels a frame the 200 frames
        // cover at most 800 pixels, from 1000 down to 200, so a trigger that fails to fire ends
        // the loop instead of hanging it.
        for (int f = 0; f < 200 && global.cutscene == 0; ++f) {
            hero->x -= 4;
            frame();
        }
    }
    // From the trigger to the fight, the talk read at once.
    int to_fight() {
        // Returns the frames from the trigger to the boss's appearance, or 3000 if she did not
        // come.
        walk_in();
        return play_until([&] { return world().exists<game::ob_bos_02>(); }, 3000);
    }
};

// Both chapter states run through the same steps, so the finished chapter's empty room is compared
// with a running one that does react.
TEST(Boss02Arena, AfterTheChapterTheRoomOpensItsFinalWallAndHoldsNoFight) {
    for (bool over : {false, true}) {
        SCOPED_TRACE(over ? "chapter over" : "chapter running");
        ChapterRoom r("ro_stage_2_15", 1000, over);
        r.frame();
        EXPECT_EQ(r.count<game::ob_cena_bos_02_start>(), over ? 0 : 1);
        EXPECT_EQ(r.count<game::ob_bos_02_parede_final>(), over ? 0 : 1);
        ASSERT_NE(r.world().layer("parede_boss_final"), nullptr);
        EXPECT_EQ(r.world().layer("parede_boss_final")->visible, !over);
        // The hero is put left of the trigger in one jump, which shows that his position fires it
        // and that he need not walk across it.
        r.hero->x = 500;
        // These frames take a running chapter past the intro's start, about 320 frames after the
        // trigger, but end well before the fight. That is why no boss is expected in either case.
        r.frames(400);
        EXPECT_EQ(global.cutscene, over ? 0 : 1) << "only a running chapter starts the fight";
        EXPECT_FALSE(r.world().exists<game::ob_bos_02>());
    }
}

// The step times below are counted from the frame the trigger fired, with a tolerance of two or
// three frames.
TEST(Boss02Arena, TheTriggerFiresOnceAndTheLoaderRunsItsStepsBehindTheVeil) {
    Arena a;
    platform::World& w = a.world();
    a.frames(5);
    EXPECT_EQ(global.cutscene, 0) << "right of the trigger nothing starts";
    a.walk_in();
    const game::ob_cena_bos_02_start* trigger = w.first<game::ob_cena_bos_02_start>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_LT(a.hero->x, trigger->x);
    EXPECT_EQ(a.hero->state, game::HeroState::cutscene);
    EXPECT_EQ(a.count<game::ob_cena_bos_02_load>(), 1);
    a.hero->x = 1000;  // back right and left again: it has fired for the visit
    a.frame();
    a.hero->x = 700;
    a.frame();
    EXPECT_EQ(a.count<game::ob_cena_bos_02_load>(), 1);

    game::ob_riza* companion = w.first<game::ob_riza>();
    ASSERT_NE(companion, nullptr);
    int companion_placed = -1, intro_at = -1, loader_gone = -1;
    // Counting starts at 3 because the two frames that tested the second crossing have already run
    // since the trigger fired.
    for (int f = 3; f <= 450; ++f) {
        a.frame();
        // Exact equality works because the loader puts the companion on her mark at once; a
        // position reached by walking could step over it.
        if (companion_placed < 0 && companion->x == P::companion_x) companion_placed = f;
        if (intro_at < 0 && w.exists<game::ob_cena_bos_02_intro>()) intro_at = f;
        if (loader_gone < 0 && !w.exists<game::ob_cena_bos_02_load>()) loader_gone = f;
        if (f == 200) {
            const game::ob_cena_bos_02_load* loader = w.first<game::ob_cena_bos_02_load>();
            ASSERT_NE(loader, nullptr);
            EXPECT_DOUBLE_EQ(loader->alpha, 1) << "black while the packs swap";
        }
    }
    EXPECT_NEAR(companion_placed, 260, 2);
    EXPECT_EQ(companion->state, game::RizaState::cutscene);
    EXPECT_LT(companion->image_xscale, 0);
    EXPECT_NEAR(intro_at, 320, 2);
    EXPECT_NEAR(loader_gone, 420, 3) << "it goes once its veil has cleared";
    EXPECT_FALSE(w.exists<game::ob_warp>()) << "the room cannot be left during the fight";
    const game::ob_bos_02_parede* wall = nullptr;
    // Walking the wall kind also yields the final wall, which counts as one of its kind, so that
    // one is filtered out to leave the wall the intro raised.
    w.for_each<game::ob_bos_02_parede>([&](game::ob_bos_02_parede& p) {
        if (!p.is<game::ob_bos_02_parede_final>()) wall = &p;
    });
    ASSERT_NE(wall, nullptr);
    platform::Rect box;
    // The box is filled in only when the call succeeds, so the assertion has to come before any of
    // its sides is read.
    ASSERT_TRUE(w.bbox(*wall, box));
    EXPECT_NEAR(box.x1, P::wall_x, 1);
    EXPECT_NEAR(box.x2, P::wall_x + P::wall_w, 1);
    EXPECT_NEAR(box.y2, P::wall_y + P::wall_h, 1);
    EXPECT_LT(a.hero->x, box.x1) << "the hero is shut inside the arena";
}

// Whether the sprite shows the placeholder; a sprite the game does not declare fails the test.
bool released_in(platform::World& w, const char* sprite) {
    const platform::SpriteId id = w.sprites().find(sprite);
    EXPECT_NE(id, platform::no_sprite) << sprite;
    // The check for a missing sprite comes first in the condition, so the info lookup is skipped
    // for an id that names nothing. An undeclared sprite then reports a failure and returns false
    // instead of reading a bad entry.
    return id != platform::no_sprite && w.sprites().info(id).released;
}

// Behind the veil the arena gives back the stage's enemies and what the load brought only for the arrival scenes
// (the camp's people, the first enemy, the first boss); the hero's, the companion's and the comments' balloon stay.
TEST(Boss02Arena, TheReleaseStepGivesBackTheEnemiesAndTheArrivalScenesPictures) {
    Arena a;
    platform::World& w = a.world();
    a.walk_in();
    auto released = [&](const char* sprite) { return released_in(w, sprite); };
    const char* given_back[] = {"sp_ini_05_parado", "sp_npc_00_foto", "sp_npc_03_parado_sem_cap", "sp_ini_00_parado",
                                "sp_bos_01_andando"};
    const char* kept[] = {"sp_hero_parado_arma", "sp_riza_correndo", "sp_balao_comentario"};
    // The pictures are checked as still held before the veil closes. Without this, sprites that
    // had been released all along would pass the later check.
    for (const char* sprite : given_back) EXPECT_FALSE(released(sprite)) << sprite;
    // 150 frames after the trigger fall inside the load: the screen is still black at 200 and the
    // intro does not start until about 320.
    a.frames(150);
    for (const char* sprite : given_back) EXPECT_TRUE(released(sprite)) << sprite;
    for (const char* sprite : kept) EXPECT_FALSE(released(sprite)) << sprite;
}

// Her pack's pictures go with the arena once the fight has bound them; the balloon and the companion's pictures
// it also bound serve the ending next door and stay. A visit that never fired leaves the pictures alone.
TEST(Boss02Arena, LeavingTheArenaAfterTheFightBoundHerPackReleasesItsPictures) {
    // The second pass leaves the hero at x 1000 so the trigger stays quiet. It shows that leaving
    // the room releases nothing by itself and that the release depends on the fight having bound
    // the pack.
    for (bool fired : {true, false}) {
        SCOPED_TRACE(fired ? "fight bound" : "trigger never fired");
        Arena a;
        platform::World& w = a.world();
        if (fired) a.walk_in();
        a.frames(250);
        auto released = [&](const char* sprite) { return released_in(w, sprite); };
        // Both passes must still hold her picture here, otherwise the expectation after the room
        // change would prove nothing.
        EXPECT_FALSE(released("sp_bos_02_parado"));
        ASSERT_TRUE(w.goto_room("ro_stage_2_16"));
        // The room name is checked after one more frame, by which time the change has been carried
        // out and the arena's leaving code has run.
        a.frame();
        ASSERT_EQ(w.room(), "ro_stage_2_16");
        for (const char* sprite : {"sp_bos_02_parado", "sp_bos_02_ataque", "sp_bos_02_face", "sp_bos_01_barra_hp"})
            EXPECT_EQ(released(sprite), fired) << sprite;
        for (const char* sprite : {"sp_balao_fala", "sp_riza_dano"}) EXPECT_FALSE(released(sprite)) << sprite;
    }
}

// The part of the wall's block a layer's tiles leave uncovered, in cells (0 when they cover it whole).
int cells_left_bare(const platform::Layer& layer, const platform::Rect& block) {
    int bare = 0;
    // The samples are the centres of 32-pixel cells, hence the start 16 pixels in. A block 64 wide
    // and 96 high would give 2 by 3 samples, so the result could reach 6.
    for (double y = block.y1 + 16; y < block.y2; y += 32)
        for (double x = block.x1 + 16; x < block.x2; x += 32) {
            bool covered = false;
            for (const platform::TileGrid& g : layer.grids()) {
                // The layer's and the grid's own offsets are removed before dividing. Rounding
                // down matters for points left of the grid: 16 pixels outside a 32-pixel cell
                // gives -0.5, which becomes column -1 and is skipped, while a plain cast would
                // make it column 0.
                const int col = static_cast<int>(std::floor((x - layer.x - g.x) / g.cell_width));
                const int row = static_cast<int>(std::floor((y - layer.y - g.y) / g.cell_height));
                if (col < 0 || row < 0 || col >= g.columns || row >= g.rows) continue;
                // Cells are stored row by row. A layer may hold several grids, so one filled tile
                // in any of them is enough to cover the sample.
                covered |= g.cells[static_cast<std::size_t>(row * g.columns + col)].tileset != platform::Tile::none;
            }
            bare += covered ? 0 : 1;
        }
    return bare;
}

// The tiles are checked while the layers are still hidden, so the wall is known to be complete
// before the intro merely switches it on.
TEST(Boss02Arena, TheWallTheIntroRaisesShowsItsStoneAndRimOnlyFromTheIntroOn) {
    Arena a;
    platform::World& w = a.world();
    a.frame();
    const platform::Rect block{P::wall_x, P::wall_y, P::wall_x + P::wall_w, 2936};  // down to the arena's floor
    for (const char* name : {"parede_bos_tile", "parede_bos_arbusto"}) {
        SCOPED_TRACE(name);
        const platform::Layer* layer = w.layer(name);
        ASSERT_NE(layer, nullptr);
        EXPECT_FALSE(layer->visible) << "no wall before the fight";
        EXPECT_TRUE(layer->has_tiles());
    }
    EXPECT_EQ(cells_left_bare(*w.layer("parede_bos_tile"), block), 0) << "the stone covers the whole block";
    EXPECT_GT(cells_left_bare(*w.layer("parede_bos_arbusto"), block), 0) << "the rim only edges it";
    a.walk_in();
    a.play_until([&] { return w.exists<game::ob_cena_bos_02_intro>(); }, 500);
    for (const char* name : {"parede_bos_tile", "parede_bos_arbusto"}) EXPECT_TRUE(w.layer(name)->visible) << name;
}

TEST(Boss02Intro, SheRisesStandsBeforeTheTalkAndBecomesTheBossAtTheEndOfHerAttack) {
    Arena a;
    platform::World& w = a.world();
    a.walk_in();
    // The search stops on the first frame the actor exists, so her scale below is read before she
    // has grown noticeably.
    const int to_actor = a.play_until([&] { return w.exists<game::ob_bos_02_cena>(); }, 400);
    const game::ob_bos_02_cena* actor = w.first<game::ob_bos_02_cena>();
    ASSERT_NE(actor, nullptr) << to_actor;
    EXPECT_DOUBLE_EQ(actor->x, P::actor_x);
    EXPECT_LT(actor->image_xscale, 0.11) << "she starts at a tenth of her size";
    int stood = -1, first_line = -1;
    // Plain frames are used here so that no line is advanced and the first balloon's time is her
    // own. The loop ends at that balloon, so if she had not stood up before it, stood would stay
    // -1 and fail the lower bound.
    for (int f = 1; f <= 900 && first_line < 0; ++f) {
        a.frame();
        if (stood < 0 && actor->state == game::Bos02CenaState::parado) stood = f;
        if (w.exists<game::ob_balao_fala>()) first_line = f;
        // The handle is compared with no_sound first, so a track that was not loaded does not
        // count as playing. Stopping at the first audible frame avoids hundreds of repeated
        // failures.
        ASSERT_FALSE(global.bgm_stage_1 != platform::no_sound && w.audio().is_playing(global.bgm_stage_1))
            << "the music is silent until she attacks";
    }
    EXPECT_GT(stood, 450);
    EXPECT_LT(stood, 800);
    EXPECT_NEAR(first_line, game::ob_bos_02_cena::talk_at, 1);
    const int fight = a.play_until([&] { return w.exists<game::ob_bos_02>(); }, 3000);
    ASSERT_LT(fight, 3000);
    const game::ob_bos_02* boss = w.first<game::ob_bos_02>();
    EXPECT_DOUBLE_EQ(boss->x, P::actor_x);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(global.t_cont, 1) << "the defeat's talk starts from the first line";
    EXPECT_FALSE(w.exists<game::ob_bos_02_cena>());
    EXPECT_FALSE(w.exists<game::ob_riza>()) << "the companion is away for the fight";
    EXPECT_FALSE(w.exists<game::ob_cena_bos_02_start>());
    EXPECT_TRUE(w.exists<game::ob_bos_02_barra>());
}

// The arena at the moment her defeat begins: the fight started by the intro, her HP at 0, the hero at `hero_x`.
struct Defeat : Arena {
    // Plays the whole intro, then forces the defeat by setting her HP to 0. A constructor cannot
    // use the fatal assertions, so it returns early without a boss and the tests check for the
    // final scene or put a limit on their waits.
    explicit Defeat(double hero_x) {
        to_fight();
        game::ob_bos_02* boss = world().first<game::ob_bos_02>();
        if (!boss) return;
        // A known amount of experience is set so that a later test can show the victory left it
        // unchanged.
        global.hero_xp = 10;
        hero->state = game::HeroState::move;
        hero->x = hero_x;
        boss->hp = 0;
        // The final scene does not have to start on the frame her HP reaches 0, so up to 200
        // frames are allowed for it.
        for (int f = 0; f < 200 && !world().exists<game::ob_cena_bos_02_final>(); ++f) frame();
    }
};

TEST(Boss02Defeat, TheHeroReachesHisMarkFromEitherSideAndFacesHer) {
    // The two starts lie on opposite sides of the mark, so he must walk right from one and left
    // from the other, and still end up facing left.
    for (double from : {300.0, 800.0}) {
        SCOPED_TRACE(from);
        Defeat d(from);
        platform::World& w = d.world();
        ASSERT_TRUE(w.exists<game::ob_cena_bos_02_final>());
        EXPECT_TRUE(w.achievements().is_set(game::boss_02_achievement));
        d.frames(150);
        EXPECT_LT(std::fabs(d.hero->x - game::ob_cena_bos_02_final::mark_x), game::ob_cena_bos_02_final::mark_reach);
        EXPECT_DOUBLE_EQ(d.hero->xvel, 0);
        EXPECT_LT(d.hero->image_xscale, 0) << "she stands left of the mark";
    }
}

TEST(Boss02Defeat, SheVanishesUnderAFullVeilAndTheWallBreaksForTheCompanion) {
    Defeat d(800);
    platform::World& w = d.world();
    const int explosion = d.play_until([&] { return w.exists<game::ob_cena_bos_02_explosao>(); }, 2000);
    ASSERT_LT(explosion, 2000);
    const game::ob_cena_bos_02_explosao* ex = w.first<game::ob_cena_bos_02_explosao>();
    int blasts = 0, gone_at = -1;
    double veil_when_gone = 0;
    // Frame 1 is the one after the explosion was first seen, and gone_at is measured on the same
    // count. The explosion must outlive all 400 frames, because ex is read inside the loop.
    for (int f = 1; f <= 400; ++f) {
        const int before = d.count<game::ob_explosao_inimigo>();
        d.frame();
        // A blast is recognised by the live count rising within one frame, so older blasts still
        // on screen are not counted again.
        blasts += d.count<game::ob_explosao_inimigo>() > before;
        if (gone_at < 0 && !w.exists<game::ob_bos_02>()) {
            gone_at = f;
            veil_when_gone = ex->alpha;
        }
    }
    EXPECT_EQ(gone_at, game::ob_cena_bos_02_explosao::gone_at);
    EXPECT_GT(veil_when_gone, 0.99) << "she is never seen disappearing: the veil clears from full white";
    EXPECT_NEAR(blasts, 400 / game::ob_cena_bos_02_explosao::blast_every, 1);
    EXPECT_TRUE(w.exists<game::ob_bos_02_barra>()) << "the bar goes with the explosion";
    // With the 400 frames above this makes 660 since the explosion appeared, enough for it to end
    // and take the bar with it.
    d.frames(260);
    EXPECT_FALSE(w.exists<game::ob_cena_bos_02_explosao>());
    EXPECT_FALSE(w.exists<game::ob_bos_02_barra>());
    EXPECT_EQ(global.t_cont, 6);

    const game::ob_cena_bos_02_final* scene = w.first<game::ob_cena_bos_02_final>();
    std::vector<int> blows;
    int broke = -1;
    for (int f = 1; f <= 1000 && broke < 0; ++f) {
        const double before = scene->bate_parede;
        d.frame();
        // The scene's blow counter is compared across a single frame, so each entry is the frame
        // on which a blow landed.
        if (scene->bate_parede > before) blows.push_back(f);
        if (!w.exists<game::ob_bos_02_parede_final>()) broke = f;
    }
    // The size is asserted before the spacing is checked, since back() on an empty list would be
    // undefined.
    ASSERT_EQ(blows.size(), 4u);
    for (size_t i = 1; i < blows.size(); ++i) EXPECT_EQ(blows[i] - blows[i - 1], game::ob_cena_bos_02_final::blow_every);
    EXPECT_EQ(broke - blows.back(), game::ob_cena_bos_02_final::break_after);
    EXPECT_FALSE(w.layer("parede_boss_final")->visible);
    const game::ob_riza_cena* companion = w.first<game::ob_riza_cena>();
    ASSERT_NE(companion, nullptr);
    EXPECT_GT(companion->hspeed, 0) << "she runs in from the left";
}

TEST(Boss02Defeat, BothRunOffLeftAndTheTeleportCarriesThemToThePortalWithNoStoryFlag) {
    Defeat d(300);
    platform::World& w = d.world();
    // Reading the lines at once lets the talk, the explosion, the wall and the run all pass within
    // the 4000-frame limit.
    const int left = d.play_until([&] { return w.room() == "ro_stage_2_16"; }, 4000);
    ASSERT_LT(left, 4000);
    EXPECT_EQ(global.hero_pos_x, 1410);
    EXPECT_EQ(global.hero_pos_y, 2885);
    EXPECT_EQ(global.cena[5], 0) << "the chapter ends at the ending's notice";
    EXPECT_EQ(global.hero_xp, 10) << "the victory pays nothing";
    EXPECT_EQ(global.cutscene, 1) << "the ending goes on in the same scene";
}

// The portal's room as the teleport leaves it: hero and companion arrived in the scene boss 2's death started.
struct Ending : ChapterRoom {
    // The room is started first and the cutscene opened afterwards, with the hero already held in
    // his cutscene state, as he would be on arriving from the arena.
    explicit Ending(bool chapter_over = false) : ChapterRoom("ro_stage_2_16", 1410, chapter_over) {
        game::sc_cutscene_start();
        hero->state = game::HeroState::cutscene;
    }
    // Returns null until the credits object exists, which the ending test uses as its signal that
    // the aura has finished.
    game::ob_cena_bos_02_final_parte_4* credits() { return world().first<game::ob_cena_bos_02_final_parte_4>(); }
};

TEST(Chapter2Ending, AFinishedChapterShowsTheRoomWithoutTheScene) {
    Ending e(true);
    e.frames(60);
    EXPECT_FALSE(e.world().exists<game::ob_cena_bos_02_final_parte_2>());
    EXPECT_FALSE(e.world().exists<game::ob_bos_01_cena>());
    EXPECT_TRUE(e.world().exists<game::ob_gate_boss_stage_2>());
}

TEST(Chapter2Ending, ThePortalIsSealedTheCompanionTurnsToStoneAndTheCreditsLeadToTheNotice) {
    Ending e;
    platform::World& w = e.world();
    EXPECT_EQ(e.count<game::ob_cena_bos_02_final_parte_2>(), 1) << "the room places the first director";
    e.frames(25);
    EXPECT_TRUE(w.exists<game::ob_bos_01_cena>()) << "the first boss waits by the portal";

    // Through the taunts, the leap, the absorption and the farewell to the stone.
    std::vector<int> stone_frames;
    // The companion's instance disappearing marks the moment she turns to stone. The pieces are
    // counted right then, before later frames can change them.
    const int stone = e.play_until([&] { return !w.exists<game::ob_riza>(); }, 6000);
    ASSERT_LT(stone, 6000);
    EXPECT_FALSE(w.exists<game::ob_bos_01_cena>()) << "the boss leapt away";
    EXPECT_TRUE(w.exists<game::ob_cena_bos_02_final_parte_3>());
    EXPECT_TRUE(w.exists<game::ob_riza_aura_cena>());
    const platform::SpriteId stone_picture = platform::SpriteName{"sp_riza_ped"}.get(w.sprites());
    w.for_each<game::ob_stage_1_ped_chao>([&](game::ob_stage_1_ped_chao& d) {
        // The pieces share their kind with other rubble, so the picture tells them apart and the
        // image index says which piece each one is.
        if (d.sprite_index == stone_picture) stone_frames.push_back(static_cast<int>(d.image_index));
    });
    // Instances come in no order the test relies on. Sorting lets one comparison catch both a
    // missing piece and a doubled one.
    std::sort(stone_frames.begin(), stone_frames.end());
    EXPECT_EQ(stone_frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << "each piece once";
    EXPECT_EQ(w.first<game::ob_gate_boss_stage_2>()->sprite_index, platform::SpriteName{"sp_gate"}.get(w.sprites()))
        << "the portal is closed";

    // The aura hands over to the black screen, "Continua..." and the credits.
    const int third = e.play_until([&] { return e.credits() != nullptr; }, 400);
    ASSERT_LT(third, 400);
    game::ob_cena_bos_02_final_parte_4* end = e.credits();
    int shown = -1, rolling = -1, music = -1, notice = -1;
    double faded_in = 0, scrolled_at_notice = 0;
    // The four moments are recorded in one pass, each kept at its first frame. A moment that does
    // not come stays at -1 and then fails the timing checks, except for the music.
    for (int f = 1; f <= 8000 && notice < 0; ++f) {
        e.frame();
        if (shown < 0 && end->_continue == 1) shown = f;
        if (rolling < 0 && end->_credito == 1) {
            rolling = f;
            faded_in = end->text_alpha;
            EXPECT_GE(end->alpha, 1) << "black after 800 frames";
        }
        // Without a credits track the music frame stays at -1 and its own check is skipped further
        // down. The notice is timed from the start of the credits, so it is still tested.
        if (music < 0 && global.bgm_credits != platform::no_sound && w.audio().is_playing(global.bgm_credits))
            music = f;
        if (notice < 0 && w.exists<game::ob_janela_aviso>()) {
            notice = f;
            scrolled_at_notice = end->_credito_move;
        }
    }
    EXPECT_NEAR(shown, game::ob_cena_bos_02_final_parte_4::continue_at, 1);
    EXPECT_EQ(rolling - shown, game::ob_cena_bos_02_final_parte_4::credits_after);
    EXPECT_NEAR(faded_in, 0.8, 0.01) << "\"Continua...\" has faded in by the credits";
    if (music > 0) {
        EXPECT_EQ(music - rolling, game::ob_cena_bos_02_final_parte_4::music_after);
    }
    EXPECT_EQ(notice - rolling, game::ob_cena_bos_02_final_parte_4::music_after +
                                    game::ob_cena_bos_02_final_parte_4::notice_after)
        << "the notice comes 6400 frames after the music";
    // The scroll should equal the elapsed frames times the speed; one pixel of slack covers the
    // frame on which either of them starts.
    EXPECT_NEAR(scrolled_at_notice, (notice - rolling) * game::ob_cena_bos_02_final_parte_4::credits_speed, 1);
    e.frame();
    EXPECT_GT(end->_credito_move, scrolled_at_notice) << "the credits scroll on behind the notice";
    EXPECT_EQ(global.cena[5], 0) << "nothing is recorded until OK";
}

}  // namespace
