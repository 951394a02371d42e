// The icon's drawing, in order: rank frame, picture, level badge, cap border, compare arrow, upgrade hint,
// stars, quantity, sold and unaffordable shading, combine or ready-order hint, hunt bar, a full hunt's glow. (x, y)
// is the icon's centre.
#include <array>
#include <cstddef>
#include <string>

#include "bag/bag_hookup.hpp"
#include "bag/item_icon_widget.hpp"
#include "core/compare_colours.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/text_format.hpp"
#include "items/bag.hpp"
#include "items/bag_windows.hpp"
#include "items/craft_order.hpp"
#include "items/equipment_slots.hpp"
#include "items/item_icon.hpp"
#include "items/item_icon_rules.hpp"
#include "items/item_mission.hpp"

namespace game {
namespace {

using platform::HAlign;
using platform::VAlign;

constexpr platform::Color badge_colour = platform::make_color_rgb(255, 160, 64);
// The hint badge, the outlined texts and the stars all place themselves from the icon's centre, so
// a change of icon size means changing every offset in these helpers together.
constexpr platform::Color outline_colour = platform::make_color_rgb(33, 33, 50);
constexpr double outline_size = 1.2;
// Shared by the unaffordable shade and the hunt bar's background; changing it alters both.
constexpr double shade_alpha = 0.4;

// x offsets of the stars, by how many show; they stand at y + 27.
constexpr std::array<std::array<double, 5>, 4> star_x{{
    {-13, 1},
    {-19, -6, 7},
    {-26, -13, 0, 13},
    {-31, -19, -6, 7, 20},
}};
// Also the vertical place of each star, whichever row of star_x is used; only x depends on the
// count.
constexpr double star_y = 27;

bool bag_tab_open() { return inventory_window_open(InventoryWindow::bag_tab); }

void draw_at(std::string_view sprite, double x, double y, platform::Color colour = platform::c_white,
             double alpha = 1) {
    draw_sprite_ext(fx::sprite(sprite), 0, x, y, 1, 1, 0, colour, alpha);
}

// The text hangs from y, its top edge, while h decides whether x is its centre or its right edge.
void outlined(double x, double y, const std::string& text, HAlign h, platform::Color colour = platform::c_white) {
    fx::TextStyle style(global.font_medium, h, VAlign::top);
    draw_text_outline(x, y, text, colour, outline_colour, outline_size);
}

// The pulsing mark and the badge of the upgrade and combine hints.
void draw_hint(double x, double y) {
    draw_at("sp_item_icon_missao_complete", x, y, platform::c_white, wave(0.4, 1, 1, 0));
    draw_notification_icon(x + 23, y - 26);
}

// Besides drawing, this leaves brilho and brilho_forca on the icon when the rank sparkles. A rank
// with no sparkle frames leaves both fields as they were.
void draw_frame(ob_item_icon_parent& icon) {
    const RankLook look = rank_look(icon.def());
    draw_at(look.frame, icon.x, icon.y);
    if (!look.over_frame.empty()) draw_at(look.over_frame, icon.x, icon.y);
    if (look.sparkle_frames > 0) {
        icon.brilho = 1;
        icon.brilho_forca = look.sparkle_frames;
    }
}

void draw_level(const ob_item_icon_parent& icon) {
    // Level 1 gets no badge. The cast drops the decimals a double would print, so level 3 reads
    // "+3".
    if (icon.lv > 1) {
        fx::draw_rect(icon.x - 39, icon.y - 39, icon.x + 1, icon.y - 19, badge_colour, 1);
        outlined(icon.x - 20, icon.y - 39, "+" + std::to_string(static_cast<long long>(icon.lv)), HAlign::center);
    }
    // Tested apart from the badge: an item whose lv_max is 1 wears the border at level 1 without a
    // "+" number.
    if (icon.lv >= icon.def().lv_max) draw_at("sp_item_icon_lvmax_borda", icon.x, icon.y);
}

// Against what the slot of its kind now gets from its main attribute.
void draw_compare_arrow(const ob_item_icon_parent& icon) {
    // A worn item is skipped because it would be compared with a slot value it already contributes
    // to; an icon with no positive main value has nothing to compare.
    if (!(icon.atri_base > 0) || icon.equipado == 1) return;
    const EquipmentSlot* slot = equipment_slot_for_type(icon.def().type);
    if (!slot) return;
    // The position of the attribute in equipment_stat_kinds also picks the entry of slot->stats,
    // so the two must keep the same order.
    for (std::size_t i = 0; i < equipment_stat_kinds.size(); ++i) {
        if (equipment_stat_kinds[i] != icon.def().atri_tipo) continue;
        // stats holds pointers to members of global, so the value is read live on each draw. With
        // 10 in the slot, an icon of 12 gets the up arrow, one of 8 the down arrow, and one of 10
        // neither.
        const double worn = global.*(slot->stats[i]);
        if (icon.atri_base > worn) outlined(icon.x + 20, icon.y - 35, "\u25B2", HAlign::center, compare_higher_colour);
        if (icon.atri_base < worn) outlined(icon.x + 20, icon.y - 35, "\u25BC", HAlign::center, compare_lower_colour);
    }
}

void draw_upgrade_hint(ob_item_icon_parent& icon) {
    // Leaving here keeps the last aviso_melhorar: outside the bag tab, without a main attribute or
    // at the level cap the flag is not recomputed.
    if (!bag_tab_open() || icon.def().atri_tipo.empty() || icon.lv >= icon.def().lv_max) return;
    // The flag is refreshed while drawing, and janela_create_item_desc later reads it to mark the
    // item window.
    icon.aviso_melhorar = upgrade_hint(icon.def(), icon.lv, icon.xp) ? 1 : 0;
    if (icon.aviso_melhorar == 1) draw_hint(icon.x, icon.y);
}

void draw_stars(ob_item_icon_parent& icon) {
    // Written as a negated test so that a value that is not a number is turned away as well.
    if (!(icon.atri_base > 0)) return;
    const int stars = icon_stars(icon.def(), icon.lv);
    // Stored before the early return, so a count of 0 or 1 is recorded even though no star is
    // drawn for it.
    icon.star = stars;
    if (stars < 2) return;
    // The table starts at two stars, hence the minus 2: three stars take row 1 and stand at x -
    // 19, x - 6 and x + 7. The unused places of a shorter row are 0 and are not reached, because
    // the loop stops at the star count.
    const auto& row = star_x[static_cast<std::size_t>(stars - 2)];
    for (int i = 0; i < stars; ++i)
        draw_at("sp_item_icon_star", icon.x + row[static_cast<std::size_t>(i)], icon.y + star_y);
}

// In the bag tab the number follows the bag.
void draw_quantity(ob_item_icon_parent& icon) {
    // Only icons on layer 1 are counted again; elsewhere quant_draw keeps the number its maker
    // gave it, which need not be what the bag holds.
    if (bag_tab_open() && icon.menu_layer == 1) icon.quant_draw = sc_inv_item_quant_check(icon.def().key);
    // A single piece shows no number. The right alignment fixes the last digit at x + 30, so
    // longer numbers grow to the left over the picture.
    if (icon.quant_draw > 1) outlined(icon.x + 30, icon.y + 12, string_thousands(icon.quant_draw), HAlign::right);
}

// The bag's shop tab compares the price in ad coins, every other place the price in gold. A price
// equal to the balance can still be paid: 50 against 50 is not shaded, 51 is.
bool unaffordable(const ItemDefinition& def) {
    if (icon_window_open(IconWindow::bag_shop_tab)) return def.item_compra_vidio > global.ad_coin;
    return def.item_compra > global.gold;
}

void draw_shading(const ob_item_icon_parent& icon) {
    if (icon_window_open(IconWindow::reward)) return;
    // Sold wins over unaffordable: the return keeps the dark shade off an icon that already
    // carries the sold mark.
    if (icon.comprado == 1) {
        draw_at("sp_item_icon_vendido", icon.x, icon.y);
        return;
    }
    if (icon_window_open(IconWindow::shop) && !icon_window_open(IconWindow::shop_offer) && unaffordable(icon.def()))
        draw_at("sp_item_icon_fundo_r1", icon.x, icon.y, platform::c_black, shade_alpha);
}

void draw_hunt_bar(const ob_item_icon_parent& icon) {
    const auto* hunt = dynamic_cast<const ob_item_missao_icon*>(&icon);
    // A hunt with no progress yet shows no bar at all, not even the empty background.
    if (!hunt || !bag_tab_open() || !(hunt->missao_hunt > 0)) return;
    fx::draw_rect(icon.x - 36, icon.y + 25, icon.x + 34, icon.y + 35, platform::c_black, shade_alpha);
    // The fraction becomes the bar's horizontal scale: 3 of 12 gives 0.25. A maximum of 0 counts
    // as full, which avoids a division by zero.
    const double filled = hunt->missao_hunt_max > 0 ? hunt->missao_hunt / hunt->missao_hunt_max : 1;
    draw_sprite_ext(fx::sprite("sp_item_icon_barra_missao"), 0, icon.x - 36, icon.y + 25, filled, 1, 0,
                    platform::c_white, 1);
}

// A full hunt glows and wears the badge until it is claimed; one of them pulses its badge instead.
constexpr const char* pulsing_badge_hunt = "ob_item_missao_16";
constexpr double badge_dx = 23, badge_dy = -26;

void draw_hunt_complete(const ob_item_icon_parent& icon) {
    const auto* hunt = dynamic_cast<const ob_item_missao_icon*>(&icon);
    // Unlike the bar, this does not ask for the bag tab, so a completed hunt is marked wherever
    // its icon is drawn.
    if (!hunt || hunt->missao_tipo != "cacada" || hunt->missao_completa != 1) return;
    draw_sprite_ext(fx::sprite("sp_item_icon_missao_complete"), 0, icon.x, icon.y, icon.image_xscale,
                    icon.image_yscale, 0, platform::c_white, wave(0.4, 1, 1, 0));
    if (icon.def().name != pulsing_badge_hunt) {
        draw_notification_icon(icon.x + badge_dx, icon.y + badge_dy);
        return;
    }
    // The same wave value drives both scales, so the badge keeps its proportions while it pulses.
    const double pulse = wave(0.9, 1, 0.4, 0);
    draw_sprite_ext(fx::sprite("sp_notification_icon"), 0, icon.x + badge_dx, icon.y + badge_dy, pulse, pulse, 0,
                    platform::c_white, 1);
}

}  // namespace

// The order is the stacking: each call paints over the ones before it, so moving one changes what
// is hidden. Several helpers also write to the icon, which is why it is not const.
void icon_widget_draw(ob_item_icon_parent& icon) {
    draw_frame(icon);
    draw_sprite_ext(icon.sprite_index, icon.image_index, icon.x, icon.y, icon.image_xscale, icon.image_yscale,
                    icon.image_angle, icon.image_blend, icon.image_alpha);
    draw_level(icon);
    draw_compare_arrow(icon);
    draw_upgrade_hint(icon);
    draw_stars(icon);
    draw_quantity(icon);
    draw_shading(icon);
    if (icon.combinar_aviso == 1 || craft_order_lit(icon)) draw_hint(icon.x, icon.y);
    draw_hunt_bar(icon);
    draw_hunt_complete(icon);
}

}  // namespace game
