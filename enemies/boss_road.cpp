/*
 * Answers whether the ways to the bosses are open by reading the global crystal flags and counts
 * through a bounds-checked lookup, with a chosen fallback value wherever an entry is missing.
 */
#include "enemies/boss_road.hpp"

#include <cmath>
#include <cstddef>
#include <span>

#include "core/globals.hpp"

namespace game {
namespace {

// The entry of a table indexed from 1, or null outside it.
double* entry(std::span<double> table, double index) {
    // Fractions and NaN fail the floor test. A table of 14 entries accepts 1 to 13, and slot 0 is
    // never handed out.
    if (index < 1 || index >= static_cast<double>(table.size()) || index != std::floor(index)) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

double value_or(const double* entry, double missing) { return entry ? *entry : missing; }

constexpr double boss_1_crystals = 7;
constexpr double region_2 = 2;

bool region_2_complete() {
    const double total = value_or(entry(global.map_cristal_gate, region_2), 0);
    // Without total > 0, a missing or zero total would pass as 0 >= 0.
    return total > 0 && value_or(region_count(region_2), 0) >= total;
}

}  // namespace

double* gate_flag(double id) { return entry(global.cristal_gate, id); }
double* region_count(double region) { return entry(global.cristal_gate_cont, region); }

bool boss_1_road_open(double hero_gap) {
    return global.bos_s1_1_complete == 0 && hero_gap <= boss_1_portal_reach &&
           value_or(region_count(global.map_stage), 0) >= boss_1_crystals;
}

bool boss_2_barrier_starts(double hero_x) {
    return region_2_complete() && global.cena[4] == 0 && hero_x < boss_2_barrier_before_x;
}

bool boss_2_barrier_gone() { return region_2_complete() && global.cena[4] == 1; }

// An unknown id reads as 1, broken, so it gets no mark.
bool crystal_marked_on_map(int id) { return value_or(gate_flag(id), 1) == 0; }

}  // namespace game
