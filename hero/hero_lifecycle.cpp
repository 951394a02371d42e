// The hero's creation, room start and end, drawing, timers, the end of its animations and its named fields.
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "hero/hero.hpp"
#include "hero/hero_fx.hpp"
#include "platform/runtime/world.hpp"

namespace game {

namespace {
constexpr double flash_alpha = 0.7;
constexpr double hero_depth = -1;
}  // namespace

// The hero is made where it is to stand (the play controller passes the arrival point), and a body that turns
// into the hero keeps its place.
void ob_hero::on_create() {
    static_cast<HeroBodyFields&>(*this) = HeroBodyFields{};
    static_cast<HeroFields&>(*this) = HeroFields{};
    persistent = true;
    depth = hero_depth;
    sprite_index = global.hero_sp_parado_arma;
    mask_index = global.hero_sp_parado_arma;
    global.hero_noar = 0;
    register_touch_keys();
}

void ob_hero::on_room_start() {
    // A loading room holds no play; the play controller makes the hero again afterwards.
    if (global.load == 1) {
        world().destroy(*this);
        return;
    }
    x = global.hero_pos_x;
    y = global.hero_pos_y;
    // Arriving on the ground is standing on it, whatever he was doing before (falling, after a pit).
    if (solid_at(x, y + 1)) landing(0);
    register_touch_keys();
}

void ob_hero::on_room_end() { remove_touch_keys(); }

void ob_hero::on_destroy() { remove_touch_keys(); }

void ob_hero::on_alarm(int n) {
    if (n == timer_afterimage) hero_fx::afterimage(*this, -4);
}

void ob_hero::on_animation_end() {
    if (state == HeroState::ataque_1 || state == HeroState::ataque_2 || state == HeroState::ataque_3) {
        image_index = 0;
        xvel = 0;
        state = HeroState::move;
    } else if (state == HeroState::ataque_down || state == HeroState::ataque_down_aerio) {
        image_index = 0;
        state = HeroState::move;
    } else if (state == HeroState::levando_dano || state == HeroState::levando_dano_forte) {
        hurt_animation_ended = true;
    } else if (state == HeroState::skill_1 || state == HeroState::skill_2 || state == HeroState::skill_3) {
        image_index = 0;
        state = HeroState::move;
    }
}

void ob_hero::on_draw() {
    sc_sombra_personagem(*this);
    if (hero_dash_atack_pisca == 1)
        fx::draw_silhouette(sprite_index, image_index, x, y, image_xscale, image_yscale, platform::c_white,
                            flash_alpha);
}

}  // namespace game
