#include "app/game/recorded_run.hpp"

#include <cmath>

#include "core/globals.hpp"

namespace game {

nlohmann::json run_end_state(platform::World& world) {
    nlohmann::json s;
    s["room"] = world.room();
    s["frame"] = world.frame();
    if (platform::Instance* hero = world.first(global.hero)) {
        // Rounded to a hundredth so that the comparison is about play, not the last bit of a double.
        auto r = [](double v) { return std::round(v * 100) / 100; };
        s["hero_x"] = r(hero->x);
        s["hero_y"] = r(hero->y);
        s["hero_facing"] = hero->image_xscale < 0 ? -1 : 1;
    }
    s["hero_hp"] = global.hero_hp;
    s["hero_sp"] = global.hero_sp;
    s["hero_xp"] = global.hero_xp;
    return s;
}

void replay(Game& game, const InputScript& script, std::uint64_t frames) {
    for (std::uint64_t f = 0; f < frames; ++f) {
        script.feed(f, game.world().input());
        game.step();
    }
}

}  // namespace game
