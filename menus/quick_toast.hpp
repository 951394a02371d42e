#pragma once
// The quick toast, a one-line message that drifts up for two seconds, and the base of the information
// windows, which pauses play and opens and closes like the notice.
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_janela_aviso_rapido : public ob_render {
public:
    static constexpr int timer_life = 0;
    static constexpr int lifetime_frames = 120;
    static constexpr double draw_depth = -9999;
    static constexpr double rise_per_frame = 0.3;
    static constexpr double offset_y = 200;  // below the view's top edge, before the rise
    static constexpr double strip_height = 30;
    static constexpr double text_x = 480;
    static constexpr double text_y = 5;

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw_begin() override;
    void on_draw() override;

    // What the strip shows: the message through the translation table.
    std::string shown_text() const;

    std::string texto;
    double vup = 0;  // px risen so far
};

// Shows the message unless a toast is showing already (then the request is dropped). Returns the new toast.
ob_janela_aviso_rapido* janela_create_aviso_rapido(const std::string& text);

// The opening and closing of a window's panel: while open the vertical scale grows by 0.1 a frame up to 1;
// while closing the scale and the opacity fall by 0.2 a frame. True once the panel has faded out.
bool step_window_animation(platform::Instance& window, bool closing);

class ob_janela_info_parent : public ob_render {
public:
    static constexpr int timer_sound_again = 3;
    static constexpr double input_layer = 1;

    void on_create() override;
    void on_alarm(int n) override;
    void on_end_step() override;

    int texto = 0;   // a derived window sets 1 when its contents are to be drawn
    int fechar = 0;  // 1 starts the closing
};

void register_quick_toast_kinds(platform::KindRegistry& reg);

}  // namespace game
