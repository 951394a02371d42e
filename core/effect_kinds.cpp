#include "core/effect_kinds.hpp"

#include "core/effects_objects.hpp"
#include "core/effects_table.hpp"

namespace game {

namespace {

using fx::any;
using fx::between;
using fx::one;
using End = EffectEnd;

constexpr auto run_dust_a = "sp_effect_fumaca_run_strip10";
constexpr auto run_dust_b = "sp_effect_fumaca_run_strip7";

// Creation picks, per-frame steps and end rule of every effect that needs nothing more.
const EffectKind effect_rows[] = {
    // Hit and damage feedback.
    effect_kind<ob_efeito_hit_dano>({.name = "ob_efeito_hit_dano", .sprite = "sp_star_dano",
                                     .alpha_step = one(-0.01), .end = End::alpha_below_zero}),
    effect_kind({.name = "ob_efeito_hit_dano_2", .sprite = "sp_hit", .image_speed = one(0.2),
                 .scale = any(1, 0.5, 0.2, 0.8, 0.4), .angle = any(90, 360, 0),
                 .offset_x = any(0, 10, 20, 30, 40, 50), .offset_y = any(0, 10, 20, 30, 40, 50),
                 .scale_step = one(0.01), .alpha_step = one(-0.02), .depth_every_frame = -5,
                 .end = End::animation_end}),
    effect_kind<ob_efeito_hit_slash>({.name = "ob_efeito_hit_slash", .sprite = "sp_hit_shash",
                                      .image_speed = one(0), .scale = any(2, -2), .scale_step = one(-0.2),
                                      .alpha_step = one(-0.07), .end = End::alpha_not_positive}),
    effect_kind({.name = "ob_efeito_hit_final", .sprite = "sp_hit_forte", .scale = one(0.1),
                 .angle = any(0, 90, 180, 320), .scale_step = one(0.4), .alpha_step = one(-0.02),
                 .end = End::timer, .life = 10}),
    effect_kind({.name = "ob_efeito_hit_dash", .sprite = "sp_hit_dash", .scale = one(0.1), .depth = one(0.5),
                 .scale_step = one(0.4), .alpha_step = one(-0.02), .end = End::timer, .life = 10}),
    effect_kind<ob_effect_tela_hit_effect>({.name = "ob_effect_tela_hit_effect", .sprite = "sp_effect_tela_hit",
                                            .scale_step = one(1), .alpha_step = one(-0.03),
                                            .end = End::alpha_not_positive}),

    // Death and destruction.
    effect_kind<ob_explosao_inimigo>({.name = "ob_explosao_inimigo", .sprite = "sp_explosao_inimigo",
                                      .image_speed = one(0.5), .scale_step = one(0.2), .alpha_step = one(-0.2),
                                      .end = End::never}),
    effect_kind({.name = "ob_efeito_morte_inimigo", .sprite = "sp_efeito_morte_inimigo", .scale = any(0.1, 0.5),
                 .angle = any(0, 90, 180, 320), .speed = any(3, 5), .direction = between(0, 360),
                 .angle_step = 1, .alpha_step = one(-0.04), .end = End::timer, .life = 30}),

    // Dust. The second puff and the run puff have no rules of their own: they take those of their twins.
    effect_kind({.name = "ob_fumaca_1", .sprite = "sp_fumaca_1", .image_speed = any(0.1, 0.2),
                 .scale = any(0.5, 1, 0.3), .alpha = one(0), .vspeed = -0.2, .scale_step = one(0.02),
                 .vspeed_step = -0.005, .fade_after = 25, .fade_step = 0.09, .end = End::alpha_not_positive,
                 .water = true}),
    effect_kind({.name = "ob_fumaca_2", .sprite = "sp_fumaca_2", .image_speed = any(0.1, 0.2),
                 .scale = any(0.5, 1, 0.3), .alpha = one(0), .vspeed = -0.2, .scale_step = one(0.02),
                 .vspeed_step = -0.005, .fade_after = 25, .fade_step = 0.09, .end = End::alpha_not_positive,
                 .water = true}),
    effect_kind({.name = "ob_effect_fumaca_run", .sprite = run_dust_a, .sprite_alt = run_dust_b,
                 .image_speed = one(0.2), .alpha_step = one(-0.01), .end = End::animation_end, .water = true}),
    effect_kind({.name = "ob_run_fumaca", .sprite = run_dust_a, .sprite_alt = run_dust_b, .image_speed = one(0.2),
                 .alpha_step = one(-0.01), .end = End::animation_end, .water = true}),

    // Sparkles.
    effect_kind({.name = "ob_efeito_brilho", .sprite = "sp_efeito_brilho", .image_speed = any(0.2, 0.3, 0.4),
                 .scale = any(0.5, 1, 0.3, 0.2), .alpha = one(0), .vspeed = -0.2, .scale_step = one(0.005),
                 .angle_step = 1, .vspeed_step = -0.01, .fade_after = 60, .fade_step = 0.04,
                 .end = End::alpha_not_positive}),
    effect_kind({.name = "ob_efeito_brilho_2", .sprite = "sp_efeito_brilho_2", .image_speed = any(0.1, 0.25, 0.2),
                 .scale = any(0.5, 1, 0.3, 0.2), .alpha = one(0), .scale_step = one(0.005), .angle_step = 1,
                 .fade_after = 30, .fade_step = 0.09, .end = End::alpha_not_positive}),
    effect_kind({.name = "ob_efeito_brilho_3", .sprite = "sp_efeito_brilho", .image_speed = any(0.1, 0.15, 0.2),
                 .scale = any(0.5, 1, 0.3, 0.2), .alpha = one(0), .depth = any(-12, -11),
                 .scale_step = one(0.005), .angle_step = 1, .fade_after = 30, .fade_step = 0.045,
                 .end = End::alpha_not_positive}),
    effect_kind({.name = "ob_effect_criando_inimigo", .sprite = "sp_efeito_brilho",
                 .image_speed = any(0.2, 0.3, 0.4), .scale = any(0.5, 1, 0.3, 0.2), .alpha = one(0),
                 .depth = any(0, -1), .vspeed = -0.4, .scale_step = one(0.01), .angle_step = 1,
                 .vspeed_step = -0.03, .fade_after = 30, .fade_step = 0.09, .end = End::alpha_not_positive}),

    // Rings.
    effect_kind({.name = "ob_effect_cicle", .sprite = "sp_effect_cicle", .scale = one(0.1), .alpha = one(0.7),
                 .scale_step = one(0.15), .alpha_step = one(-0.045), .end = End::alpha_below_zero}),
    effect_kind({.name = "ob_effect_cicle_maior", .sprite = "sp_effect_cicle", .scale = one(0.1),
                 .depth = one(0.2), .scale_step = one(1.5), .angle_step = 3, .end = End::timer, .life = 30}),

    // Touch.
    effect_kind<ob_effect_tap>({.name = "ob_effect_tap", .sprite = "sp_effect_cicle", .scale = one(0.1),
                                .depth = one(-999999), .scale_step = one(0.04), .alpha_step = one(-0.05),
                                .end = End::alpha_below_zero}),
    effect_kind({.name = "ob_effect_mouse_tap_star", .sprite = "sp_effect_mouse_tap_star", .scale = any(0.5, 0.7, 1),
                 .alpha_step = one(-0.05), .end = End::alpha_below_zero}),

    // Fire.
    effect_kind({.name = "ob_effect_fire", .sprite = "sp_fogo_portao", .image_speed = any(0.1, 0.2, 0.3),
                 .frame = any(0, 1, 2, 3, 4, 5, 6), .scale = one(0.3), .scale_step = any(0.004, 0.009, 0.006),
                 .alpha_step = any(-0.009, -0.007, -0.004), .alpha_step_every_frame = true,
                 .end = End::alpha_below_zero}),
};

}  // namespace

void register_effect_kinds(platform::KindRegistry& reg) {
    add_effect_kinds(reg, effect_rows);
    reg.add<ob_effect_hit_tela_branca>("ob_effect_hit_tela_branca");
    reg.add<ob_effect_dano_hero>("ob_effect_dano_hero");
    reg.add<ob_effect_hit_time>("ob_effect_hit_time");
    reg.add<ob_stage_1_ped_chao>("ob_stage_1_ped_chao").sprite("sp_stage_1_ped_chao");
    reg.add<ob_effect_brilho_luz>("ob_effect_brilho_luz").sprite("sp_effect_brilho_luz");
    reg.add<ob_effect_tela_pisca_color>("ob_effect_tela_pisca_color");
    reg.add<ob_effect_pisca_tela>("ob_effect_pisca_tela");
    reg.add<ob_efeito_fogo>("ob_efeito_fogo").sprite("sp_efeito_light_particle");
}

}  // namespace game
