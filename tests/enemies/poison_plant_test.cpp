// The poison plant and its spits: the spit from its mouth that strikes the hero for a fixed 93, the three lobbed
// blobs, the poison a spit brings unless the guard catches it, and spits that miss ending at the room's edge.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/globals.hpp"
#include "enemies/plant_spit.hpp"
#include "enemies/poison_plant.hpp"
#include "hero/hit_boxes.hpp"
#include "hero/status_effects.hpp"
#include "tests/enemies/flyer_room.hpp"

using game::EnemyState;

using game::HeroState;

namespace {

using flyer_test::FlyerRoom;
using flyer_test::floor_y;
using game::global;
using game::ob_ini_09;
using game::ob_ini_09_cuspe;
using game::ob_ini_09_cuspe2;

// True while a poison effect exists in the room, whichever spit brought it; a test that repeats
// must destroy the effect between rounds.
bool poisoned(FlyerRoom& r) { return r.world().count(platform::kind<game::ob_effect_status_veneno>()) > 0; }

// The plant ordered into an attack from its first frame, as a scene orders it.
ob_ini_09& attacking_plant(FlyerRoom& r, EnemyState attack) {
    auto& plant = r.place<ob_ini_09>(1400, floor_y);
    // The plant lives through its first frame before the order, so nothing it sets up then can
    // replace the attack. The image index goes back to 0 to play the attack from its start.
    r.frame();
    plant.state = attack;
    plant.image_index = 0;
    return plant;
}

TEST(PoisonPlant, SpitsFromItsMouthAndTheSpitStrikesForNinetyThreeWhateverThePlantsStrength) {
    FlyerRoom r;
    r.spawn_hero(1000);
    auto& plant = attacking_plant(r, EnemyState::ataque_1);
    // A strength far from 93 would show in the damage if the spit took it from the plant.
    plant.atk = 500;
    // The wait ends in the frame the spit appears, so the position checks below see it at the
    // mouth: 1400 - 80 = 1320.
    r.frames_until([&] { return r.world().exists<ob_ini_09_cuspe>(); }, 30);
    auto* spit = r.world().first<ob_ini_09_cuspe>();
    ASSERT_NE(spit, nullptr);
    EXPECT_DOUBLE_EQ(spit->x, plant.x - ob_ini_09::mouth_ahead) << "80 px ahead of the plant, which faces the hero";
    EXPECT_DOUBLE_EQ(spit->y, plant.y - 50);
    EXPECT_TRUE(spit->xvel == -5 || spit->xvel == -6 || spit->xvel == -7) << spit->xvel;
    EXPECT_EQ(spit->image_xscale, -1);
    // From 1320 to the hero at 1000 is 320 px: 64 frames at speed 5, about 46 at speed 7, well
    // inside 120.
    r.frames_until([&] { return global.hero_hp < global.hero_hp_max; }, 120);
    // The fixed 93 is the strength of the hit, not the health lost: the hero's defence still
    // enters the sum.
    EXPECT_DOUBLE_EQ(global.hero_hp_max - global.hero_hp,
                     game::enemy_hit_damage(ob_ini_09_cuspe::damage, global.hero_def, false));
    EXPECT_EQ(r.world().count(platform::kind<ob_ini_09_cuspe2>()), 0) << "the straight spit is one, not blobs";
}

TEST(PoisonPlant, LobsThreeBlobsFromItsMouthAtDrawnHeights) {
    FlyerRoom r;
    r.spawn_hero(1000);
    auto& plant = attacking_plant(r, EnemyState::ataque_2);
    r.frames_until([&] { return r.world().exists<ob_ini_09_cuspe2>(); }, 30);
    int blobs = 0;
    r.world().for_each<ob_ini_09_cuspe2>([&](ob_ini_09_cuspe2& b) {
        ++blobs;
        EXPECT_TRUE(b.xvel == -5 || b.xvel == -2.5 || b.xvel == -6) << b.xvel;
        // Negative is upwards, so each blob starts by rising; likewise a start above the plant has
        // a smaller y, which makes the rise below positive.
        EXPECT_TRUE(b.yvel == -20 || b.yvel == -15 || b.yvel == -10) << b.yvel;
        const double rise = plant.y - b.y;
        EXPECT_TRUE(rise == 50 || rise == 100 || rise == 150) << rise;
        EXPECT_DOUBLE_EQ(b.x, plant.x - ob_ini_09::mouth_ahead);
    });
    EXPECT_EQ(blobs, 3);
    r.frames(10);
    EXPECT_EQ(r.world().count(platform::kind<ob_ini_09_cuspe2>()), 3) << "one attack spits once";
}

TEST(PlantSpit, PoisonsTheHeroItTouchesSometimesButNeverThroughHisGuard) {
    for (const bool guarded : {false, true}) {
        FlyerRoom r;
        auto& hero = r.spawn_hero(1000);
        int poisonings = 0;
        for (int i = 0; i < 30; ++i) {
            // The last round's touch can leave the hero in another state, so each round starts him
            // from move.
            hero.state = HeroState::move;
            r.frame();
            if (guarded) {
                hero.state = HeroState::bloqueio;
                r.frame();
                // The guard's mask must be up before the spit arrives, or the guarded rounds would
                // test an open hero.
                ASSERT_EQ(r.world().count(platform::kind<game::ob_hit_mask_hero_defese>()), 1);
            }
            // Placed right on the hero, the spit touches him in the next frame, so each round is
            // one draw of the poison chance.
            r.place<ob_ini_09_cuspe>(hero.x, hero.y - 50);
            r.frame();
            poisonings += poisoned(r) ? 1 : 0;
            // Spit and effect both go before the next round; a leftover effect would count as a
            // new poisoning.
            r.world().destroy_all(platform::kind<ob_ini_09_cuspe>());
            r.world().destroy_all(platform::kind<game::ob_effect_status_veneno>());
            r.frame();
        }
        if (guarded)
            EXPECT_EQ(poisonings, 0);
        else
            EXPECT_GT(poisonings, 3) << "47 in 100 touches poison";
    }
}

TEST(PlantSpit, OneThatMissesEndsOnceItLeavesTheRoomAndOneThatLandsSplashes) {
    struct Case {
        const char* what;
        bool blob;
        double x, xvel;
        // The frames allowed for the spit to be gone. Flying left from 200 at 6 a frame, it passes
        // x 0 in 34 frames, within its 40.
        int within;  // frames
    };
    const Case cases[] = {
        {"straight spit flying left", false, 200, -6, 40},
        {"straight spit flying right", false, 3950, 7, 30},
        {"blob thrown off the right side", true, 4000, 6, 30},
        {"blob that lands", true, 1500, 2, 200},
    };
    for (const Case& c : cases) {
        FlyerRoom r;
        r.spawn_hero(2600);
        // Takes the straight spit's type, from which the blob derives, so one function sets the
        // speed of both.
        const std::function<void(ob_ini_09_cuspe&)> aim = [&](ob_ini_09_cuspe& s) { s.xvel = c.xvel; };
        ob_ini_09_cuspe* spit = c.blob ? &r.place<ob_ini_09_cuspe2>(c.x, 300, [&](ob_ini_09_cuspe2& s) { aim(s); })
                                       : &r.place<ob_ini_09_cuspe>(c.x, 300, aim);
        // The id outlives the spit while the pointer does not, so each frame looks the spit up
        // again.
        const platform::InstanceId id = spit->id();
        bool splashed = false;
        r.frames_until([&] {
            // Splashing can be seen only while the spit exists, so it is remembered before the
            // check that ends the wait.
            if (auto* s = static_cast<ob_ini_09_cuspe*>(r.world().find(id))) splashed = splashed || s->splashing();
            return !r.world().exists(id);
        }, c.within);
        EXPECT_FALSE(r.world().exists(id)) << c.what;
        // The expected splash hangs on the case's text; renaming that case means changing this
        // string too.
        EXPECT_EQ(splashed, std::string(c.what) == "blob that lands") << c.what;
        // No spit comes near the hero at 2600: the landing blob gets at most to 1500 + 2 x 200 =
        // 1900.
        EXPECT_EQ(global.hero_hp, global.hero_hp_max) << c.what;
    }
}

}  // namespace
