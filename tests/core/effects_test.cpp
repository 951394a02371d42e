// Screen, hit and particle effects and the special-move effects: every kind removes itself on time, paused or
// not; the shake, hit, ring and sparkle calls; debris, explosions, dust; the bar break's slow motion, the
// special backdrop, the ground wave, the level-up halo and afterimages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/camera.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/globals.hpp"
#include "hero/special_effects.hpp"
#include "tests/support/effects_world.hpp"

namespace {

using effects_test::EffectsWorld;
using effects_test::Ground;
using game::global;

// One row of the table below. The frame on which an instance vanishes must lie above alive_after
// and at or below gone_after, so {23, 26} accepts removal on frame 24, 25 or 26, and {0, 1}
// accepts frame 1 alone.
struct Lifetime {
    const char* kind;
    int alive_after;  // still there after this many frames
    int gone_after;   // removed by this many frames
};

// Frames counted from creation. Picks that change a lifetime (animation length, fade speed) are covered by
// the bounds.
const Lifetime lifetimes[] = {
    {"ob_efeito_hit_dano", 99, 101},
    {"ob_efeito_hit_dano_2", 23, 26},
    {"ob_efeito_hit_slash", 14, 15},
    {"ob_efeito_hit_final", 9, 10},
    {"ob_efeito_hit_dash", 9, 10},
    {"ob_effect_hit_tela_branca", 0, 1},
    {"ob_effect_dano_hero", 1, 2},
    {"ob_effect_tela_hit_effect", 33, 34},
    {"ob_effect_hit_time", 0, 1},
    {"ob_explosao_inimigo", 3, 4},
    {"ob_efeito_morte_inimigo", 29, 30},
    {"ob_fumaca_1", 45, 50},
    {"ob_fumaca_2", 45, 50},
    {"ob_run_fumaca", 33, 51},
    {"ob_effect_fumaca_run", 33, 51},
    {"ob_efeito_brilho", 115, 120},
    {"ob_efeito_brilho_2", 55, 60},
    {"ob_efeito_brilho_3", 55, 60},
    {"ob_effect_criando_inimigo", 55, 60},
    {"ob_effect_cicle", 15, 16},
    {"ob_effect_cicle_maior", 29, 30},
    {"ob_effect_tela_pisca_color", 111, 112},
    {"ob_effect_pisca_tela", 9, 10},
    {"ob_effect_tap", 19, 21},
    {"ob_effect_mouse_tap_star", 19, 21},
    {"ob_effect_fire", 110, 251},
    {"ob_efeito_fogo", 19, 401},
    // The hero's special and moves.
    {"ob_efeito_quebra_barra_especial_part_1", 19, 20},
    {"ob_effect_circle_especial", 79, 80},
    {"ob_hero_especial_corte", 399, 400},
    {"ob_hero_magia", 45, 48},
    {"ob_hero_effect_rastro", 19, 20},
    {"ob_effect_levelup", 79, 80},
    {"ob_hero_effect_especial_down", 59, 60},
    {"ob_hero_effect_especial_down_part_2", 29, 30},
    {"ob_hero_effect_corte", 19, 21},
    {"ob_effect_fumaca_ataque_down_left", 33, 51},
    {"ob_effect_fumaca_ataque_down_right", 33, 51},
    {"ob_hero_effect_wall_jump_left", 8, 11},
    {"ob_hero_effect_wall_jump_right", 8, 11},
    {"ob_effect_hero_ataque_carregado", 92, 95},
    {"ob_effect_hero_ataque_down", 18, 21},
    {"ob_hero_especial_rastro", 4, 6},
    {"ob_hero_magia_effect", 4, 6},
    {"ob_especial_face", 9, 10},
    // Numbers and item flashes.
    {"ob_dano_draw_hero", 29, 30},
    {"ob_dano_draw_inimigo", 119, 120},
    {"ob_hp_up_draw", 48, 52},
    {"ob_sp_up_draw", 48, 52},
    {"ob_dano_draw_hero_old", 59, 60},
    {"ob_hero_levelup_draw", 39, 40},
    {"ob_effect_item_use_01", 48, 53},
    {"ob_effect_item_use_02", 48, 53},
    {"ob_effect_item_use_04", 48, 53},
    {"ob_effect_status_ceguera", 498, 502},
};

// All kinds of the table are made in one world and stepped together, so a single run measures
// every lifetime. The whole run is done twice, with pausa at 0 and at 1, against the same bounds:
// pausing must not stretch or freeze an effect.
TEST(EffectLifetimes, EveryKindRemovesItselfOnTimePausedOrNot) {
    for (double paused : {0.0, 1.0}) {
        EffectsWorld fx;
        fx.hero(400, 500);
        global.pausa = paused;
        struct Tracked {
            const Lifetime* row;
            // Instances are followed by id, not by pointer, because they are removed during the
            // run. A lookup by id can then answer that the instance is gone.
            platform::InstanceId id;
            // -1 means not gone yet. Frames are counted from 1, so it can't be mistaken for a real
            // frame.
            int gone_at = -1;
        };
        std::vector<Tracked> tracked;
        int longest = 0;
        for (const Lifetime& l : lifetimes) {
            platform::Instance* e = fx.make(l.kind, 600, 300, 0);
            ASSERT_NE(e, nullptr) << l.kind;
            tracked.push_back({&l, e->id()});
            longest = std::max(longest, l.gone_after);
        }
        // Runs one frame past the largest gone_after (502, so up to frame 503). Even the
        // longest-lived kind, if it ends one frame late, gets a real frame number instead of
        // looking as if it never ended.
        for (int frame = 1; frame <= longest + 1; ++frame) {
            fx.frames(1);
            for (Tracked& t : tracked)
                if (t.gone_at < 0 && !fx.w.find(t.id)) t.gone_at = frame;
        }
        for (const Tracked& t : tracked) {
            EXPECT_GT(t.gone_at, t.row->alive_after) << t.row->kind << " paused " << paused;
            // A kind that was never removed still holds -1, which would pass the upper bound
            // below. This check names that case in its own message.
            EXPECT_GE(t.gone_at, 0) << t.row->kind << " never ended, paused " << paused;
            EXPECT_LE(t.gone_at, t.row->gone_after) << t.row->kind << " paused " << paused;
        }
        // global outlives fx, so the pause must be taken back here or it would carry over into the
        // next world.
        global.pausa = 0;
    }
}

// This kind has no fixed end and so no row in the table. It is stepped for 600 frames, longer than
// any bound there, and must still exist until another room is entered.
TEST(EffectLifetimes, TurningGlowLivesUntilTheRoomEnds) {
    EffectsWorld fx;
    fx.make("ob_effect_brilho_luz");
    EXPECT_EQ(fx.count("ob_effect_cicle"), 1);
    fx.frames(10);
    // Rings last up to 16 frames by the table, so the first one is still there at frame 10 and the
    // count is 2, not 1.
    EXPECT_EQ(fx.count("ob_effect_cicle"), 2);  // a second ring at frame 10
    fx.frames(590);
    EXPECT_EQ(fx.count("ob_effect_brilho_luz"), 1);
    fx.tw.memory_rooms["ro_other"] = test_support::TestWorld::empty_room("ro_other");
    ASSERT_TRUE(fx.tw.enter("ro_other"));
    EXPECT_EQ(fx.count("ob_effect_brilho_luz"), 0);
}

TEST(EffectsShake, ALaterShakeReplacesStrengthAndTime) {
    EffectsWorld fx;
    platform::Instance* camera = fx.camera();
    game::sc_effect_tremor(20, 20);
    EXPECT_EQ(fx.field(*camera, "tremor"), 20);
    fx.frames(5);
    // The first shake still has 15 of its 20 frames to go. The new one is weaker and shorter, so
    // keeping the larger strength would leave 20, and keeping the old time would still shake after
    // the tenth frame.
    game::sc_effect_tremor(4, 10);
    EXPECT_EQ(fx.field(*camera, "tremor"), 4);
    fx.frames(9);
    EXPECT_EQ(fx.field(*camera, "tremor"), 4);
    fx.frames(1);
    EXPECT_EQ(fx.field(*camera, "tremor"), 0);
}

// A shake asked for while no camera exists is dropped: nothing is made, and a camera made afterwards moves the
// view exactly as one that was never asked to shake.
TEST(EffectsShake, WithoutACameraNothingHappensThenOrLater) {
    // Builds a fresh world for each call and returns the view's position over 20 frames. The shake
    // request is the only difference between the two calls, so any difference in the paths comes
    // from it.
    auto view_path = [](bool shake_first) {
        EffectsWorld fx;
        fx.hero(900, 700);
        const size_t instances = fx.w.instance_count_all();
        if (shake_first) game::sc_effect_tremor(20, 20);
        // Taken right after the request and before the camera is made, so an instance created by
        // the shake itself would show up in the count.
        EXPECT_EQ(fx.w.instance_count_all(), instances);
        platform::Instance* camera = fx.camera();
        game::sc_camera_alvo(global.hero, 0, 0);
        EXPECT_EQ(fx.field(*camera, "tremor"), 0);
        std::vector<std::pair<double, double>> path;
        for (int i = 0; i < 20; ++i) {
            fx.frames(1);
            path.emplace_back(fx.w.view().x, fx.w.view().y);
        }
        return path;
    };
    const auto still = view_path(false);
    // Guards the comparison below: two views that never moved would be equal whatever the shake
    // did.
    ASSERT_NE(still.front(), still.back()) << "the camera eases towards the hero, so a shake would show";
    EXPECT_EQ(view_path(true), still);
}

TEST(EffectsHit, ShardSparkAndASingleSlashAtMidHeight) {
    EffectsWorld fx;
    fx.hero(400, 500);
    platform::Instance* camera = fx.camera();
    platform::Instance* target = fx.make("test_enemy", 600, 500, 3);
    // Half the sprite's height above the target's y. With a sprite 80 high, for example, this
    // would be 500 - 40 = 460.
    const double mid = 500 - fx.w.sprites().info(target->sprite_index).height / 2.0;

    game::sc_effect_hit(*target);
    ASSERT_EQ(fx.count("ob_efeito_hit_dano"), 1);
    EXPECT_DOUBLE_EQ(fx.first("ob_efeito_hit_dano")->y, mid);
    // One less than the target's depth of 3.
    EXPECT_DOUBLE_EQ(fx.first("ob_efeito_hit_dano")->depth, 2);
    EXPECT_EQ(fx.count("ob_efeito_hit_dano_2"), 1);
    ASSERT_EQ(fx.count("ob_efeito_hit_slash"), 1);
    EXPECT_EQ(fx.first("ob_efeito_hit_slash")->hspeed, 5);  // away from the hero on its left
    EXPECT_EQ(fx.field(*camera, "tremor"), 6);

    // After 3 frames the first slash is still alive, since it lasts at least 14. That is what
    // makes the second hit add a shard and a spark but no second slash.
    fx.frames(3);
    // Puts a different shake in place first. Without it the strength would already be 6 and the
    // check after the second hit would prove nothing. Its 2 frames also end well before the 9
    // frames stepped below, so the hit has to set the time as well as the strength.
    game::sc_effect_tremor(30, 2);
    game::sc_effect_hit(*target);
    EXPECT_EQ(fx.count("ob_efeito_hit_dano"), 2);
    EXPECT_EQ(fx.count("ob_efeito_hit_dano_2"), 2);
    EXPECT_EQ(fx.count("ob_efeito_hit_slash"), 1);
    EXPECT_EQ(fx.field(*camera, "tremor"), 6);
    fx.frames(9);
    EXPECT_EQ(fx.field(*camera, "tremor"), 6);  // the shake restarted for 10 frames
}

TEST(EffectsSparkles, BurstGivesEveryRisingSparkleTheSpriteAndAFlight) {
    EffectsWorld fx;
    // Three sparkles from before the burst, at another place and with depth 0. The burst of 20
    // must bring the count to 23 and also change these three: the loop below expects the star
    // sprite, a speed from 1 up to but not including 4, and depth -21 (the book's -20 less 1) on
    // all of them.
    for (int i = 0; i < 3; ++i) fx.make("ob_efeito_brilho", 100, 100, 0);
    platform::Instance* book = fx.make("test_enemy", 600, 500, -20);
    const platform::SpriteId star = fx.w.sprites().get("sp_efeito_light_particle");
    game::sc_effect_brilho_01(*book, 20, star);
    EXPECT_EQ(fx.count("ob_efeito_brilho"), 23);
    fx.w.for_each(fx.kind("ob_efeito_brilho"), [&](platform::Instance& s) {
        EXPECT_EQ(s.sprite_index, star);
        EXPECT_GE(s.speed(), 1);
        EXPECT_LT(s.speed(), 4);
        EXPECT_EQ(s.depth, -21);
    });
}

TEST(EffectsSparkles, RisingSparkleIsFullyBrightFromFrame25ToFrame90) {
    EffectsWorld fx;
    platform::Instance* s = fx.make("ob_efeito_brilho");
    fx.frames(25);
    EXPECT_GE(s->image_alpha, 1 - 1e-9);
    // 25 + 65 = 90, the last frame of the bright span. The small tolerance allows for rounding in
    // the alpha.
    fx.frames(65);
    EXPECT_GE(s->image_alpha, 1 - 1e-9);
}

TEST(EffectsDust, PuffsEndWithTheRoom) {
    EffectsWorld fx;
    // No frames are stepped in this test, so the puffs can't run out by themselves and only the
    // room change accounts for their removal.
    fx.make("ob_fumaca_1");
    fx.make("ob_effect_fumaca_run");
    fx.tw.memory_rooms["ro_other"] = test_support::TestWorld::empty_room("ro_other");
    ASSERT_TRUE(fx.tw.enter("ro_other"));
    EXPECT_EQ(fx.count("ob_fumaca_1"), 0);
    EXPECT_EQ(fx.count("ob_effect_fumaca_run"), 0);
}

// Waits for the world's water: until the liquid surface o_water is built there is nothing to touch.
TEST(EffectsDust, PuffsEndInWater) {
    EffectsWorld fx;
    if (fx.kind("o_water") == platform::no_kind) GTEST_SKIP() << "waits for the liquid surface o_water, not built yet";
    platform::Instance* water = fx.make("o_water", 500, 500);
    // Stretched so that the surface reaches the puff made 20 pixels further along both axes.
    water->image_xscale = water->image_yscale = 400;
    fx.make("ob_fumaca_1", 520, 520);
    fx.frames(1);
    EXPECT_EQ(fx.count("ob_fumaca_1"), 0);
}

// The piece starts 40 above the ground at y 600. The test first waits for it to settle, which
// apagar reports, and only then measures the fade, because the 500 frames count from that moment
// and not from creation.
TEST(EffectsDebris, BouncesTwiceThenLiesStillAndFadesOver500Frames) {
    EffectsWorld fx({Ground{-6000, 600, 14000, 200}});
    auto* piece = fx.make_as<game::ob_stage_1_ped_chao>("ob_stage_1_ped_chao", 1000, 560);
    const platform::InstanceId id = piece->id();
    int frames = 0;
    // The lookup by id comes first, so piece is not read once its instance has gone. The limit of
    // 600 frames keeps a piece that never settles from looping forever.
    while (fx.w.find(id) && piece->apagar == 0 && frames < 600) {
        fx.frames(1);
        ++frames;
    }
    ASSERT_TRUE(fx.w.find(id));
    ASSERT_EQ(piece->apagar, 1);
    EXPECT_EQ(piece->kik, 1);
    EXPECT_EQ(piece->kik2, 1);
    const double angle = piece->image_angle, x = piece->x, y = piece->y;
    fx.frames(400);
    ASSERT_TRUE(fx.w.find(id));
    EXPECT_EQ(piece->image_angle, angle);
    EXPECT_EQ(piece->x, x);
    EXPECT_EQ(piece->y, y);
    // An even fade from 1 to 0 over 500 frames stands at 0.2 after 400, just under this bound. The
    // 101 frames that follow bring the total to 501, past the end of the fade.
    EXPECT_LT(piece->image_alpha, 0.25);
    fx.frames(101);
    EXPECT_FALSE(fx.w.find(id));
}

TEST(EffectsDeath, ExplosionLeavesSixShardsWhereItWas) {
    EffectsWorld fx;
    fx.make("ob_explosao_inimigo", 300, 200, 4);
    // Stops on the frame the explosion goes, so the shards are counted while fresh, well inside
    // their own 30 frames.
    for (int i = 0; i < 10 && fx.count("ob_explosao_inimigo") > 0; ++i) fx.frames(1);
    EXPECT_EQ(fx.count("ob_explosao_inimigo"), 0);
    EXPECT_EQ(fx.count("ob_efeito_morte_inimigo"), 6);
    EXPECT_EQ(fx.first("ob_efeito_morte_inimigo")->depth, 4);
}

TEST(EffectsFlash, ColourFlashTakesItsColourAndTheCallersDrawOrder) {
    EffectsWorld fx;
    platform::Instance* caller = fx.make("test_enemy", 0, 0, -7);
    game::sc_effect_pisca_tela(*caller, platform::c_white);
    platform::Instance* flash = fx.first("ob_effect_tela_pisca_color");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->depth, -7);
    EXPECT_EQ(fx.field(*flash, "pisca_color"), platform::c_white);
}

