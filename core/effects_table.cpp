/*
 * Runs table-driven effects: registration ties each row to a factory, creation draws the row's
 * random values, and each step applies them before testing the end rule. Derived kinds add their
 * rules through created() and stepped(), which run after the shared work. Timer 0 serves either
 * the switch to fading or the end of life, with fading taking precedence.
 */
#include "core/effects_table.hpp"

#include <algorithm>
#include <string>

#include "core/kinds_above.hpp"
#include "platform/runtime/world.hpp"

namespace game {

void TableEffect::on_create() {
    platform::World& w = world();
    if (!row_.sprite_alt.empty() && w.random().integer(1) == 1) sprite_index = fx::sprite(row_.sprite_alt);
    image_speed = fx::pick(row_.image_speed);
    image_index = fx::pick(row_.frame);
    scale = fx::pick(row_.scale);
    image_xscale = scale * row_.xscale_sign;
    image_yscale = scale;
    image_angle = fx::pick(row_.angle);
    image_alpha = fx::pick(row_.alpha);
    if (row_.depth) depth = fx::pick(*row_.depth);
    const double spd = fx::pick(row_.speed);
    if (spd != 0) set_motion(spd, fx::pick(row_.direction));
    // Set after set_motion so that a nonzero row value replaces the vertical part of that motion.
    if (row_.vspeed != 0) vspeed = row_.vspeed;
    x += fx::pick(row_.offset_x);
    y += fx::pick(row_.offset_y);
    alpha_step = fx::pick(row_.alpha_step);
    growth = fx::pick(row_.scale_step);
    time = row_.fade_step;
    if (row_.fade_after > 0) set_timer(0, row_.fade_after);
    else if (row_.end == EffectEnd::timer) set_timer(0, row_.life);
    created();
}

void TableEffect::on_step() {
    image_xscale += growth;
    image_yscale += growth + row_.yscale_step;
    image_angle += row_.angle_step;
    vspeed += row_.vspeed_step;
    if (row_.depth_every_frame) depth = *row_.depth_every_frame;
    if (row_.fade_after > 0) {
        image_alpha += sumindo == 0 ? time : -time;
    } else {
        if (row_.alpha_step_every_frame) alpha_step = fx::pick(row_.alpha_step);
        image_alpha += alpha_step;
    }
    stepped();
    // stepped() may have destroyed the instance, so the end tests must not run on it.
    if (!alive()) return;
    // From opacity 1 with a step of -0.25, alpha_not_positive ends on the fourth step, at 0, and
    // alpha_below_zero on the fifth.
    const bool gone = (row_.end == EffectEnd::alpha_below_zero && image_alpha < 0) ||
                      (row_.end == EffectEnd::alpha_not_positive && image_alpha <= 0);
    platform::KindId water = row_.water ? kinds_above().water_surface : platform::no_kind;
    if (gone || (water != platform::no_kind && world().place_meeting(*this, x, y, water))) world().destroy(*this);
}

void TableEffect::on_alarm(int n) {
    if (n != 0) return;
    if (row_.fade_after > 0) sumindo = 1;
    else if (row_.end == EffectEnd::timer) world().destroy(*this);
}

void TableEffect::on_animation_end() {
    if (row_.end == EffectEnd::animation_end) world().destroy(*this);
}

void add_effect_kinds(platform::KindRegistry& reg, std::span<const EffectKind> kinds, platform::KindId parent) {
    for (const EffectKind& k : kinds) {
        // The factory keeps a reference to the table entry, and the effect keeps one to its row,
        // so the table must outlive both.
        platform::KindId id = reg.add_raw(std::string(k.row.name), parent, [&k] { return k.make(k.row); });
        if (!k.row.sprite.empty()) platform::KindRegistry::Builder(reg, id).sprite(std::string(k.row.sprite));
        if (!k.id) continue;
        // Two rows with the same id pointer both store no_kind, so the result does not depend on
        // row order.
        const bool shared =
            std::count_if(kinds.begin(), kinds.end(), [&k](const EffectKind& other) { return other.id == k.id; }) > 1;
        *k.id = shared ? platform::no_kind : id;
    }
}

}  // namespace game
