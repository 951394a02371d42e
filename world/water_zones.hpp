#pragma once
// The placed water zones: shallow water that only splashes and wades, deep water that changes the rules of
// play while the hero is in it, and the spawner of a falling column of bubbles.
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_mask_water : public platform::Instance {
public:
    void on_step() override;
};

// Every zone of a room answers together: the hero is deep while he overlaps any of them, so a zone he is not in
// cannot undo what the one he is in set.
class ob_water_letidao : public platform::Instance {
public:
    void on_step() override;
};

class ob_water_cria_bolha_down : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
};

// The gravity of the hero in and out of deep water.
inline constexpr double deep_gravity = 0.2, air_gravity = 0.52;

// The hero overlaps a deep-water zone.
bool hero_deep_in(const platform::Instance& hero);

void register_water_zone_kinds(platform::KindRegistry& reg);

}  // namespace game
