// The fish: the piranha's bite in the water and its bites while it waits far from the hero; the electric
// fish's orb with the fish's strength, its immunity while the orb is out, the orb released where a long dash
// ends, and each orb taking only its own glow with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "enemies/electric_fish.hpp"
#include "enemies/electric_orb.hpp"
#include "enemies/piranha.hpp"
#include "hero/hit_boxes.hpp"
#include "tests/enemies/flyer_room.hpp"

using game::EnemyState;

namespace {

using flyer_test::FlyerRoom;
using flyer_test::floor_y;
using game::global;
using game::ob_ini_11;
using game::ob_ini_12;
using game::ob_ini_12_effect_atk;
using game::ob_ini_12_esfera;

// The hero on the bottom of a pool that fills the room above the ground.
FlyerRoom& pool(FlyerRoom& r, double hero_x) {
    r.spawn_hero(hero_x);
    r.water(0, 200, flyer_test::room_w, floor_y, false);
    return r;
}

TEST(Piranha, SwimsUpToTheHeroAndBitesHim) {
    FlyerRoom r;
    pool(r, 1000);
    auto& fish = r.place<ob_ini_11>(1300, 600);
    bool bit = false;
    r.frames_until([&] {
        bit = bit || fish.state == EnemyState::ataque;
        return global.hero_hp < global.hero_hp_max;
    }, 200);
    EXPECT_TRUE(bit);
    EXPECT_DOUBLE_EQ(global.hero_hp_max - global.hero_hp, game::enemy_hit_damage(fish.atk, global.hero_def, false));
    EXPECT_NE(fish.state, EnemyState::voadora) << "it stays in the water";
}

// One loop of its idle picture (17 frames at 0.4, begun with the bite's last step) after each bite, the next bite
// comes, however far the hero.
TEST(Piranha, BitesAgainAfterOneLoopOfItsIdlePictureWhileWaitingFarFromTheHero) {
    FlyerRoom r;
    pool(r, 1400);  // beyond its notice, within its sleep
    auto& fish = r.place<ob_ini_11>(500, 500);
    std::vector<int> waits;
    int waiting = -1;
    for (int i = 0; i < 430; ++i) {
        const EnemyState before = fish.state;
        r.frame();
        if (before == EnemyState::ataque && fish.state == EnemyState::espera) waiting = 0;
        if (fish.state == EnemyState::espera && waiting >= 0) ++waiting;
        if (before == EnemyState::espera && fish.state == EnemyState::ataque && waiting >= 0) {
            waits.push_back(waiting);
            waiting = -1;
        }
    }
    ASSERT_GE(waits.size(), 4u);
    for (int w : waits) {
        EXPECT_GE(w, 37);
        EXPECT_LE(w, 43);
    }
    EXPECT_EQ(global.hero_hp, global.hero_hp_max);
}

TEST(ElectricFish, ReleasesAnOrbOfItsStrengthStaysImmuneAndTheOrbStrikes) {
    FlyerRoom r;
    pool(r, 1000);
    auto& fish = r.place<ob_ini_12>(1040, 700);
    r.frames_until([&] { return r.world().exists<ob_ini_12_esfera>(); }, 60);
    auto* orb = r.world().first<ob_ini_12_esfera>();
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(fish.state, EnemyState::ataque);
    EXPECT_DOUBLE_EQ(orb->atk, fish.atk);
    EXPECT_EQ(fish.imune, 1) << "immune from the release on";
    EXPECT_EQ(r.world().count(platform::kind<ob_ini_12_effect_atk>()), 1) << "the orb lit its glow";
    r.frames_until([&] { return global.hero_hp < global.hero_hp_max; }, 30);
    EXPECT_DOUBLE_EQ(global.hero_hp_max - global.hero_hp, game::enemy_hit_damage(fish.atk, global.hero_def, false));
    r.frames_until([&] { return fish.state != EnemyState::ataque; }, 200);
    EXPECT_EQ(fish.state, EnemyState::espera) << "the attack lasts 160 frames";
    r.frame();
    EXPECT_EQ(fish.imune, 0);
    r.frames_until([&] { return !r.world().exists<ob_ini_12_esfera>(); }, 100);
    EXPECT_FALSE(r.world().exists<ob_ini_12_esfera>()) << "the orb fades out";
    EXPECT_FALSE(r.world().exists<ob_ini_12_effect_atk>()) << "and its glow with it";
}

TEST(ElectricFish, ADashThatEndsFarFromTheHeroStillReleasesItsOrbThere) {
    FlyerRoom r;
    pool(r, 1600);
    auto& fish = r.place<ob_ini_12>(500, 600);
    r.frame();
    fish.state = EnemyState::dash;
    fish.image_index = 0;
    r.frames_until([&] { return r.world().exists<ob_ini_12_esfera>(); }, 80);
    ASSERT_TRUE(r.world().exists<ob_ini_12_esfera>());
    EXPECT_GT(fish.x, 500 + 200) << "it dashed toward the hero";
    EXPECT_GT(r.hero().x - fish.x, 500) << "and released its orb far from him";
}

TEST(ElectricOrb, TakesOnlyItsOwnGlowWhenItEnds) {
    FlyerRoom r;
    pool(r, 3500);
    auto& first = r.place<ob_ini_12_esfera>(500, 500);
    auto& second = r.place<ob_ini_12_esfera>(1500, 500);
    const platform::InstanceId second_glow = second.glow;
    ASSERT_EQ(r.world().count(platform::kind<ob_ini_12_effect_atk>()), 2);
    r.world().destroy(first);
    r.frame();
    EXPECT_EQ(r.world().count(platform::kind<ob_ini_12_effect_atk>()), 1);
    EXPECT_TRUE(r.world().exists(second_glow)) << "the other fish's orb still glows";
}

}  // namespace
