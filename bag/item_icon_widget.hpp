#pragma once
// The item icon as the menus show it: its drawing, the description window that a press or the shops' moving
// cursor opens, and the hunt claim's reward window. The catalogue makes every definition's icon as one of these
// classes (item_icon_widget_classes), so the items keep the icon's data and rules and never call up into the
// menus for it.
#include "items/catalogue.hpp"
#include "items/craft_order.hpp"
#include "items/item_icon.hpp"
#include "items/item_mission.hpp"

namespace game {

// The widget's part of each handler, for an icon of any definition.
void icon_widget_step(ob_item_icon_parent& icon);
// True when the timer is the widget's (selection, hunt claim).
bool icon_widget_alarm(ob_item_icon_parent& icon, int n);
void icon_widget_pressed(ob_item_icon_parent& icon);
void icon_widget_draw(ob_item_icon_parent& icon);

// Icon (ob_item_icon_parent, ob_item_missao_icon or ob_item_craft_order) with the widget over its own handlers.
template <class Icon>
class ItemIconWidget final : public Icon {
public:
    void on_step() override {
        Icon::on_step();
        if (this->alive()) icon_widget_step(*this);
    }
    void on_alarm(int n) override {
        if (!icon_widget_alarm(*this, n)) Icon::on_alarm(n);
    }
    void on_left_pressed() override { icon_widget_pressed(*this); }
    void on_draw() override { icon_widget_draw(*this); }
};

// What register_item_kinds makes the definitions' icons as.
ItemIconClasses item_icon_widget_classes();

}  // namespace game
