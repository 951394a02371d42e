/*
 * Hands one registry in turn to the cursor, framework, notice and quick-toast registrations, so
 * one call adds all four groups.
 */
#include "menus/dialog_kinds.hpp"

#include "menus/menu_cursor.hpp"
#include "menus/menu_framework_kinds.hpp"
#include "menus/notice_dialog.hpp"
#include "menus/quick_toast.hpp"

namespace game {

void register_dialog_kinds(platform::KindRegistry& reg) {
    register_menu_cursor_kind(reg);
    register_menu_framework_kinds(reg);
    register_notice_kinds(reg);
    register_quick_toast_kinds(reg);
}

}  // namespace game
