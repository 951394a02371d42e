/*
 * Copies item texts and mission rows from item_data() into the global tables that the rest of the
 * game indexes by entry number. The eight single-kind fillers share one search by kind word, while
 * the mission filler sizes its seven parallel tables first and then writes the rows into them.
 * Each call replaces its tables whole, so calling the mission filler again also clears the hunt
 * counters.
 */
#include "items/item_tables.hpp"

#include "core/base_kinds.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "items/catalogue.hpp"
#include "items/item_data.hpp"

namespace game {
namespace {

using TextList = std::vector<std::string>;

// Copies the kind's tables from the item data; a kind the data lacks gets empty tables.
void fill_names(std::string_view kind, TextList& names, TextList& descs) {
    names.clear();
    descs.clear();
    for (const NameTable& t : item_data().names)
        if (t.kind == kind) {
            // The search runs on after a match, so if two tables had the same kind word, the later
            // one would win.
            names = t.name;
            descs = t.desc;
        }
}

}  // namespace

void item_use_info() { fill_names("use", global.item_use_name, global.item_use_desc); }
void item_mate_info() { fill_names("mate", global.item_mate_name, global.item_mate_desc); }
void item_arma_info() { fill_names("arma", global.item_arma_name, global.item_arma_desc); }
void item_elmo_info() { fill_names("elmo", global.item_elmo_name, global.item_elmo_desc); }
void item_armadura_info() { fill_names("armadura", global.item_armadura_name, global.item_armadura_desc); }
void item_luva_info() { fill_names("luva", global.item_luva_name, global.item_luva_desc); }
void item_ace_info() { fill_names("ace", global.item_ace_name, global.item_ace_desc); }
void item_bota_info() { fill_names("bota", global.item_bota_name, global.item_bota_desc); }

void item_missao_info() {
    const std::vector<MissionRow>& missions = item_data().missions;
    // Entries count from 1, so slot 0 stays blank: 3 missions give 4 slots, with 1 to 3 in use.
    // Rows are placed by their entry number, not by their order, so that number must stay below
    // size.
    const std::size_t size = missions.size() + 1;
    global.item_missao_name.assign(size, " ");
    global.item_missao_desc.assign(size, " ");
    global.item_missao_tipo.assign(size, "");
    global.item_missao_objetivo.assign(size, "");
    global.item_missao_hunt.assign(size, 0);
    global.item_missao_hunt_max.assign(size, 0);
    // The empty key as the start values name it, for the entries without a hunt and a registry without items.
    const platform::KindId empty = platform::kind<ob_null>();
    global.item_missao_hunt_item.assign(size, empty);
    for (const MissionRow& m : missions) {
        const auto i = static_cast<std::size_t>(m.entry);
        global.item_missao_name[i] = m.name;
        global.item_missao_desc[i] = m.desc;
        global.item_missao_tipo[i] = m.tipo;
        // Only "cacada" rows have a hunt; the others keep the blank objective, the zero maximum
        // and the empty item key assigned above.
        if (m.tipo != "cacada") continue;
        global.item_missao_objetivo[i] = m.objetivo;
        global.item_missao_hunt_max[i] = m.hunt_max;
        const platform::KindId hunt = item_key_named(m.hunt_item);
        // A hunt item name that yields no key is stored like a mission without a hunt.
        global.item_missao_hunt_item[i] = hunt == platform::no_kind ? empty : hunt;
    }
}

}  // namespace game
