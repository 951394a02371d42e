#pragma once
// The chance finds of the stage rooms, decided anew on every entry and never remembered: the hidden material
// spot, a glittering patch that yields one material at a blow, and the miner's stone, which breaks after
// three blows into a material and crystals.
#include <array>
#include <span>

#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"
#include "platform/runtime/random.hpp"

namespace game {

// One entry of the spot's table: one of its drop objects with even chance, and a quantity from 1 to most.
struct SpotFind {
    std::array<const char*, 4> drops{};
    int most = 1;
};
std::span<const SpotFind> spot_finds();

struct FindRoll {
    const char* drop = nullptr;
    int quantity = 1;
};
// The spot's find: an entry drawn uniformly, then its drop object and quantity.
FindRoll roll_spot_find(platform::Random& random);
// The stone's material: the first of its chances that comes up, else the last.
const char* roll_stone_material(platform::Random& random);

#define OB_ITEM_CENARIO_DROP_FIELDS(F) \
    F(platform::KindField, item_escolha, platform::no_kind) \
    F(double, item_quant, 1)
class ob_item_cenario_drop : public ob_render {
public:
    GAME_FIELDS(ob_item_cenario_drop, ob_render, OB_ITEM_CENARIO_DROP_FIELDS)
    static constexpr int timer_sparkle = 0, timer_ring = 1;
    void on_create() override;
    void on_alarm(int n) override;
    void on_end_step() override;
    void on_draw() override;
};

#define OB_PEDRA_MINEIRO_DROP_FIELDS(F) \
    F(int, hit, 0)                      \
    F(int, quant, 1)
class ob_pedra_mineiro_drop : public ob_render {
public:
    GAME_FIELDS(ob_pedra_mineiro_drop, ob_render, OB_PEDRA_MINEIRO_DROP_FIELDS)
    // The break's timer comes before the crack's, so that the crack starts it whole.
    static constexpr int timer_sparkle = 0, timer_ring = 1, timer_lock = 2, timer_break = 3, timer_crack = 4;
    void on_create() override;
    void on_alarm(int n) override;
    void on_end_step() override;
};

void register_find_kinds(platform::KindRegistry& reg);

}  // namespace game
