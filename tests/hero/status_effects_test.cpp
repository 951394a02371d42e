// Poison: its tick schedule and whole-point damage with the fraction carried, where and when it costs nothing,
// how it ends and that it never stacks; the item-use flashes with their sparkles and numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/globals.hpp"
#include "hero/damage_numbers.hpp"
#include "hero/status_effects.hpp"
#include "tests/support/effects_world.hpp"

namespace {

using effects_test::EffectsWorld;
using game::global;

// What a run of poison did to the hero. Frames count from 1, tick_frames and ticks run in
// parallel, and ended_at stays -1 while the effect is still there.
struct Poisoned {
    std::vector<int> tick_frames;
    std::vector<double> ticks;  // hit points each tick took
    double lost = 0;
    int ended_at = -1;
};

// Sets the hero's maximum and current HP to the same value, poisons him and steps one frame at a
// time, so each loss can be tied to its frame. The caller must have made the hero and set
// menu_tela to 1 if the poison is to cost anything.
Poisoned run_poison(EffectsWorld& fx, double lv, int frames, double hp = 100) {
    Poisoned p;
    global.hero_hp_max = global.hero_hp = hp;
    game::sc_envenenar(lv);
    for (int frame = 1; frame <= frames; ++frame) {
        const double before = global.hero_hp;
        fx.frames(1);
        if (global.hero_hp != before) {
            p.tick_frames.push_back(frame);
            p.ticks.push_back(before - global.hero_hp);
        }
        // Keeps the first frame on which the effect is gone; the test on ended_at stops later
        // frames from overwriting it.
        if (p.ended_at < 0 && fx.count("ob_effect_status_veneno") == 0) p.ended_at = frame;
    }
    p.lost = hp - global.hero_hp;
    return p;
}

// Six ticks of e (level 1) or e squared (level 2) cost about 16.3 and 44.3 hit points: taken in whole points
// with the fraction carried, 16 and 44, whatever the hero's maximum, and never a fraction on screen.
TEST(Poison, TicksAtOnceThenEvery180FramesInWholePointsThatAddUpToTheFullCost) {
    struct Case {
        double lv, max_hp, total;
    };
    // The maximum varies from 24 to 9999 while the total stays the same, which shows that the cost
    // is no share of the hero's HP. Each maximum is above the total, so the hero lives through all
    // six ticks.
    const Case cases[] = {{1, 24, 16}, {1, 100, 16}, {1, 333, 16}, {2, 50, 44}, {2, 100, 44}, {2, 9999, 44}};
    for (const Case c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.lv << ", " << c.max_hp << " HP");
        EffectsWorld fx;
        fx.hero();
        global.menu_tela = 1;
        const Poisoned p = run_poison(fx, c.lv, 1100, c.max_hp);
        // The ticks come at 1 + 180 × n. The next would be due on frame 1081, but the effect ends
        // on frame 1000, so six is the full number.
        EXPECT_EQ(p.tick_frames, (std::vector<int>{1, 181, 361, 541, 721, 901}));
        EXPECT_EQ(p.lost, c.total);
        const double per_tick = std::exp(c.lv);
        for (const double t : p.ticks) {
            EXPECT_EQ(t, std::floor(t)) << "a whole number of hit points";
            // Level 1 costs 2 or 3 a tick (e is about 2.72) and level 2 costs 7 or 8 (e squared is
            // about 7.39). Four 3s and two 2s make 16; two 8s and four 7s make 44. The carried
            // fraction decides which ticks are the dearer ones.
            EXPECT_TRUE(t == std::floor(per_tick) || t == std::ceil(per_tick)) << t;
        }
        EXPECT_EQ(p.ended_at, 1000);
        // Running out removes the effect but leaves the status text in place, so the text alone
        // does not tell whether poison is still at work.
        EXPECT_EQ(global.status_negativo, "veneno");
    }
}

TEST(Poison, CostsNothingInTheCampOrOffThePlayScreenButKeepsItsRhythm) {
    {
        // In the camp the ticks of frames 1, 181 and 361 would all fall within these 400 frames,
        // and none of them may cost anything even with the play screen on.
        EffectsWorld fx({}, "ro_stage_1_lobby");
        fx.hero();
        global.menu_tela = 1;
        EXPECT_TRUE(run_poison(fx, 2, 400).tick_frames.empty());
    }
    EffectsWorld fx;
    fx.hero();
    global.menu_tela = 0;
    global.hero_hp = 100;
    game::sc_envenenar(1);
    // Frames 1 and 181 pass off the play screen and are free. Turning it on again neither charges
    // for them nor starts a new count: 200 + 160 = 360 frames bring no loss, and the tick due on
    // 361 takes 3.
    fx.frames(200);
    EXPECT_EQ(global.hero_hp, 100);
    global.menu_tela = 1;
    fx.frames(160);
    EXPECT_EQ(global.hero_hp, 100);
    fx.frames(1);  // frame 361
    EXPECT_EQ(global.hero_hp, 97);
}

TEST(Poison, TheCureEndsItOnTheNextFrame) {
    EffectsWorld fx;
    fx.hero();
    game::sc_envenenar(1);
    fx.frames(30);
    // A cure only changes this text. The effect reads it on its next frame and removes itself, so
    // the two are out of step for up to one frame.
    global.status_negativo = "nenhum";
    fx.frames(1);
    EXPECT_EQ(fx.count("ob_effect_status_veneno"), 0);
}

