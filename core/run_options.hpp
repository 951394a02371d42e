#pragma once
// How this run was started: fixed by the headless driver and the tests so that runs repeat.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The two builds of the game; global.game_versao holds the build's name.
enum class GameBuild { android, pc };
constexpr std::string_view game_versao_of(GameBuild build) { return build == GameBuild::pc ? "PC" : "Android"; }

// A room asked for at start: once start-up is done the run travels there instead of to the camp.
struct FirstTrip {
    std::string room;
    std::string loading_room;  // the loading room on the way; empty: the room is entered at once, with no play
    struct Point {
        double x = 0, y = 0;
    };
    std::optional<Point> arrival;  // where the hero arrives; none: his start-up point
    bool plays() const { return !loading_room.empty(); }
};

struct RunOptions {
    std::optional<std::uint64_t> seed;  // random seed; taken from the clock when empty
    std::optional<GameBuild> build;     // the shipped build, Android, when empty
    std::optional<FirstTrip> first_trip;
    // Once the shipped packs are in place the saved game goes on at its camp (none saved: the start-up values,
    // past the prologue), as "Continuar aventura" does, without the updater and the title.
    bool continue_saved_game = false;
    bool start_taken = false;  // the trip or the continued game has begun
};
inline RunOptions run_options;

}  // namespace game
