#pragma once
// The hazards, the third region's wind and the save portal's heal reach the hero through the hero's own rules,
// which build on the world: the hero fills these hooks as he registers his kinds. An unset hook does nothing.
#include "core/hero_body.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// An enemy blow as the enemies request one (the hero resolves block and invulnerability).
struct HazardBlow {
    double x = 0, y = 0;
    platform::SpriteId shape = platform::no_sprite;
    double xscale = 1, yscale = 1;
    HeroState hurt_state = HeroState::levando_dano;
    double dano_time = 0, push_x = 0, push_y = 0, efreeze = 0, damage = 0;
};

struct HazardHooks {
    void (*blow)(const HazardBlow& blow) = nullptr;
    void (*poison)(double level) = nullptr;
    // The hero's running and dash speeds (px per frame); `hero` is any instance of the living hero's kind.
    void (*run_speeds)(platform::Instance& hero, double vel_run, double dash_vel) = nullptr;
    // The heal flash over the hero that shows no amount and plays no sound.
    void (*silent_heal_flash)(double x, double y, double depth) = nullptr;
};

HazardHooks& hazard_hooks();

void hazard_blow(const HazardBlow& blow);
void hazard_poison(double level);
void hazard_run_speeds(platform::Instance& hero, double vel_run, double dash_vel);
void hazard_silent_heal_flash(double x, double y, double depth);

}  // namespace game
