#pragma once
// The room maps a room change will ask for, read and parsed on workers ahead of it: a change asks for its map
// in the frame it is taken (can it be read, enter it), and a big map takes milliseconds to parse. A map asked
// for is taken from its job, waiting for it when it is not done, so what a frame gets never depends on the
// workers' timing; a map nobody read ahead is read there and then. The maps have workers of their own, so that
// they never queue behind the packs a loading room is unpacking.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/room.hpp"
#include "platform/runtime/worker_pool.hpp"

namespace game {

// Reads and parses a room's map; error says why when it cannot. Touches nothing shared.
std::optional<platform::RoomData> read_room_map(const std::string& data_dir, const std::string& name,
                                                std::string& error);

class RoomMaps {
public:
    explicit RoomMaps(std::string data_dir);
    ~RoomMaps();
    RoomMaps(const RoomMaps&) = delete;
    RoomMaps& operator=(const RoomMaps&) = delete;

    // The room's map; a map that cannot be read says why on stderr, each time it is asked for.
    std::shared_ptr<const platform::RoomData> read(const std::string& name);
    // Starts reading the rooms not yet read, and forgets every other map except the one asked for last.
    void read_ahead(const std::vector<std::string>& names);
    // The maps kept or under way (for the tests).
    std::vector<std::string> held() const;

private:
    struct Entry;
    std::shared_ptr<Entry> start(const std::string& name);

    std::string data_dir_;
    std::map<std::string, std::shared_ptr<Entry>> maps_;
    std::string last_read_;
    platform::WorkerPool pool_{3};  // most rooms have up to three ways out; last, so that its workers stop first
};

}  // namespace game
