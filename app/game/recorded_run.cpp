#include "app/game/recorded_run.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "play/game_control.hpp"
#include "play/load_room.hpp"

namespace game {

nlohmann::json run_end_state(platform::World& world) {
    nlohmann::json s;
    s["room"] = world.room();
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

bool play_has_begun(platform::World& world) {
    return world.first(global.hero) && global.menu_tela == 1 && loading_room_named(world.room()) == nullptr &&
           !world.exists<ob_trans_room_in>() && !world.exists<ob_trans_room_out>();
}

bool begin_recorded_play(Game& game, std::uint64_t seed) {
    constexpr int limit = 3600;
    platform::World& w = game.world();
    for (int f = 0; f < limit && !play_has_begun(w); ++f) game.step();
    if (!play_has_begun(w)) return false;
    // The culling runs on a beat of its own; each frame after a beat re-arms it with its whole period.
    const ob_game_control* control = w.first<ob_game_control>();
    const int period = static_cast<int>(0.5 * w.game_speed());
    for (int f = 0; control && f <= period && control->alarm[static_cast<std::size_t>(ob_game_control::timer_culling)] != period; ++f)
        game.step();
    w.random().seed(seed);
    return true;
}

void replay(Game& game, const InputScript& script, std::uint64_t frames) {
    for (std::uint64_t f = 0; f < frames; ++f) {
        script.feed(f, game.world().input());
        game.step();
    }
}

}  // namespace game
