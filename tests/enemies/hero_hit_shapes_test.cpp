// The hero's attacks that have shapes of their own reach where they strike: the uppercut in front of him, the
// dive's plunge beneath him, its landing all around him, the dash forward.
#include <gtest/gtest.h>

#include <set>

#include "hero/hit_boxes.hpp"
#include "tests/enemies/enemy_room.hpp"

namespace {

using enemy_test::EnemyRoom;
using enemy_test::floor_y;
using game::HitShape;

TEST(HeroHitShapes, EachReachesWhereItsAttackStrikes) {
    struct Case {
        const char* what;
        HitShape shape;
        double box_rise;      // how far above the hero's feet the attack puts the box
        double dx, hero_up;  // the enemy from the hero: ahead (he faces right), and how far below his feet it stands
        bool hit;
    };
    const Case cases[] = {
        {"uppercut, in front", HitShape::uppercut, 0, 40, 0, true},
        {"uppercut, behind", HitShape::uppercut, 0, -40, 0, false},
        {"plunge, beneath", HitShape::plunge, 20, 0, 60, true},
        {"plunge, in front at his height", HitShape::plunge, 20, 110, 0, false},
        {"landing, in front", HitShape::shock_wave, 0, 80, 0, true},
        {"landing, behind", HitShape::shock_wave, 0, -80, 0, true},
        {"landing, far off", HitShape::shock_wave, 0, 220, 0, false},
        {"dash, ahead", HitShape::lunge, 0, 100, 0, true},
        {"dash, behind", HitShape::lunge, 0, -60, 0, false},
        {"air finisher, in front", HitShape::air_finisher, 0, 60, 0, true},
        {"long lunge, far ahead", HitShape::long_lunge, 0, 140, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyRoom r;
        const double hx = 1000, hy = floor_y - 200;
        enemy_test::Probe& enemy = r.probe(hx + c.dx, hy + c.hero_up);
        auto* box = r.world().create<game::ob_hit_mask_hero>(hx, hy - c.box_rise, "Instances");
        box->sprite_index = game::hit_shape(c.shape);
        box->image_xscale = 1;
        EXPECT_EQ(r.world().overlaps(*box, enemy), c.hit);
    }
}

TEST(HeroHitShapes, NoShapeBorrowsAnother) {
    EnemyRoom r;
    const HitShape own[] = {HitShape::slash,    HitShape::air_slash,  HitShape::second_slash,     HitShape::finisher,
                            HitShape::air_finisher, HitShape::uppercut, HitShape::plunge,        HitShape::shock_wave,
                            HitShape::lunge,    HitShape::long_lunge, HitShape::final_cut,        HitShape::companion_strike,
                            HitShape::broad_slash};
    std::set<platform::SpriteId> seen;
    for (HitShape s : own) EXPECT_TRUE(seen.insert(game::hit_shape(s)).second) << static_cast<int>(s);
}

}  // namespace
