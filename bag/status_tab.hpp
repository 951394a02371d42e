#pragma once
// The bag's status tab: the hero figure with level, name and title, the equipped skills and pieces, the four
// stats and the equipment's percentage bonuses, and the place where unspent status points are put on the four
// attributes. Points stay pending (and the stat rows preview them) until "Aplicar" makes them the hero's or
// "Fechar" drops them; the bag removing the tab drops them too.
#include "bag/choice_buttons.hpp"
#include "bag/status_tab_rules.hpp"
#include "menus/menu_button.hpp"
#include "menus/menu_window.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_menubag_aba_status : public menu_window {
public:
    static constexpr int build_delay_frames = 10;
    static constexpr double figure_x = 105, figure_y = 36;
    static constexpr double item_window_x = 20, item_window_y = 40;  // where the item window docks

    ob_menubag_aba_status();
    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_draw_begin() override;
    void on_draw() override;

    double pontos_talentos = 0;  // points left to spend here
    double pontos_gasto = 0;     // points spent here and not applied
    double vit_up = 0, for_up = 0, res_up = 0, von_up = 0;

    StatusPending pending() const;
    StatusCell cell() const;
    void set_cell(StatusCell c);
    // One more pending point on the attribute, when a point is left; false when none is.
    bool spend(StatusAttribute a);
    // The pending points become the hero's.
    void apply();
    // The pending points are dropped.
    void drop();

protected:
    void build() override;

private:
    void make_icons();
    void cursor_input();
    void draw_contents() const;
};

// A "+" of one stat row. While points are left it pulses; with none it is veiled and takes no press. A touch
// acts 4 frames later, a cursor confirm 8.
class ob_menubag_status_botao_mais : public menu_button {
public:
    static constexpr int confirm_delay = 8;
    static constexpr double pulse_speed = 0.05;
    static constexpr double veil_alpha = 0.3;

    void on_create() override;
    void on_step() override;
    void on_draw() override;

    StatusAttribute atri_id = StatusAttribute::vit;

protected:
    void act() override;
    bool accepts_press() const override;
};

// "Fechar" and "Aplicar" stand below the stat rows while points are pending.
class status_pending_button : public choice_button {
public:
    explicit status_pending_button(bool applies = false) : choice_button(applies, applies ? "Aplicar" : "Fechar") {}
    void on_create() override;

protected:
    void act() override;
};
class ob_menubag_status_aplicar : public status_pending_button {
public:
    ob_menubag_status_aplicar() : status_pending_button(true) {}
};
class ob_menubag_status_botao_cancel : public status_pending_button {
public:
    ob_menubag_status_botao_cancel() : status_pending_button(false) {}
};

void register_status_tab_kinds(platform::KindRegistry& reg);

}  // namespace game
