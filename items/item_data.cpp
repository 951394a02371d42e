/*
 * Reads the item tables from JSON files into one ItemData and keeps the loaded set for the whole
 * program. Each file has a reader that checks a row completely before appending it; a bad row
 * throws RowFault, and a reader that fails returns false with the reason in error. Later readers
 * look names up in tables that earlier ones filled, so the order of item_files matters. The
 * outcome is all or nothing: one failing file empties the whole set. item_data loads on first use
 * if load_item_data has not run before.
 */
#include "items/item_data.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>

#include "core/data_table.hpp"
#include "items/use_scripts.hpp"

namespace game {
namespace {

using data::Json;
using data::RowFault;

// Only the names count in these four tables. The checks call data::named to refuse an unknown name
// and drop the value it finds.
constexpr std::pair<std::string_view, bool> main_attributes[] = {
    {"hp", true}, {"atk", true}, {"def", true}, {"tec", true}};
constexpr std::pair<std::string_view, bool> modifier_kinds[] = {
    {"hp", true}, {"atk", true}, {"def", true}, {"tec", true}, {"crit", true}, {"red", true}, {"cure", true},
    {"spup", true}};
constexpr std::pair<std::string_view, bool> name_table_kinds[] = {
    {"use", true},  {"mate", true}, {"arma", true}, {"elmo", true},
    {"armadura", true}, {"luva", true}, {"ace", true}, {"bota", true}};
constexpr std::pair<std::string_view, bool> mission_kinds[] = {{"coleta", true}, {"cacada", true}};
// A hunt row must have every one of these keys, and a row of the other kind none of them.
constexpr const char* hunt_keys[] = {"objetivo", "hunt_max", "hunt_item", "counted", "xp", "cristal", "gold"};

// The lower bound is handed to data::whole; only the upper one is tested here.
int whole_in(const Json& row, const char* key, int lowest, int highest) {
    const int v = data::whole(row, key, lowest);
    if (v > highest) throw RowFault{std::string(key) + " is above " + std::to_string(highest)};
    return v;
}

// A text that must be one of the names of a fixed table.
std::string one_of(const auto& table, const Json& row, const char* key) {
    std::string v = data::text(row, key);
    data::named(table, v, key);
    return v;
}

// A text that may hold a single blank (the tables' empty entry), but never nothing.
std::string shown_text(const Json& row, const char* key) {
    if (!row.contains(key) || !row.at(key).is_string() || row.at(key).get<std::string>().empty())
        throw RowFault{std::string(key) + " is not a non-empty text"};
    return row.at(key).get<std::string>();
}

// The set belongs to the caller, so a name must be unique within its own table, while a consumable
// and a material are not compared with each other.
std::string unique_name(const Json& row, std::set<std::string>& seen) {
    std::string name = data::text(row, "name");
    if (!seen.insert(name).second) throw RowFault{name + " has a row already"};
    return name;
}

// Accepts a pair such as ["hp", 5]. A value of 0 is refused, since equipment counts only modifiers
// above 0 and such an entry would add nothing.
ItemModifier modifier(const Json& pair) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string())
        throw RowFault{"a modifier is not [kind, whole number above 0]"};
    const std::string kind = pair[0].get<std::string>();
    data::named(modifier_kinds, kind, "modifier kind");
    return {kind, static_cast<double>(data::whole_value(pair[1], "a modifier's value", 1))};
}

// Any length passes here, even an empty list; the callers compare the size with what the rank
// needs.
std::vector<ItemModifier> modifiers(const Json& list, const char* key) {
    if (!list.is_array()) throw RowFault{std::string(key) + " is not a list of modifiers"};
    std::vector<ItemModifier> out;
    for (const Json& m : list) out.push_back(modifier(m));
    return out;
}

using Reader = bool (*)(const Json&, const std::string&, ItemData&, std::string&);

