/*
 * Reads the enemy table from JSON, checks it and keeps the game's one copy. read_table takes the
 * equipment sets first and the kinds second, because each kind's set number is checked against the
 * sets already read. The row readers throw RowFault on a bad value, and a failed section makes the
 * whole parse return nothing, so a half-read table is not handed out. load_enemy_table and
 * enemy_table share the copy behind slot().
 */
#include "enemies/enemy_table.hpp"

#include "core/data_table.hpp"

namespace game {
namespace {

using data::Json;
using data::RowFault;

constexpr std::pair<std::string_view, EnemySleep> sleep_names[] = {
    {"never", EnemySleep::never},
    {"outside_scenes", EnemySleep::outside_scenes},
    {"always", EnemySleep::always},
};

// A missing key stays empty instead of becoming 0, so a reader of the row can tell "not given"
// from a written zero.
std::optional<double> maybe_number(const Json& row, const char* key) {
    if (!row.contains(key)) return std::nullopt;
    return data::number(row, key);
}

std::optional<double> maybe_distance(const Json& row, const char* key) {
    if (!row.contains(key)) return std::nullopt;
    return data::number_in(row, key, 0, data::largest_number);
}

// A rule that refines a distance is no rule without it.
void needs(const Json& row, const char* key, const char* distance) {
    // Tests that the key is present, not its value: even notice_inclusive set to false is a fault
    // in a row without notice.
    if (row.contains(key) && !row.contains(distance))
        throw RowFault{std::string(key) + " goes with " + distance + ", which the row lacks"};
}

// An empty list is accepted and means no choice, but an empty name in it is a fault. Repeated
// names are kept, in the file's order.
std::vector<NamedKind> kind_list(const Json& list, const char* key) {
    if (!list.is_array()) throw RowFault{std::string(key) + " is not a list of kind names"};
    std::vector<NamedKind> out;
    for (const Json& e : list) {
        if (!e.is_string() || e.get<std::string>().empty())
            throw RowFault{std::string(key) + " is not a list of kind names"};
        out.push_back({e.get<std::string>()});
    }
    return out;
}

StatWeights weights(const Json& row) {
    // A missing key becomes a null value, which fails the array test below, so absent and
    // malformed inputs give the same message. The order is str, res, will, vit: [1, 2, 3, 4] makes
    // res 2 and vit 4.
    const Json& w = row.contains("inputs") ? row.at("inputs") : Json();
    if (!w.is_array() || w.size() != 4) throw RowFault{"inputs is not four numbers"};
    const auto weight = [&](std::size_t i) { return data::number_value(w[i], "inputs", 0, data::largest_number); };
    return {weight(0), weight(1), weight(2), weight(3)};
}

EnemyKindRow read_kind(const Json& row) {
    // A new column must be added to this list as well as read below.
    data::only_keys(row, {"kind", "name", "lv", "inputs", "hp_max", "def", "atk_when_waiting", "ini_id",
                          "item_missao", "ini_alvo", "before_prologue", "notice", "notice_inclusive",
                          "notice_after_chase", "attack_reach", "contact_gap", "contact_inclusive", "gravity",
                          "gravity_special", "wall_hop", "wall_hop_touching", "suspends", "drowns", "drops",
                          "equipment_set"});
    EnemyKindRow k;
    k.kind = data::text(row, "kind");
    k.name = data::text(row, "name");
    k.lv = data::whole(row, "lv", 1);
    k.weights = weights(row);
    k.hp_max = maybe_number(row, "hp_max");
    k.def = maybe_number(row, "def");
    k.atk_when_waiting = maybe_number(row, "atk_when_waiting");
    k.ini_id = data::whole(row, "ini_id", 1);
    k.item_missao = {data::text(row, "item_missao")};
    k.ini_alvo = data::flag(row, "ini_alvo");
    if (row.contains("before_prologue")) {
        const Json& p = row.at("before_prologue");
        if (!p.is_object()) throw RowFault{"before_prologue is not an object"};
        data::only_keys(p, {"hp_max", "ini_alvo"});
        k.prologue_hp_max = maybe_number(p, "hp_max");
        // Read only when present, so that an absent mark stays unset and is not taken for false.
        if (p.contains("ini_alvo")) k.prologue_ini_alvo = data::flag(p, "ini_alvo");
    }
    k.notice = maybe_distance(row, "notice");
    k.notice_inclusive = data::flag(row, "notice_inclusive");
    k.notice_after_chase = maybe_distance(row, "notice_after_chase");
    k.attack_reach = maybe_distance(row, "attack_reach");
    k.contact_gap = maybe_distance(row, "contact_gap");
    k.contact_inclusive = data::flag(row, "contact_inclusive");
    k.gravity = maybe_number(row, "gravity");
    k.gravity_special = maybe_number(row, "gravity_special");
    k.wall_hop = maybe_number(row, "wall_hop");
    k.wall_hop_touching = maybe_number(row, "wall_hop_touching");
    needs(row, "notice_inclusive", "notice");
    needs(row, "notice_after_chase", "notice");
    needs(row, "contact_inclusive", "contact_gap");
    // Every kind meets the hero at one of them; a kind with none would never notice or strike him.
    if (!k.notice && !k.attack_reach && !k.contact_gap)
        throw RowFault{"has none of notice, attack_reach and contact_gap"};
    k.sleeps = data::named(sleep_names, data::text(row, "suspends"), "suspends");
    k.drowns = data::flag(row, "drowns");
    const Json& drops = row.contains("drops") ? row.at("drops") : Json();
    // The four lists must be there even for a kind that drops nothing, which writes them all
    // empty.
    if (!drops.is_array() || drops.size() != k.drops.size()) throw RowFault{"drops is not four lists (item_1 to item_4)"};
    for (std::size_t i = 0; i < k.drops.size(); ++i) k.drops[i] = kind_list(drops[i], "drops");
    k.equipment_set = data::whole(row, "equipment_set", 1);
    return k;
}

std::optional<EnemyTable> read_table(const Json& file, const std::string& path, std::string& error) {
    EnemyTable t;
    // Fills the unused place 0, so that a region's number is its index and the first row must be
    // region 1.
    t.equipment_sets.resize(1);
    bool ok = data::read_rows(file, "equipment_sets", path, error, [&](const Json& row) {
        data::only_keys(row, {"region", "pieces"});
        const int region = data::whole(row, "region", 1);
        // The size is the next free index: after regions 1 and 2 it is 3. A gap, a repeat or a row
        // out of order is refused, which keeps push_back landing at the region's own index.
        if (region != static_cast<int>(t.equipment_sets.size()))
            throw RowFault{"region is not " + std::to_string(t.equipment_sets.size()) + ", the next one"};
        std::vector<NamedKind> pieces = kind_list(row.contains("pieces") ? row.at("pieces") : Json(), "pieces");
        if (pieces.empty()) throw RowFault{"pieces is empty"};
        t.equipment_sets.push_back(std::move(pieces));
    });
    if (!ok) return std::nullopt;
    ok = data::read_rows(file, "kinds", path, error, [&](const Json& row) {
        EnemyKindRow k = read_kind(row);
        // row() returns the first match, so a second row of the same kind would never be found.
        if (t.row(k.kind)) throw RowFault{"kind " + k.kind + " has a row already"};
        // With two sets the size is 3, place 0 included, so 3 is already refused.
        if (k.equipment_set >= static_cast<int>(t.equipment_sets.size()))
            throw RowFault{"equipment_set " + std::to_string(k.equipment_set) + " is no set of the table"};
        t.kinds.push_back(std::move(k));
    });
    if (!ok) return std::nullopt;
    return t;
}

data::TableSlot<EnemyTable>& slot() {
    // A function's static is built on the first call, so the slot is ready whenever it is first
    // asked for.
    static data::TableSlot<EnemyTable> table("enemies/enemies.json", read_table);
    return table;
}

}  // namespace

const EnemyKindRow* EnemyTable::row(std::string_view kind) const {
    // The pointer leads into the kinds vector and holds only until that vector is changed or
    // replaced.
    for (const EnemyKindRow& k : kinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

const std::vector<NamedKind>& EnemyTable::equipment(int region) const {
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<NamedKind> none;
    if (region < 1 || region >= static_cast<int>(equipment_sets.size())) return none;
    return equipment_sets[static_cast<std::size_t>(region)];
}

// Leaves the game's own table alone: the result goes to the caller and slot() is not touched.
std::optional<EnemyTable> parse_enemy_table(std::string_view json_text, const std::string& path, std::string& error) {
    std::optional<Json> j = data::parse_json(json_text, path, error);
    return j ? read_table(*j, path, error) : std::nullopt;
}

bool load_enemy_table(const std::string& data_dir, std::string& error) { return slot().load(data_dir, error); }

const EnemyTable& enemy_table() { return slot().get(); }

}  // namespace game
