#pragma once
// The bag: a full-screen window with a row of tab buttons, a close and an options button and the player's
// crystals and gold, showing one content at a time below the tab row. It opens on the map.
#include <array>
#include <string_view>

#include "core/base_kinds.hpp"
#include "menus/menu_button.hpp"
#include "menus/menu_window.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// The bag's contents, in the tab row's order.
enum class BagTab { status, itens, mapa, missao, loja };

class ob_menubag : public menu_window {
public:
    static constexpr int timer_remove_content = 2;
    static constexpr double fundo_depth_offset = 1;  // the background panel, behind the bag

    ob_menubag();
    void on_create() override;
    void on_alarm(int n) override;
    void on_end_step() override;
    void on_draw() override;

    // Exactly one is 1 (the content shown, or about to be built).
    int aba_inventorio = 0, aba_status = 0, aba_mapa = 0, aba_loja = 0, aba_missao = 0;
    int gamepad_aba_pos = 2;  // the tab the shoulders point at: 0 status, 1 items, 2 map, 3 "Manual", 4 store

    bool shows(BagTab tab) const;
    void show_only(BagTab tab);

protected:
    void build() override;
    void unbuild() override;

private:
    void remove_content();
    void shoulder_input();
    platform::InstanceId fundo = platform::noone;
};

// A tab button: a press (not during a tab change) removes the shown content 2 frames later and builds its
// own 2 frames after that.
class ob_menubag_botoes_principal : public ob_render {
public:
    static constexpr int timer_remove = 0;
    static constexpr int timer_build = 1;

    void on_create() override;
    void on_step() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;
    void on_draw() override;

    BagTab aba_id = BagTab::mapa;
    bool has_tab = false;  // set by its creator
};

class ob_menubag_botao_fechar : public menu_button {
public:
    void on_create() override;
    void on_step() override;

protected:
    void act() override;
    bool accepts_press() const override;
};

class ob_menubag_botao_options : public menu_button {
public:
    void on_create() override;

protected:
    void act() override;
};

// The "Manual" content: nothing to show yet, and it says so.
class ob_menubag_aba_missao : public ob_render {
public:
    void on_draw() override;
};

// The first tab button of that tab, or null.
ob_menubag_botoes_principal* bag_tab_button(BagTab tab);

}  // namespace game
