#pragma once
// Where the second boss stands and where her attacks land, as tables: the two places, the spike volleys, the
// spinning spike's places and the poison plants' rings. Index 0 of every per-place table is the left place.
#include <array>

#include "core/enemy_base.hpp"

namespace game::boss_02 {

constexpr double left_x = 188;
constexpr double right_x = 908;
constexpr double floor_row_y = 2933;
// How far above her the crystals appear.
constexpr double crystal_rise = 337;
// Where the right place's moving crystal starts and the left one's flies to.
constexpr double right_crystal_x = 919;
constexpr double left_crystal_x = 199;
constexpr double crystal_route_y = 2621;

constexpr int left_place = 1;
constexpr int right_place = 2;
constexpr std::size_t place_index(double move_set_list) { return move_set_list == right_place ? 1 : 0; }

// One volley: the state_time of each of its eight alerts, its end, and whether the alerts take random x's.
struct Volley {
    EnemyState state;
    std::array<int, 8> alert_frames;
    int end_frame;
    bool random_x;
};
constexpr std::array<Volley, 4> volleys{{
    {EnemyState::rajada_espinho, {20, 40, 60, 80, 100, 120, 140, 160}, 180, false},
    {EnemyState::rajada_espinho_2, {20, 30, 40, 50, 60, 70, 80, 90}, 100, false},
    {EnemyState::rajada_espinho_3, {20, 25, 30, 35, 40, 45, 50, 55}, 60, false},
    {EnemyState::rajada_espinho_4, {20, 25, 30, 35, 40, 45, 50, 55}, 60, true},
}};
constexpr const Volley* volley_of(EnemyState s) {
    for (const Volley& v : volleys)
        if (v.state == s) return &v;
    return nullptr;
}

// The spikes run away from her across the arena.
constexpr std::array<std::array<double, 8>, 2> spike_rows{{
    {364, 448, 554, 645, 731, 844, 956, 1068},
    {767, 672, 576, 489, 393, 287, 193, 106},
}};

constexpr std::array<std::array<double, 3>, 2> spin_places{{{400, 563, 717}, {700, 546, 395}}};

// A plant's place and the angle its mist goes by: 0 up, 90 left, 180 down, 270 right.
struct PlantSpot {
    double x, y, angle;
};
constexpr int plants_per_ring = 15;
constexpr std::array<std::array<PlantSpot, plants_per_ring>, 2> plant_rings{{
    {{{383, 2948, 0}, {500, 2948, 0}, {615, 2948, 0}, {730, 2948, 0}, {850, 2948, 0}, {971, 2948, 0},
      {1094, 2821, 90}, {1094, 2695, 90}, {1094, 2566, 90},
      {971, 2447, 180}, {850, 2447, 180}, {730, 2447, 180}, {615, 2447, 180}, {500, 2447, 180}, {383, 2447, 180}}},
    {{{727, 2948, 0}, {606, 2948, 0}, {486, 2948, 0}, {371, 2948, 0}, {256, 2948, 0}, {139, 2948, 0},
      {30, 2821, 270}, {30, 2695, 270}, {30, 2566, 270},
      {139, 2447, 180}, {256, 2447, 180}, {371, 2447, 180}, {486, 2447, 180}, {606, 2447, 180}, {727, 2447, 180}}},
}};

// The plant attack's mist orders: every 20 frames from 10 to 310; the draw is 1..10, so plants 11-15 never
// release mist.
constexpr int mist_first = 10, mist_every = 20, mist_last = 310, mist_draw_max = 10;
constexpr int plants_end = 330;

}  // namespace game::boss_02
