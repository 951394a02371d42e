#pragma once
// The game-over screen, opened by the death timeline 300 frames after the death: it saves, freezes the world,
// plays the game-over music, shows "FIM DE JOGO" and, 60 frames later, two buttons: back to the region's camp
// or to the title. Only the first accepted press of either button acts. The death's rising lights
// (hero/death_lights.hpp) stay just in front of it.
#include <string_view>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The save belongs to a layer above; the top fills this as it registers its kinds. Unset, nothing is saved.
struct GameOverServices {
    bool (*save_game)(platform::Instance& caller) = nullptr;
};
GameOverServices& game_over_services();

// Positions are from the screen's origin, the view's top-left corner.
class ob_menu_gameover : public ob_render {
public:
    static constexpr int timer_buttons = 0;
    static constexpr int buttons_frames = 60;
    static constexpr double panel_step = 0.02;
    static constexpr double button_x = 403;
    static constexpr double button_rows_y[2] = {318, 377};
    static constexpr double cursor_x = 512;
    static constexpr double cursor_rows_y[2] = {338, 397};
    static constexpr double cursor_half_width = 100, cursor_half_height = 8;
    static constexpr double title_x = 512, title_y = 200;
    static constexpr double title_scale = 2, title_outline = 1.2;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    void on_room_end() override;

    int texto = 0;         // 1 once the buttons are there
    double cursor_posy = 0;  // 0 back to the camp, 1 the title
    double panel_alpha = 0;

private:
    void start_music();
    void make_buttons();
};

// The game-over buttons. A press counts while the button's own delay is idle and no game-over button has been
// pressed yet; it locks every one of them, and the button acts 4 frames later.
class ob_botao_gameover_parent : public ob_render {
public:
    static constexpr int timer_act = 0;
    static constexpr int act_delay = 4;
    static constexpr double label_dx = 108, label_dy = 10;

    void on_create() override;
    void on_step() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;
    void on_draw() override;

    // Presses the button when the rule admits it; true when the press counted.
    bool accept_press();

    int press = 0;  // 1 once any game-over button has been pressed

protected:
    // The family itself is never made; each button gives its label and action.
    virtual std::string_view label() const { return {}; }
    virtual void act() {}
};

// "Retornar ao acampamento": arms the death timeline's respawn request.
class ob_gameover_botao_continue : public ob_botao_gameover_parent {
    std::string_view label() const override { return "Retornar ao acampamento"; }
    void act() override;
};

// "Menu Principal": leaves the death for the title at once, without a fade and with the world unfrozen.
class ob_gameover_botao_quit : public ob_botao_gameover_parent {
    std::string_view label() const override { return "Menu Principal"; }
    void act() override;
};

// Registers the screen and its buttons, and fills the death's hook that opens the screen.
void register_game_over_kinds(platform::KindRegistry& reg);

}  // namespace game
