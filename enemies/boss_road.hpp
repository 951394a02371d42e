#pragma once
// How the broken-crystal counts open the way to the two bosses, read by the boss-1 portal, the second region's
// boss barrier and the region map.
namespace game {

// The broken flag of gate `id` (global.cristal_gate, 1 to 13) and the broken count of `region`
// (global.cristal_gate_cont, 1 and 2); null for anything outside those tables.
double* gate_flag(double id);
double* region_count(double region);

// How near the hero must come to the boss-1 portal, in px.
inline constexpr double boss_1_portal_reach = 150;
// The second region's barrier starts its scene only while the hero is left of this x.
inline constexpr double boss_2_barrier_before_x = 350;

// The boss-1 portal starts the boss's loading scene: boss 1 not yet beaten, the hero within reach, and all seven
// crystals of the current region broken (the prologue's included).
bool boss_1_road_open(double hero_gap);
// The second region's boss barrier starts its scene: every crystal of the second region broken, its scene not yet
// seen, and the hero left of the barrier's line.
bool boss_2_barrier_starts(double hero_x);
// At room start the barrier and its spikes are gone once every crystal of the second region is broken and its
// scene was seen.
bool boss_2_barrier_gone();
// The region map marks a crystal still standing (ids 1 to 13; any other id marks nothing).
bool crystal_marked_on_map(int id);

}  // namespace game
