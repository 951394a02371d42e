// The hazards: the spikes' blow at the hero and the death they bring any enemy, the poison plant's puff along
// its facing every 100 frames, the plant broken by a blow (mid-puff too) and the mist's poison.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/effects_objects.hpp"
#include "hero/hit_boxes.hpp"
#include "tests/support/hero_test_room.hpp"
#include "world/platforms_hazards.hpp"

using game::HeroState;

namespace {

using game::global;
using game::ob_planta_chao;
using game::ob_planta_chao_nevoa;
using hero_test::floor_y;
using hero_test::HeroRoom;

// The spikes are placed over the hero and left there, so health lost is measured twice: just after
// the first contact, and again 20 frames later with the two still touching.
TEST(Spikes, StrikeTheHeroForAThirdOfHisHealthOnceUntilHisGuardTimeEnds) {
    HeroRoom r;
    auto& h = r.spawn(500);
    r.frames(3);
    global.hero_hp = global.hero_hp_max;
    const double full = global.hero_hp;
    r.world().create<game::ob_stage_2_espinhos>(460, floor_y - 100, "Instances");
    r.frame();
    r.frame();
    const double first = full - global.hero_hp;
    EXPECT_GT(first, 0);
    // An upper bound, not an exact figure: the blow may cost less than the percentage of full
    // health, but not more.
    EXPECT_LE(first, game::por(global.hero_hp_max, game::ob_stage_2_espinhos::damage_percent));
    r.frames(20);
    EXPECT_EQ(full - global.hero_hp, first) << "his invulnerability spaces the blows";
    // Either state passes, as the hurt reaction may or may not have ended by this frame.
    EXPECT_EQ(h.state == HeroState::levando_dano || h.state == HeroState::move, true) << h.state;
}

TEST(Spikes, KillAnyEnemyThatTouchesThemWhateverItsHealth) {
    HeroRoom r;
    r.spawn(3000);
    auto& enemy = static_cast<game::ob_inimigo_parent&>(r.place(hero_test::test_kinds.enemy, 1500, floor_y));
    // Far more health than the 99999 taken below, so health alone cannot account for the death;
    // morte_abismo has to be set by the touch.
    enemy.hp = 1e9;
    r.world().create<game::ob_stage_2_espinhos>(1460, floor_y - 100, "Instances");
    r.frame();
    EXPECT_EQ(enemy.morte_abismo, 1);
    EXPECT_EQ(enemy.hp, 1e9 - 99999);
}

// Frames until the first mist, and where it rose.
struct Puff {
    // Stays -1 when no mist rises within the limit.
    int frames = -1;
    double x = 0, y = 0;
};
// Counts from the call, not from the plant's creation. Mist already in the room would be reported
// at frame 1, so callers clear it first.
Puff first_puff(HeroRoom& r, int limit) {
    Puff p;
    for (int i = 1; i <= limit; ++i) {
        r.frame();
        if (auto* mist = r.world().first<ob_planta_chao_nevoa>()) {
            p = {i, mist->x, mist->y};
            return p;
        }
    }
    return p;
}

TEST(PoisonPlant, PuffsItsMistAlongItsFacingEveryHundredFrames) {
    struct Row {
        double angle;
        double dx, dy;
        bool puffs;
    };
    // The offset is 144 px turned with the plant, y growing downwards: upright at 0 it puffs above
    // itself, at 90 to the left. A slanted plant at 45 gives no mist.
    const Row rows[] = {{0, 0, -144, true},
                        {90, -144, 0, true},
                        {180, 0, 144, true},
                        {270, 144, 0, true},
                        {45, 0, 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE("angle " + std::to_string(row.angle));
        HeroRoom r;
        r.spawn(3500);
        auto* plant = r.world().create<ob_planta_chao>(1000, floor_y, "Instances", [&](platform::Instance& i) {
            i.image_angle = row.angle;
            static_cast<ob_planta_chao&>(i).timer = 7;  // a room's own value gives way to the common rhythm
        });
        // Checked before any frame runs, so the 7 set above must already be replaced during
        // creation.
        EXPECT_EQ(plant->timer, ob_planta_chao::cycle_frames);
        const Puff p = first_puff(r, 140);
        if (!row.puffs) {
            EXPECT_EQ(p.frames, -1);
            continue;
        }
        // 100 frames to the puff, then the attack picture's 8 frames at half speed.
        EXPECT_GE(p.frames, 100);
        // 100 + 8 / 0.5 = 116 frames, with two to spare.
        EXPECT_LE(p.frames, 118);
        EXPECT_EQ(p.x, 1000 + row.dx);
        EXPECT_EQ(p.y, floor_y + row.dy);
        r.world().destroy_all(platform::kind<ob_planta_chao_nevoa>());
        const Puff next = first_puff(r, 140);
        // Counted from mist to mist, so the picture's delay drops out: a first mist at 116 would
        // put the next at 216.
        EXPECT_EQ(next.frames, 100) << "the same rhythm again";
    }
}

TEST(PoisonPlant, ABlowBreaksItEvenMidPuffAndNoMistComes) {
    HeroRoom r;
    r.spawn(3500);
    auto* plant = r.world().create<ob_planta_chao>(1000, floor_y, "Instances");
    const platform::InstanceId id = plant->id();
    // Past the 100 frames that start the attack picture, but before its end, when the mist would
    // rise.
    r.frames(102);
    ASSERT_EQ(plant->sprite_index, r.world().sprites().find("sp_stage_2_planta_chao_atk")) << "puffing";
    hero_test::TestStriker::request = [] {
        game::hit_mask_create(1000, floor_y - 60, platform::kind<game::ob_hit_mask_hero>(),
                              game::hit_shape(game::HitShape::slash), 1, 0, 0, 10, 0, 0, 0);
        // Clears itself so that only one blow is struck.
        hero_test::TestStriker::request = nullptr;
    };
    r.place(hero_test::test_kinds.striker, 0, 0);
    r.frame();
    EXPECT_FALSE(r.world().exists(id));
    EXPECT_GE(r.world().count(platform::kind<game::ob_stage_1_ped_chao>()), 20);
    // 102 + 1 + 40 = 143 frames in all, well beyond the 118 by which an unbroken plant has puffed.
    r.frames(40);
    EXPECT_FALSE(r.world().exists<ob_planta_chao_nevoa>());
}

TEST(PoisonPlant, ItsMistPoisonsTheHeroItTouches) {
    HeroRoom r;
    auto& h = r.spawn(1000);
    r.frames(2);
    // The globals are shared, so the status is reset by hand; the poison seen at the end can then
    // come only from this test.
    global.status_negativo = "nenhum";
    r.world().create<ob_planta_chao_nevoa>(h.x + 400, h.y - 40, "Instances");
    r.frame();
    EXPECT_EQ(global.status_negativo, "nenhum") << "out of its reach";
    r.world().create<ob_planta_chao_nevoa>(h.x, h.y - 40, "Instances");
    r.frame();
    EXPECT_EQ(global.status_negativo, "veneno");
}

}  // namespace
