// The bat: asleep until the hero comes within 300 px, the approach, the 7 px dive with its afterimages that
// strikes the hero, and the recovery's slow drift the way it faces.
#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.hpp"
#include "enemies/afterimage.hpp"
#include "enemies/bat.hpp"
#include "hero/hit_boxes.hpp"
#include "tests/enemies/flyer_room.hpp"

using game::EnemyState;

using game::HeroState;

namespace {

using flyer_test::FlyerRoom;
using game::global;
using game::ob_ini_04;

TEST(Bat, HangsUntilTheHeroIsNearThenDivesAtHimLeavingAfterimages) {
    FlyerRoom r;
    auto& hero = r.spawn_hero(1000);
    auto& bat = r.place<ob_ini_04>(1500, 500);
    r.frames(60);
    EXPECT_EQ(bat.state, EnemyState::espera) << "the hero is beyond 300 px";
    EXPECT_EQ(bat.image_speed, 0);

    bat.x = 1150;
    bat.y = 600;
    r.frame();
    ASSERT_EQ(bat.state, EnemyState::seguir);
    ASSERT_EQ(r.frames_until([&] { return bat.skill_time == ob_ini_04::aim_frame; }, 80) < 80, true);
    int afterimages = 0;
    double longest_step = 0, prev_x = bat.x, prev_y = bat.y;
    bool hit = false;
    while (bat.state == EnemyState::seguir) {
        r.frame();
        longest_step = std::max(longest_step, std::hypot(bat.x - prev_x, bat.y - prev_y));
        prev_x = bat.x;
        prev_y = bat.y;
        afterimages = std::max(afterimages, r.world().count(platform::kind<game::ob_ini_04_rastro>()));
        hit = hit || global.hero_hp < global.hero_hp_max;
    }
    EXPECT_EQ(bat.state, EnemyState::carregando);
    EXPECT_NEAR(longest_step, ob_ini_04::dive_speed, 1e-6);
    EXPECT_GE(afterimages, 30) << "one per dive frame, each lasting 40 frames";
    EXPECT_TRUE(hit) << "the dive passes through the hero";
    EXPECT_TRUE(hero.state == HeroState::levando_dano || global.hero_hp < global.hero_hp_max);
    EXPECT_DOUBLE_EQ(global.hero_hp_max - global.hero_hp, game::enemy_hit_damage(bat.atk, global.hero_def, false))
        << "one hit per dive: the box holds the hero off for twice its 26 frames";
}

// Recovering, the bat drifts 1 px a frame along its facing, toward the hero it faces, wherever in the room he is.
TEST(Bat, RecoveryDriftsOnePixelAFrameTheWayItFaces) {
    struct Case {
        double hero_x, bat_x;
        double drift;  // per frame
    };
    const Case cases[] = {{400, 600, -1}, {2000, 1800, 1}, {3700, 3900, -1}};
    for (const Case& c : cases) {
        FlyerRoom r;
        r.spawn_hero(c.hero_x);
        auto& bat = r.place<ob_ini_04>(c.bat_x, 500);
        r.frame();
        bat.state = EnemyState::carregando;
        bat.skill_carregando = 40;
        r.frame();
        const double x = bat.x, y = bat.y;
        r.frames(20);
        EXPECT_DOUBLE_EQ(bat.x - x, 20 * c.drift) << "hero at " << c.hero_x;
        EXPECT_DOUBLE_EQ(bat.y, y);
        r.frames(25);
        EXPECT_EQ(bat.state, EnemyState::seguir) << "its recovery time ends in the next approach";
    }
}

}  // namespace
