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
    if (state == "ataque_1" || state == "ataque_2" || state == "ataque_3") {
        image_index = 0;
        xvel = 0;
        state = "move";
    } else if (state == "ataque_down" || state == "ataque_down_aerio") {
        image_index = 0;
        state = "move";
    } else if (state == "levando_dano" || state == "levando_dano_forte") {
        hurt_animation_ended = true;
    } else if (state == "skill_1" || state == "skill_2" || state == "skill_3") {
        image_index = 0;
        state = "move";
    }
}

void ob_hero::on_draw() {
    sc_sombra_personagem(*this);
    if (hero_dash_atack_pisca == 1)
        fx::draw_silhouette(sprite_index, image_index, x, y, image_xscale, image_yscale, platform::c_white,
                            flash_alpha);
}

void ob_hero::declare_fields(platform::FieldBinder& b) {
    b.text("state", state);
    b.num("xvel", xvel);
    b.num("yvel", yvel);
    b.num("grav", grav);
    b.num("vel_run", vel_run);
    b.num("pulo_forca", pulo_forca);
    b.num("dash_vel", dash_vel);
    b.num("dash_time", dash_time);
    b.num("dash_time_max", dash_time_max);
    b.num("dash_sp_speed", dash_sp_speed);
    b.num("dash_aerio", dash_aerio);
    b.num("pulo_dash", pulo_dash);
    b.num("b_jump_timer", b_jump_timer);
    b.num("hit_aerio", hit_aerio);
    b.num("vel", vel);
    b.num("skill_time", skill_time);
    b.num("bloqueio_time", bloqueio_time);
    b.num("slide_time", slide_time);
    b.num("hit_forca_x", hit_forca_x);
    b.num("hit_forca_y", hit_forca_y);
    b.num("dano_sofrido", dano_sofrido);
    b.num("hero_dash_atack_pisca", hero_dash_atack_pisca);
    b.num("atk_1", atk_1);
    b.num("atk_1_aerio", atk_1_aerio);
    b.num("atk_2", atk_2);
    b.num("atk_2_aerio", atk_2_aerio);
    b.num("atk_3", atk_3);
    b.num("atk_3_aerio", atk_3_aerio);
    b.num("b_left", b_left);
    b.num("b_right", b_right);
    b.num("b_down", b_down);
    b.num("b_pulo", b_pulo);
    b.num("b_pulo_released", b_pulo_released);
    b.num("b_dash", b_dash);
    b.num("b_especial", b_especial);
    b.num("b_skill_1", b_skill_1);
    b.num("b_skill_2", b_skill_2);
    b.num("b_skill_3", b_skill_3);
    b.num("b_ataque", b_ataque);
    // The touch keys' handles go along when the body changes kind (death and get-up), so none is left behind.
    b.num("vb_ataque", vb_ataque);
    b.num("vb_pulo", vb_pulo);
    b.num("vb_dash", vb_dash);
    b.num("vb_skill_1", vb_skill_1);
    b.num("vb_skill_2", vb_skill_2);
    b.num("vb_skill_3", vb_skill_3);
    b.num("vb_especial", vb_especial);
}

}  // namespace game