// The columns that consumables and materials have in common. Prices may be 0, while item_id starts
// at 1 and rank runs from 1 to 5.
void read_priced(const Json& row, std::set<std::string>& seen, PricedRow& r) {
    r.name = unique_name(row, seen);
    r.item_id = data::whole(row, "item_id", 1);
    r.rank = whole_in(row, "rank", 1, 5);
    r.compra = data::whole(row, "compra", 0);
    r.compra_vidio = data::whole(row, "compra_vidio", 0);
    r.price = data::whole(row, "price", 0);
}

bool read_consumables(const Json& file, const std::string& path, ItemData& out, std::string& error) {
    std::set<std::string> seen;
    return data::read_rows(file, "consumables", path, error, [&](const Json& row) {
        data::only_keys(row, {"name", "item_id", "rank", "compra", "compra_vidio", "price", "sc_use", "atalho_block"});
        ConsumableRow r;
        read_priced(row, seen, r);
        const std::string script = data::text(row, "sc_use");
        r.sc_use = use_script_named(script);
        // The name is looked up and then turned back into text, and both texts must agree, so a
        // misspelled script stops the load. A row that ends at sc_null is refused as well.
        if (r.sc_use == &sc_null || use_script_name(r.sc_use) != script)
            throw RowFault{"sc_use '" + script + "' is not one of the use scripts"};
        r.atalho_block = whole_in(row, "atalho_block", 0, 1);
        // Appended last, after every check has passed, so a refused row leaves nothing half filled
        // in the table. The other readers keep the same order.
        out.consumables.push_back(std::move(r));
    });
}

bool read_materials(const Json& file, const std::string& path, ItemData& out, std::string& error) {
    std::set<std::string> seen;
    return data::read_rows(file, "materials", path, error, [&](const Json& row) {
        data::only_keys(row, {"name", "item_id", "rank", "price", "compra", "compra_vidio"});
        MaterialRow r;
        read_priced(row, seen, r);
        out.materials.push_back(std::move(r));
    });
}

// The materials are read first: every name a recipe gives is one of them.
std::string material_named(const ItemData& d, const Json& row, const char* key) {
    std::string name = data::text(row, key);
    for (const MaterialRow& m : d.materials)
        if (m.name == name) return name;
    throw RowFault{std::string(key) + " '" + name + "' is not a material"};
}

bool read_recipes(const Json& file, const std::string& path, ItemData& out, std::string& error) {
    std::set<std::string> seen;
    return data::read_rows(file, "recipes", path, error, [&](const Json& row) {
        data::only_keys(row, {"first", "first_quant", "second", "second_quant", "result", "result_quant"});
        RecipeRow r;
        r.first = material_named(out, row, "first");
        // A material may stand first in one recipe only. It may still be the second material or
        // the result of several others.
        if (!seen.insert(r.first).second) throw RowFault{r.first + " carries a recipe already"};
        r.second = material_named(out, row, "second");
        r.result = material_named(out, row, "result");
        r.first_quant = data::whole(row, "first_quant", 1);
        r.second_quant = data::whole(row, "second_quant", 1);
        r.result_quant = data::whole(row, "result_quant", 1);
        out.recipes.push_back(std::move(r));
    });
}

