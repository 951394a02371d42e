/*
 * Gives the hero's state code short calls for dust, effects, sounds and water contact. The
 * functions keep no state between calls: the dust picks its places and drifts from the world's
 * random source, and the sounds are read from the globals when played. Dust made for an owner
 * takes the owner's depth - 1, which puts it just in front. Creation by kind name can give null,
 * so the result is tested before a field is set.
 */
#include "hero/hero_fx.hpp"

#include <array>

#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "hero/hero.hpp"
#include "hero/special_effects.hpp"
#include "platform/runtime/world.hpp"
#include "world/water_surface.hpp"

namespace game::hero_fx {
namespace {

constexpr std::array<double, 4> dust_drift{-1, 1, 0.5, -0.5};

// A pair of puffs: each lands at one of the offsets and drifts by one of the landing drifts.
template <size_t N>
void puff_pair(const platform::Instance& owner, double y, const std::array<double, N>& offsets) {
    for (std::string_view kind : {"ob_fumaca_1", "ob_fumaca_2"}) {
        // The bound is the last index, N - 1, so the pick stays inside the array; both puffs of a
        // pair may draw the same offset.
        const double dx = offsets[static_cast<size_t>(fx::world().random().integer(N - 1))];
        if (platform::Instance* p = create_named(kind, owner.x + dx, y, owner.depth - 1))
            p->hspeed = dust_drift[static_cast<size_t>(fx::world().random().integer(dust_drift.size() - 1))];
    }
}

}  // namespace

void landing_dust(const platform::Instance& owner) {
    constexpr std::array<double, 3> offsets{0, -20, 20};
    // Three to five pairs, so 6 to 10 puffs.
    const auto pairs = fx::world().random().integer_range(3, 5);
    for (std::int64_t i = 0; i < pairs; ++i) puff_pair(owner, owner.y + 10, offsets);
}

void impact_dust(const platform::Instance& owner) {
    constexpr std::array<double, 5> offsets{0, -20, -50, 50, 20};
    // A fixed six pairs, 12 puffs, spread up to 50 px to either side.
    for (int i = 0; i < 6; ++i) puff_pair(owner, owner.y, offsets);
}

void dust_puff(const platform::Instance& owner, double x, double y) {
    fx::random_dust(x, y, owner.depth - 1);
}

void run_dust(const platform::Instance& owner, double x, double y, double dir) {
    // A dir of 0 counts as right.
    if (platform::Instance* d = fx::create(platform::kind<ob_effect_fumaca_run>(), x, y, owner.depth - 1))
        d->image_xscale = dir < 0 ? -1 : 1;
}

platform::Instance* effect(std::string_view kind, double x, double y, double depth) {
    return create_named(kind, x, y, depth);
}

bool alive(std::string_view kind) { return exists_named(kind); }

void afterimage(const platform::Instance& hero, double colour) { create_afterimage(hero.x, hero.y, colour); }

void swing() { fx::play_one_of({global.sfx_golpe, global.sfx_golpe_2, global.sfx_golpe_3}); }

void light_voice() { fx::play_one_of({global.sfx_voice_hero_atack_1, global.sfx_voice_hero_atack_2}); }

void heavy_voice() {
    fx::play_one_of(
        {global.sfx_voice_hero_atack_3, global.sfx_voice_hero_dash_atack, global.sfx_voice_hero_dash_atack_2});
}

void heavy_voice_unless_playing() {
    // These are the same three voices heavy_voice picks from; one added there must be tested here
    // too, or it could overlap itself.
    if (fx::playing(global.sfx_voice_hero_atack_3) || fx::playing(global.sfx_voice_hero_dash_atack) ||
        fx::playing(global.sfx_voice_hero_dash_atack_2))
        return;
    heavy_voice();
}

void dash_sound() { fx::play_one_of({global.sfx_dash, global.sfx_dash_2, global.sfx_dash_3}); }

bool in_water(const platform::Instance& hero) {
    return fx::world().place_meeting(hero, hero.x, hero.y, platform::kind<o_water>()) != nullptr;
}

void splash_all_surfaces(double x, double strength) { water::splash_all(x, strength); }

void sc_water_interact(platform::Instance& hero) {
    // The cast is unchecked, so the caller must pass an ob_hero: xvel and yvel are not read
    // through the plain instance type.
    const auto& h = static_cast<const ob_hero&>(hero);
    water::interact(h, Wader{h.x, h.y, h.xvel, h.yvel, h.image_xscale, h.depth});
}

}  // namespace game::hero_fx
