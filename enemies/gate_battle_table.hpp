#pragma once
// The seven crystal wave gates, data/gates/gates.json: room, gate id, arena and what plays after the battle.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct GateRow {
    std::string room;
    int gate = 0;  // 1 to 13, the index of its flag in global.cristal_gate
    double arena_left = 0, arena_right = 0;
    std::string music_after;      // the stage music file the battle's end opens a stream on
    bool ambience_after = false;  // the ambience loop starts again at the battle's end
};

struct GateTable {
    std::vector<GateRow> rows;
    const GateRow* find(std::string_view room) const;  // null for a room without a wave gate
};

std::optional<GateTable> parse_gate_table(std::string_view json_text, const std::string& path, std::string& error);
const GateTable& gate_table();

// Reads both gate tables (gates.json and waves.json) from <data_dir>/gates; false with the first fault in `error`.
bool load_gate_tables(const std::string& data_dir, std::string& error);

}  // namespace game
