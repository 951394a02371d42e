// The icon's update: its sparkle, its removal, the shops' selection under the cursor, and following its owner.
#include <array>

#include "core/globals.hpp"
#include "items/item_icon.hpp"
#include "items/item_services.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Key;
using platform::PadButton;

bool direction_pressed() {
    const platform::Input& in = platform::World::current().input();
    const int pad = static_cast<int>(global.maxpads);
    constexpr std::array<Key, 4> keys{Key::left, Key::right, Key::up, Key::down};
    constexpr std::array<PadButton, 4> buttons{PadButton::pad_left, PadButton::pad_right, PadButton::pad_up,
                                               PadButton::pad_down};
    for (Key k : keys)
        if (in.key_pressed(k)) return true;
    for (PadButton b : buttons)
        if (in.pad_pressed(pad, b)) return true;
    return false;
}

bool keys_or_gamepad() { return global.mostrar_botoes == 0 || global.mostrar_botoes == 2; }

bool window_open(IconWindow w) { return item_services().window_open && item_services().window_open(w); }

}  // namespace

void ob_item_icon_parent::on_step() {
    if (brilho == 1 && global.hero_lv > def().lv_minimo && !timer_running(timer_sparkle))
        set_timer(timer_sparkle, static_cast<int>(brilho_forca));
    if (icon_destroy == 1) {
        world().destroy(*this);
        return;
    }
    // In a shop the icon under the moving cursor opens its description.
    if (window_open(IconWindow::shop) && keys_or_gamepad() && direction_pressed() && item_services().cursor_over &&
        item_services().cursor_over(*this))
        set_timer(timer_select, 1);
}

// An icon whose owner has gone stays where it was last placed.
void ob_item_icon_parent::on_draw_begin() {
    if (const platform::Instance* owner = world().find(alvo)) {
        x = owner->x + posx;
        y = owner->y + posy;
    }
}

}  // namespace game
