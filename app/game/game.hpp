#pragma once
// The whole game assembled on a set of backends: every kind registered, the rooms read from data/rooms, the
// first room entered. The window, the headless driver, the tests and the benchmarks all build one of these.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/world.hpp"

namespace game {

struct GameOptions {
    std::string data_dir = GAME_DATA_DIR;
    std::string first_room;  // a room to enter right after the first room of the room order; empty: none
    std::optional<std::uint64_t> seed;  // fixed seed for the random source (recordings, tests)
    bool debug_boxes = false;  // draw bodies, hit boxes and kind names over the scene
};

class Game {
public:
    Game(platform::Backends backends, GameOptions options = {});
    ~Game();
    bool start();
    void step();
    platform::World& world() { return *world_; }
    platform::KindRegistry& kinds() { return kinds_; }
    platform::SpriteRegistry& sprites() { return sprites_; }
    const GameOptions& options() const { return options_; }

private:
    GameOptions options_;
    platform::KindRegistry kinds_;
    platform::SpriteRegistry sprites_;
    std::unique_ptr<platform::World> world_;
};

// Registers every kind of the game, parents before children.
void register_all_kinds(platform::KindRegistry& reg);

// Reads the room order (data/rooms/order.json) and maps room names to their map files there.
std::vector<std::string> load_room_order(const std::string& data_dir);
std::optional<platform::RoomData> load_room(const std::string& data_dir, const std::string& name);

}  // namespace game
