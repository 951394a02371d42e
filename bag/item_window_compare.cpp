/*
 * Draws two parts of an equipment piece's description: the stat preview that ends the main
 * attribute row, and one modifier row with picture, label and value. The modifier row looks its
 * kind up in a fixed table, then asks the shared preview helpers what the stat would become.
 * Neither function keeps state; the item window passes in positions and item values on each draw.
 */
#include "bag/item_window_compare.hpp"

#include <array>
#include <string>

#include "bag/bag_drawing.hpp"
#include "bag/stat_comparison.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"

namespace game {
namespace {

// A row's label is made of translated pieces; "(%)" and "%" stay as they are.
struct ModLook {
    // Compared as a whole string, so "hp" and "hp%" are separate rows of the table.
    std::string_view kind;
    platform::SpriteName picture;
    std::string_view label;  // translated
    bool percent_mark;       // "(%)" after the label
    std::string_view ending;
};
const std::array<ModLook, 12> mod_looks{{
    {"hp", platform::SpriteName{"sp_janela_item_desc_icon_vit"}, "HP Max", false, ""},
    {"hp%", platform::SpriteName{"sp_janela_item_desc_icon_vit"}, "HP Max", true, ""},
    {"atk", platform::SpriteName{"sp_janela_item_desc_icon_atk"}, "Ataque", false, ""},
    {"atk%", platform::SpriteName{"sp_janela_item_desc_icon_atk"}, "Ataque", true, ""},
    {"def", platform::SpriteName{"sp_janela_item_desc_icon_def"}, "Defesa", false, ""},
    {"def%", platform::SpriteName{"sp_janela_item_desc_icon_def"}, "Defesa", true, ""},
    {"tec", platform::SpriteName{"sp_janela_item_desc_icon_tec"}, "Técnica", false, ""},
    {"tec%", platform::SpriteName{"sp_janela_item_desc_icon_tec"}, "Técnica", true, ""},
    {"cure", platform::SpriteName{"sp_janela_item_desc_icon_cure"}, "Recuperação de HP", true, "%"},
    {"crit", platform::SpriteName{"sp_janela_item_desc_icon_crit"}, "Chance de crítico", true, "%"},
    {"red", platform::SpriteName{"sp_janela_item_desc_icon_red"}, "Redução de dano", true, "%"},
    {"spup", platform::SpriteName{"sp_janela_item_desc_icon_spup"}, "Ganho de SP", true, ""},
}};

// The four stat kinds carry the word "Bônus" before the stat's name.
bool is_stat_bonus(std::string_view kind) { return !modifier_stat_key(kind).empty(); }

}  // namespace

void sc_janela_item_desc_atributo_draw(double x, double y, std::string_view stat, double atri_base,
                                       std::string_view type) {
    draw_stat_preview(x, y, selected_stat_preview(stat, atri_base, type), global.font_medium);
}

void sc_janela_item_desc_draw_mod(double x, double y, double right_x, double value, std::string_view kind,
                                  std::string_view atri_tipo, std::string_view type) {
    const BagText look{.font = global.font_small, .colour = window_text_colour};
    for (const ModLook& m : mod_looks) {
        if (m.kind != kind) continue;
        bag_draw_picture(m.picture, 0, x, y);
        std::string label = is_stat_bonus(kind) ? text("Bônus") + " " : std::string();
        label += text(std::string(m.label));
        if (m.percent_mark) label += "(%)";
        // The two percent signs are independent: for a value of 5, "red" ends in "(%) +5%", "spup"
        // in "(%) +5" and "atk" in " +5".
        bag_draw_text(x + 32, y + 4, label + " +" + whole(value) + std::string(m.ending), look);
        const std::string_view stat = modifier_stat_key(kind);
        // The main attribute row already ends with its own stat's preview, so a modifier of that
        // same stat draws none here. The base passed is 0 because the piece's base value belongs
        // to the main attribute.
        if (!stat.empty() && stat != main_attribute_stat_key(atri_tipo))
            draw_stat_preview(right_x, y + 4, selected_stat_preview(stat, 0, type), global.font_small);
        return;
    }
}

}  // namespace game
