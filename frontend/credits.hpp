#pragma once
// The credits over the title's options: black, then the names rising over a background that fades in and later
// out, with the credits music once; closed by their button or after 2900 frames, giving the options back.
#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_janela_credito : public ob_render {
public:
    static constexpr int timer_pieces = 0;
    static constexpr int timer_end = 1;
    static constexpr int pieces_at = 30;
    static constexpr int end_at = 2900;
    static constexpr double names_x = 244;
    static constexpr double close_x = 970, close_y = 10;
    static constexpr double layer_while_up = 3, options_layer = 2;

    void on_create() override;
    void on_alarm(int n) override;
    void on_destroy() override;
    void on_draw() override;
};

class ob_janela_credito_fundo : public ob_render {
public:
    static constexpr int fade_out_after = 2000;
    static constexpr double fade_in_step = 0.001, fade_out_step = 0.0015;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;

    int apagar = 0;  // 1 once fading out
};

class ob_janela_credito_nomes : public ob_render {
public:
    static constexpr double rise = 0.67;  // px a frame

    void on_create() override;
    void on_step() override;
};

class ob_janela_credito_botao_fechar : public ob_render {
public:
    static constexpr int close_delay = 4;

    void on_create() override;
    void on_step() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;

private:
    void press();
};

void register_credits_kinds(platform::KindRegistry& reg);

}  // namespace game
