/*
 * Holds the one shared table of kind slots, built on first use.
 */
#include "menus/menu_kinds_above.hpp"

namespace game {

MenuKindsAbove& menu_kinds_above() {
    static MenuKindsAbove kinds;
    return kinds;
}

}  // namespace game
