#include "core/effects.hpp"

#include "core/effects_support.hpp"
#include "platform/runtime/world.hpp"

namespace game {

namespace {
// The camera's shake field and the timer that clears it.
constexpr std::string_view camera_kind = "ob_camera_hero";
constexpr std::string_view shake_field = "tremor";
constexpr int shake_timer = 0;

void scatter(platform::KindId family, double min_speed, double extra_speed, double depth, platform::SpriteId* sprite) {
    fx::world().for_each(family, [&](platform::Instance& s) {
        if (sprite) s.sprite_index = *sprite;
        s.set_motion(min_speed + fx::uniform(0, extra_speed), fx::uniform(0, 360));
        s.depth = depth;
    });
}

void burst(const platform::Instance& self, std::string_view kind, int n, platform::SpriteId sprite) {
    platform::KindId k = fx::kind(kind);
    if (k == platform::no_kind) return;
    for (int i = 0; i < n; ++i) fx::create(k, self.x, self.y, self.depth);
    scatter(k, 1, 3, self.depth - 1, &sprite);
}
}  // namespace

void sc_effect_tremor(double strength, int frames) {
    platform::Instance* camera = fx::first(camera_kind);
    if (!camera) return;
    fx::set_num(*camera, shake_field, strength);
    camera->set_timer(shake_timer, frames);
}

void sc_effect_hit(const platform::Instance& self) {
    const double mid_y = self.y - fx::drawn_height(self) / 2;
    const double front = self.depth - 1;
    fx::create("ob_efeito_hit_dano", self.x, mid_y, front);
    fx::create("ob_efeito_hit_dano_2", self.x + fx::uniform(-20, 20), mid_y, front);
    if (!fx::exists("ob_efeito_hit_slash")) fx::create("ob_efeito_hit_slash", self.x, mid_y, front);
    sc_effect_tremor(6, 10);
}

void sc_effect_ring(const platform::Instance& self) { fx::create("ob_effect_cicle", self.x, self.y, self.depth - 1); }

void sc_effect_ring_maior(const platform::Instance& self) {
    fx::create("ob_effect_cicle_maior", self.x, self.y, self.depth);
}

void sc_effect_pisca_tela(const platform::Instance& self, platform::Color colour) {
    const platform::View& v = fx::world().view();
    if (platform::Instance* flash = fx::create("ob_effect_tela_pisca_color", v.x, v.y, self.depth))
        fx::set_num(*flash, "pisca_color", colour);
}

void sc_effect_brilho_01(const platform::Instance& self, int n, platform::SpriteId sprite) {
    burst(self, "ob_efeito_brilho", n, sprite);
}

void sc_effect_brilho_02(const platform::Instance& self, int n, platform::SpriteId sprite) {
    burst(self, "ob_efeito_brilho_3", n, sprite);
}

void sc_effect_tap(const platform::Instance& self) {
    sc_effect_ring(self);
    platform::KindId k = fx::kind("ob_efeito_brilho");
    if (k == platform::no_kind) return;
    for (int i = 0; i < 6; ++i) scatter(k, 1, 1, -35, nullptr);
}

}  // namespace game
