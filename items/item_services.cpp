/*
 * Keeps the single shared hook table, created at first use.
 */
#include "items/item_services.hpp"

namespace game {

ItemServices& item_services() {
    static ItemServices hooks;
    return hooks;
}

}  // namespace game
