#include "app/game/room_maps.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <future>
#include <sstream>
#include <utility>

#include "app/game/game.hpp"

namespace game {

// The worker writes map and error, then says so; the frame thread reads them only once it has.
struct RoomMaps::Entry {
    platform::WorkerPool::JobId job = 0;
    std::shared_ptr<const platform::RoomData> map;
    std::string error;
    std::promise<void> read;
    std::shared_future<void> done = read.get_future().share();
};

std::optional<platform::RoomData> read_room_map(const std::string& data_dir, const std::string& name,
                                                std::string& error) {
    if (!plain_room_name(name)) return std::nullopt;  // a room name never reaches the file system unchecked
    std::ifstream in(data_dir + "/rooms/" + name + ".json", std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return platform::parse_tiled_room(name, text.str(), &error);
}

namespace {

// The map read, parsed and its tiles laid out, all off the frame when a worker reads it ahead.
std::shared_ptr<const platform::RoomData> shared_room_map(const std::string& data_dir, const std::string& name,
                                                          std::string& error) {
    std::optional<platform::RoomData> map = read_room_map(data_dir, name, error);
    if (!map) return nullptr;
    map->layer_grids = platform::lay_out_tile_grids(*map);
    return std::make_shared<const platform::RoomData>(std::move(*map));
}

}  // namespace

RoomMaps::RoomMaps(std::string data_dir) : data_dir_(std::move(data_dir)) {}

RoomMaps::~RoomMaps() {
    for (const auto& [name, entry] : maps_) pool_.cancel(entry->job);
}

std::shared_ptr<RoomMaps::Entry> RoomMaps::start(const std::string& name) {
    auto entry = std::make_shared<Entry>();
    entry->job = pool_.submit([entry, dir = data_dir_, name] {
        entry->map = shared_room_map(dir, name, entry->error);
        entry->read.set_value();
    });
    return entry;
}

std::shared_ptr<const platform::RoomData> RoomMaps::read(const std::string& name) {
    last_read_ = name;
    auto found = maps_.find(name);
    if (found == maps_.end()) {
        auto now = std::make_shared<Entry>();
        now->map = shared_room_map(data_dir_, name, now->error);
        now->read.set_value();
        found = maps_.emplace(name, std::move(now)).first;
    }
    const std::shared_ptr<Entry> entry = found->second;
    // The maps' own workers always get to a map read ahead, even when the frame asks before one has begun.
    entry->done.wait();
    if (entry->map) return entry->map;
    // Asked again, a map that could not be read is read again.
    maps_.erase(found);
    if (!entry->error.empty()) std::fprintf(stderr, "room %s: %s\n", name.c_str(), entry->error.c_str());
    return nullptr;
}

void RoomMaps::read_ahead(const std::vector<std::string>& names) {
    std::erase_if(maps_, [&](const auto& kept) {
        const bool wanted = kept.first == last_read_ || std::ranges::find(names, kept.first) != names.end();
        if (!wanted) pool_.cancel(kept.second->job);
        return !wanted;
    });
    for (const std::string& name : names)
        if (!maps_.contains(name)) maps_.emplace(name, start(name));
}

std::vector<std::string> RoomMaps::held() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : maps_) names.push_back(name);
    return names;
}

}  // namespace game
