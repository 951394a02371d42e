#pragma once
// The tutorials: four touch-control balloons of the prologue, three windows (upgrade stones, wall jump, combat
// tip) closed by their continue button, and the gamepad and keyboard charts. Nothing of them is saved.
#include <span>
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Which window: the smith's upgrade stones, the wall jump, the combat tip.
inline constexpr double tutorial_upgrade_stones = 1, tutorial_wall_jump = 2, tutorial_combat_tip = 3;

#define OB_JANELA_TUTORIAL_VIDIO_FIELDS(F) \
    F(double, tutorial_id, 0)              \
    /* 1 once the picture is bound and the text shows */ \
    F(double, texto, 0)                    \
    F(double, fechar, 0)
class ob_janela_tutorial_vidio : public ob_render {
public:
    static constexpr int timer_build = 0, timer_close = 1, timer_button = 2;
    static constexpr int build_after = 8, button_after = 120;
    static constexpr double start_scale = 0.1, scale_step = 0.1, closing_step = 0.2;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    // The continue button's press.
    void close() { set_timer(timer_close, 1); }
    GAME_FIELDS(ob_janela_tutorial_vidio, ob_render, OB_JANELA_TUTORIAL_VIDIO_FIELDS)

    platform::InstanceId picture = platform::noone, button = platform::noone;

private:
    void build();
    void finish();
};

// Opens the window of that lesson at the view's top-right corner, over the menus.
ob_janela_tutorial_vidio* open_tutorial_window(double id);

// The window's picture: a still or a looping animation.
class ob_janela_tutorial_vidio_sp : public ob_render {};

// "Continuar": a press shows it down and, 4 frames later, closes its window.
class ob_janela_tutorial_botao : public ob_render {
public:
    static constexpr int press_frames = 4;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_left_pressed() override { press(); }
    void on_draw() override;
    void press();

    platform::InstanceId window = platform::noone;
};

#define OB_BALAO_TUTORIAL_FIELDS(F) \
    F(double, pos_x, 0)             \
    F(double, pos_y, 0)             \
    F(double, tutorial_id, 0)       \
    F(std::string, _text, "")       \
    F(double, time, 0)              \
    F(double, alpha, 1)
class ob_balao_tutorial : public ob_render {
public:
    static constexpr int closable_after = 80;
    static constexpr double flash_step = 0.05;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_global_left_pressed() override;
    void on_draw() override;
    GAME_FIELDS(ob_balao_tutorial, ob_render, OB_BALAO_TUTORIAL_FIELDS)

private:
    void close();
};

// Opens a touch-control balloon at the view's corner plus (pos_x, pos_y); `text` is already translated.
ob_balao_tutorial* sc_balao_tutorial(double pos_x, double pos_y, double tutorial_id, const std::string& text);

// The controls chart of the gamepad layout; the keyboard's behaves the same and draws its own picture.
#define OB_TUTORIAL_GAMEPAD_FIELDS(F) \
    F(double, alpha, 0.1)             \
    F(double, pode_fechar, 0)         \
    F(double, fechando, 0)
class ob_tutorial_gamepad : public ob_render {
public:
    static constexpr int closable_after = 200;
    static constexpr double fade_in = 0.01, veil_max = 0.8, fade_out = 0.02, picture_over_veil = 0.2;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_global_left_pressed() override;
    void on_draw() override;
    GAME_FIELDS(ob_tutorial_gamepad, ob_render, OB_TUTORIAL_GAMEPAD_FIELDS)

protected:
    struct Label {
        const char* text;
        const char* suffix;
        double x, y;
    };
    virtual const char* picture_name() const { return "sp_tutorial_gamepad"; }
    virtual std::span<const Label> labels() const;

private:
    void finish();
};
class ob_tutorial_keybord : public ob_tutorial_gamepad {
protected:
    const char* picture_name() const override { return "sp_tutorial_keybord"; }
    std::span<const Label> labels() const override;
};

// Ends the prologue's controls lesson: play comes back with the touch stick, and the companion asks to follow.
void end_controls_lesson();

// The scene the wall-jump window hands back to belongs to a layer above; it fills this as it registers.
struct TutorialFollowUps {
    platform::KindId wall_jump_scene = platform::no_kind;
};
TutorialFollowUps& tutorial_follow_ups();

}  // namespace game