// The frames here are game steps, not seconds: the slowed speed does not change how many are
// needed. The normal speed must come back on the same frame the effect is removed, frame 20.
TEST(SpecialEffects, BarBreakSlowsTheGameTo16FramesPerSecondFor20Frames) {
    EffectsWorld fx;
    fx.hero(400, 500);
    fx.make("ob_efeito_quebra_barra_especial_part_1", 400, 450);
    EXPECT_EQ(fx.w.game_speed(), 16);
    EXPECT_TRUE(fx.w.exists(fx.kind("ob_efeito_quebra_barra_especial_parent")));
    fx.frames(19);
    EXPECT_EQ(fx.w.game_speed(), 16);
    fx.frames(1);
    EXPECT_EQ(fx.w.game_speed(), global.frame_rate);
    EXPECT_FALSE(fx.w.exists(fx.kind("ob_efeito_quebra_barra_especial_parent")));
}

TEST(SpecialEffects, BackdropLivesOnlyWhileTheSpecialRunsAndKeepsItsDirection) {
    EffectsWorld fx;
    effects_test::TestHero* hero = fx.hero(400, 500);
    global.hero_especial = 0;
    fx.make("ob_background_especial");
    fx.frames(1);
    EXPECT_EQ(fx.count("ob_background_especial"), 0);  // removed before it was ever drawn

    global.hero_especial = 1;
    // The hero faces left only while the backdrop is being made and is turned right before the
    // first frame. hero_direcao staying at -1 shows that the direction is taken at creation and
    // not followed afterwards.
    hero->image_xscale = -1;
    auto* backdrop = fx.make_as<game::ob_background_especial>("ob_background_especial");
    hero->image_xscale = 1;
    fx.frames(3);
    EXPECT_EQ(backdrop->a, 105);
    EXPECT_EQ(backdrop->hero_direcao, -1);
    global.hero_especial = 0;
    fx.frames(1);
    EXPECT_EQ(fx.count("ob_background_especial"), 0);
}

