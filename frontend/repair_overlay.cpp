/*
 * Shows a waiting notice while the data is repaired, then leaves for the updater's room. Two
 * timers carry it: timer 0 repairs and arms timer 1, which changes the room.
 */
#include "frontend/repair_overlay.hpp"

#include "assets/pack_housekeeping.hpp"
#include "core/globals.hpp"
#include "core/later_timer.hpp"
#include "frontend/data_overlay_draw.hpp"
#include "frontend/own_language_text.hpp"
#include "menus/menu_kinds_above.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {
constexpr double picture_speed = 0.3;
constexpr double held_layer = 5;
constexpr const char* updater_room = "ro_update";
constexpr OwnLanguageText repairing{"Repairing data, please wait...", "Reparando dados, por favor aguarde...",
                                    "データを修復しています。お待ちください..."};
}  // namespace

void ob_reparando_dados::on_create() {
    global.menu_layer = held_layer;
    image_speed = picture_speed;
    // The wait lets the notice be drawn before the repair runs.
    set_timer(0, repair_at);
}

void ob_reparando_dados::on_alarm(int n) {
    if (n == 0) {
        // The notice that made this closed in between and set its own layer.
        global.menu_layer = held_layer;
        sc_reparar_dados();
        // Armed through the helper because a timer set from an earlier timer's handler would lose
        // this frame: the repair comes at frame 10, the room change at 330.
        arm_later_timer(*this, 1, leave_wait);
    } else if (n == 1) {
        world().audio().stop_all();
        world().goto_room(updater_room);
    }
}

void ob_reparando_dados::on_draw() { draw_data_overlay(*this, own_language_text(repairing)); }

void register_repair_kinds(platform::KindRegistry& reg) {
    menu_kinds_above().repair =
        reg.add<ob_reparando_dados, ob_render>("ob_reparando_dados").sprite("sp_load_icon").id();
}

}  // namespace game
