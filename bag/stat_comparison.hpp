#pragma once
// What a piece of equipment would do to the hero's four stats: the value after putting it in (or, for the worn
// piece shown from the items tab, after taking it off), against the value now. Recomputed from the globals at
// every call; nothing is cached, so any change shows on the next frame.
#include <span>
#include <string_view>

#include "items/item_definition.hpp"
#include "platform/gfx/renderer.hpp"

namespace game {

struct StatPreview {
    double current = 0;
    double after = 0;
};

// The preview of one stat ("vit", "for", "def" or "tec") for a piece of kind `tipo` carrying `mods`, which puts
// in `valor` besides its modifiers. Not equipped: the slot's share of that stat is replaced by the piece;
// equipped: the piece and its modifiers of that stat come out. An unknown stat key previews 0 against 0.
StatPreview stat_preview(std::string_view stat_key, double valor, std::string_view tipo,
                         std::span<const ItemModifier> mods, bool equipped);

// The shown piece counts as equipped exactly while the item window's unequip button exists.
bool shown_piece_equipped();

// The preview of one stat for the selected item (global.item_select) as the item window shows it.
StatPreview selected_stat_preview(std::string_view stat_key, double valor, std::string_view tipo);

// The stat key a modifier kind compares on its row ("hp" and "hp%" -> "vit", ...); empty for kinds without one.
std::string_view modifier_stat_key(std::string_view kind);
// The stat key of a main attribute ("hp" -> "vit", "atk" -> "for", "def", "tec"); empty for others.
std::string_view main_attribute_stat_key(std::string_view atri_tipo);

// The mark drawn before an after-value: "▲ " when higher, "▼ " when lower, nothing when equal.
std::string_view preview_mark(const StatPreview& p);

// Green when the after-value is higher, red when lower, white when equal.
platform::Color preview_colour(const StatPreview& p);

// Draws the after-value right-aligned at (x, y): mark and number in green or red, or the number in white.
void draw_stat_preview(double x, double y, const StatPreview& p, platform::FontId font);

}  // namespace game
