#include "items/item_icon.hpp"

namespace game {

// Stubs: the icon's update, timers, selection and drawing are still to come.
void ob_item_icon_parent::on_step() {}
void ob_item_icon_parent::on_alarm(int) {}
void ob_item_icon_parent::on_left_pressed() {}
void ob_item_icon_parent::on_draw_begin() {}
void ob_item_icon_parent::on_draw() {}

}  // namespace game
