#pragma once
// The save of the options screen's save row: it takes the input layer, writes the save at once and shows a
// turning icon over the dimmed view for 50 frames, then gives the layer back to the options screen. A save
// that failed ends with the refusal sound instead of the confirm sound.
#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_save_options : public ob_render {
public:
    static constexpr int timer_end = 0;
    static constexpr int shown_frames = 50;
    static constexpr double input_layer = 50;

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw_begin() override;
    void on_draw() override;

    bool saved = false;  // what the write answered
};

void register_save_options_kinds(platform::KindRegistry& reg);

}  // namespace game
