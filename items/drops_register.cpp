/*
 * Registers the item pictures, then the drop, pickup and reward kinds, all into the registry it is
 * given.
 */
#include "items/drops.hpp"
#include "items/item_pictures.hpp"
#include "items/pickups.hpp"
#include "items/pickups_rewards.hpp"

namespace game {

void register_drop_and_pickup_kinds(platform::KindRegistry& reg) {
    assign_item_pictures(reg);
    register_drop_kinds(reg);
    register_pickup_kinds(reg);
    register_reward_item_kinds(reg);
}

}  // namespace game
