// The icon's update: its sparkle, its removal, and following its owner.
#include "core/globals.hpp"
#include "items/item_icon.hpp"
#include "platform/runtime/world.hpp"

namespace game {

void ob_item_icon_parent::on_step() {
    if (brilho == 1 && global.hero_lv > def().lv_minimo && !timer_running(timer_sparkle))
        set_timer(timer_sparkle, static_cast<int>(brilho_forca));
    if (icon_destroy == 1) world().destroy(*this);
}

// An icon whose owner has gone stays where it was last placed.
void ob_item_icon_parent::on_draw_begin() {
    if (const platform::Instance* owner = world().find(alvo)) {
        x = owner->x + posx;
        y = owner->y + posy;
    }
}

}  // namespace game
