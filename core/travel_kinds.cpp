/*
 * Registers the travel kinds by passing the registry to the load-room registration.
 */
#include "core/travel_kinds.hpp"

#include "core/load_room.hpp"

namespace game {

void register_travel_kinds(platform::KindRegistry& reg) { register_load_room_kinds(reg); }

}  // namespace game
