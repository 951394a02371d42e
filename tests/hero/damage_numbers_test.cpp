// Damage numbers and stat popups: which look each kind of number takes, how it flies, the critical burst one
// frame after creation, the held size of the hero's numbers while a burst lasts, and the popups' rise.
#include <gtest/gtest.h>

#include <set>

#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "hero/damage_numbers.hpp"
#include "hero/hit_boxes.hpp"
#include "tests/support/effects_world.hpp"

namespace {

using effects_test::EffectsWorld;
using game::global;
using platform::make_color_rgb;

// The side is chosen by comparing x positions, and a hero at the same x as the number counts as
// not being to its left, so the third case goes left too.
TEST(DamageNumbers, DealtNumbersFlyAwayFromTheHeroEightRightOrFourLeft) {
    struct Case {
        double hero_x, number_x, hspeed;
    };
    for (const Case c : {Case{400, 600, 8}, Case{800, 600, -4}, Case{600, 600, -4}}) {
        EffectsWorld fx;
        fx.hero(c.hero_x, 700);
        platform::Instance* n = game::show_hero_damage(c.number_x, 500, 0, 12, false, false);
        ASSERT_NE(n, nullptr);
        // Two frames at full speed: from 600 the number reaches 616 with the hero at 400, and 592
        // with him at 800 or at 600.
        fx.frames(2);
        EXPECT_EQ(n->x, c.number_x + 2 * c.hspeed) << "hero at " << c.hero_x;
    }
}

TEST(DamageNumbers, EachKindOfNumberHasItsColoursAndScale) {
    struct Case {
        bool critical, reduced;
        platform::Color outline, top, bottom;
        // True when the scale stays at 4 from start to end; the other kinds shrink from their
        // starting scale.
        bool constant_scale;
    };
    const Case cases[] = {
        {false, false, make_color_rgb(21, 25, 22), make_color_rgb(255, 255, 255), make_color_rgb(185, 185, 185), false},
        {true, false, make_color_rgb(95, 40, 42), make_color_rgb(237, 225, 71), make_color_rgb(253, 93, 19), true},
        {false, true, make_color_rgb(195, 150, 4), make_color_rgb(255, 228, 139), make_color_rgb(245, 188, 2), false},
    };
    for (const Case& c : cases) {
        EffectsWorld fx;
        fx.hero(400, 700);
        auto* n = static_cast<game::ob_dano_draw_hero*>(game::show_hero_damage(600, 500, 0, 7, c.critical, c.reduced));
        // Read before the first frame, because the shrinking is measured from whatever scale the
        // number starts with.
        const double start = n->drawn_scale();
        fx.frames(20);
        const game::NumberLook look = n->look();
        EXPECT_EQ(look.outline, c.outline);
        EXPECT_EQ(look.top, c.top);
        EXPECT_EQ(look.bottom, c.bottom);
        if (c.constant_scale) {
            EXPECT_EQ(n->drawn_scale(), 4);
        } else {
            // Twenty frames at 0.03 each take off 0.6. The tolerance absorbs the rounding of
            // repeated subtraction.
            EXPECT_NEAR(n->drawn_scale(), start - 20 * 0.03, 1e-9);
        }
    }
    // These three looks are compared as constants, without creating a number.
    const game::NumberLook heal = game::number_looks::healed, gauge = game::number_looks::gauge,
                           taken = game::number_looks::taken;
    EXPECT_EQ(heal.top, make_color_rgb(147, 231, 80));
    EXPECT_EQ(heal.bottom, make_color_rgb(129, 202, 70));
    EXPECT_EQ(gauge.outline, make_color_rgb(36, 47, 66));
    EXPECT_EQ(gauge.bottom, make_color_rgb(70, 141, 202));
    EXPECT_EQ(taken.top, make_color_rgb(255, 0, 0));
    EXPECT_TRUE(taken.white_corner);
}

TEST(DamageNumbers, CriticalBurstComesOneFrameLaterAndHoldsTheHerosNumbersLarge) {
    EffectsWorld fx;
    fx.hero(400, 700);
    // The burst shakes the camera by writing its tremor, so there has to be one in the world to
    // read it from.
    platform::Instance* camera = fx.camera();
    platform::Instance* n = game::show_hero_damage(600, 500, 0, 30, true, false);
    // Nothing bursts during creation itself; the effects asked for below appear in the number's
    // first frame.
    EXPECT_EQ(fx.count("ob_effect_tela_hit_effect"), 0);
    fx.frames(1);
    EXPECT_EQ(fx.field(*camera, "tremor"), 20);
    EXPECT_EQ(fx.count("ob_effect_hit_tela_branca"), 1);
    ASSERT_EQ(fx.count("ob_effect_tela_hit_effect"), 3);
    // A set, so two bursts at the same angle would leave fewer than three entries and fail the
    // comparison below.
    std::set<double> turns;
    fx.w.for_each(fx.kind("ob_effect_tela_hit_effect"), [&](platform::Instance& b) {
        turns.insert(b.image_angle);
        EXPECT_EQ(b.depth, n->depth - 5);
    });
    EXPECT_EQ(turns, (std::set<double>{0, 30, 50}));

    // Created while the bursts are still alive, which is what holds its scale; ten frames later it
    // must not have shrunk.
    auto* taken = static_cast<game::ob_dano_draw_inimigo*>(game::show_damage_taken(400, 580, 0, 5));
    fx.frames(10);
    EXPECT_EQ(taken->scala, game::held_taken_scale);
    fx.frames(25);  // the bursts are gone
    ASSERT_EQ(fx.count("ob_effect_tela_hit_effect"), 0);
    // By now 36 frames have passed since the critical number was made. With no burst left the
    // scale is released and has begun to fall.
    EXPECT_LT(taken->scala, game::held_taken_scale);
}

TEST(DamageNumbers, ANumberSetNormalAfterCreationMakesNoBurst) {
    EffectsWorld fx;
    fx.hero(400, 700);
    auto* n = static_cast<game::ob_dano_draw_hero*>(game::show_hero_damage(600, 500, 0, 30, false, false));
    fx.frames(2);
    EXPECT_EQ(fx.count("ob_effect_tela_hit_effect"), 0);
    // The value is kept as it was given, so the missing burst comes from the number not being
    // critical and not from an empty one.
    EXPECT_EQ(n->dano_tela, 30);
}

// The hero stands to the left, where an ordinary number would fly right at 8 a frame; a reduced
// one keeps its x and climbs 0.05 a frame, from 500 to 499.5 in ten frames.
TEST(DamageNumbers, ReducedDamageRisesSlowlyInPlace) {
    EffectsWorld fx;
    fx.hero(400, 700);
    platform::Instance* n = game::show_hero_damage(600, 500, 0, 4, false, true);
    fx.frames(10);
    EXPECT_EQ(n->x, 600);
    EXPECT_NEAR(n->y, 500 - 10 * 0.05, 1e-9);
}

TEST(DamageNumbers, DamageTakenRisesFor20FramesThenFallsAndFades) {
    EffectsWorld fx;
    effects_test::TestHero* hero = fx.hero(400, 700);
    platform::Instance* n = game::show_damage_taken(500, 500, 0, 9);
    // The loop compares each frame's speed with the one before, so it checks the direction of the
    // acceleration and not the position.
    double last = n->vspeed;
    for (int frame = 1; frame <= 40; ++frame) {
        fx.frames(1);
        // y grows downwards, so a falling vspeed means a faster climb. Frame 20 is the last that
        // speeds up; from frame 21 on the speed must grow on every frame.
        if (frame <= 20) EXPECT_LT(n->vspeed, last) << "frame " << frame;
        else EXPECT_GT(n->vspeed, last) << "frame " << frame;
        last = n->vspeed;
    }
    // The hero at 400 is left of the number, so it drifts right, away from him.
    EXPECT_EQ(n->hspeed, 3);
    hero->x = n->x + 1;  // the side is decided again every frame
    fx.frames(1);
    EXPECT_EQ(n->hspeed, -3);
    // This makes 100 frames since creation: 40 in the loop, 1 after the hero moved, and 59 here.
    // The small tolerance allows for rounding in the repeated fading steps.
    fx.frames(59);
    EXPECT_LE(fx.field(*n, "alpha"), 0 + 1e-9);
}

TEST(DamageNumbers, HealAndGaugePopupsShowTheirTextAndGrowWhileRising) {
    for (const char* kind : {"ob_hp_up_draw", "ob_sp_up_draw"}) {
        // Wrapped in string_view so that the text is compared; two char pointers would compare
        // addresses.
        EffectsWorld fx;
        auto* p = static_cast<game::StatPopup*>(std::string_view(kind) == "ob_hp_up_draw"
                                                    ? game::show_heal(500, 500, 0, " ")
                                                    : game::show_gauge_gain(500, 500, 0, "20"));
        ASSERT_NE(p, nullptr);
        const double speed = p->vspeed;
        // Either speed is accepted for either popup, and the expected height below is worked out
        // from the one found: 490 after ten frames at -1, or 495 at -0.5.
        EXPECT_TRUE(speed == -1 || speed == -0.5) << kind;
        fx.frames(10);
        // After ten frames the scale is 1.1 and the alpha 0.8.
        EXPECT_NEAR(p->scala, 0.8 + 10 * 0.03, 1e-9) << kind;
        EXPECT_NEAR(p->alpha, 1 - 10 * 0.02, 1e-9) << kind;
        EXPECT_NEAR(p->y, 500 + 10 * speed, 1e-9) << kind;
    }
}

// What the damage and heal rules hand to the numbers shows as a plain whole number: the rules round (a critical
// 17 is 20.4 before rounding), and the text has no decimals, no exponent and no minus on zero.
TEST(DamageNumbers, ValuesShowAsWholeNumbers) {
    struct Row {
        const char* what;
        double value;
        const char* shown;
    };
    // The other fractions are 2.5 reduced, 30 / 18 = 1.67 blocked and 6.75 healed, shown as 3, 2
    // and 7. The seven-digit row is there because default stream formatting keeps six significant
    // digits and would give 1.23457e+06; the last one because a negative zero prints as -0.
    const Row rows[] = {
        {"critical 17 against defence 0", game::hero_hit_damage(17, 0, true), "20"},
        {"reduced 5 taken", game::enemy_hit_damage(5, 0, true), "3"},
        {"1 against defence 20", game::enemy_hit_damage(1, 20, false), "0"},
        {"30 blocked with guard 17", game::blocked_damage(30, 17), "2"},
        {"a quarter of 27 HP healed", game::por(27, 25), "7"},
        {"seven digits", game::hero_hit_damage(2469134, 10, false), "1234567"},
        {"negative zero", -0.0, "0"},
    };
    for (const Row& row : rows) EXPECT_EQ(game::number_text(row.value), row.shown) << row.what;
}

}  // namespace
