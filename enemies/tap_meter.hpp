#pragma once
// The tap meter that breaks a wave gate's crystal: every key, pad or touch press fills it, it drains by half a
// point each drawn frame, and full it breaks the crystal. It cannot fail and has no time limit.
#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// tap: the fill; tap_max: full; b_tap: 1 on a frame with a key or button press; effect_press: 1 while that
// press shows.
#define OB_BOTAO_QUICKTIME_FIELDS(F) \
    F(double, tap, 40)               \
    F(double, tap_max, 100)          \
    F(double, b_tap, 0)              \
    F(double, effect_press, 0)
class ob_botao_quicktime : public ob_render {
public:
    static constexpr double start_fill = 40, full = 100;
    static constexpr double per_press = 6, per_touch = 5, drain = 0.5;
    // The touch key that stands for the key "C", in screen pixels.
    static constexpr double key_x = 421, key_y = 380, key_size = 70;
    static constexpr double view_dx = 481, view_dy = 440;
    GAME_FIELDS(ob_botao_quicktime, ob_render, OB_BOTAO_QUICKTIME_FIELDS)
    void on_create() override;
    void on_step() override;
    void on_draw_begin() override;
    void on_draw() override;
    void on_destroy() override;

private:
    void read_input();
    void tap_feedback(double ripple_x, double ripple_y);
    int touch_key_ = 0;
};

// The ripple of a tap: grows and fades.
class ob_effect_botao_quicktime : public ob_render {
public:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
};

// The companion's burst as the meter opens: 8 frames a second for 10 frames, the view black behind it.
class ob_efeito_quebra_barra_especial_riza : public ob_render {
public:
    static constexpr int timer_end = 0, frames = 10;
    static constexpr double slow_rate = 8;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

// The meter's backdrop: speed lines running against the hero's facing when it opened.
#define OB_CENA_QUICKTIME_FUNDO_FIELDS(F) \
    F(double, a, 0)                       \
    F(double, hero_direcao, 1)
class ob_cena_quicktime_fundo : public ob_render {
public:
    GAME_FIELDS(ob_cena_quicktime_fundo, ob_render, OB_CENA_QUICKTIME_FUNDO_FIELDS)
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_room_end() override;
};

void register_tap_meter_kinds(platform::KindRegistry& reg);

}  // namespace game
