/*
 * Creates groups of effect objects in the current world around a calling instance, which is itself
 * left unchanged. Sparkles are made by burst and set moving by scatter, which works on a whole
 * kind, so sparkles left from earlier calls are redirected along with new ones.
 */
#include "core/effects.hpp"

#include "core/camera.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "platform/runtime/world.hpp"

namespace game {

namespace {
// Speed and direction are drawn anew for each instance: 1 and 3 give speeds from 1 to 4. A null
// sprite leaves the sprites as they are.
void scatter(platform::KindId family, double min_speed, double extra_speed, double depth, platform::SpriteId* sprite) {
    fx::world().for_each(family, [&](platform::Instance& s) {
        if (sprite) s.sprite_index = *sprite;
        s.set_motion(min_speed + fx::uniform(0, extra_speed), fx::uniform(0, 360));
        s.depth = depth;
    });
}

// With n at 0 nothing is created, yet the living instances of the kind are still scattered.
void burst(const platform::Instance& self, platform::KindId k, int n, platform::SpriteId sprite) {
    if (k == platform::no_kind) return;
    for (int i = 0; i < n; ++i) fx::create(k, self.x, self.y, self.depth);
    scatter(k, 1, 3, self.depth - 1, &sprite);
}
}  // namespace

void sc_effect_tremor(double strength, int frames) {
    auto* camera = fx::world().first<ob_camera_hero>();
    if (!camera) return;
    camera->tremor = strength;
    camera->set_timer(ob_camera_hero::timer_shake, frames);
}

void sc_effect_hit(const platform::Instance& self) {
    // Half the drawn height is taken off y: a caller drawn 80 px high gets its effects 40 px above
    // its position.
    const double mid_y = self.y - fx::drawn_height(self) / 2;
    const double front = self.depth - 1;
    fx::create(platform::kind<ob_efeito_hit_dano>(), self.x, mid_y, front);
    fx::create(platform::kind<ob_efeito_hit_dano_2>(), self.x + fx::uniform(-20, 20), mid_y, front);
    if (!fx::world().exists<ob_efeito_hit_slash>()) fx::create(platform::kind<ob_efeito_hit_slash>(), self.x, mid_y, front);
    sc_effect_tremor(6, 10);
}

void sc_effect_ring(const platform::Instance& self) { create_named("ob_effect_cicle", self.x, self.y, self.depth - 1); }

void sc_effect_ring_maior(const platform::Instance& self) {
    create_named("ob_effect_cicle_maior", self.x, self.y, self.depth);
}

void sc_effect_pisca_tela(const platform::Instance& self, platform::Color colour) {
    const platform::View& v = fx::world().view();
    // Creation sets only the flash's opacity, so the colour is handed over here.
    if (auto* flash = fx::world().create_depth<ob_effect_tela_pisca_color>(v.x, v.y, self.depth))
        flash->pisca_color = colour;
}

void sc_effect_brilho_01(const platform::Instance& self, int n, platform::SpriteId sprite) {
    burst(self, platform::kind<ob_efeito_brilho>(), n, sprite);
}

void sc_effect_brilho_02(const platform::Instance& self, int n, platform::SpriteId sprite) {
    burst(self, platform::kind<ob_efeito_brilho_3>(), n, sprite);
}

void sc_effect_tap(const platform::Instance& self) {
    sc_effect_ring(self);
    platform::KindId k = platform::kind<ob_efeito_brilho>();
    if (k == platform::no_kind) return;
    // No sparkle is created here; those already alive get a speed from 1 to 2 and keep their
    // sprites.
    for (int i = 0; i < 6; ++i) scatter(k, 1, 1, -35, nullptr);
}

}  // namespace game
