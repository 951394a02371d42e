/*
 * Runs the life of dropped gold and crystals, and of the spawners that release many of them. A
 * pickup falls, bounces twice and rests; when the hero is near, its value goes into the global
 * balance at once and the rest is show: it turns invisible, shoots off leaving a trail, then homes
 * in on the hero and is destroyed. The flags kik, kik2, nochao, pegar and seguir_hero mark these
 * phases in that order, and two timers lead from collection to launch and from launch to homing.
 * Subclasses supply the currency, the value and the toast time.
 */
#include "items/pickups.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/helpers_motion.hpp"
#include "core/hero_body.hpp"
#include "items/pickups_hooks.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

constexpr double gravity = 0.4;
constexpr double first_bounce = -4, second_bounce = -2;
// At 25 to 26 px a frame over 15 frames, the launch carries a pickup about 375 to 390 px before it
// turns towards the hero.
constexpr double launch_min = 25, launch_max = 26;
constexpr int launch_frames = 15;
constexpr double home_speed = 20, home_above_hero = 50;
constexpr int sparkle_every = 30, sparkle_spread = 35;
constexpr int crystal_frames = 5, crystal_20_frame = 3;
constexpr double crystal_20_scale = 1.2;
constexpr double trail_fade = 0.1;
constexpr int trail_frames = 20;
constexpr int burst_spread = 10;
constexpr double gold_burst_last = 50;

// Returns a reference, so the caller changes the global balance itself.
double& currency_global(Currency c) { return c == Currency::gold ? global.gold : global.cristal; }

bool ground_at(const Instance& self, double x, double y) {
    return self.world().place_meeting(self, x, y, platform::kind<ob_chao>()) != nullptr;
}

}  // namespace

// With 999990 held, an amount of 20 gives 9; at or above the limit the result is 0, never
// negative. The amount must not be negative, since std::clamp needs its lower bound to be no
// greater than its upper one.
double currency_room(double held, double amount) { return std::clamp(currency_limit - held, 0.0, amount); }

// ---------------------------------------------------------------- the pickups

void currency_pickup::on_create() {
    // integer(1) gives 0 or 1, so the pickup drifts left or right with equal chance while the
    // negative yvel makes it hop upwards.
    xvel = world().random().integer(1) == 0 ? -1 : 1;
    yvel = -6;
    set_timer(timer_sparkle, 1);
}

void ob_cristal::on_create() {
    currency_pickup::on_create();
    image_speed = 0;
    // The picture does not animate; the frame, 0 to 4, is picked once and later copied into the
    // trail.
    image_index = static_cast<double>(world().random().integer(crystal_frames - 1));
}

void ob_cristal_20::on_create() {
    currency_pickup::on_create();
    image_speed = 0;
    image_index = crystal_20_frame;
    image_xscale = image_yscale = crystal_20_scale;
}

void currency_pickup::on_alarm(int n) {
    World& w = world();
    if (n == timer_sparkle) {
        platform::Random& random = w.random();
        fx::create(platform::kind<ob_efeito_brilho_3>(), x + static_cast<double>(random.integer(sparkle_spread)),
                   y + static_cast<double>(random.integer(sparkle_spread)), depth);
        // Rearmed without looking at the phase, so the sparkles go on from creation until the
        // pickup is destroyed.
        set_timer(timer_sparkle, sparkle_every);
    } else if (n == timer_launch) {
        sc_effect_ring(*this);
        fx::play_one_of({global.sfx_cristal, global.sfx_cristal_2, global.sfx_cristal_3, global.sfx_cristal_4});
        platform::Random& random = w.random();
        const double speed = random.range(launch_min, launch_max);
        set_motion(speed, random.range(0, 180));
        // Homing is armed only here, so it cannot begin before the launch has had its 15 frames.
        set_timer(timer_home, launch_frames);
    } else if (n == timer_home) {
        set_motion(0, 0);
        seguir_hero = 1;
    }
}

