/*
 * Turns the JSON of the wave battles into a WaveTable, and gives no table at all when a rule is
 * broken. Loading and parse_wave_table both go through read_table, so the same checks hold for a
 * file on disk and for text in memory. Rows are checked against those already accepted, then the
 * finished table is checked once more for rooms that never end. wave_table() hands out what the
 * slot holds.
 */
#include "enemies/wave_table.hpp"

#include "core/data_table.hpp"

namespace game {
namespace {

using data::Json;
using data::RowFault;

WaveSpawn read_spawn(const Json& s) {
    if (!s.is_object()) throw RowFault{"a spawn is not an object"};
    data::only_keys(s, {"kind", "x", "y"});
    return WaveSpawn{{data::text(s, "kind")}, data::number(s, "x"), data::number(s, "y")};
}

// Rows of one room follow each other, numbered from 1, and the end marker closes the room.
void check_order(const WaveTable& t, const WaveRow& w) {
    // `last` becomes the room's newest accepted row, and the room is unbroken only if that is also
    // the table's last row. With A1, A2, B1 accepted, A3 finds A2 while the back is B1, and is
    // refused. The end marker takes a number too: after waves 1 and 2 it must be 3.
    const WaveRow* last = nullptr;
    for (const WaveRow& r : t.rows)
        if (r.room == w.room) last = &r;
    if (last && last->end) throw RowFault{"room " + w.room + " has a wave after its end marker"};
    if (last && &t.rows.back() != last) throw RowFault{"the waves of room " + w.room + " are not together"};
    const int expected = last ? last->wave + 1 : 1;
    if (w.wave != expected) throw RowFault{"wave is not " + std::to_string(expected) + ", the next of " + w.room};
}

std::optional<WaveTable> read_table(const Json& file, const std::string& path, std::string& error) {
    WaveTable t;
    bool ok = data::read_rows(file, "waves", path, error, [&](const Json& row) {
        data::only_keys(row, {"room", "wave", "count", "spawns", "end"});
        WaveRow w;
        w.room = data::text(row, "room");
        w.wave = data::whole(row, "wave", 1);
        w.end = data::flag(row, "end");
        check_order(t, w);
        if (w.end) {
            if (row.contains("spawns") || row.contains("count")) throw RowFault{"an end marker has spawns"};
        } else {
            // A missing key becomes a null Json, which is no array, so it ends in the same fault
            // as an empty list.
            const Json& spawns = row.contains("spawns") ? row.at("spawns") : Json();
            if (!spawns.is_array() || spawns.empty()) throw RowFault{"spawns is missing or empty"};
            for (const Json& s : spawns) w.spawns.push_back(read_spawn(s));
            w.count = data::whole(row, "count", 1);
            if (w.count != static_cast<int>(w.spawns.size()))
                throw RowFault{"count is not the number of spawns (" + std::to_string(w.spawns.size()) + ")"};
        }
        t.rows.push_back(std::move(w));
    });
    if (!ok) return std::nullopt;
    // A missing end marker shows only once every row is in, so the error names the room and not a
    // row.
    for (const WaveRow& r : t.rows) {
        bool ended = false;
        for (const WaveRow& o : t.rows) ended = ended || (o.room == r.room && o.end);
        if (!ended) {
            error = path + ": waves: room " + r.room + " has no end marker";
            return std::nullopt;
        }
    }
    return t;
}

data::TableSlot<WaveTable>& slot() {
    static data::TableSlot<WaveTable> table("gates/waves.json", read_table);
    return table;
}

}  // namespace

const WaveRow* WaveTable::find(std::string_view room, int wave) const {
    for (const WaveRow& r : rows)
        if (r.room == room && r.wave == wave) return &r;
    return nullptr;
}

std::optional<WaveTable> parse_wave_table(std::string_view json_text, const std::string& path, std::string& error) {
    std::optional<Json> j = data::parse_json(json_text, path, error);
    return j ? read_table(*j, path, error) : std::nullopt;
}

bool load_wave_table(const std::string& data_dir, std::string& error) { return slot().load(data_dir, error); }

const WaveTable& wave_table() { return slot().get(); }

}  // namespace game
