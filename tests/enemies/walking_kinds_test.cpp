// The walking enemies in a flat room with the hero: each kind's signature attack played from its first frame, as
// a scene orders it, and every kind noticing the hero, hurting him and dying.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "enemies/afterimage.hpp"
#include "enemies/enemy_body.hpp"
#include "enemies/pollen_mote.hpp"
#include "enemies/walking_kinds.hpp"
#include "hero/hit_boxes.hpp"
#include "tests/support/hero_test_room.hpp"

using game::EnemyState;

namespace {

using game::global;
using hero_test::floor_y;

// One enemy of a kind and the hero on flat ground. The hero has health to spare, so that long attacks play out.
struct Fight {
    hero_test::HeroRoom room;
    game::ob_hero* hero = nullptr;
    game::enemy_body* enemy = nullptr;
    int boxes_made = 0;  // enemy boxes, counted frame by frame
    std::set<std::string> hero_states;

    Fight(const char* kind, double enemy_x, double hero_x) {
        hero = &room.spawn(hero_x);
        global.hero_hp = global.hero_hp_max = 100000;
        enemy = &static_cast<game::enemy_body&>(room.place(game::kind_named(kind), enemy_x, floor_y));
    }

    // Puts the enemy into a state from its first frame, as a scene does.
    void order(EnemyState state) {
        enemy->state = state;
        enemy->image_index = 0;
    }
    void frame() {
        room.frame();
        boxes_made += room.world().count(platform::kind<game::ob_hit_mask_ini>());
        hero_states.emplace(platform::text_of(hero->state));
    }
    // Frames while the enemy stays in `state` (at most `limit`), `each` after every one; how many ran.
    int frames_in(EnemyState state, int limit, const std::function<void()>& each = {}) {
        int n = 0;
        while (enemy->state == state && n < limit) {
            frame();
            ++n;
            if (each) each();
        }
        return n;
    }
    // What one hit of an enemy box of this damage costs the hero.
    static double hit_cost(double damage) { return game::enemy_hit_damage(damage, global.hero_def, false); }
};

// A hero box over the enemy on every frame from now on, while it lasts.
void strike_enemy_every_frame(Fight& f, double damage) {
    platform::World& world = f.room.world();
    const platform::InstanceId id = f.enemy->id();
    hero_test::strike_every_frame(f.room, [&world, id, damage](int) {
        if (const platform::Instance* enemy = world.find(id))
            game::hit_mask_create(enemy->x, enemy->y, platform::kind<game::ob_hit_mask_hero>(),
                                  global.hero_sp_parado_arma, 1, 12, 6, 20, damage, 0, 0);
    });
}

TEST(WalkingKinds, TheVudadursChargeHopsRushesAndEndsWhereItLands) {
    Fight f("ob_ini_00", 700, 900);
    f.order(EnemyState::skill_ataque_correndo);
    double highest = floor_y;
    const int frames = f.frames_in(EnemyState::skill_ataque_correndo, 300, [&] { highest = std::min(highest, f.enemy->y); });
    EXPECT_LT(frames, 300);
    EXPECT_EQ(f.enemy->state, EnemyState::espera);
    EXPECT_LT(highest, floor_y - 20) << "it hops";
    EXPECT_EQ(f.enemy->noar, 0) << "and ends on the ground";
    EXPECT_NEAR(f.enemy->y, floor_y, 1);
    EXPECT_GT(f.enemy->x, 700 + 100) << "rushing forward at 7 px per frame while airborne";
    EXPECT_TRUE(f.hero_states.count("levando_dano_forte")) << "the charge knocks the hero down";
    EXPECT_EQ(global.hero_hp, 100000 - Fight::hit_cost(f.enemy->atk)) << "once: the hero is untouchable after it";
}

TEST(WalkingKinds, TheBodesFuryChasesForFourHundredFortyFramesAndGoresForTwiceItsAttack) {
    Fight f("ob_ini_01", 500, 800);
    f.order(EnemyState::skill_furia);
    f.frame();
    EXPECT_EQ(f.enemy->ini_pisca, 1);
    EXPECT_EQ(static_cast<platform::Color>(f.enemy->ini_pisca_color), platform::make_color_rgb(255, 0, 0));
    const double start_x = f.enemy->x;
    for (int i = 0; i < 10; ++i) f.frame();
    EXPECT_NEAR(f.enemy->x - start_x, 40, 0.001) << "4 px per frame toward the hero";

    double first_cost = 0;
    const int frames = 11 + f.frames_in(EnemyState::skill_furia, 600, [&] {
        if (first_cost == 0) first_cost = 100000 - global.hero_hp;
    });
    EXPECT_EQ(frames, 441) << "440 frames of fury, ended by the timer on the next";
    EXPECT_EQ(f.enemy->state, EnemyState::seguir) << "back to waiting, it sees the hero and follows at once";
    EXPECT_EQ(first_cost, Fight::hit_cost(std::round(2 * f.enemy->atk)));
}

TEST(WalkingKinds, ThePurpleVudadurBlowsFiftyPollenMotesUpAndAheadOnce) {
    for (const double facing : {1.0, -1.0}) {
        Fight f("ob_ini_02", 700, facing > 0 ? 1000 : 400);
        f.enemy->image_xscale = facing;
        f.order(EnemyState::skill_ataque_correndo);
        f.frame();
        int motes = 0;
        f.room.world().for_each<game::ob_ini_02_polem>([&](game::ob_ini_02_polem& m) {
            ++motes;
            EXPECT_NEAR(m.speed(), 1.5, 0.5 + 1e-9);
            EXPECT_GE(m.hspeed * facing, 0) << "forward";
            EXPECT_LE(m.vspeed, 0) << "and up";
        });
        EXPECT_EQ(motes, 50) << "facing " << facing;
        for (int i = 0; i < 20; ++i) f.frame();
        EXPECT_EQ(f.room.world().count(platform::kind<game::ob_ini_02_polem>()), 50) << "one cloud per skill";
        EXPECT_EQ(f.boxes_made, 0) << "the cloud itself hits nothing";
    }
}

TEST(WalkingKinds, TheBigPigsBellySlamLeavesItUntouchableUntilItNextWaits) {
    Fight f("ob_ini_03", 700, 800);
    const double hp = f.enemy->hp;
    f.order(EnemyState::barrigada);
    f.frame();
    strike_enemy_every_frame(f, 50);
    f.frames_in(EnemyState::barrigada, 100);
    EXPECT_EQ(f.enemy->hp, hp) << "no hit landed during the slam";
    EXPECT_TRUE(f.hero_states.count("levando_dano_forte")) << "the slam knocks the hero down";
    // Back to waiting, it can be hurt again.
    f.frames_in(EnemyState::espera, 5);
    for (int i = 0; i < 3 && f.enemy->hp == hp; ++i) f.frame();
    EXPECT_LT(f.enemy->hp, hp);
}

TEST(WalkingKinds, TheGobimsLeapingDashRushesAndEndsWhereItLands) {
    Fight f("ob_ini_05", 700, 880);
    f.order(EnemyState::skill_ataque_correndo);
    f.frame();
    EXPECT_EQ(f.enemy->ini_pisca, 1) << "it flashes as it crouches";
    double highest = floor_y;
    const int frames = f.frames_in(EnemyState::skill_ataque_correndo, 300, [&] { highest = std::min(highest, f.enemy->y); });
    EXPECT_LT(frames, 300);
    EXPECT_EQ(f.enemy->state, EnemyState::espera);
    EXPECT_LT(highest, floor_y - 20);
    EXPECT_GT(f.enemy->x, 700 + 50);
    EXPECT_TRUE(f.hero_states.count("levando_dano_forte"));
}

TEST(WalkingKinds, TheVudadurFortesStompChargeDoublesItsAttackAndStrikesEverySecondFrame) {
    Fight f("ob_ini_06", 700, 1150);  // beyond its first notice distance: it waits
    f.frame();
    EXPECT_EQ(f.enemy->state, EnemyState::espera);
    EXPECT_EQ(f.enemy->atk, 84) << "from its first frame of waiting";
    f.hero->x = 760;
    f.order(EnemyState::especial);
    f.frame();
    EXPECT_EQ(f.enemy->atk, 168);
    EXPECT_EQ(f.enemy->imune, 1);

    const double hp = f.enemy->hp;
    strike_enemy_every_frame(f, 50);
    // Its first dash strikes on frames 9 to 12 of the picture; the hero is untouchable for 2 frames after each hit.
    int hits = 0;
    bool first_dash_over = false;
    double last_hp = global.hero_hp;
    const int frames = 1 + f.frames_in(EnemyState::especial, 200, [&] {
        if (!first_dash_over && global.hero_hp < last_hp) ++hits;
        first_dash_over = first_dash_over || f.enemy->image_index >= 13;
        last_hp = global.hero_hp;
    });
    EXPECT_EQ(hits, 2) << "every second frame";
    EXPECT_EQ(frames, 110) << "the charge ends at its 110th frame";
    EXPECT_TRUE(f.enemy->state == EnemyState::espera || f.enemy->state == EnemyState::skill_voadora) << f.enemy->state;
    EXPECT_EQ(f.enemy->hp, hp) << "untouchable throughout";
}

TEST(WalkingKinds, TheInkikisThrustStrikesOnceAndItsLeapNever) {
    struct Row {
        EnemyState state;
        int boxes;
    };
    for (const Row row :
         {Row{EnemyState::ataque_1, 1}, Row{EnemyState::ataque_2, 1}, Row{EnemyState::pulo_giratorio, 0}}) {
        Fight f("ob_ini_07", 700, 820);  // within the spear's 150 px
        f.order(row.state);
        f.frames_in(row.state, 200);
        EXPECT_EQ(f.enemy->state, EnemyState::espera) << row.state;
        EXPECT_EQ(f.boxes_made, row.boxes) << row.state;
        if (row.boxes > 0) {
            EXPECT_EQ(global.hero_hp, 100000 - Fight::hit_cost(f.enemy->atk)) << row.state;
        }
    }
}

TEST(WalkingKinds, TheSpinningLeapLeavesAfterimagesAndCoversGround) {
    Fight f("ob_ini_07", 700, 1100);
    f.order(EnemyState::pulo_giratorio);
    int afterimages = 0;
    f.frames_in(EnemyState::pulo_giratorio, 200,
                [&] { afterimages = std::max(afterimages, f.room.world().count(platform::kind<game::ob_ini_04_rastro>())); });
    EXPECT_GT(afterimages, 10);
    EXPECT_GT(f.enemy->x, 700 + 150) << "15 px per frame in its facing";
}

// Each kind as a room places it: it notices the hero, closes in and hurts him; a killing blow removes it.
TEST(WalkingKinds, EveryKindWalksUpFightsBackAndDies) {
    for (const game::WalkingKindEntry& walking : game::walking_kinds()) {
        const char* kind = walking.name.c_str();
        Fight f(kind, 700, 1000);
        const double gap = 300;
        int frames = 0;
        double closest = gap;
        while (global.hero_hp == 100000 && frames < 900) {
            f.frame();
            ++frames;
            closest = std::min(closest, std::fabs(f.hero->x - f.enemy->x));
        }
        EXPECT_LT(closest, gap - 50) << kind << " walks up to the hero";
        EXPECT_LT(global.hero_hp, 100000) << kind << " hurts the hero";

        f.enemy->imune = 0;
        f.order(EnemyState::espera);
        const platform::InstanceId id = f.enemy->id();
        strike_enemy_every_frame(f, 1000000);
        for (int i = 0; i < 40 && f.room.world().exists(id); ++i) f.room.frame();
        EXPECT_FALSE(f.room.world().exists(id)) << kind << " dies";
    }
}

}  // namespace