TEST(SpecialEffects, GroundWaveCarriesTheNearestUnrootedEnemyAndHandsTheCameraBack) {
    EffectsWorld fx({Ground{-2000, 600, 8000, 200}});
    fx.hero(400, 600);
    fx.camera();
    global.hero_especial = 1;
    auto* wave = fx.make_as<game::ob_hero_especial_corte>("ob_hero_especial_corte", 400, 600);
    // Set after creation but before the first frame. The hit box made during that frame must carry
    // 33, so the wave has to pass on its current dano.
    wave->dano = 33;
    EXPECT_EQ(global.camera_alvo.instance, wave->id());
    auto* loose = fx.make_as<effects_test::TestEnemy>("test_enemy", 430, 600);
    fx.frames(1);
    // The enemy starts 30 from the wave at 400. Carrying comes before moving: if the wave rolled
    // first, the enemy would land on 405.
    EXPECT_EQ(loose->x, 400);  // taken to the wave's x, then the wave rolled on
    EXPECT_EQ(wave->x, 405);
    EXPECT_EQ(loose->yvel, -2);
    platform::Instance* box = fx.first("ob_hit_mask_hero");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(fx.field(*box, "dano"), 33);
    EXPECT_EQ(fx.field(*box, "hit_time"), 8);

    // Moved far off so that the rooted enemy becomes the nearest. That one stands 30 ahead of the
    // wave, the same distance the loose one had, which leaves preso_chao as the reason it isn't
    // carried.
    loose->x = 3000;  // out of reach
    auto* rooted = fx.make_as<effects_test::TestEnemy>("test_enemy", wave->x + 30, 600);
    rooted->preso_chao = 1;
    const double rooted_x = rooted->x;
    fx.frames(1);
    EXPECT_EQ(rooted->x, rooted_x);

    // With the two frames already stepped this makes 400, the frame on which the wave ends. The
    // camera target then goes back to the hero's kind, with no single instance held.
    fx.frames(398);
    EXPECT_EQ(fx.count("ob_hero_especial_corte"), 0);
    EXPECT_EQ(global.camera_alvo.kind, global.hero);
    EXPECT_EQ(global.camera_alvo.instance, platform::noone);
    global.hero_especial = 0;
}

