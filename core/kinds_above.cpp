/*
 * Hands out the one shared slot table, created on first use.
 */
#include "core/kinds_above.hpp"

namespace game {

KindsAbove& kinds_above() {
    static KindsAbove kinds;
    return kinds;
}

}  // namespace game