// The second call must neither add an effect nor touch the running one. Level 1 and time 50 both
// survive it, so a stronger poison can't replace a weaker one halfway.
TEST(Poison, ANewPoisoningKeepsTheRunningLevelAndTime) {
    EffectsWorld fx;
    fx.hero();
    game::sc_envenenar(1);
    fx.frames(50);
    game::sc_envenenar(2);
    ASSERT_EQ(fx.count("ob_effect_status_veneno"), 1);
    auto* poison = static_cast<game::ob_effect_status_veneno*>(fx.first("ob_effect_status_veneno"));
    EXPECT_EQ(poison->lv, 1);
    EXPECT_EQ(poison->time, 50);
}

// time counts only the frames on which the poison could work: 10 before the pause, none of the 20
// paused ones, 1 after it, and none of the 20 without a hero, which makes 11. The effect outlives
// the hero's removal, so the pointer taken at the start can be read to the end.
TEST(Poison, FrozenFramesAndFramesWithoutAHeroDoNotCount) {
    EffectsWorld fx;
    effects_test::TestHero* hero = fx.hero(300, 400);
    game::sc_envenenar(1);
    auto* poison = static_cast<game::ob_effect_status_veneno*>(fx.first("ob_effect_status_veneno"));
    fx.frames(10);
    global.pausa = 1;
    fx.frames(20);
    global.pausa = 0;
    EXPECT_EQ(poison->time, 10);
    hero->x = 900;
    fx.frames(1);
    EXPECT_EQ(poison->x, 900);  // it keeps to the hero
    fx.w.destroy(*hero);
    fx.frames(20);
    EXPECT_EQ(poison->time, 11);
}

TEST(ItemUse, EachFlashMakesItsSparklesAndNumberOneFrameLater) {
    // One kind of use and what it must leave in the world after a frame. A null number_kind means
    // that no number may appear.
    struct Case {
        game::UseFlash use;
        const char* kind;
        const char* amount;
        const char* sparkle;
        int rings;
        const char* number_kind;
        const char* number;
        platform::Color tint;
    };
    // The heal shows the text it was given, even a lone space. The gauge is given an empty text
    // and still shows "20", so its number does not come from the amount. The rings belong to the
    // gauge only.
    const Case cases[] = {
        {game::UseFlash::heal, "ob_effect_item_use_01", "35", "sp_efeito_brilho_hp_up", 0, "ob_hp_up_draw", "35",
         platform::make_color_rgb(128, 128, 0)},
        {game::UseFlash::heal, "ob_effect_item_use_01", " ", "sp_efeito_brilho_hp_up", 0, "ob_hp_up_draw", " ",
         platform::make_color_rgb(128, 128, 0)},
        {game::UseFlash::gauge, "ob_effect_item_use_02", "", "sp_effect_sp_up", 12, "ob_sp_up_draw", "20",
         platform::make_color_rgb(0, 255, 255)},
        {game::UseFlash::cure, "ob_effect_item_use_04", "", "sp_efeito_brilho", 0, nullptr, nullptr, platform::make_color_rgb(128, 0, 128)},
    };
    for (const Case& c : cases) {
        EffectsWorld fx;
        fx.hero(500, 600);
        // Made where the hero's flash point is, as the frame's drawing pass would put it.
        auto* flash = static_cast<game::ob_effect_item_use_parent*>(game::start_item_use(c.use, 500, 580, -1, c.amount));
        ASSERT_NE(flash, nullptr) << c.kind;
        EXPECT_EQ(fx.w.kinds().name(flash->kind()), c.kind);
        // Making the flash creates no sparkles yet; they come with its first frame.
        EXPECT_EQ(fx.count("ob_efeito_brilho"), 0);
        fx.frames(1);
        EXPECT_EQ(flash->color, c.tint) << c.kind;
        EXPECT_EQ(fx.count("ob_efeito_brilho"), 12) << c.kind;
        const platform::SpriteId sparkle = fx.w.sprites().get(c.sparkle);
        fx.w.for_each(fx.kind("ob_efeito_brilho"), [&](platform::Instance& s) {
            EXPECT_EQ(s.sprite_index, sparkle) << c.kind;
        });
        EXPECT_EQ(fx.count("ob_effect_cicle"), c.rings) << c.kind;
        for (const char* k : {"ob_hp_up_draw", "ob_sp_up_draw"}) {
            // number_kind is tested first because building a string_view from a null pointer is
            // undefined. Both popup kinds are counted in every case, so a number of the wrong kind
            // fails as surely as one that is absent.
            const bool expected = c.number_kind && std::string_view(k) == c.number_kind;
            ASSERT_EQ(fx.count(k), expected ? 1 : 0) << c.kind << " " << k;
            if (expected) {
                auto* number = static_cast<game::StatPopup*>(fx.first(k));
                EXPECT_EQ(number->cura_tela, c.number) << c.kind;
                // The number starts 90 px above the flash: with the feet at 600 and the flash at
                // 580, that is 490.
                EXPECT_EQ(number->ystart, flash->y - 90) << c.kind;
            }
        }
    }
}

// The flash is made at the height of the feet, 600, yet stands at 580 a frame later, so its place
// comes from the hero and not from where it was made. The hero moves before the frame runs, and x
// must follow him within that same frame.
TEST(ItemUse, FlashFollowsTheHeroTwentyPixelsAboveHisFeet) {
    EffectsWorld fx;
    effects_test::TestHero* hero = fx.hero(500, 600);
    platform::Instance* flash = game::start_item_use(game::UseFlash::cure, 500, 600, 0);
    hero->x = 640;
    fx.frames(1);
    EXPECT_EQ(flash->x, 640);
    EXPECT_EQ(flash->y, 580);
    EXPECT_EQ(flash->depth, hero->depth - 1);
}

}  // namespace
