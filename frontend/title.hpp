#pragma once
// The title screen: the controller that is also the animated logo, its column of four buttons in the layout
// the data loading chose (no save / a save), the cursor of the gamepad and keyboard layouts, and the quit notice.
#include <array>
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_title : public ob_render {
public:
    static constexpr int timer_version = 0;   // frame 130: version label, layout, sign-in
    static constexpr int timer_backdrop = 1;  // frame 60: backgrounds and shake
    static constexpr int timer_sparkle = 2;
    static constexpr int timer_buttons = 3;   // armed by the data loading and the cloud load
    static constexpr int timer_particle = 4;
    static constexpr int timer_loading = 5;   // makes the data loading
    static constexpr int version_frame = 130, backdrop_frame = 60;
    static constexpr int sign_in_wait = 90;
    static constexpr double loading_x = 219, loading_y = 403;
    static constexpr int no_layout = -4;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;

    double pos_y = 0;
    int cursor_posy = 0;
    int botoes_div = no_layout;  // 0 no local save, 1 a save
    double posx = 0, posy = 0;   // where the next sparkle comes

private:
    void float_and_effects();
    void move_cursor();
    void make_buttons();
};

// The place of each button in the column, top to bottom.
struct TitleButtonPlace {
    double x, y;
};
inline constexpr std::array<TitleButtonPlace, 4> title_button_places{{{36, 310}, {69, 363}, {113, 415}, {159, 468}}};

enum class TitleAction { play, load_game, transfer, options, quit };

// What every title button shares: the growth, the press rules and the drawing; each child gives its action.
class ob_title_botao_parent : public ob_render {
public:
    static constexpr int timer_press = 0;
    static constexpr int press_delay = 4;

    explicit ob_title_botao_parent(TitleAction action = TitleAction::play) : action_(action) {}
    void on_create() override;
    void on_step() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;
    void on_draw() override;

    std::string title;  // the Portuguese source text of the label
    double alpha = 1;   // the label's opacity

private:
    bool idle() const;
    void take_press();
    void act();
    TitleAction action_;
};

class ob_title_botao_play : public ob_title_botao_parent {
public:
    ob_title_botao_play() : ob_title_botao_parent(TitleAction::play) {}
};
class ob_title_botao_load_game : public ob_title_botao_parent {
public:
    ob_title_botao_load_game() : ob_title_botao_parent(TitleAction::load_game) {}
};
class ob_title_botao_trans : public ob_title_botao_parent {
public:
    ob_title_botao_trans() : ob_title_botao_parent(TitleAction::transfer) {}
};
class ob_title_botao_options : public ob_title_botao_parent {
public:
    ob_title_botao_options() : ob_title_botao_parent(TitleAction::options) {}
};
class ob_title_botao_quit : public ob_title_botao_parent {
public:
    ob_title_botao_quit() : ob_title_botao_parent(TitleAction::quit) {}
};

// The label a title button shows; the play button's depends on whether the prologue is done.
std::string title_button_label(TitleAction action);

void register_title_kinds(platform::KindRegistry& reg);

}  // namespace game
