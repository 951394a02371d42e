/*
 * Turns the selected icon into the globals that describe it. The icon's type picks a pair of text
 * lists and its item_id the entry in both, while the words of the kind line come from the item
 * data and pass through translation for equipment. The globals hold one selection, so each call
 * replaces the last.
 */
#include "items/item_select.hpp"

#include "core/globals.hpp"
#include "core/translation.hpp"
#include "items/item_data.hpp"
#include "items/item_icon.hpp"

namespace game {
namespace {

using TextList = std::vector<std::string>;

// Holds pointers to members rather than the lists themselves, so the table can be constant while
// each selection reads the lists as they then stand.
struct KindTables {
    std::string_view type;
    TextList Globals::*name;
    TextList Globals::*desc;
};
constexpr KindTables kind_tables[] = {
    {"use", &Globals::item_use_name, &Globals::item_use_desc},
    {"mate", &Globals::item_mate_name, &Globals::item_mate_desc},
    {"arma", &Globals::item_arma_name, &Globals::item_arma_desc},
    {"elmo", &Globals::item_elmo_name, &Globals::item_elmo_desc},
    {"armadura", &Globals::item_armadura_name, &Globals::item_armadura_desc},
    {"luva", &Globals::item_luva_name, &Globals::item_luva_desc},
    {"ace", &Globals::item_ace_name, &Globals::item_ace_desc},
    {"bota", &Globals::item_bota_name, &Globals::item_bota_desc},
    {"missao", &Globals::item_missao_name, &Globals::item_missao_desc},
};

// An entry of a table, a blank when the index lies outside it (a table not built yet).
std::string entry(const TextList& list, int i) {
    // The index is tested for a negative value before the cast, which would turn it into a huge
    // one.
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : " ";
}

}  // namespace

std::string item_kind_word(std::string_view type) {
    for (const auto& [kind, word] : item_data().kind_words)
        if (kind == type) return word;
    return "";
}

std::string item_rank_word(int rank) {
    // Index 0 of rank_words is unused, so the rank indexes it directly, without the - 1 used for
    // the rank tables of the icon rules.
    return rank >= 1 && rank <= 5 ? item_data().rank_words[static_cast<std::size_t>(rank)] : "";
}

// The icon must already have its definition, as def() dereferences it unchecked.
void item_select_ifo(const ob_item_icon_parent& icon) {
    const ItemDefinition& d = icon.def();
    // Set before the tables are searched, so type, key and slot change even for a kind that has no
    // tables.
    global.item_select_tipo = d.type;
    global.item_select = d.key;
    global.item_select_slot = icon.slot;
    for (const KindTables& t : kind_tables) {
        // Each type stands once in the table, so at most one row gets past this line.
        if (t.type != d.type) continue;
        global.item_desc_title = entry(global.*t.name, d.item_id);
        global.item_desc_desc_text = entry(global.*t.desc, d.item_id);
        if (d.type == "use" || d.type == "mate")
            global.item_select_desc_tipo = item_kind_word(d.type);  // never shown, so kept untranslated
        else if (d.type == "missao")
            global.item_select_desc_tipo = "";
        else
            global.item_select_desc_tipo = text(item_kind_word(d.type)) + " " + text(item_rank_word(d.rank));
    }
}

}  // namespace game