void currency_pickup::on_step() {
    World& w = world();
    if (pegar == 0) {
        if (ground_at(*this, x, y))
            xvel = yvel = 0;
        else
            yvel += gravity;

        horizontal_collision(*this, xvel, yvel);
        if (yvel != 0 && ground_at(*this, x, y + yvel)) {
            const double step = yvel > 0 ? 1 : -1;
            // Moves one pixel at a time until the next step would touch the ground, so a fast fall
            // ends right at the surface and neither inside it nor above it. A yvel of 6.4 allows
            // at most 7 steps.
            for (double moved = 0; moved < std::fabs(yvel) && !ground_at(*this, x, y + step); ++moved) y += step;
            if (kik == 0) {
                // The new speed is already applied at the end of this step. With gravity taking
                // 0.4 a frame, this bounce rises 4 + 3.6 + ... + 0.4 = 22 px, and the second one,
                // from -2, rises 6 px.
                yvel = first_bounce;
                kik = 1;
                fx::play(global.sfx_cristal_chao);
            } else if (kik2 == 0) {
                yvel = second_bounce;
                kik2 = 1;
                fx::play(global.sfx_cristal_chao);
            } else {
                // From the third landing on the pickup rests. Gravity still adds 0.4 in the next
                // frame, but this branch cancels it again whenever that would meet the ground, and
                // nochao stays 1.
                xvel = yvel = 0;
                nochao = 1;
            }
        }
        y += yvel;
    } else {
        // Coins leave a sprite of their own, while crystals leave a copy of their current picture
        // and frame, so the trail matches the crystal.
        const bool coin = currency() == Currency::gold;
        const platform::SpriteId trail_sprite = coin ? fx::sprite("sp_gold_effect") : sprite_index;
        const double frame = coin ? 0 : image_index;
        // One trail image is made in each step after collection; as the pickup is invisible by
        // then, these images are what shows its flight.
        w.create_depth<ob_cristal_effect>(x, y, depth, [&](Instance& t) {
            t.sprite_index = trail_sprite;
            t.image_index = frame;
            t.image_xscale = image_xscale;
            t.image_yscale = image_yscale;
        });
    }

    Instance* hero = the_hero();
    // nochao keeps a falling or bouncing pickup from being collected, and pegar keeps a collected
    // one from being counted again.
    if (hero && pegar == 0 && nochao == 1 && fx::box_gap(*this, *hero) <= collect_reach) {
        set_timer(timer_launch, 1);
        double& held = currency_global(currency());
        // Only what fits under the limit is added, and only that is counted.
        const double added = currency_room(held, value());
        held += added;
        visible = false;
        pegar = 1;
        // At the full limit the pickup is still used up and flies off, but no toast appears.
        if (added > 0) count_into_gain_toast(currency(), added, toast_hold(), x, y);
        return;
    }

    if (seguir_hero == 1 && hero) {
        // Aims anew in every step at a point 50 px above the hero's position, so the pickup
        // follows a moving hero. The value was added at collection, so reaching him only ends the
        // show.
        set_motion(home_speed, fx::point_direction(x, y, hero->x, hero->y - home_above_hero));
        if (w.collision_point(x, y, hero->kind()) == hero) {
            sc_effect_ring(*this);
            w.destroy(*this);
        }
    }
}

// Resting pickups of one kind spread out.
void currency_pickup::on_collision(Instance& other) {
    if (other.kind() != kind()) return;
    // For two pickups at the same x the id decides, so one goes left and the other right; without
    // that both would move the same way and stay stacked.
    const bool left = x < other.x || (x == other.x && id() < other.id());
    x += left ? -1 : 1;
}

// ---------------------------------------------------------------- the trail

void ob_cristal_effect::on_create() {
    image_speed = 0;
    set_timer(0, trail_frames);
}

// An image that starts opaque is invisible after 10 frames; the timer removes the instance at 20.
void ob_cristal_effect::on_step() { image_alpha -= trail_fade; }

void ob_cristal_effect::on_alarm(int n) {
    if (n == 0) world().destroy(*this);
}

// ---------------------------------------------------------------- the bursts

void ob_item_cristal_colect::on_create() {
    constexpr std::array<double, 7> offsets{-30, -20, -10, 0, 10, 20, 30};
    World& w = world();
    platform::Random& random = w.random();
    // integer(3) includes 3, so the count is 1 to 4. Places are drawn independently and may
    // coincide; on_collision then pushes those of the same kind apart.
    const auto count = 1 + random.integer(3);
    for (std::int64_t i = 0; i < count; ++i) {
        const bool crystal = random.integer(1) == 0;
        const double px = x + offsets[static_cast<std::size_t>(random.integer(offsets.size() - 1))];
        if (crystal)
            w.create_depth<ob_cristal>(px, y, depth);
        else
            w.create_depth<ob_gold>(px, y, depth);
    }
    set_timer(0, 1);
}

void ob_item_cristal_colect::on_alarm(int n) {
    if (n == 0) world().destroy(*this);
}

void ob_gold_colect::on_create() {
    fx::play(global.sfx_item_create);
    set_timer(0, 1);
}

void ob_gold_colect::on_alarm(int n) {
    if (n != 0) return;
    World& w = world();
    // Counted before the coin and tested after it, so at least one coin always appears: a start at
    // 40 makes 11, with quant running from 41 to 51.
    quant += 1;
    w.create_depth<ob_gold>(x + static_cast<double>(w.random().integer_range(-burst_spread, burst_spread)), y, depth);
    if (quant > gold_burst_last)
        w.destroy(*this);
    else
        set_timer(0, 1);
}

void ob_cristal_colect::on_create() {
    fx::play(global.sfx_item_create);
    set_timer(0, 1);
}

void ob_cristal_colect::on_alarm(int n) {
    if (n != 0) return;
    World& w = world();
    w.create_depth<ob_cristal_20>(x + static_cast<double>(w.random().integer_range(-burst_spread, burst_spread)), y,
                                  depth);
    // The test follows the creation, so the 25th crystal still appears before the spawner goes.
    made += 1;
    if (made >= count)
        w.destroy(*this);
    else
        set_timer(0, 1);
}

void register_pickup_kinds(platform::KindRegistry& reg) {
    // Each pickup kind is set to collide with itself only, so coins and crystals may overlap while
    // equal ones spread out.
    reg.add<ob_gold>("ob_gold").sprite("sp_gold").collides_with<ob_gold>();
    reg.add<ob_cristal>("ob_cristal").sprite("sp_cristal").collides_with<ob_cristal>();
    reg.add<ob_cristal_20>("ob_cristal_20").sprite("sp_cristal").collides_with<ob_cristal_20>();
    reg.add<ob_cristal_effect>("ob_cristal_effect").not_nameable();
    reg.add<ob_item_cristal_colect>("ob_item_cristal_colect");
    reg.add<ob_gold_colect>("ob_gold_colect");
    reg.add<ob_cristal_colect>("ob_cristal_colect");
}

}  // namespace game
