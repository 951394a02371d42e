#pragma once
// Two shared window pieces that no screen of the game makes yet: the clock icon and the top tab bar with the
// parent of its buttons.
#include "core/base_kinds.hpp"

namespace game {

// An animated picture that advances one frame every 50 frames.
class ob_time_icon : public ob_render {
public:
    static constexpr double frame_speed = 0.02;
    void on_create() override { image_speed = frame_speed; }
};

// The tab bar takes its buttons with it when it goes.
class ob_mainmenu_aba_superior : public ob_render {
public:
    void on_destroy() override;
};

// A tab of the bar: a press at layer 1 with its timer idle arms the timer; the action is the derived tab's.
class ob_mainmenu_aba_superior_botao_parent : public ob_render {
public:
    static constexpr int timer_act = 0;
    static constexpr int act_delay = 4;
    void on_left_pressed() override;
};

void register_menu_spare_piece_kinds(platform::KindRegistry& reg);

}  // namespace game