bool read_equipment(const Json& file, const std::string& path, ItemData& out, std::string& error) {
    // Kind and number together identify a piece, because first_rank_name builds the name from
    // both: arma 1 and elmo 1 may both exist, a second arma 1 may not.
    std::set<std::pair<std::string, int>> seen;
    return data::read_rows(file, "equipment", path, error, [&](const Json& row) {
        data::only_keys(row, {"kind", "number", "cp", "lv_minimo", "atri_tipo", "atri_cp", "ad_coin_ranks", "mods",
                              "rank_mods"});
        EquipmentRow r;
        r.kind = data::text(row, "kind");
        if (!is_equipment_kind(r.kind)) throw RowFault{"kind '" + r.kind + "' is not an equipment kind"};
        // The limit of 99 keeps the number within the two digits that first_rank_name writes.
        r.number = whole_in(row, "number", 1, 99);
        if (!seen.insert({r.kind, r.number}).second) throw RowFault{r.kind + " " + std::to_string(r.number) + " has a row already"};
        r.cp = data::whole(row, "cp", 1);
        r.lv_minimo = data::whole(row, "lv_minimo", 0);
        r.atri_tipo = one_of(main_attributes, row, "atri_tipo");
        r.atri_cp = data::whole(row, "atri_cp", 0);
        if (!row.contains("ad_coin_ranks") || !row.at("ad_coin_ranks").is_array())
            throw RowFault{"ad_coin_ranks is not a list of ranks"};
        for (const Json& rank : row.at("ad_coin_ranks")) {
            // The type is tested before the value is read, and the range is compared in 64 bits,
            // so a very large number is refused before it is narrowed to int below.
            if (!rank.is_number_integer() || rank.get<std::int64_t>() < 1 || rank.get<std::int64_t>() > 5)
                throw RowFault{"ad_coin_ranks holds something that is not a rank from 1 to 5"};
            // Indexed by the rank itself, as equipment_definitions reads it, so index 0 stays
            // false. Naming a rank twice changes nothing.
            r.ad_coin_rank[static_cast<std::size_t>(rank.get<int>())] = true;
        }
        if (!row.contains("mods")) throw RowFault{"has no mods"};
        const std::vector<ItemModifier> mods = modifiers(row.at("mods"), "mods");
        // The copy below writes into a fixed array, so the size must match before it runs.
        if (mods.size() != r.mods.size()) throw RowFault{"mods does not hold the four modifiers of rank 5"};
        std::copy(mods.begin(), mods.end(), r.mods.begin());
        if (row.contains("rank_mods")) {
            const Json& ranks = row.at("rank_mods");
            if (!ranks.is_object()) throw RowFault{"rank_mods is not an object of ranks"};
            for (const auto& [rank, list] : ranks.items()) {
                // JSON object keys are text: "3" becomes 3, while "03", "6" and "1" become 0 and
                // are refused. Rank 1 has no list because it carries no modifiers.
                const int t = rank.size() == 1 && rank[0] >= '2' && rank[0] <= '5' ? rank[0] - '0' : 0;
                if (t == 0) throw RowFault{"rank_mods names '" + rank + "', which is no rank from 2 to 5"};
                EquipmentRow::RankMods rm{t, modifiers(list, "rank_mods")};
                // Rank 4, for example, needs exactly three modifiers. This also keeps every list
                // within the four places that rank_modifiers copies into.
                if (rm.mods.size() != static_cast<std::size_t>(t - 1))
                    throw RowFault{"rank_mods of rank " + rank + " does not hold " + std::to_string(t - 1) + " modifiers"};
                r.rank_mods.push_back(std::move(rm));
            }
        }
        out.equipment.push_back(std::move(r));
    });
}

bool read_names(const Json& file, const std::string& path, ItemData& out, std::string& error) {
    std::set<std::string> seen;
    const bool tables = data::read_rows(file, "tables", path, error, [&](const Json& row) {
        data::only_keys(row, {"kind", "entries", "named"});
        NameTable t;
        t.kind = one_of(name_table_kinds, row, "kind");
        if (!seen.insert(t.kind).second) throw RowFault{t.kind + " has a table already"};
        const auto entries = static_cast<std::size_t>(whole_in(row, "entries", 1, 999));
        // One place more than entries, so that an index from the file is used as it is: 3 entries
        // make four texts, and place 0 stays a blank.
        t.name.assign(entries + 1, " ");
        t.desc.assign(entries + 1, " ");
        if (!row.contains("named") || !row.at("named").is_array()) throw RowFault{"named is not a list"};
        for (const Json& e : row.at("named")) {
            if (!e.is_object()) throw RowFault{"an entry of named is not an object"};
            data::only_keys(e, {"index", "name", "desc"});
            const auto i = static_cast<std::size_t>(whole_in(e, "index", 1, static_cast<int>(entries)));
            // A text other than the blank it was filled with shows that an earlier element already
            // named this entry.
            if (t.name[i] != " ") throw RowFault{"entry " + std::to_string(i) + " is named twice"};
            t.name[i] = shown_text(e, "name");
            t.desc[i] = shown_text(e, "desc");
        }
        out.names.push_back(std::move(t));
    });
    if (!tables) return false;
    const bool kinds = data::read_rows(file, "kind_words", path, error, [&](const Json& row) {
        data::only_keys(row, {"kind", "word"});
        out.kind_words.emplace_back(one_of(name_table_kinds, row, "kind"), data::text(row, "word"));
    });
    if (!kinds) return false;
    const bool ranks = data::read_rows(file, "rank_words", path, error, [&](const Json& row) {
        data::only_keys(row, {"rank", "word"});
        const auto rank = static_cast<std::size_t>(whole_in(row, "rank", 1, 5));
        // An empty word means that the rank has not been given yet; the loop after the reading
        // relies on the same sign.
        if (!out.rank_words[rank].empty()) throw RowFault{"rank " + std::to_string(rank) + " has a word already"};
        out.rank_words[rank] = data::text(row, "word");
    });
    if (!ranks) return false;
    // The row checks see only rows that are present, so a rank left out of the file is found here.
    for (int rank = 1; rank <= 5; ++rank)
        if (out.rank_words[static_cast<std::size_t>(rank)].empty()) {
            error = path + ": rank_words has no word for rank " + std::to_string(rank);
            return false;
        }
    return true;
}

