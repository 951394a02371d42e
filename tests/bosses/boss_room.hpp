#pragma once
// The first boss on a flat floor with the hero, and a way to land the hero's blows on it as his attacks do:
// a box requested from a step, which meets the boss in the same frame.
#include <functional>

#include "bosses/boss_01.hpp"
#include "core/globals.hpp"
#include "hero/hit_boxes.hpp"
#include "tests/support/hero_test_room.hpp"

namespace boss_test {

constexpr double floor_y = hero_test::floor_y;

struct BossRoom : hero_test::HeroRoom {
    explicit BossRoom(double hero_x = 700, double boss_x = 1600) {
        spawn(hero_x);
        boss_ = world().create<game::ob_bos_01>(boss_x, floor_y, "Instances")->id();
        place(hero_test::test_kinds.striker, 0, 0);
    }
    game::ob_bos_01* boss() { return static_cast<game::ob_bos_01*>(world().find(boss_)); }

    // Next frame a hero box of that damage lands on the boss.
    void strike(double damage) {
        hero_test::TestStriker::request = [this, damage] {
            hero_test::TestStriker::request = nullptr;
            game::ob_bos_01& b = *boss();
            game::hit_mask_create(b.x, b.y - 60, platform::kind<game::ob_hit_mask_hero>(),
                                  game::hit_shape(game::HitShape::slash), 1, 0, 0, 0, damage, 0, 0);
        };
        frame();
    }
    // Frames until the boss leaves its state (at most limit); how many ran.
    int frames_in_state(int limit = 2000) {
        const game::EnemyState s = boss()->state;
        int n = 0;
        while (boss()->state == s && n < limit) {
            frame();
            ++n;
        }
        return n;
    }

private:
    platform::InstanceId boss_ = platform::noone;
};

}  // namespace boss_test
