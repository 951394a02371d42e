/*
 * Works out how the hero's four stats change when a piece goes on or comes off, and draws the
 * result. One table ties each stat key to its modifier kinds, its attribute part and its equipment
 * index, and both the previews and the key lookups walk it. stat_preview does the sum,
 * selected_stat_preview feeds it the selected item's modifiers, and the drawing turns the pair of
 * values into mark, number and colour.
 */
#include "bag/stat_comparison.hpp"

#include <array>
#include <string>

#include "bag/bag_drawing.hpp"
#include "bag/item_buttons.hpp"
#include "core/compare_colours.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_stats.hpp"
#include "core/rounding.hpp"
#include "items/catalogue.hpp"
#include "items/equipment_slots.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

// A stat's part that comes from the attributes and the level, unrounded (the live stat rounds it together with
// the equipment total).
struct StatKey {
    std::string_view key;
    std::string_view main_attribute;  // also the flat modifier kind
    std::string_view percent_kind;
    double DerivedStats::*attribute_part;
    // Picks the stat both in equipment_stat_totals and in a slot's stats, so all of them have to
    // keep the same order.
    std::size_t index;  // in equipment_stat_kinds order
};
const std::array<StatKey, 4> stat_keys{{
    {"vit", "hp", "hp%", &DerivedStats::hp_max, 0},
    {"for", "atk", "atk%", &DerivedStats::attack, 1},
    {"def", "def", "def%", &DerivedStats::defence, 2},
    {"tec", "tec", "tec%", &DerivedStats::technique, 3},
}};

const StatKey* find_key(std::string_view key) {
    for (const StatKey& k : stat_keys)
        if (k.key == key) return &k;
    return nullptr;
}

constexpr platform::Color higher = compare_higher_colour;
constexpr platform::Color lower = compare_lower_colour;
const platform::Color outline = platform::make_color_rgb(40, 30, 20);

}  // namespace

StatPreview stat_preview(std::string_view stat_key, double valor, std::string_view tipo,
                         std::span<const ItemModifier> mods, bool equipped) {
    const StatKey* k = find_key(stat_key);
    if (!k) return {};
    const double a = attribute_parts(hero_attributes()).*k->attribute_part;
    const double total = global.*equipment_stat_totals[k->index];
    // A type with no slot has no share to replace, so the piece is added on top of the current
    // total.
    const EquipmentSlot* slot = equipment_slot_for_type(tipo);
    const double share = slot ? global.*slot->stats[k->index] : 0;
    double flat = 0, percent = 0;
    for (const ItemModifier& m : mods) {
        if (m.kind == k->main_attribute) flat += m.value;
        // The percentage is taken from the rounded attribute part alone, so equipment values do
        // not raise it.
        if (m.kind == k->percent_kind) percent += por(round_nearest(a), m.value);
    }
    // Example: attribute part 20.4, total 10, slot share 4, valor 6 and a flat modifier of 1 give
    // 30 now and 20.4 + 10 - 4 + 6 + 1 = 33.4, so 33 after. Were that piece worn, the total would
    // already hold it, and taking it off gives 20.4 + 10 - 6 - 1 = 23.4, so 23.
    const double current = round_nearest(a + total);
    const double after = equipped ? round_nearest(a + total - valor - flat - percent)
                                  : round_nearest(a + total - share + valor + flat + percent);
    return {current, after};
}

bool shown_piece_equipped() { return platform::World::current().exists<ob_janela_item_desc_botao_desequipe>(); }

StatPreview selected_stat_preview(std::string_view stat_key, double valor, std::string_view tipo) {
    const ItemDefinition* def = item_definition(global.item_select);
    const std::span<const ItemModifier> mods = def ? std::span<const ItemModifier>(def->mods)
                                                   : std::span<const ItemModifier>();
    return stat_preview(stat_key, valor, tipo, mods, shown_piece_equipped());
}

std::string_view modifier_stat_key(std::string_view kind) {
    for (const StatKey& k : stat_keys)
        if (kind == k.main_attribute || kind == k.percent_kind) return k.key;
    return {};
}

// Percent kinds find nothing here: "atk%" gives an empty key, while modifier_stat_key gives "for".
std::string_view main_attribute_stat_key(std::string_view atri_tipo) {
    for (const StatKey& k : stat_keys)
        if (atri_tipo == k.main_attribute) return k.key;
    return {};
}

// stat_preview has already rounded both values, so a gain lost in rounding, such as 30.1 to 30.4,
// shows no mark.
std::string_view preview_mark(const StatPreview& p) {
    if (p.after > p.current) return "\u25B2 ";
    if (p.after < p.current) return "\u25BC ";
    return {};
}

platform::Color preview_colour(const StatPreview& p) {
    return p.after > p.current ? higher : p.after < p.current ? lower : platform::c_white;
}

void draw_stat_preview(double x, double y, const StatPreview& p, platform::FontId font) {
    bag_draw_text(x, y, std::string(preview_mark(p)) + whole(p.after),
                  BagText{.font = font, .halign = platform::HAlign::right, .colour = preview_colour(p),
                          .outline = outline, .outline_size = 1.2});
}

}  // namespace game