bool read_missions(const Json& file, const std::string& path, ItemData& out, std::string& error) {
    const bool table = data::read_rows(file, "missions", path, error, [&](const Json& row) {
        data::only_keys(row, {"entry", "name", "desc", "tipo", "objetivo", "hunt_max", "hunt_item", "counted", "xp",
                              "cristal", "gold"});
        MissionRow m;
        m.entry = data::whole(row, "entry", 1);
        // The size is the number of rows accepted so far, so the third row must be entry 3.
        // hunt_row depends on this, since it finds a mission by its position.
        if (m.entry != static_cast<int>(out.missions.size()) + 1) throw RowFault{"entries are not 1, 2, 3 ... in order"};
        if (row.contains("name")) m.name = shown_text(row, "name");
        if (row.contains("desc")) m.desc = shown_text(row, "desc");
        m.tipo = one_of(mission_kinds, row, "tipo");
        const bool hunt = m.tipo == "cacada";
        // The comparison fails both ways: for a hunt without the key, and for another mission that
        // has it.
        for (const char* key : hunt_keys)
            if (hunt != row.contains(key))
                throw RowFault{std::string(key) + " goes with the hunts, and only there"};
        if (hunt) {
            m.objetivo = data::text(row, "objetivo");
            m.hunt_max = data::whole(row, "hunt_max", 1);
            m.hunt_item = data::text(row, "hunt_item");
            m.counted = data::text(row, "counted");
            m.xp = data::whole(row, "xp", 0);
            m.cristal = data::whole(row, "cristal", 0);
            m.gold = data::whole(row, "gold", 0);
        }
        out.missions.push_back(std::move(m));
    });
    if (!table) return false;
    std::set<std::string> seen;
    // Read after the missions because the highest entry allowed is their count. Several
    // definitions may point to the same entry.
    const bool definitions = data::read_rows(file, "definitions", path, error, [&](const Json& row) {
        data::only_keys(row, {"name", "entry"});
        MissionDefinitionRow d;
        d.name = unique_name(row, seen);
        d.entry = whole_in(row, "entry", 1, static_cast<int>(out.missions.size()));
        out.mission_definitions.push_back(std::move(d));
    });
    if (!definitions) return false;
    // Each hunt names the definition that holds it, and that definition reads the hunt's entry.
    for (const MissionRow& m : out.missions) {
        if (m.tipo != "cacada") continue;
        bool held = false;
        // Name and entry must match in the same definition; once one does, held stays true for the
        // rest of the loop.
        for (const MissionDefinitionRow& d : out.mission_definitions) held = held || (d.name == m.hunt_item && d.entry == m.entry);
        if (!held) {
            error = path + ": missions entry " + std::to_string(m.entry) + " names hunt_item " + m.hunt_item +
                    ", which is no definition of that entry";
            return false;
        }
    }
    return true;
}

