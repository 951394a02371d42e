/*
 * Brings an enemy in through a portal whose events all hang on its timers, while on_step only
 * animates and fades it. sc_cria_ini() stores the enemy's kind in the new portal; the enemy timer
 * later creates that enemy and sets sumir, which starts the portal's fade and so its end. The
 * light and the bolts are objects of their own with their own timers, and can outlast the portal
 * that made them.
 */
#include "enemies/spawner.hpp"

#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "enemies/enemy_body.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Instance;

int pick_frames(std::initializer_list<int> choices) {
    platform::Random& random = platform::World::current().random();
    const auto n = static_cast<std::int64_t>(choices.size());
    // integer() includes its upper bound, so three choices give an index from 0 to 2. The list
    // must not be empty.
    return *(choices.begin() + random.integer(n - 1));
}

}  // namespace

// ---------------------------------------------------------------- the portal

void ob_cria_ini::on_create() {
    image_alpha = 0;
    image_xscale = image_yscale = scala = 0.1;
    sumir = 0;
    sprite_index = fx::sprite("sp_cria_ini");
    set_timer(timer_sparkle, 1);
    // The order of light and enemy is not fixed: a light drawn at 60 comes after an enemy drawn at
    // 40.
    set_timer(timer_light, pick_frames({60, 20, 40}));
    set_timer(timer_lightning, pick_frames({10, 20, 60}));
    set_timer(timer_enemy, pick_frames({80, 40, 60}));
}

void ob_cria_ini::on_alarm(int n) {
    platform::World& w = world();
    if (n == timer_sparkle) {
        if (Instance* s = fx::create(platform::kind<ob_efeito_brilho>(), x + fx::uniform(0, square), y + fx::uniform(0, square),
                                     depth - 1)) {
            s->image_speed = 0;
            s->sprite_index = fx::sprite("sp_cristal_gate_brilho");
        }
        // Setting the timer again is what makes sparkles repeat; the light and enemy branches do
        // not, so they run once.
        set_timer(timer_sparkle, sparkle_every);
    } else if (n == timer_light) {
        w.create_depth<ob_cria_ini_luz>(x, y, depth - 1);
        fx::play(global.sfx_cria_ini);
    } else if (n == timer_enemy) {
        // Only the enemies a wave brings take from its count when they fall.
        if (inimigo != platform::no_kind && inimigo != platform::kind<ob_null>())
            w.create_depth(inimigo, x, y, 0, [](Instance& e) {
                // A kind that is not an enemy_body is still created, just without the wave mark.
                if (auto* body = dynamic_cast<enemy_body*>(&e)) body->wave_made = 1;
            });
        // Set even when there was no enemy to release, so an empty portal closes too.
        sumir = 1;
    } else if (n == timer_lightning) {
        // Bolts start 50 to 350 px above the origin, in front of the portal or behind it.
        const double bx = x + fx::uniform(0, square), by = y - fx::uniform(50, 350);
        w.create_depth<ob_cria_ini_effect_raio>(bx, by, depth + (w.random().integer(1) == 0 ? -1 : 1));
        set_timer(timer_lightning, lightning_every);
    }
}

void ob_cria_ini::on_step() {
    image_xscale = image_yscale = scala;
    // Steps of 0.04 from 0.1 do not land on 1: after 23 of them growth stops at about 1.02.
    if (scala < 1) scala += grow;
    if (sumir == 0) {
        image_alpha = wave(0.2, 0.8, 8, 0);
        return;
    }
    // The fade starts from wherever the pulse left the opacity: about 20 steps from 0.8, about 5
    // from 0.2.
    image_alpha -= fade;
    if (image_alpha < 0) world().destroy(*this);
}

ob_cria_ini* sc_cria_ini(double x, double y, platform::KindId enemy) {
    return platform::World::current().create_depth<ob_cria_ini>(
        x, y, 0, [enemy](Instance& p) { static_cast<ob_cria_ini&>(p).inimigo = enemy; });
}

// ---------------------------------------------------------------- the light

void ob_cria_ini_luz::on_create() {
    image_xscale = image_yscale = 0.1;
    image_alpha = 0;
    sprite_index = fx::sprite("sp_cria_ini_luz");
    set_timer(timer_fade, shine_frames);
}

void ob_cria_ini_luz::on_alarm(int n) {
    if (n == timer_fade) sumir = 1;
}

void ob_cria_ini_luz::on_step() {
    if (image_xscale < 1) image_xscale += step;
    // From 0.1 it goes 0.06, 0.02, -0.02, so it flips on the third step.
    image_yscale -= step;  // on through zero: the light stretches out flipped
    if (sumir == 0) {
        // Not capped: after 40 frames it stands near 1.6, and the fade needs about as long to
        // bring it below 0.
        image_alpha += step;
        return;
    }
    image_alpha -= step;
    if (image_alpha < 0) world().destroy(*this);
}

// ---------------------------------------------------------------- the bolt

void ob_cria_ini_effect_raio::on_create() {
    constexpr std::array<double, 6> scales{0.5, 1, 0.2, -0.5, -1, -0.2};
    sprite_index = fx::sprite("sp_cria_ini_effect_raio");
    // integer(5) covers all six entries. Both axes share the value, so a negative one flips the
    // bolt both ways.
    image_xscale = image_yscale = scales[static_cast<std::size_t>(world().random().integer(5))];
    set_timer(timer_end, life);
}

void ob_cria_ini_effect_raio::on_alarm(int n) {
    if (n == timer_end) world().destroy(*this);
}

void register_spawner_kinds(platform::KindRegistry& reg) {
    reg.add<ob_cria_ini, ob_render>("ob_cria_ini");
    reg.add<ob_cria_ini_luz, ob_render>("ob_cria_ini_luz");
    reg.add<ob_cria_ini_effect_raio, ob_render>("ob_cria_ini_effect_raio");
}

}  // namespace game
