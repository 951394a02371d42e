/*
 * Scatters dust and debris around a point given by the caller. Run dust takes the caller's depth
 * as it is, everything else goes one below it. The functions keep no state and can be called in
 * any order.
 */
#include "bosses/boss_01_scene_effects.hpp"

#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "platform/runtime/world.hpp"

namespace game {

void boss_run_dust(double x, double y, double depth) {
    constexpr double offsets[] = {-50, -100, 50, 100};
    // The offset's sign picks the mirroring, so -50 gives -1 and 100 gives 1; a null result is
    // skipped.
    for (double dx : offsets)
        if (platform::Instance* d = fx::create(platform::kind<ob_effect_fumaca_run>(), x + dx, y, depth))
            d->image_xscale = dx < 0 ? -1 : 1;
}

void boss_landing_rubble(double x, double y, double depth, int n, bool plain_puffs) {
    platform::World& w = platform::World::current();
    for (int i = 0; i < n; ++i) {
        w.create_depth<ob_stage_1_ped_chao>(x + fx::uniform(-50, 50), y - 20, depth - 1);
        const double px = x + fx::uniform(-400, 400), py = y - fx::uniform(0, 100);
        if (plain_puffs) {
            fx::create(platform::kind<ob_fumaca_1>(), px, py, depth - 1);
            // Draws a position of its own instead of reusing px and py, so the pair doesn't share
            // one spot.
            fx::create(platform::kind<ob_fumaca_2>(), x + fx::uniform(-400, 400), y - fx::uniform(0, 100), depth - 1);
        } else {
            fx::random_dust(px, py, depth - 1);
        }
    }
}

void boss_step_puffs(double x, double y, double depth) {
    const double dx = fx::pick(fx::any(0, -20, 20));
    fx::create(platform::kind<ob_fumaca_1>(), x + dx, y, depth - 1);
    fx::create(platform::kind<ob_fumaca_2>(), x + fx::pick(fx::any(0, -20, 20)), y, depth - 1);
}

}  // namespace game