// The equipment is read first: every drop carries one of its pieces.
std::string equipment_piece(const ItemData& d, const Json& row) {
    // A drop names its piece by the rank 1 name, whatever rank it gives, and the rank is kept in a
    // field of its own.
    const std::string piece = data::text(row, "piece");
    for (const EquipmentRow& e : d.equipment)
        if (piece == first_rank_name(e)) return piece;
    throw RowFault{"piece '" + piece + "' is not an equipment piece"};
}

bool read_drops(const Json& file, const std::string& path, ItemData& out, std::string& error) {
    std::set<std::string> seen;
    return data::read_rows(file, "equipment_drops", path, error, [&](const Json& row) {
        data::only_keys(row, {"kind", "piece", "rank"});
        DropKind d;
        d.kind = data::text(row, "kind");
        if (!seen.insert(d.kind).second) throw RowFault{d.kind + " has a row already"};
        d.piece = equipment_piece(out, row);
        // Unlike the other rank columns, this one also accepts 0.
        d.rank = whole_in(row, "rank", 0, 5);
        out.equipment_drops.push_back(std::move(d));
    });
}

// Pairs a file under the items directory with the function that reads it.
struct ItemFile {
    const char* file;
    Reader read;
};
// Materials must come before recipes and equipment before drops, because those readers search the
// rows already in the ItemData. Put the other way round, every recipe or drop would be refused as
// naming something unknown.
constexpr ItemFile item_files[] = {
    {"consumables.json", read_consumables}, {"materials.json", read_materials}, {"recipes.json", read_recipes},
    {"equipment.json", read_equipment},     {"names.json", read_names},         {"missions.json", read_missions},
    {"drops.json", read_drops},         {"craft_orders.json", read_craft_orders},
};

// An empty optional means that no load has been tried, which differs from a failed load that left
// empty tables. Being a local static, it is built at the first call, whatever file that call comes
// from.
std::optional<ItemData>& loaded() {
    static std::optional<ItemData> data;
    return data;
}

}  // namespace

bool is_equipment_kind(std::string_view type) {
    for (const char* k : equipment_kinds)
        if (type == k) return true;
    return false;
}

// The number is padded to two digits: kind arma with number 7 gives ob_item_arma_07_icon. Drops
// are matched against this text, so changing the pattern means changing the piece names in the
// data as well.
std::string first_rank_name(const EquipmentRow& piece) {
    char name[64];
    std::snprintf(name, sizeof name, "ob_item_%s_%02d_icon", piece.kind.c_str(), piece.number);
    return name;
}

// The caller gets either every table or an empty ItemData with error filled in. Whatever out held
// before is dropped at the start, so rows of two loads never mix.
bool read_item_data(const std::string& data_dir, ItemData& out, std::string& error) {
    out = ItemData{};
    for (const ItemFile& f : item_files) {
        const std::string path = data_dir + "/items/" + f.file;
        std::optional<Json> j = data::read_json_file(path, error);
        // The test of j comes first, so a file that could not be read is never handed to its
        // reader.
        if (!j || !f.read(*j, path, out, error)) {
            out = ItemData{};
            return false;
        }
    }
    return true;
}

// The result is stored even when the load fails, so a failed reload replaces good tables with
// empty ones. Pointers and references to rows taken from item_data before this call must not be
// used after it.
bool load_item_data(const std::string& data_dir, std::string& error) {
    ItemData d;
    const bool ok = read_item_data(data_dir, d, error);
    loaded() = std::move(d);
    return ok;
}

const ItemData& item_data() {
    // Runs at most one load of its own: a failure still leaves an empty ItemData in place, so the
    // message is printed once, later calls do not try again, and the dereference below always has
    // a value.
    if (!loaded()) {
        std::string error;
        if (!load_item_data(data::built_in_data_dir(), error)) std::fprintf(stderr, "%s\n", error.c_str());
    }
    return *loaded();
}

}  // namespace game