TEST(SpecialEffects, LevelUpHaloRisesOverTheHero) {
    EffectsWorld fx;
    effects_test::TestHero* hero = fx.hero(500, 600);
    platform::Instance* halo = fx.make("ob_effect_levelup", 500, 500);
    fx.frames(10);
    EXPECT_EQ(halo->x, 500);
    // The halo sits 100 above the hero's y and climbs 1 a frame: 600 - 100 - 10 = 490 after 10
    // frames.
    EXPECT_EQ(halo->y, 600 - 100 - 10);
    // Moving the hero shows that the halo reads the hero's x on each frame. By then 11 frames have
    // passed, and at 0.01 a frame the alpha is 0.89.
    hero->x = 700;
    fx.frames(1);
    EXPECT_EQ(halo->x, 700);
    EXPECT_NEAR(halo->image_alpha, 1 - 0.11, 1e-9);
}

TEST(SpecialEffects, AfterimageCopiesTheHerosPictureFrameAndFacing) {
    EffectsWorld fx;
    effects_test::TestHero* hero = fx.hero(500, 600);
    hero->image_index = 7;
    hero->image_xscale = -1;
    // Only a position and a colour are passed in, so the sprite, frame and facing checked below
    // have to come from the hero itself. Frame 7 and facing -1 are set beforehand so that default
    // values would not pass.
    platform::Instance* a = game::create_afterimage(hero->x, hero->y, platform::c_white);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->sprite_index, hero->sprite_index);
    EXPECT_EQ(a->image_index, 7);
    EXPECT_EQ(a->image_xscale, -1);
    EXPECT_EQ(fx.field(*a, "cor"), platform::c_white);
    fx.frames(5);
    EXPECT_EQ(a->image_index, 7);  // it does not animate
    // Starts at 0.5 and loses 0.025 a frame, so it is 0.375 after 5 frames and would reach 0 after
    // 20.
    EXPECT_NEAR(fx.field(*a, "alpha"), 0.5 - 5 * 0.025, 1e-9);
}

}  // namespace
