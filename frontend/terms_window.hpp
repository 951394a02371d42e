#pragma once
// The agreement over the updater room on a first start: it hides the updater (which keeps working), offers the
// terms of use and privacy pages, and once agreed shows the updater again and has it move on 30 frames later.
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_title_janela_termos : public ob_render {
public:
    static constexpr int timer_build = 0;
    static constexpr int timer_close = 1;
    static constexpr int build_frames = 10;
    static constexpr int updater_move_on = 30;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;

    int texto = 0;
    int fechar = 0;
    double cursor_posx = 0, cursor_posy = 0;
};

enum class TermsAction { terms_page, privacy_page, agree };

class ob_title_janela_termos_botao : public ob_render {
public:
    static constexpr int timer_act = 0;
    static constexpr int act_delay = 4;

    explicit ob_title_janela_termos_botao(TermsAction action = TermsAction::agree) : action_(action) {}
    void on_create() override;
    void on_step() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;
    void on_draw() override;

    int press = 0;
    platform::InstanceId janela = platform::noone;

private:
    TermsAction action_;
};

class ob_title_janela_termos_botao_1 : public ob_title_janela_termos_botao {
public:
    ob_title_janela_termos_botao_1() : ob_title_janela_termos_botao(TermsAction::terms_page) {}
};
class ob_title_janela_termos_botao_2 : public ob_title_janela_termos_botao {
public:
    ob_title_janela_termos_botao_2() : ob_title_janela_termos_botao(TermsAction::privacy_page) {}
};
class ob_title_janela_termos_botao_3 : public ob_title_janela_termos_botao {
public:
    ob_title_janela_termos_botao_3() : ob_title_janela_termos_botao(TermsAction::agree) {}
};

// The two pages the window opens: built-in placeholders, never taken from downloaded data.
inline constexpr const char* default_terms_page_address = "https://example.com/terms";
inline constexpr const char* default_privacy_page_address = "https://example.com/privacy";
std::string& terms_page_address();
std::string& privacy_page_address();

void register_terms_window_kinds(platform::KindRegistry& reg);

}  // namespace game
