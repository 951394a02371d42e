#pragma once
// What the smith and the mission board put on show when they restock: five equipment offers of five different
// kinds, and five hunt missions from the board's pool. Every draw uses the world's random source, so a seeded
// world restocks the same way.
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "platform/runtime/world.hpp"

namespace game {

inline constexpr std::size_t shop_row_size = 5;

// The caller's timers that the lists arm: the smith's stock step draws its orders next, the board builds.
inline constexpr int equip_list_timer = 2, equip_list_frames = 2;
inline constexpr int mission_list_timer = 1, mission_list_frames = 30;

// Every order of the list equally likely.
template <class T>
void shuffle_uniform(std::vector<T>& list) {
    platform::Random& random = platform::World::current().random();
    for (std::size_t i = list.size(); i > 1; --i)
        std::swap(list[i - 1], list[static_cast<std::size_t>(random.integer(static_cast<std::int64_t>(i) - 1))]);
}

// Five offers: the six kinds shuffled, the first five each give one piece of their list (the second part too
// once the second region's briefing is done) at a tier of 1 to 4.
std::array<platform::KindId, shop_row_size> draw_equipment_offers();
// Five hunts: the pool (widened once the first boss is beaten) shuffled, its first five.
std::array<platform::KindId, shop_row_size> draw_hunt_offers();

// Fills global.loja_equip_oferta[1..5] and clears their bought flags and the craft count; with a caller, also
// arms its equip_list_timer.
void sc_loja_equip_list();
void sc_loja_equip_list(platform::Instance& caller);
// Fills global.loja_missao[1..5] and clears their taken flags; with a caller, also arms its mission_list_timer.
void sc_loja_missao_list();
void sc_loja_missao_list(platform::Instance& caller);

}  // namespace game
