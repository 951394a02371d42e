// Every map against the world's facts (data/world/world.json, the wave gates of data/gates/gates.json): each
// exit's target and arrival, each enemy, dummy and breakable id, each gate with its arena or defeat count, each
// chest's id, content and quantity. Values count as the game applies them: the map's instance values, then its
// creation code, else the kind's declared default. What the rooms choose themselves is not in the facts: the y a
// horizontal exit keeps and the x a vertical one keeps (our floors and shafts), which chest is a gold chest, which
// kind each enemy is.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/game.hpp"
#include "core/data_table.hpp"
#include "enemies/gate_battle_table.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "platform/runtime/room.hpp"
#include "tests/support/game_kinds.hpp"
#include "tests/support/test_world.hpp"
#include "tools/room_check/room_checks.hpp"
#include "world/world_facts.hpp"

namespace {

using platform::FieldValue;
using platform::Instance;
using platform::PlacedInstance;
using Records = std::multiset<std::string>;

// What one room holds, by what the facts list: one record per exit, id, gate or chest.
struct RoomRecords {
    Records exits, enemies, dummies, breakables, gates, chests;
    std::map<std::string, std::string> chest_defaults;  // by chest id: the declared quantity of the map's chest
};
using WorldRecords = std::map<std::string, RoomRecords>;

struct Category {
    const char* name;
    Records RoomRecords::*records;
};
const Category categories[] = {
    {"exits", &RoomRecords::exits},       {"enemies", &RoomRecords::enemies}, {"dummies", &RoomRecords::dummies},
    {"breakables", &RoomRecords::breakables}, {"gates", &RoomRecords::gates}, {"chests", &RoomRecords::chests},
};

using test_support::game_kinds;

std::string join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
    return out;
}

// ---- the facts ----

