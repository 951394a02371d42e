#pragma once
// An older sign-in step of the title: a window with a "Google Play" and a guest button, and a "signing in"
// overlay that hands over to the title's data loading with the chosen account. Nothing in the game opens it.
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_title_janela_login_control : public ob_render {
public:
    static constexpr double google_x = 138, google_y = 362, guest_y = 420;
    static constexpr double cursor_x = 217, cursor_y[2] = {383, 441};
    static constexpr double cursor_half_width = 70, cursor_half_height = 8;

    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_draw() override;

    double cursor_posy = 0;  // 0 the Google Play button, 1 the guest button
};

enum class SignInAccount { google, guest };

class ob_title_botao_login_parent : public ob_render {
public:
    static constexpr int timer_press = 0;
    static constexpr int press_delay = 4;
    static constexpr double label_dx = 92;

    explicit ob_title_botao_login_parent(SignInAccount account = SignInAccount::google) : account_(account) {}
    void on_create() override;
    void on_step() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;
    void on_draw() override;

    std::string title;  // the label in the player's language
    int press = 0;      // 1 once pressed by a click or tap

private:
    SignInAccount account_;
};

class ob_title_botao_login_google : public ob_title_botao_login_parent {
public:
    ob_title_botao_login_google() : ob_title_botao_login_parent(SignInAccount::google) {}
};
class ob_title_botao_login_convidado : public ob_title_botao_login_parent {
public:
    ob_title_botao_login_convidado() : ob_title_botao_login_parent(SignInAccount::guest) {}
};

class ob_title_logando_conta : public ob_render {
public:
    static constexpr int sign_in_at = 10;
    static constexpr int hand_over_wait = 90;

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;

    std::string conta;  // "google" or "convidado": the data loading's login_tipo
};

// The account's name as the data loading takes it.
const char* sign_in_account_name(SignInAccount account);

void register_legacy_sign_in_kinds(platform::KindRegistry& reg);

}  // namespace game
