#include "world/platforms_hazard_hooks.hpp"

namespace game {

HazardHooks& hazard_hooks() {
    static HazardHooks hooks;
    return hooks;
}

void hazard_blow(const HazardBlow& blow) {
    if (auto* fn = hazard_hooks().blow) fn(blow);
}

void hazard_poison(double level) {
    if (auto* fn = hazard_hooks().poison) fn(level);
}

void hazard_run_speeds(platform::Instance& hero, double vel_run, double dash_vel) {
    if (auto* fn = hazard_hooks().run_speeds) fn(hero, vel_run, dash_vel);
}

void hazard_silent_heal_flash(double x, double y, double depth) {
    if (auto* fn = hazard_hooks().silent_heal_flash) fn(x, y, depth);
}

}  // namespace game
