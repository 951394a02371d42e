#pragma once
// The notice: a modal question box over a dimmed screen with a title, two lines of text and one or two
// buttons chosen from a fixed set of button kinds, each with its own action. While it is open it holds the
// input layer, so nothing else reacts to presses.
#include <array>
#include <string>

#include "core/base_kinds.hpp"
#include "platform/gfx/renderer.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The texts are fields so that a headless run can name the notice it ended on.
#define OB_JANELA_AVISO_FIELDS(F) F(std::string, title, "") F(std::string, desc, "") F(std::string, desc_2, "")

class ob_janela_aviso : public ob_render {
public:
    GAME_FIELDS(ob_janela_aviso, ob_render, OB_JANELA_AVISO_FIELDS)

    static constexpr int timer_buttons = 0;
    static constexpr int timer_close = 1;
    static constexpr int opening_frames = 8;
    static constexpr double input_layer = 50;
    static constexpr double offset_y = 129;  // below the view's top edge
    static constexpr double cursor_offset_x = 78;  // from a button's left edge
    static constexpr double cursor_offset_y = 233;
    static constexpr double cursor_half_width = 70;
    static constexpr double cursor_half_height = 10;

    void on_create() override;
    void on_alarm(int n) override;
    void on_end_step() override;
    void on_draw_begin() override;
    void on_draw() override;

    // True while a button of this notice waits to act.
    bool button_pending() const;
    // Starts the close in the next frame.
    void request_close() { set_timer(timer_close, 1); }

    int botao_quant = 1;
    platform::KindId botao1 = platform::no_kind, botao2 = platform::no_kind;
    platform::KindId alvo = platform::no_kind;  // the opener's kind
    int texto = 0;   // 1 while the texts are drawn
    int fechar = 0;  // 1 once closing
    double botao1x = 434, botao2x = 545, botaoy = 209;
    double cursor_posx = 0, cursor_limite_x = 0;
    std::array<platform::InstanceId, 2> botoes{platform::noone, platform::noone};  // the buttons it made

private:
    bool two_buttons() const { return botao_quant == 2; }
    void make_buttons();
    void close();
};

// Opens a notice at the view's top-left corner on the interface layer.
ob_janela_aviso* janela_create_aviso(const std::string& title, const std::string& desc, const std::string& desc_2,
                                     int button_count, platform::KindId button1, platform::KindId button2,
                                     platform::KindId target);

struct NoticeButtonKind;

// Every notice button: the label, the tint, the opener's kind and the pending action on timer 0.
class notice_button : public ob_render {
public:
    static constexpr int timer_act = 0;
    static constexpr int act_delay = 4;

    explicit notice_button(const NoticeButtonKind* kind = nullptr);

    void on_create() override;
    void on_left_pressed() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;

    std::string title;
    platform::Color botao_cor = 0;  // 0 = no tint
    platform::KindId alvo = platform::no_kind;
    platform::InstanceId janela = platform::noone;  // the notice it belongs to

private:
    const NoticeButtonKind* kind_;
    bool accepts_press() const;
    void press(bool show_frame);
    ob_janela_aviso* notice() const;
};

// The family of the plain notice buttons.
class ob_janela_aviso_botao_parent : public notice_button {
public:
    using notice_button::notice_button;
};

// The video gift's two buttons: a class each, so that the gift button opens its notice with them by type.
class ob_botao_aviso_confirmacao : public notice_button {
public:
    ob_botao_aviso_confirmacao();
};
class ob_botao_aviso_cancelando : public notice_button {
public:
    ob_botao_aviso_cancelando();
};

// The OK of the chapter's end notice: it ends the chapter and takes the hero to the first camp.
class ob_botao_aviso_fim_cap2 : public ob_janela_aviso_botao_parent {
public:
    using ob_janela_aviso_botao_parent::ob_janela_aviso_botao_parent;
};

// The store page that the "Atualizar" button opens. A setting, never taken from downloaded data.
inline constexpr const char* default_store_page_address = "https://example.com/store";
std::string& store_page_address();

void register_notice_kinds(platform::KindRegistry& reg);

}  // namespace game
