#pragma once
// The bag's items tab: the hero figure, the six equipment slots, a grid of 20 places holding the bag's items
// or the held missions (two sub-tabs), and a panel with the hero's level, bars and stats. Each place is an
// item icon; pressing one, or confirming on it with the cursor, opens the item window.
#include "bag/items_tab_grid.hpp"
#include "menus/menu_button.hpp"
#include "menus/menu_window.hpp"

namespace game {

class ob_menubag_aba_itens : public menu_window {
public:
    static constexpr double figure_x = 129, figure_y = 11;
    static constexpr double item_window_x = 400, item_window_y = 0;  // where the item window docks

    ob_menubag_aba_itens();
    void on_create() override;
    void on_destroy() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw_begin() override;
    void on_draw() override;

    int aba_item = 1;     // the bag is shown
    int aba_missoes = 0;  // the held missions are shown

    TabCell cell() const;
    void set_cell(TabCell c);
    // What the bag does when it removes the tab: the icons go at once and the tab fades out.
    void clear_and_close();

protected:
    void build() override;

private:
    void make_icons();
    void cursor_input();
    void draw_panel() const;
};

// The two sub-tab buttons. A button acts only while its own sub-tab is not shown.
class items_subtab_button : public menu_button {
public:
    static constexpr double label_x = 51, label_y = 15;

    explicit items_subtab_button(bool missions = false) : missions_(missions) {}
    void on_create() override;
    void on_step() override;
    void on_left_pressed() override;
    void on_draw() override;

protected:
    void act() override;
    bool accepts_press() const override;

private:
    bool missions_;
};

class ob_menubag_itens : public items_subtab_button {
public:
    ob_menubag_itens() : items_subtab_button(false) {}
};

class ob_menubag_missoes : public items_subtab_button {
public:
    static constexpr double notice_x = 92, notice_y = 5;
    ob_menubag_missoes() : items_subtab_button(true) {}
};

}  // namespace game
