// The widget's update, timers and press: the shops' selection under the cursor, the selection by keys, and the
// hunt claim.
#include "bag/item_icon_widget.hpp"

#include <array>
#include <cstddef>
#include <memory>

#include "bag/bag_hookup.hpp"
#include "bag/item_icon_select.hpp"
#include "core/globals.hpp"
#include "core/ui_sound.hpp"
#include "items/bag.hpp"
#include "items/hunt_mission.hpp"
#include "items/item_mission_fields.hpp"
#include "items/pickups_rewards.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/mission_hud.hpp"
#include "menus/quick_toast.hpp"
#include "menus/reward_window.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Key;
using platform::PadButton;

// True only in the step where an arrow key or a pad direction goes down, so holding one does not
// open descriptions again and again.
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

void select_by_cursor(ob_item_icon_parent& icon) {
    // Checked when the timer fires, not when it was set: a window that took the layer in between
    // cancels the selection.
    if (global.menu_layer != icon.menu_layer) return;
    // A tap still sounding is not restarted, so quick cursor moves do not stack the sound.
    if (!ui_sound_playing(ui_sound_tap)) play_ui_sound(ui_sound_tap);
    open_item_description(icon);
}

// Refused, with nothing changed, while the third reward would find no room in the bag.
void claim_hunt(const ob_item_icon_parent& icon, const ItemMissionFields& hunt) {
    // Only the third reward, index 2, is tested for room. Returning here leaves the mission
    // unfinished, so the claim can be tried again later.
    if (!sc_inv_drop_check(hunt.item_rec[2].item)) {
        janela_create_aviso_rapido("Mochila cheia.");
        return;
    }
    // An open reward window blocks a second claim, which would otherwise pay out twice.
    if (icon_window_open(IconWindow::mission_reward)) return;
    // The first three rewards come from the mission's fields; the fourth is gold, with its amount
    // in item_rec_4_quant.
    open_mission_reward_window({hunt.item_rec[0], hunt.item_rec[1], hunt.item_rec[2],
                                RewardEntry{platform::kind<ob_item_rec_gold>(), hunt.item_rec_4_quant, "rec"}});
    const int id = icon.def().item_id;
    // The mission is closed and its HUD entry removed only after the reward window was asked for,
    // so neither refusal above can lose the rewards.
    finish_hunt_claim(id);
    remove_mission_hud(id);
}

}  // namespace

// In a shop the icon under the moving cursor opens its description.
void icon_widget_step(ob_item_icon_parent& icon) {
    // Sets a timer instead of opening at once, which leaves the opening to select_by_cursor and
    // its layer check.
    if (icon_window_open(IconWindow::shop) && keys_or_gamepad() && direction_pressed() && any_cursor_marks(icon))
        icon.set_timer(ob_item_icon_parent::timer_select, 1);
}

bool icon_widget_alarm(ob_item_icon_parent& icon, int n) {
    switch (n) {
        case ob_item_icon_parent::timer_select: select_by_cursor(icon); return true;
        case ob_item_icon_parent::timer_claim_hunt:
            // An icon without mission fields ignores the claim, yet the timer still counts as
            // handled and is not passed on to the icon's own on_alarm.
            if (const auto* hunt = dynamic_cast<const ItemMissionFields*>(&icon)) claim_hunt(icon, *hunt);
            return true;
        default: return false;
    }
}

void icon_widget_pressed(ob_item_icon_parent& icon) {
    // Presses do nothing under an offer or reward window, whatever layer the icon is on.
    if (icon_window_open(IconWindow::shop_offer) || icon_window_open(IconWindow::reward)) return;
    if (global.menu_layer != icon.menu_layer) return;
    play_ui_sound(ui_sound_tap);
    open_item_description(icon);
}

// The factories are matched by position: plain icon, mission icon, craft order. Each call makes a
// new widget and hands its ownership to the caller.
ItemIconClasses item_icon_widget_classes() {
    return {[]() -> std::unique_ptr<ob_item_icon_parent> {
                return std::make_unique<ItemIconWidget<ob_item_icon_parent>>();
            },
            []() -> std::unique_ptr<ob_item_missao_icon> {
                return std::make_unique<ItemIconWidget<ob_item_missao_icon>>();
            },
            []() -> std::unique_ptr<ob_item_craft_order> {
                return std::make_unique<ItemIconWidget<ob_item_craft_order>>();
            }};
}

}  // namespace game
