#pragma once
// The whole game assembled on a set of backends: every kind registered, the rooms read from data/rooms, the
// first room entered. The window, the headless driver, the tests and the benchmarks all build one of these.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/run_options.hpp"
#include "platform/runtime/world.hpp"

namespace game {

struct GameOptions {
    std::string data_dir = GAME_DATA_DIR;
    std::string first_room;  // a room travelled to once the shipped packs are in place; empty: none
    bool continue_saved_game = false;  // straight on to the saved game's camp once the packs are in place
    GameBuild build = GameBuild::pc;  // the desktop plays the PC build
    std::optional<std::uint64_t> seed;  // fixed seed for the random source (recordings, tests)
    bool debug_boxes = false;  // draw bodies, hit boxes and kind names over the scene
};

// On the virtual clock the game's transfers are handed over at frames fixed by the input alone.
struct FrameLockedTransfers;
class StartCopiesAhead;

class Game {
public:
    Game(platform::Backends backends, GameOptions options = {});
    ~Game();
    // Enters the first room of the room order; false, and why in start_error(), when the run cannot begin.
    bool start();
    const std::string& start_error() const { return start_error_; }
    void step();
    platform::World& world() { return *world_; }
    platform::KindRegistry& kinds() { return kinds_; }
    platform::SpriteRegistry& sprites() { return sprites_; }
    const GameOptions& options() const { return options_; }

private:
    GameOptions options_;
    std::unique_ptr<FrameLockedTransfers> transfers_;  // outlives the world, whose objects may still cancel
    platform::KindRegistry kinds_;
    platform::SpriteRegistry sprites_;
    std::unique_ptr<platform::World> world_;
    std::unique_ptr<StartCopiesAhead> copies_ahead_;  // the start-up's pack copies, begun with the run
    std::string start_error_;
};

// Registers every kind of the game, parents before children.
void register_all_kinds(platform::KindRegistry& reg);

// A room's name as the rooms folder may hold it: letters, digits and underscores, at most 64 of them.
bool plain_room_name(const std::string& name);

// Reads the room order (data/rooms/order.json) and maps room names to their map files there.
std::vector<std::string> load_room_order(const std::string& data_dir);
std::optional<platform::RoomData> load_room(const std::string& data_dir, const std::string& name);

}  // namespace game
