#pragma once
// What water throws up: the splash with its ring, the drips the hero sheds after he climbs out, and the
// bubbles that rise until they burst at the surface line.
#include "core/effects_table.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

#define OB_EFFECT_WATER_SPLASH_FIELDS(F) F(double, scala, 0.05)
class ob_effect_water_splash : public platform::Instance {
public:
    GAME_FIELDS(ob_effect_water_splash, platform::Instance, OB_EFFECT_WATER_SPLASH_FIELDS)
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
};

// The ring: a table effect, rising and widening as it fades.
class ob_effect_water_splash_2 : public TableEffect {
public:
    using TableEffect::TableEffect;
};

#define OB_EFFECT_HERO_WATER_GOTA_FIELDS(F) F(double, cont, 1)
class ob_effect_hero_water_gota : public platform::Instance {
public:
    GAME_FIELDS(ob_effect_hero_water_gota, platform::Instance, OB_EFFECT_HERO_WATER_GOTA_FIELDS)
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override {}
};

#define OB_EFFECT_WATER_BOLHA_FIELDS(F) F(double, scala, 1)
class ob_effect_water_bolha : public platform::Instance {
public:
    GAME_FIELDS(ob_effect_water_bolha, platform::Instance, OB_EFFECT_WATER_BOLHA_FIELDS)
    void on_create() override;
    void on_step() override;
};

void register_water_effect_kinds(platform::KindRegistry& reg);

}  // namespace game
