#pragma once
// Items lying in the world: a drop carries one item key and a quantity, pops up, falls, bounces twice and goes
// into the bag when the hero touches it. Whoever leaves a reward only creates a drop kind at a point (and may
// set its quant in that frame); the rolls below choose which kind.
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "platform/runtime/random.hpp"

namespace platform {
class World;
}

namespace game {

// item_drop: the key added. quant: how many (a chest writes its own). item_name, rank, type: the added
// definition's Portuguese name, rank and kind word, for the collect popup. item_lv, item_xp: the added copy's
// level and xp. kik, kik2: first and second bounce done. pode_pegar: collectable. inv_cheio: the bag has no
// room for it. sumir: collected and fading out.
#define OB_ITEM_DROP_PARENT_FIELDS(F)                \
    F(platform::KindField, item_drop, platform::no_kind) \
    F(double, quant, 1)                              \
    F(std::string, item_name, "")                    \
    F(double, rank, 1)                               \
    F(std::string, type, "")                         \
    F(double, item_lv, 1)                            \
    F(double, item_xp, 0)                            \
    F(double, xvel, 0)                               \
    F(double, yvel, -6)                              \
    F(double, kik, 0)                                \
    F(double, kik2, 0)                               \
    F(double, pode_pegar, 0)                         \
    F(double, inv_cheio, 0)                          \
    F(double, sumir, 0)

// The parent of the 83 drop kinds; each kind only says which item it carries (or which piece it rolls).
class ob_item_drop_parent : public platform::Instance {
public:
    GAME_FIELDS(ob_item_drop_parent, platform::Instance, OB_ITEM_DROP_PARENT_FIELDS)

    static constexpr int timer_sparkle = 3;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_end_step() override;  // contact with the hero
    void on_draw() override;
};

// Registers ob_item_drop_parent and every drop kind below it.
void register_drop_kinds(platform::KindRegistry& reg);
// The catalogue's pictures, the drops, the gold and crystal pickups and the reward pseudo-items; runs after the
// catalogue is registered.
void register_drop_and_pickup_kinds(platform::KindRegistry& reg);

// A drop of that kind at (x, y) with quant items; null when the kind is no drop kind or no world runs.
ob_item_drop_parent* create_drop(platform::KindId drop_kind, double x, double y, double depth, double quant = 1);

// The upgrade-fragment roll: attribute uniform among hp, atk, def, tec; rank 3 at 15 %, else rank 2 at 30 %,
// else rank 1. sc_item_pedra_drop gives the fragment's drop kind (an enemy's fifth drop slot),
// sc_item_pedra_icon_sorteio its item key (prizes granted straight into a reward window).
struct FragmentRoll {
    int attribute = 0;  // 0 hp, 1 atk, 2 def, 3 tec
    int rank = 1;       // 1..3
};
FragmentRoll roll_fragment(platform::Random& random);
platform::KindId sc_item_pedra_drop(platform::Random& random);
platform::KindId sc_item_pedra_icon_sorteio(platform::Random& random);

// The equipment rank roll, each chance drawn anew in order: rank 5 at 1 %, else 4 at 6 %, else 3 at 11 %,
// else 2 at 17 %, else 1.
int roll_equipment_rank(platform::Random& random);

}  // namespace game