std::string whole(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

namespace data = game::data;
using data::Json;

const Json& facts_file() {
    static const Json file = [] {
        std::string error;
        std::optional<Json> j = data::read_json_file(std::string(GAME_DATA_DIR) + "/world/world.json", error);
        EXPECT_TRUE(j.has_value()) << error;
        return j.value_or(Json::object());
    }();
    return file;
}

// Calls read(row) on each row of one table of the world's facts; a fault fails the test with its row.
template <class Read>
void read_facts(const char* table, Read&& read) {
    std::string error;
    EXPECT_TRUE(data::read_rows(facts_file(), table, "world.json", error, read)) << error;
}

std::string number_or_empty(const Json& row, const char* key) {
    return row.contains(key) ? whole(data::number(row, key)) : "";
}

// [60, 68], 75, 84 -> 60, ..., 68, 75, 84
std::vector<int> id_list(const Json& row, const char* key) {
    std::vector<int> ids;
    if (!row.contains(key)) return ids;
    for (const Json& part : row.at(key)) {
        const int first = part.is_array() ? part.at(0).get<int>() : part.get<int>();
        const int last = part.is_array() ? part.at(1).get<int>() : first;
        for (int id = first; id <= last; ++id) ids.push_back(id);
    }
    return ids;
}

std::string exit_record(const std::string& kind, const std::string& target, const std::string& x,
                        const std::string& y, const std::string& facing, const std::string& load_room,
                        bool one_way) {
    std::string r = kind + " to " + target;
    if (!x.empty()) r += " x " + x;
    if (!y.empty()) r += " y " + y;
    if (!facing.empty()) r += " facing " + facing;
    if (!load_room.empty()) r += " through " + load_room;
    return one_way ? r + " one-way" : r;
}

std::string chest_record(const std::string& id, const std::string& content, const std::string& quantity) {
    return "id " + id + " " + content + " x " + quantity;
}

std::string wave_gate_record(const std::string& gate, const std::string& left, const std::string& right) {
    return join({"wave gate", gate, "arena", left, "to", right});
}

std::string crystal_record(const std::string& gate, const std::string& defeats) {
    return join({"gate crystal", gate, "defeats", defeats});
}

// A chest whose quantity the facts leave open holds its kind's declared default; which kind each chest is, is
// the map's choice, so the map's chest of that id tells the default.
WorldRecords expected_records(const WorldRecords& maps) {
    WorldRecords w;
    read_facts("exits", [&](const Json& row) {
        const std::string loading_room = row.contains("loading_room") ? data::text(row, "loading_room") : "";
        const std::string record =
            exit_record(data::text(row, "kind"), data::text(row, "target"), number_or_empty(row, "x"),
                        number_or_empty(row, "y"), number_or_empty(row, "facing"), loading_room,
                        data::flag(row, "one_way"));
        const int count = row.contains("count") ? data::whole(row, "count", 1) : 1;
        for (int n = 0; n < count; ++n) w[data::text(row, "room")].exits.insert(record);
    });
    read_facts("placements", [&](const Json& row) {
        RoomRecords& r = w[data::text(row, "room")];
        for (int id : id_list(row, "enemies")) r.enemies.insert(std::to_string(id));
        for (int id : id_list(row, "dummies")) r.dummies.insert(std::to_string(id));
        if (row.contains("breakables"))
            for (const Json& b : row.at("breakables")) r.breakables.insert(std::to_string(data::whole(b, "id", 1)));
    });
    for (const game::GateRow& g : game::gate_table().rows)
        w[g.room].gates.insert(wave_gate_record(std::to_string(g.gate), whole(g.arena_left), whole(g.arena_right)));
    read_facts("collect_gates", [&](const Json& row) {
        const std::string gate = std::to_string(data::whole(row, "gate", 1));
        RoomRecords& r = w[data::text(row, "room")];
        // The prologue's crystal counts its own default of one defeat, and its quick-time crystal carries its id.
        if (data::flag(row, "quick_time")) {
            r.gates.insert(crystal_record(gate, "1"));
            r.gates.insert(crystal_record(gate, "1"));
        } else {
            r.gates.insert(crystal_record(gate, std::to_string(data::whole(row, "defeats", 1))));
        }
    });
    read_facts("chests", [&](const Json& row) {
        const std::string room = data::text(row, "room"), id = std::to_string(data::whole(row, "id", 0));
        std::string quantity = number_or_empty(row, "quantity");
        if (quantity.empty()) {
            const auto in_map = maps.find(room);
            const auto chest = in_map == maps.end() ? nullptr : &in_map->second.chest_defaults;
            quantity = chest && chest->count(id) ? chest->at(id) : "its default";
        }
        w[room].chests.insert(chest_record(id, data::text(row, "content"), quantity));
    });
    return w;
}

// ---- the maps ----

// The fields of one instance, with its kind's listed defaults beside them.
class Fields {
public:
    Fields(Instance& inst, platform::KindId kind, const platform::KindRegistry& kinds)
        : inst_(inst), kind_(kind), kinds_(kinds), fresh_(kinds.info(kind).make()) {}
    bool is(const char* family) const { return kinds_.is_a(kind_, kinds_.find(family)); }
    bool declares(const char* field) const { return inst_.fields().find(field) != nullptr; }
    std::string number(const char* field, double fallback = 0) const {
        return whole(inst_.number_field(field, fallback));
    }
    std::string text(const char* field) const { return inst_.text_field(field); }
    std::string declared_default(const char* field) const { return whole(fresh_->number_field(field)); }

private:
    Instance& inst_;
    platform::KindId kind_;
    const platform::KindRegistry& kinds_;
    std::unique_ptr<Instance> fresh_;
};

void record(const std::string& k, const Fields& a, RoomRecords& r) {
    const bool one_way = a.number("one_way") == "1";
    if (k == "ob_warp")
        r.exits.insert(exit_record("horizontal", a.text("target_r"), a.number("target_x"), "", "", "", one_way));
    else if (k == "ob_warp_y")
        r.exits.insert(exit_record("vertical", a.text("target_r"), "", a.number("target_y"), "", "", one_way));
    else if (k == "ob_warp_load")
        r.exits.insert(exit_record("loading", a.text("target_r"), a.number("target_x"), a.number("target_y"),
                                   a.number("target_dir"), a.text("target_load_r"), one_way));
    else if (a.is("ob_inimigo_parent"))
        r.enemies.insert(a.number("map_id"));
    else if (a.is("ob_boneco_treino_cristal"))
        r.dummies.insert(a.number("map_id"));
    else if (a.declares("map_event_id") && !r.breakables.count(a.number("map_event_id")))
        r.breakables.insert(a.number("map_event_id"));  // the pieces of one breakable share its id
    // A collect gate's base carries no id of its own: its crystal does.
    if (a.declares("Cristal_id") && a.number("Cristal_id") != "0")
        r.gates.insert(wave_gate_record(a.number("Cristal_id"), a.number("batle_limit_x"), a.number("batle_limit_x2")));
    // A crystal that counts no defeats has the declared default of one that does.
    if (a.declares("cristal_id"))
        r.gates.insert(crystal_record(a.number("cristal_id"), a.number("ini_cont_max", 1)));
    if (a.declares("drop_item")) {
        r.chests.insert(chest_record(a.number("map_item_id"), a.text("drop_item"), a.number("drop_quant")));
        r.chest_defaults[a.number("map_item_id")] = a.declared_default("drop_quant");
    }
}

// A placed instance with the map's values applied in the game's order: instance values, then creation code.
void record_placed(const PlacedInstance& placed, RoomRecords& r) {
    const platform::KindId kind = game_kinds().find_nameable(placed.kind);
    if (kind == platform::no_kind || !game_kinds().info(kind).make) return;  // the room checks report these
    std::unique_ptr<Instance> inst = game_kinds().info(kind).make();
    for (const auto& [field, value] : placed.values) inst->set_field(field, value);
    for (const auto& [field, value] : placed.creation_values) inst->set_field(field, value);
    record(placed.kind, Fields(*inst, kind, game_kinds()), r);
}

WorldRecords map_records(const game::RoomSet& rooms) {
    WorldRecords w;
    for (const auto& [name, room] : rooms) {
        RoomRecords& r = w[name];
        for (const auto& layer : room.layers)
            for (const PlacedInstance& placed : layer.instances) record_placed(placed, r);
    }
    return w;
}

// ---- the comparison ----

std::string listed(const Records& records) {
    std::string out;
    for (const std::string& r : records) out += "\n    " + r;
    return out;
}

// One line per room and category that differ, with what the maps lack and what they hold beyond the facts.
std::vector<std::string> differences(const WorldRecords& expected, const WorldRecords& maps) {
    std::set<std::string> rooms;
    for (const auto& [name, r] : expected) rooms.insert(name);
    for (const auto& [name, r] : maps) rooms.insert(name);
    const RoomRecords none;
    std::vector<std::string> out;
    for (const std::string& room : rooms) {
        const auto e = expected.find(room), m = maps.find(room);
        const RoomRecords& want = e == expected.end() ? none : e->second;
        const RoomRecords& have = m == maps.end() ? none : m->second;
        for (const Category& c : categories) {
            Records lack, extra;
            std::set_difference((want.*c.records).begin(), (want.*c.records).end(), (have.*c.records).begin(),
                                (have.*c.records).end(), std::inserter(lack, lack.end()));
            std::set_difference((have.*c.records).begin(), (have.*c.records).end(), (want.*c.records).begin(),
                                (want.*c.records).end(), std::inserter(extra, extra.end()));
            if (lack.empty() && extra.empty()) continue;
            std::string line = room + " " + c.name + ":";
            if (!lack.empty()) line += "\n  the map lacks" + listed(lack);
            if (!extra.empty()) line += "\n  the map holds" + listed(extra);
            out.push_back(line);
        }
    }
    return out;
}

std::string describe(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

const game::RoomSet& world_rooms() {
    static const game::RoomSet rooms = [] {
        std::vector<game::RoomProblem> problems;
        game::RoomSet r = game::load_room_set(std::string(GAME_DATA_DIR) + "/rooms", problems);
        EXPECT_TRUE(problems.empty());
        return r;
    }();
    return rooms;
}

// The maps of the regions are the rooms the facts list, each in its region.
TEST(RoomTables, TheRegionsListEveryStageMap) {
    std::set<std::pair<int, std::string>> maps, listed;
    for (const auto& [name, data] : world_rooms())
        if (game::room_region(name) != 0) maps.insert({game::room_region(name), name});
    for (const game::WorldRegion& r : game::world_facts().regions)
        for (const std::string& room : r.rooms) listed.insert({r.region, room});
    EXPECT_EQ(listed, maps);
    EXPECT_EQ(game::world_facts().camps(), (std::vector<std::string>{"ro_stage_1_lobby", "ro_stage_2_lobby"}));
}

TEST(RoomTables, EveryMapHoldsTheTablesValues) {
    const WorldRecords maps = map_records(world_rooms());
    const WorldRecords expected = expected_records(maps);
    // The facts as transcribed: every exit, chest and gate of the world.
    size_t exits = 0, chests = 0, gates = 0;
    for (const auto& [room, r] : expected) {
        exits += r.exits.size();
        chests += r.chests.size();
        gates += r.gates.size();
    }
    EXPECT_EQ(exits, 115u);  // the regions' 114 and the skill room's way back
    EXPECT_EQ(chests, 66u);
    EXPECT_EQ(gates, 14u);
    EXPECT_EQ(describe(differences(expected, maps)), "");
}

// The rooms as the game enters them: no value the maps give is lost on the way in.
TEST(RoomTables, EveryStageRoomEnteredHoldsTheTablesValues) {
    test_support::TestWorld tw;
    // A standing wave gate clears the enemies around it as its room starts; broken, it leaves the map as it is.
    for (const game::GateRow& g : game::gate_table().rows)
        game::global.cristal_gate[static_cast<std::size_t>(g.gate)] = 1;
    // The second region's first scenes clear their rooms' enemies until the briefing is done.
    game::global.cena[2] = 1;
    WorldRecords live;
    bool started = false;
    for (const auto& [name, data] : world_rooms()) {
        if (game::room_region(name) == 0) continue;
        ASSERT_TRUE(started ? tw.enter(name) : tw.world->start(name)) << name;
        started = true;
        RoomRecords& r = live[name];
        for (platform::KindId k = 0; static_cast<size_t>(k) < tw.kinds.size(); ++k)
            tw.world->for_each(k, [&](Instance& inst) {
                if (inst.kind() == k) record(tw.kinds.name(k), Fields(inst, k, tw.kinds), r);
            });
    }
    WorldRecords expected = expected_records(live);
    std::erase_if(expected, [&](const auto& room) { return !live.count(room.first); });
    EXPECT_EQ(describe(differences(expected, live)), "");
}

// One wrong value anywhere is one difference, in its room.
TEST(RoomTables, OneWrongValueIsFound) {
    const struct Case {
        const char* room;
        const char* kind;
        const char* match_field;  // picks the instance of that kind whose field has this value
        FieldValue match;
        const char* field;
        std::optional<FieldValue> value;  // nothing: the map no longer gives the field
    } cases[] = {
        {"ro_stage_1", "ob_warp", "target_r", std::string("ro_stage_1_2"), "target_r", std::string("ro_stage_1_4")},
        {"ro_stage_1_2", "ob_warp", "target_r", std::string("ro_stage_1"), "target_x", 4161.0},
        {"ro_stage_1", "ob_warp_load", "target_r", std::string("ro_stage_3"), "one_way", std::nullopt},
        {"ro_stage_1_17", "ob_warp_y", "target_r", std::string("ro_stage_1_18"), "target_y", 1490.0},
        {"ro_stage_1_lobby", "ob_warp_load", "target_r", std::string("ro_stage_1"), "target_dir", -1.0},
        {"ro_stage_2", "ob_warp_load", "target_r", std::string("ro_stage_2_lobby"), "target_load_r",
         std::string("ro_load_stage_2")},
        {"ro_stage_1_3", "ob_ini_01", "map_id", 7.0, "map_id", 29.0},
        {"ro_stage_1_3", "ob_boneco_treino_cristal", "map_id", 25.0, "map_id", 24.0},
        {"ro_stage_1_13", "ob_cenario_parede_secret", "map_event_id", 6.0, "map_event_id", 4.0},
        {"ro_stage_1_3", "ob_cristal_base", "Cristal_id", 1.0, "batle_limit_x2", 1801.0},
        {"ro_stage_1_4", "ob_cristal_gate_colect", "cristal_id", 5.0, "ini_cont_max", 4.0},
        {"ro_stage_2_9", "ob_bau", "map_item_id", 47.0, "drop_item", std::string("ob_item_mate_23")},
        {"ro_stage_1_6", "ob_bau", "map_item_id", 17.0, "drop_quant", 9.0},
        {"ro_stage_1_2", "ob_bau", "map_item_id", 4.0, "drop_quant", std::nullopt},
        {"ro_stage_1_14", "ob_bau", "map_item_id", 13.0, "map_item_id", 12.0},
        // values given by creation code count as well
        {"ro_stage_1_7", "ob_bau", "map_item_id", 18.0, "drop_quant", 2.0},
        {"ro_stage_1_boss", "ob_cristal_gate_quicktime", "cristal_id", 6.0, "cristal_id", 5.0},
    };
    const WorldRecords expected = expected_records(map_records(world_rooms()));
    for (const Case& c : cases) {
        game::RoomSet rooms = world_rooms();
        ASSERT_TRUE(rooms.count(c.room)) << c.room;
        int changed = 0;
        for (auto& layer : rooms.at(c.room).layers)
            for (PlacedInstance& placed : layer.instances) {
                if (placed.kind != c.kind || changed) continue;
                for (auto* list : {&placed.values, &placed.creation_values}) {
                    const bool match = std::any_of(list->begin(), list->end(), [&](const auto& v) {
                        return v.first == c.match_field && v.second == c.match;
                    });
                    if (!match) continue;
                    for (auto* l : {&placed.values, &placed.creation_values})
                        std::erase_if(*l, [&](const auto& v) { return v.first == c.field; });
                    if (c.value) list->emplace_back(c.field, *c.value);
                    ++changed;
                    break;
                }
            }
        ASSERT_EQ(changed, 1) << c.room << " " << c.kind << ": no instance to change";
        const std::vector<std::string> found = differences(expected, map_records(rooms));
        ASSERT_EQ(found.size(), 1u) << c.room << " " << c.field << "\n" << describe(found);
        EXPECT_EQ(found[0].rfind(c.room + std::string(" "), 0), 0u) << found[0];
    }
}

}  // namespace
