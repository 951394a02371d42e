#pragma once
// The oxygen bar over the hero's head: it empties while he is under deep water, hurts him once the air is out
// and refills as he breathes, then goes. It follows him across rooms.
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

#define OB_HERO_WATER_BARRA_FIELDS(F) \
    F(double, oxi, 1000)              \
    F(double, oxi_max, 1000)          \
    F(double, respira, 0)             \
    F(double, dano_effect, 0)
class ob_hero_water_barra : public platform::Instance {
public:
    GAME_FIELDS(ob_hero_water_barra, platform::Instance, OB_HERO_WATER_BARRA_FIELDS)
    static constexpr double hold_step = 0.5, breathe_step = 2, low_air = 300, muffled_gain = 0.2;
    static constexpr int damage_every = 20;
    static constexpr double damage_percent = 2;

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw_begin() override;
    void on_draw() override;
    void on_room_end() override;
};

// Whether the dead hero's body lies in the world: the bar hides and goes with its room while it does. The hero's
// layer, which holds that body, fills the hook as it registers its kinds; unset, no body lies anywhere.
struct WaterHeroHooks {
    bool (*dead_body_lies)() = nullptr;
};
WaterHeroHooks& water_hero_hooks();
bool dead_hero_lies();

void register_water_oxygen_kinds(platform::KindRegistry& reg);

}  // namespace game
