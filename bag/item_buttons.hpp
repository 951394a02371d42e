#pragma once
// The item window's action buttons: each acts on the selected item (global.item_select, opened from the
// entry global.item_select_slot) through the inventory, or opens one of the item's sub-windows.
#include "bag/item_window_layout.hpp"
#include "menus/menu_button.hpp"

namespace game {

class ob_janela_item_desc;

// Every action button; its row gives the label, the picture and what it does.
class item_action_button : public menu_button {
public:
    static constexpr double label_y = 13;
    static constexpr std::size_t long_label = 6;  // longer labels are drawn at 90 %

    explicit item_action_button(ItemAction action = ItemAction::use);
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    ItemAction action() const { return action_; }
    ob_janela_item_desc* window() const;

protected:
    void act() override;
    bool accepts_press() const override;

private:
    ItemAction action_;
};

// The family the window counts when it places its cursor; the upgrade button is not in it.
class ob_menu_itens_botoes_parent : public item_action_button {
public:
    using item_action_button::item_action_button;
};

#define BAG_ITEM_BUTTON(name, parent, action)              \
    class name : public parent {                           \
    public:                                                \
        name() : parent(ItemAction::action) {}             \
    };
BAG_ITEM_BUTTON(ob_janela_item_desc_botao_use, ob_menu_itens_botoes_parent, use)
BAG_ITEM_BUTTON(ob_janela_item_desc_botao_reciclar, ob_menu_itens_botoes_parent, sell)
BAG_ITEM_BUTTON(ob_janela_item_desc_botao_equipe, ob_menu_itens_botoes_parent, equip)
BAG_ITEM_BUTTON(ob_janela_item_desc_botao_desmontar, ob_menu_itens_botoes_parent, dismantle)
BAG_ITEM_BUTTON(ob_janela_item_desc_botao_combinar, ob_menu_itens_botoes_parent, combine)
BAG_ITEM_BUTTON(ob_janela_item_desc_botao_desequipe, ob_menu_itens_botoes_parent, unequip)
BAG_ITEM_BUTTON(ob_janela_item_desc_botao_atalho, ob_menu_itens_botoes_parent, shortcut)
BAG_ITEM_BUTTON(ob_janela_item_botao_missao, ob_menu_itens_botoes_parent, receive)
BAG_ITEM_BUTTON(ob_janela_item_missao_abandonar, ob_menu_itens_botoes_parent, abandon)
BAG_ITEM_BUTTON(ob_janela_item_desc_botao_melhorar, item_action_button, upgrade)
#undef BAG_ITEM_BUTTON

// The button kind of an action; no_kind for the storage window's buttons until they are registered.
platform::KindId item_action_kind(ItemAction action);
// The source label ("Usar", "Vender", ...).
const char* item_action_label(ItemAction action);

// The most the sell window may sell: the quantity of the entry that was opened, 1 for a piece of equipment,
// 0 when the opened entry no longer holds the item.
double sell_limit(platform::KindId key);

void register_item_button_kinds(platform::KindRegistry& reg);

}  // namespace game
