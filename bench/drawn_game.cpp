/*
 * Runs a game with an offscreen renderer and null audio in a temporary directory of its own, and
 * tells when play is under way. Setup failures are kept in error_, and launch refuses to start
 * while one is set.
 */
#include "bench/drawn_game.hpp"

#include <unistd.h>

#include "core/globals.hpp"
#include "platform/io/files.hpp"
#include "play/load_room.hpp"

namespace bench {

namespace {
constexpr int view_w = 1024, view_h = 576;

std::filesystem::path fresh_workdir(const std::string& name) {
    // The process id separates concurrent runs, and the counter separates several games within one
    // process.
    static int runs = 0;
    auto dir = std::filesystem::temp_directory_path() /
               (name + "_" + std::to_string(::getpid()) + "_" + std::to_string(runs++));
    std::filesystem::remove_all(dir);
    return dir;
}
}  // namespace

DrawnGame::DrawnGame(const std::string& name) : workdir_(fresh_workdir(name)) {
    if (!platform::set_working_directory(workdir_)) {
        error_ = "cannot use " + workdir_.string() + " as the working directory";
        return;
    }
    // Its draws take the pictures that are ready, as the window's do.
    renderer_ = platform::sdl::make_offscreen_renderer(view_w, view_h, platform::sdl::FirstDraw::takes_ready);
    if (!renderer_) error_ = "no offscreen renderer";
    audio_ = platform::make_null_audio();
}

DrawnGame::~DrawnGame() {
    // The game was given raw pointers to the renderer and audio, so it goes first.
    game_.reset();
    renderer_.reset();
    // Leaves the temporary directory before deleting it.
    platform::set_working_directory(platform::default_working_directory());
    std::error_code ec;
    // The error code overload reports a failed removal without throwing out of the destructor.
    std::filesystem::remove_all(workdir_, ec);
}

bool DrawnGame::launch(std::uint64_t seed, const std::string& first_room) {
    if (!error_.empty()) return false;
    game::GameOptions options;
    options.seed = seed;
    options.first_room = first_room;
    // An empty room name means continuing the saved game.
    options.continue_saved_game = first_room.empty();
    game_ = std::make_unique<game::Game>(platform::Backends{renderer_.get(), audio_.get(), &clock_, nullptr},
                                         options);
    if (!game_->start()) error_ = "the first room could not be entered";
    return error_.empty();
}

bool in_loading_room(const platform::World& world) { return game::loading_room_named(world.room()) != nullptr; }

bool playable(const platform::World& world) {
    // Needs the hero present, no loading room, and neither room transition still running.
    return world.first(game::global.hero) && !in_loading_room(world) &&
           !world.first(platform::kind<game::ob_trans_room_in>()) &&
           !world.first(platform::kind<game::ob_trans_room_out>());
}

}  // namespace bench
