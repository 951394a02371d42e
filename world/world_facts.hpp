#pragma once
// The world's facts the game and the room checks read, data/world/world.json: each region's rooms and camp, and
// the other spots where code puts the hero. The same file holds the exits, placement ids, collect gates and
// chests that the room author builds the maps from and a test holds the maps to.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct WorldRegion {
    int region = 0;
    std::string camp;  // empty for a region without one
    std::vector<std::string> rooms;
};

struct HeroSpot {
    std::string room;
    double x = 0, y = 0;
};

struct WorldFacts {
    std::vector<WorldRegion> regions;
    std::vector<HeroSpot> spots;
    std::vector<std::string> camps() const;
};

std::optional<WorldFacts> parse_world_facts(std::string_view json_text, const std::string& path,
                                            std::string& error);
// Reads <data_dir>/world/world.json; false with "<file>: <table> row N: <why>" in `error`.
bool load_world_facts(const std::string& data_dir, std::string& error);
const WorldFacts& world_facts();

}  // namespace game
