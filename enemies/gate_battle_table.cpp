/*
 * Reads the gate rows from JSON, checks them and serves them by room name. The parser for text in
 * memory and the slot that loads the data file share read_table, so both apply the same checks.
 * load_gate_tables has to succeed before gate_table() is of use.
 */
#include "enemies/gate_battle_table.hpp"

#include "core/data_table.hpp"
#include "core/globals.hpp"
#include "enemies/wave_table.hpp"

namespace game {
namespace {

using data::Json;
using data::RowFault;

std::optional<GateTable> read_table(const Json& file, const std::string& path, std::string& error) {
    GateTable t;
    // The highest usable index: with 14 flags, 0 to 13, a row may name gates 1 to 13.
    const int last_gate = static_cast<int>(global.cristal_gate.size()) - 1;
    bool ok = data::read_rows(file, "gates", path, error, [&](const Json& row) {
        data::only_keys(row, {"room", "gate", "arena_left", "arena_right", "music_after", "ambience_after"});
        GateRow g;
        g.room = data::text(row, "room");
        g.gate = data::whole(row, "gate", 1);
        if (g.gate > last_gate) throw RowFault{"gate is above " + std::to_string(last_gate)};
        // The arena lies within the room, whose x starts at 0.
        g.arena_left = data::number_in(row, "arena_left", 0, data::largest_number);
        g.arena_right = data::number_in(row, "arena_right", 0, data::largest_number);
        // Equal edges are refused too, since an arena from 400 to 400 has no width.
        if (!(g.arena_left < g.arena_right)) throw RowFault{"arena_left is not left of arena_right"};
        g.music_after = data::plain_name(data::text(row, "music_after"), "music_after");
        g.ambience_after = data::flag(row, "ambience_after");
        // Each row is held against those accepted before it. find returns the first match, so a
        // second row for a room would never be reached, and two rooms sharing a gate id would
        // share one broken flag.
        for (const GateRow& o : t.rows) {
            if (o.room == g.room) throw RowFault{"room " + g.room + " has a row already"};
            if (o.gate == g.gate) throw RowFault{"gate " + std::to_string(g.gate) + " has a row already"};
        }
        t.rows.push_back(std::move(g));
    });
    // One bad row gives up the whole table, including the rows already read.
    if (!ok) return std::nullopt;
    return t;
}

data::TableSlot<GateTable>& slot() {
    static data::TableSlot<GateTable> table("gates/gates.json", read_table);
    return table;
}

}  // namespace

// The pointer leads into rows, so it lasts only as long as the table is neither changed nor
// destroyed.
const GateRow* GateTable::find(std::string_view room) const {
    for (const GateRow& r : rows)
        if (r.room == room) return &r;
    return nullptr;
}

std::optional<GateTable> parse_gate_table(std::string_view json_text, const std::string& path, std::string& error) {
    std::optional<Json> j = data::parse_json(json_text, path, error);
    return j ? read_table(*j, path, error) : std::nullopt;
}

const GateTable& gate_table() { return slot().get(); }

bool load_gate_tables(const std::string& data_dir, std::string& error) {
    // The wave table is not read when the gates fail, so error keeps the first fault.
    return slot().load(data_dir, error) && load_wave_table(data_dir, error);
}

}  // namespace game
