#pragma once
// The wave battles of the crystal wave gates, data/gates/waves.json: for each room, its waves in order, each the
// kills it waits for and where its spawn portals open with which enemy, then the end marker.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/named_kind.hpp"

namespace game {

struct WaveSpawn {
    NamedKind kind;  // an enemy kind
    double x = 0, y = 0;
};

struct WaveRow {
    std::string room;
    int wave = 1;
    int count = 0;  // the kills the wave waits for; always the number of spawns
    std::vector<WaveSpawn> spawns;
    bool end = false;  // the end marker: no spawns, the end-of-waves scene starts
};

struct WaveTable {
    std::vector<WaveRow> rows;
    // The room's row for that wave number; null for a room without waves or a number past its end marker.
    const WaveRow* find(std::string_view room, int wave) const;
};

// The table of the file's text, or nothing with "<path>: waves row N: <why>" in `error`.
std::optional<WaveTable> parse_wave_table(std::string_view json_text, const std::string& path, std::string& error);
bool load_wave_table(const std::string& data_dir, std::string& error);
const WaveTable& wave_table();

}  // namespace game
