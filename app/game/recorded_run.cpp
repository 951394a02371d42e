/*
 * Brings a game to the point where a recording starts, feeds it frame by frame and sums up the end
 * state. The save is laid out and the options are made before the game starts; begin_recording and
 * then replay work on the running game.
 */
#include "app/game/recorded_run.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "play/game_control.hpp"
#include "platform/io/files.hpp"
#include "play/load_room.hpp"
#include "save/save_data.hpp"

namespace game {

nlohmann::json run_end_state(platform::World& world) {
    nlohmann::json s;
    s["room"] = world.room();
    // Without a hero these three keys are missing rather than zero, while the room and the hero's
    // numbers below are still written.
    if (platform::Instance* hero = world.first(global.hero)) {
        // Rounded to a hundredth so that the comparison is about play, not the last bit of a double.
        auto r = [](double v) { return std::round(v * 100) / 100; };
        // For example 12.3456 becomes 1234.56, rounds to 1235 and is stored as 12.35.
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

bool recording_may_begin(platform::World& world) {
    if (!play_has_begun(world)) return false;
    // The culling runs on a beat of its own; each frame after a beat re-arms it with its whole period.
    const ob_game_control* control = world.first<ob_game_control>();
    const int period = static_cast<int>(0.5 * world.game_speed());
    // At a game speed of 60 the period is 30. Without a control there is no beat to wait for.
    return !control || control->alarm[static_cast<std::size_t>(ob_game_control::timer_culling)] == period;
}

bool begin_recorded_play(Game& game, std::uint64_t seed) {
    constexpr int limit = 3600;
    platform::World& w = game.world();
    for (int f = 0; f < limit && !recording_may_begin(w); ++f) game.step();
    // Asked again because the loop also ends at the limit, and its last step may be the one that
    // got there.
    if (!recording_may_begin(w)) return false;
    // Seeded last, so random numbers drawn during start-up do not shift those of the recorded
    // part.
    w.random().seed(seed);
    return true;
}

GameOptions recording_options(const InputScript& script, std::uint64_t seed, GameOptions base) {
    base.seed = seed;
    base.first_room = script.start.room;
    base.continue_saved_game = script.start.continue_saved_game;
    return base;
}

bool lay_out_recording_save(const InputScript& script, std::string& why) {
    if (!script.start.save) return true;
    const platform::FileFolder& work = platform::working_directory();
    const bool same = work.read_text(save_file, max_script_save) == *script.start.save;
    // Replaying twice in one folder works, since the same save is accepted as it stands. Otherwise
    // a backup alone is enough to refuse.
    if (!same && (work.exists(save_file) || work.exists(save_backup_file))) {
        why = "the recording starts from a save of its own, and " + work.root().string() +
              " already holds one: replay it in a working directory without a save";
        return false;
    }
    if (same || work.write_atomic(save_file, *script.start.save)) return true;
    why = "the recording's save could not be written into " + work.root().string();
    return false;
}

bool begin_recording(Game& game, const InputScript& script, std::uint64_t seed) {
    return !script.start.from_play_begun() || begin_recorded_play(game, seed);
}

void replay(Game& game, const InputScript& script, std::uint64_t frames) {
    for (std::uint64_t f = 0; f < frames; ++f) {
        // Fed before the step so that the frame sees its own events; f counts from where
        // begin_recording left the game.
        script.feed(f, game.world().input());
        game.step();
    }
}

}  // namespace game
