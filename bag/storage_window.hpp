#pragma once
// The storage window: the storage's 60 entries as three pages of 20 on the left, the bag's 20 entries on the
// right. An item opened on either side is moved, whole, by the item window's "Depositar" or "Retirar".
#include "bag/item_buttons.hpp"
#include "menus/menu_button.hpp"
#include "menus/menu_window.hpp"

namespace game {

class ob_menu_armazem : public menu_window {
public:
    static constexpr int timer_bag_icons = 2, timer_storage_icons = 3;
    static constexpr int timer_storage_refresh = 4, timer_bag_refresh = 5;

    ob_menu_armazem();
    void on_create() override;
    void on_destroy() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw_begin() override;
    void on_draw() override;

    int bau_bloco = 1;  // the page shown
    int bau_bloco_max = 3;

    // A page arrow's turn: one page back or on; at either end nothing changes.
    void turn_page(int step);

protected:
    void build() override;
    void unbuild() override;

private:
    void make_bag_icons();
    void make_storage_icons();
    void cursor_input();
};

// The page arrows: a press (or Q / E, the left / right shoulder) turns the page 4 frames later.
class storage_page_arrow : public menu_button {
public:
    explicit storage_page_arrow(int step = -1) : step_(step) {}
    void on_create() override;
    void on_step() override;

protected:
    void act() override;

private:
    int step_;
};
class ob_armazem_seta_left : public storage_page_arrow {
public:
    ob_armazem_seta_left() : storage_page_arrow(-1) {}
};
class ob_armazem_seta_right : public storage_page_arrow {
public:
    ob_armazem_seta_right() : storage_page_arrow(1) {}
};

// "Depositar": the opened bag entry goes, whole, into the storage; a full storage keeps it in the bag.
class ob_janela_item_desc_botao_depositar : public ob_menu_itens_botoes_parent {
public:
    ob_janela_item_desc_botao_depositar() : ob_menu_itens_botoes_parent(ItemAction::deposit) {}

protected:
    void act() override;
};

// "Retirar": the opened storage entry goes, whole, into the bag. A click counts only while the bag can take
// it (the button is darkened otherwise); a bag with no free entry refuses with "Mochila cheia.".
class ob_janela_item_desc_botao_retirar : public ob_menu_itens_botoes_parent {
public:
    ob_janela_item_desc_botao_retirar() : ob_menu_itens_botoes_parent(ItemAction::withdraw) {}
    void on_draw() override;

protected:
    void act() override;
    bool accepts_press() const override;
};

void register_storage_window_kinds(platform::KindRegistry& reg);

}  // namespace game
