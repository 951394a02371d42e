#pragma once
// The base of every item definition: a menu that shows an item makes an instance of its definition, and that
// instance is the icon. What all copies share is read from the definition (def()); the fields below are this
// copy's and this icon's. Here is what an icon is and does by itself (its sparkle, its removal, its timers that
// run the inventory's rules); how the menus draw it and open it is the widget's, a class below this one that
// the catalogue makes every definition's icon as (bag/item_icon_widget.hpp).
#include "core/base_kinds.hpp"
#include "items/item_definition.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// lv, xp, atri_base: the copy's level, equipment xp and base attribute. posx, posy: offset from the owner alvo.
// slot: bag position (21..26 for a worn piece in the bag tab, 0 elsewhere). quant_draw: quantity shown (-1 for
// none). equipado, item_armazem, comprado: worn, stored, shown as sold. icon_destroy: removes itself at its next
// update. brilho, brilho_forca: sparkle and frames between sparkles. star: stars shown. aviso_melhorar,
// combinar_aviso: the upgrade and combine hints. armazem_slot: the storage entry a stored icon shows (1..60, 0 for
// every other icon), so that withdrawing takes the copy that was opened.
#define OB_ITEM_ICON_PARENT_FIELDS(F) \
    F(double, lv, 1)                  \
    F(double, xp, 0)                  \
    F(double, atri_base, 0)           \
    F(double, posx, 0)                \
    F(double, posy, 0)                \
    F(double, slot, 0)                \
    F(double, menu_layer, 0)          \
    F(double, quant_draw, -1)         \
    F(double, equipado, 0)            \
    F(double, item_armazem, 0)        \
    F(double, comprado, 0)            \
    F(double, icon_destroy, 0)        \
    F(double, brilho, 0)              \
    F(double, brilho_forca, 1)        \
    F(double, star, 0)                \
    F(double, aviso_melhorar, 0)      \
    F(double, combinar_aviso, 0)      \
    F(double, armazem_slot, 0)

class ob_item_icon_parent : public ob_render {
public:
    GAME_FIELDS(ob_item_icon_parent, ob_render, OB_ITEM_ICON_PARENT_FIELDS)

    // The definition this icon shows; an icon always has one (the empty key makes no icon).
    const ItemDefinition& def() const { return *definition_; }
    platform::InstanceId alvo = platform::noone;  // the window that made the icon

    // The timers through which the menus act on an icon; the widget runs the selection and the claim.
    static constexpr int timer_use = 2;          // runs the definition's use script as the icon
    static constexpr int timer_sparkle = 6;      // one sparkle
    static constexpr int timer_select = 7;       // selection by keys or gamepad
    static constexpr int timer_count_mates = 8;  // a craft order counts its materials in the bag
    static constexpr int timer_claim_hunt = 9;   // claims a hunt's reward
    static constexpr int timer_combine = 10;     // the combine hint follows the bag

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw_begin() override;

protected:
    // For a kind that brings its own definition instead of the catalogue's (the reward pseudo-items).
    void use_definition(const ItemDefinition& d) { definition_ = &d; }

private:
    const ItemDefinition* definition_ = nullptr;
};

}  // namespace game
