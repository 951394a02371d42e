#pragma once
// The life cycle every window of the menus follows: it opens growing from a tenth of its size, builds its
// buttons, icons and cursor on timer 0, closes on timer 1 (armed by its close button, the cancel input, the back
// key or another object) and shrinks and fades out, gone on the sixth frame of its close.
//
// A window derives from menu_window and gives its Opening. It overrides build() and unbuild() for its contents;
// a window that overrides one of the handlers below calls the base's handler first.
#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class menu_window : public ob_render {
public:
    static constexpr int timer_build = 0;
    static constexpr int timer_close = 1;
    static constexpr double opening_start = 0.1;
    static constexpr double opening_step = 0.1;
    static constexpr double closing_step = 0.2;

    enum class Stack {
        top,   // takes layer 1 (or its own), hides the HUD (menu_tela 0), maybe pauses; restores 0 on close
        over,  // opens over another window: keeps the layer it found in menu_layer and puts it back on close
    };
    struct Opening {
        Stack stack = Stack::over;
        double layer = 1;       // the layer it takes while open
        bool pauses = false;    // top windows that set global.pausa 1 (the bag, the storage)
        int build_delay = 1;    // frames until timer 0 builds (1..10)
        bool sideways = false;  // opens with the horizontal scale instead of the vertical one
        bool takes_layer = true;  // false for a menu its transition makes: the transition holds the layer
    };

    explicit menu_window(Opening opening) : opening_(opening) {}

    void on_create() override;    // scale 0.1, fechar 0, texto 0, takes the layer, arms timer 0
    void on_alarm(int n) override;  // 0: build() then texto 1; 1: the close
    void on_step() override;      // the opening growth and the closing fade

    // Starts the close in the next frame (what outside objects and close buttons do).
    void request_close() { set_timer(timer_close, 1); }
    // Closes in this frame, for a hand-over that must find the window's flags restored before it sets its own.
    void close_now() { close(); }
    // True while the layer is this window's and it is not closing.
    bool takes_input() const;
    // The opening scale (vertical, or horizontal for a window that opens sideways).
    double opening_scale() const;
    double own_layer() const { return opening_.layer; }

    int texto = 0;   // 1 once built; contents draw only at 1
    int fechar = 0;  // 1 once closing
    double menu_layer = 0;  // the layer found at opening (windows over windows)
    double cursor_posx = 0, cursor_posy = 0;

protected:
    virtual void build() {}    // timer 0: make buttons, icons and the cursor
    virtual void unbuild() {}  // the close: destroy buttons, icons and the cursor (the base deletes its cursors)

private:
    void close();
    Opening opening_;
};

// The title-bar close button: a press or the back key at layer 1 closes the window `menu` 4 frames later,
// with the close sound. Made by a window's build at its top-left corner plus (10, 8), one depth in front.
class ob_aba_title_botao_fechar : public ob_render {
public:
    static constexpr int timer_act = 0;
    static constexpr int act_delay = 4;
    void on_step() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;
    platform::InstanceId menu = platform::noone;
};
ob_aba_title_botao_fechar* make_title_close_button(menu_window& window, double dx = 10, double dy = 8);

// The background panel a window makes one depth behind itself; it grows like a window and fades out once
// fechar is 1. Its creator sets its sprite.
class ob_loja_fundo : public ob_render {
public:
    void on_create() override;  // scale 0.1
    void on_end_step() override;
    int fechar = 0;
};

}  // namespace game
