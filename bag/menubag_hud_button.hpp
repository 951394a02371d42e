#pragma once
// The bag button at the top-right corner of the play screen: it opens the bag through the menu transition and
// shows the status-point dot or the bag-full mark.
#include "core/base_kinds.hpp"

namespace game {

class ob_menubag_botao : public ob_render {
public:
    static constexpr int timer_open = 0;
    static constexpr int open_delay = 4;
    static constexpr double view_offset_x = 960, view_offset_y = 6;
    static constexpr double mark_offset = 13;
    static constexpr double toast_animation_speed = 0.1;

    void on_create() override;
    void on_step() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;
    void on_draw_begin() override;
    void on_draw() override;

private:
    bool takes_open_input() const;
    void open();
};

}  // namespace game
