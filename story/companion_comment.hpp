#pragma once
// The companion's short comments in a small balloon at the top of the screen, over play: a white flash, a
// sound, the text for about four seconds, then a quick fade. A scene fades it out at once.
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Shows `text` (already translated) in a new comment balloon and in every one still showing.
void sc_balao_comentario(const std::string& text);

class ob_balao_comentario : public ob_render {
public:
    static constexpr double view_x = 212, view_y = 47;
    static constexpr double text_x = 94, text_y = 40;
    static constexpr double wrap_width = 312, line_sep = 20;
    static constexpr int timer_fade = 0;
    static constexpr int show_frames = 250;
    static constexpr double flash_per_frame = 0.05;
    static constexpr double fade_per_frame = 0.06;

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw_begin() override;
    void on_draw() override;

    std::string _text;
    double draw_texto = 1;  // 1 while the text shows
    double alpha = 1;       // the white flash over the balloon
    double time = 0;        // 1 once fading out
};

void register_companion_comment_kinds(platform::KindRegistry& reg);

}  // namespace game
