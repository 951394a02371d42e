#pragma once
// The rows of the options screen and the "-" and "+" arrows of its value rows. A row is on frame 1 while the
// screen highlights it and pulses then; a value row makes its two arrows and answers the left and right keys;
// an action row acts 4 frames after a confirm or a pointer press.
#include "core/base_kinds.hpp"
#include "frontend/options_values.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The layer at which the rows, arrows and the screen's close button take input.
inline constexpr double options_layer = 2;

class ob_menu_options_botoes_parent : public ob_render {
public:
    static constexpr int timer_act = 0;
    static constexpr int act_delay = 4;
    void on_create() override;
    void on_step() override;  // the pulse
};

class options_value_row : public ob_menu_options_botoes_parent {
public:
    explicit options_value_row(OptionValue value = OptionValue::music) : value_(value) {}
    void on_create() override;  // makes its two arrows
    void on_step() override;    // the left and right keys
    void on_draw() override;
    OptionValue value() const { return value_; }
    platform::InstanceId minus = platform::noone, plus = platform::noone;

private:
    OptionValue value_;
};

enum class OptionAction { achievements, delete_data, main_menu, quit, save, credits };

class options_action_row : public ob_menu_options_botoes_parent {
public:
    explicit options_action_row(OptionAction action = OptionAction::achievements) : action_(action) {}
    void on_step() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;
    void on_draw() override;
    OptionAction action() const { return action_; }

private:
    bool accepts_press() const;
    void act();
    OptionAction action_;
};

template <OptionValue V>
class options_value_row_of : public options_value_row {
public:
    options_value_row_of() : options_value_row(V) {}
};
template <OptionAction A>
class options_action_row_of : public options_action_row {
public:
    options_action_row_of() : options_action_row(A) {}
};

using ob_menu_options_botao_music = options_value_row_of<OptionValue::music>;
using ob_menu_options_botao_sound = options_value_row_of<OptionValue::sound>;
using ob_menu_options_botao_linguage = options_value_row_of<OptionValue::language>;
using ob_menu_options_botao_layout = options_value_row_of<OptionValue::layout>;
using ob_menu_options_botao_resolucao = options_value_row_of<OptionValue::screen_mode>;
using ob_menu_options_botao_filtro = options_value_row_of<OptionValue::filter>;
using ob_menu_options_botao_google = options_action_row_of<OptionAction::achievements>;
using ob_menu_options_botao_conta = options_action_row_of<OptionAction::delete_data>;
using ob_menu_options_botao_title = options_action_row_of<OptionAction::main_menu>;
using ob_menu_options_botao_quit = options_action_row_of<OptionAction::quit>;
using ob_menu_options_botao_save = options_action_row_of<OptionAction::save>;
using ob_menu_options_botao_creditos = options_action_row_of<OptionAction::credits>;

// The arrows: frame 0 or 1 with their row; while a pointer press waits to act (press 1) the pressed look.
class ob_menu_options_setas_parent : public ob_render {
public:
    static constexpr int timer_act = 0;
    static constexpr int timer_centre = 1;
    static constexpr int act_delay = 4;
    static constexpr int centre_after = 5;

    void on_create() override;
    void on_step() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;
    void on_draw() override;

    platform::KindId botao = platform::no_kind;  // the row's kind
    platform::InstanceId row = platform::noone;
    int press = 0;
    OptionValue value = OptionValue::music;
    int dir = 1;  // -1 for "-"
};

// The kind of each arrow, by setting and direction.
platform::KindId options_arrow_kind(OptionValue value, int dir);

void register_options_row_kinds(platform::KindRegistry& reg);

}  // namespace game
