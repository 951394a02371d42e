// Drawing the item window: the dimming, its picture, then while built the rank header, name, kind line,
// picture block and the block of the item's kind.
#include <algorithm>
#include <array>
#include <string>

#include "bag/bag_drawing.hpp"
#include "bag/bag_hookup.hpp"
#include "bag/item_window.hpp"
#include "bag/item_window_compare.hpp"
#include "bag/item_window_layout.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "core/translation.hpp"
#include "core/view_fill.hpp"
#include "items/craft_order.hpp"
#include "items/equipment.hpp"
#include "items/item_mission.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::make_color_rgb;

constexpr platform::Color dim_colour = make_color_rgb(20, 0, 27);
// The offer's dimming is a second fill over the ordinary one, not a replacement for it.
constexpr double dim_alpha = 0.2, offer_dim_alpha = 0.4;
// Indexed by rank minus one. Rank 1 uses the page's own text colour, which is why its kind line
// gets no ribbon.
constexpr std::array<platform::Color, 5> rank_colours{window_text_colour, make_color_rgb(135, 190, 60),
                                                      make_color_rgb(62, 192, 186), make_color_rgb(231, 69, 139),
                                                      make_color_rgb(255, 210, 0)};
constexpr double header_w = 431, header_h = 31, header_alpha = 0.5;
// Wrapped text starts at 134 and may run 289 wide, so it ends at 423, inside the 431 of the
// header.
constexpr double content_x = 134, wrap_width = 289, line_sep = 20;
constexpr double picture_x = 67, picture_y = 80, star_y = 122, star_step = 12;
// The loop over these rows uses the same index for the item's modifiers, so a row added here needs
// a matching entry in the definition's mods.
constexpr std::array<double, 4> mod_row_y{132, 172, 212, 252};
constexpr platform::Color badge_orange = make_color_rgb(255, 160, 64);
// The window is a light page for its dark text; the light rank colours of the kind line read on a dark ribbon.
constexpr platform::Color kind_ribbon = make_color_rgb(24, 18, 26);
constexpr double kind_line_y = 38, kind_ribbon_top = 35, kind_ribbon_h = 21;

// Clamping comes before the subtraction, so the index stays within the five colours: rank 0 reads
// entry 0 and rank 7 reads entry 4.
platform::Color rank_colour(int rank) { return rank_colours[static_cast<std::size_t>(std::clamp(rank, 1, 5) - 1)]; }

// In rank order, read with a rank already clamped to 1 to 5, minus one.
const platform::SpriteName rank_backgrounds[] = {
    platform::SpriteName{"sp_item_icon_fundo_r1"}, platform::SpriteName{"sp_item_icon_fundo_r2"},
    platform::SpriteName{"sp_item_icon_fundo_r3"}, platform::SpriteName{"sp_item_icon_fundo_r4"},
    platform::SpriteName{"sp_item_icon_fundo_r5"}};
const platform::SpriteName material_background{"sp_item_icon_fundo_mate"}, consumable_background{
                                                                               "sp_item_icon_fundo_use"};
const platform::SpriteName max_level_border{"sp_item_icon_lvmax_borda"}, star{"sp_item_icon_star"};
const platform::SpriteName xp_bar{"sp_janela_item_desc_barra_xp"}, lock{"sp_janela_item_desc_lock"};
const platform::SpriteName mission_bar{"sp_janela_item_missa_barra"};

struct MainAttribute {
    std::string_view atri_tipo;
    platform::SpriteName picture;
    const char* label;
    std::string_view stat;  // the hero stat it is compared with
};
// atri_tipo is matched against the item definition; stat is the separate key the preview uses, so
// "atk" is compared through "for" and "hp" through "vit".
const std::array<MainAttribute, 4> main_attributes{{
    {"hp", platform::SpriteName{"sp_janela_item_desc_icon_vit"}, "HP max", "vit"},
    {"atk", platform::SpriteName{"sp_janela_item_desc_icon_atk"}, "Ataque", "for"},
    {"def", platform::SpriteName{"sp_janela_item_desc_icon_def"}, "Defesa", "def"},
    {"tec", platform::SpriteName{"sp_janela_item_desc_icon_tec"}, "Técnica", "tec"},
}};

platform::Renderer& renderer() { return platform::World::current().renderer(); }

// Room coordinates to the drawing target's.
double sx(double x) { return x - platform::World::current().draw_origin_x(); }
double sy(double y) { return y - platform::World::current().draw_origin_y(); }

// Takes room coordinates and converts them itself. Code that calls the renderer directly has to
// apply sx and sy on its own.
void fill(double x1, double y1, double x2, double y2, platform::Color c, double alpha) {
    renderer().draw_rect(sx(x1), sy(y1), sx(x2), sy(y2), c, alpha, false);
}

// Lays a faint track at the sprite's full size, then draws the sprite over it with its width
// scaled by filled. A share of 0.25 gives a quarter of the width; values outside 0 to 1 are
// clamped, so the bar never outgrows its track.
void draw_bar(const platform::SpriteName& bar, double x, double y, double filled) {
    const platform::SpriteId s = bar.find(platform::World::current().sprites());
    if (s == platform::no_sprite) return;
    const platform::SpriteInfo& info = platform::World::current().sprites().info(s);
    fill(x, y, x + info.width, y + info.height, platform::c_black, 0.15);  // the faint track
    draw_sprite_ext(s, 0, x, y, std::clamp(filled, 0.0, 1.0), 1, 0, platform::c_white, 1);
}

// A total of zero or less gives 0, an empty bar, instead of a division by zero.
double share(double part, double whole_value) { return whole_value > 0 ? part / whole_value : 0; }

template <class T>
T entry_or(const std::vector<T>& list, int i, T fallback) {
    // The sign is tested before the cast, because -1 turned into an unsigned index would be a huge
    // number. An index outside the list yields the fallback.
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : fallback;
}

}  // namespace

// The dimming is filled before draw_self so that it darkens what lies behind the window and not
// the window's own picture.
void ob_janela_item_desc::on_draw() {
    if (loja == 0) fill_view(dim_colour, dim_alpha);
    if (icon_window_open(IconWindow::shop_offer)) fill_view(dim_colour, offer_dim_alpha);
    draw_self();
    const ob_item_icon_parent* shown = icon();
    // Without an icon, or while texto is not 1, the dimming and the empty window picture are all
    // that is drawn.
    if (!shown || texto != 1) return;
    draw_content(*shown);
}

void ob_janela_item_desc::draw_content(const ob_item_icon_parent& shown) const {
    const ItemDefinition& def = shown.def();
    const int rank = std::clamp(def.rank, 1, 5);
    if (rank >= 2) {
        // Blend mode is renderer state that outlasts this fill. It must go back to normal at once,
        // or the name and everything after it would be drawn additively too.
        renderer().set_blend_mode(platform::BlendMode::additive);
        fill(x, y, x + header_w, y + header_h, rank_colour(rank), header_alpha);
        renderer().set_blend_mode(platform::BlendMode::normal);
    }
    const BagText name{.font = global.font_large, .valign = platform::VAlign::middle, .colour = platform::c_white,
                       .outline = window_text_colour, .outline_size = 1};
    bag_draw_text(x + 14, y + header_h / 2, text(global.item_desc_title), name);
    // Materials and consumables get no kind line; other types get one when its text is not empty.
    const bool plain = def.type == "mate" || def.type == "use";
    if (!plain && !global.item_select_desc_tipo.empty()) {
        // The ribbon goes down before the text it backs. Rank 1 text has the page's dark colour
        // and would be lost on it.
        if (rank >= 2)
            fill(x + content_x - 6, y + kind_ribbon_top, x + header_w - 4, y + kind_ribbon_top + kind_ribbon_h,
                 kind_ribbon, 1);
        bag_draw_text(x + content_x, y + kind_line_y, global.item_select_desc_tipo,
                      BagText{.font = global.font_small, .colour = rank_colour(rank)});
    }
    draw_picture_block(shown);
    const BagText body{.font = global.font_small, .colour = window_text_colour};
    // Equipment draws its level, attribute and modifier rows before the description; other types
    // start with the description, and only "missao" adds a block after it.
    if (is_equipment_type(def.type)) {
        draw_equipment_block(shown);
        bag_draw_wrapped(x + content_x, y + desc_pos, text(global.item_desc_desc_text), wrap_width, line_sep, body);
        return;
    }
    bag_draw_wrapped(x + content_x, y + desc_pos, text(global.item_desc_desc_text), wrap_width, line_sep, body);
    if (def.type == "missao") draw_mission_block(shown);
}

// Paints in layers, each over the one before: rank background, plain background, item sprite,
// maximum level border, stars, level badge. Changing the order would hide parts of the picture.
void ob_janela_item_desc::draw_picture_block(const ob_item_icon_parent& shown) const {
    const ItemDefinition& def = shown.def();
    const int rank = std::clamp(def.rank, 1, 5);
    const double px = x + picture_x, py = y + picture_y;
    bag_draw_picture(rank_backgrounds[rank - 1], 0, px, py);
    // These cover the rank 1 background just drawn. A material or consumable of rank 2 or more
    // keeps its rank's background.
    if (rank == 1 && def.type == "mate") bag_draw_picture(material_background, 0, px, py);
    if (rank == 1 && def.type == "use") bag_draw_picture(consumable_background, 0, px, py);
    if (world().sprites().valid(shown.sprite_index))
        draw_sprite_ext(shown.sprite_index, 0, px, py, 1, 1, 0, platform::c_white, 1);
    if (_lv >= _lv_max) bag_draw_picture(max_level_border, 0, px, py);
    const int stars = static_cast<int>(shown.star);
    // Stars are centred on the picture: three stand at offsets -12, 0 and 12, two at -6 and 6.
    // Counts outside 2 to 5 draw none, so a single star is not shown.
    if (stars >= 2 && stars <= 5)
        for (int i = 0; i < stars; ++i)
            bag_draw_picture(star, 0, px + (i - (stars - 1) / 2.0) * star_step, y + star_y);
    // Level 1 has no badge. The text is anchored at (15, 9), the middle of the 30 by 18 box.
    if (_lv > 1) {
        const double bx = px - 36, by = py - 36;
        fill(bx, by, bx + 30, by + 18, badge_orange, 1);
        bag_draw_text(bx + 15, by + 9, "+" + whole(_lv),
                      BagText{.font = global.font_small, .halign = platform::HAlign::center,
                              .valign = platform::VAlign::middle});
    }
}

void ob_janela_item_desc::draw_equipment_block(const ob_item_icon_parent& shown) const {
    const ItemDefinition& def = shown.def();
    const BagText line{.font = global.font_small, .colour = window_text_colour};
    bag_draw_text(x + content_x, y + 58, "lv. " + whole(_lv) + " / " + whole(_lv_max), line);
    // At the level cap the bar is full whatever _xp holds. Below it, 30 of 120 points fills a
    // quarter.
    draw_bar(xp_bar, x + content_x, y + 80, _lv < _lv_max ? share(_xp, _xp_max) : 1);

    const double band_y = 96;
    renderer().draw_rect_gradient(sx(x + content_x - 4), sy(y + band_y), sx(x + header_w - 4), sy(y + band_y + 28),
                                  make_color_rgb(255, 140, 40), make_color_rgb(255, 220, 60),
                                  make_color_rgb(255, 220, 60), make_color_rgb(255, 140, 40), 0.8);
    // An atri_tipo that matches no entry leaves the band empty, since the gradient is already
    // drawn.
    for (const MainAttribute& a : main_attributes) {
        if (a.atri_tipo != def.atri_tipo) continue;
        bag_draw_picture(a.picture, 0, x + content_x, y + band_y + 2);
        std::string value = whole(_atri_base);
        // The flat kind and its "%" kind are added into one figure: results of 12 and 5 are shown
        // as " +17" after the base value. A sum of zero or less is left out.
        const double bonus = sc_equip_soma_mod(def.atri_tipo) + sc_equip_soma_mod(std::string(def.atri_tipo) + "%");
        if (bonus > 0) value += " +" + whole(bonus);
        // Dark on the bright band, like the rest of the page.
        const BagText label{.font = global.font_medium, .colour = window_text_colour};
        bag_draw_text(x + content_x + 30, y + band_y + 4, text(a.label) + " " + value, label);
        // The preview receives the base value alone; the bonus added to the label is not part of
        // it.
        sc_janela_item_desc_atributo_draw(x + header_w - 10, y + band_y + 4, a.stat, _atri_base, def.type);
    }
    for (std::size_t i = 0; i < mod_row_y.size(); ++i) {
        const ItemModifier& m = def.mods[i];
        const double ry = y + mod_row_y[i];
        // A value of exactly 0 marks a row without a modifier, drawn as a faint strip with a
        // half-transparent lock. The strip is 30 tall and rows are 40 apart, which leaves a gap of
        // 10.
        if (m.value == 0) {
            fill(x + content_x - 4, ry, x + header_w - 4, ry + 30, platform::c_black, 0.08);
            bag_draw_picture(lock, 0, x + content_x, ry + 3, 1, 1, 0.5);
            continue;
        }
        sc_janela_item_desc_draw_mod(x + content_x, ry + 3, x + header_w - 10, m.value, m.kind, def.atri_tipo,
                                     def.type);
    }
}

// Handles two kinds of mission, hunts and craft orders. Both start at 150 and move ry down after
// each piece, so a height changed in one step shifts everything below it.
void ob_janela_item_desc::draw_mission_block(const ob_item_icon_parent& shown) const {
    // The type string alone is not enough: the icon must really be a mission icon, otherwise
    // nothing is drawn.
    const auto* mission = dynamic_cast<const ob_item_missao_icon*>(&shown);
    if (!mission) return;
    const BagText heading{.font = global.font_medium, .colour = window_text_colour};
    const BagText line{.font = global.font_small, .colour = window_text_colour};
    const BagText count{.font = global.font_small, .halign = platform::HAlign::right, .colour = window_text_colour};
    double ry = y + 150;
    // Captures ry by reference, so the rewards begin wherever the caller's rows ended.
    auto reward_rows = [&](std::size_t rows) {
        bag_draw_text(x + content_x, ry, text("Recompensa") + ":", heading);
        ry += 26;
        // rows is an upper limit and a shorter item_rec ends the loop early. item_rec_name is read
        // at the same index, so it needs an entry for each reward drawn.
        for (std::size_t i = 0; i < rows && i < mission->item_rec.size(); ++i) {
            const RewardEntry& r = mission->item_rec[i];
            if (world().sprites().valid(r.fundo)) draw_sprite_ext(r.fundo, 0, x + content_x + 14, ry + 12, 0.4, 0.4,
                                                                  0, platform::c_white, 1);
            if (world().sprites().valid(r.sp))
                draw_sprite_ext(r.sp, 0, x + content_x + 14, ry + 12, 0.4, 0.4, 0, platform::c_white, 1);
            const std::string& label = mission->item_rec_name[i];
            bag_draw_text(x + content_x + 34, ry + 4, label.empty() ? "x" + whole(r.quant) : label, line);
            ry += 28;
        }
    };
    if (mission->missao_tipo == "cacada") {
        // The item id is the index into the hunt lists. An id with no entry reads as 0 kills, 0
        // needed and an empty target.
        const int id = shown.def().item_id;
        const double kills = entry_or(global.item_missao_hunt, id, 0.0);
        const double needed = entry_or(global.item_missao_hunt_max, id, 0.0);
        bag_draw_text(x + content_x, ry, text("Objetivo") + ":", heading);
        ry += 26;
        // A hunt that needs nothing shows a full bar, where share would give an empty one. 15 of
        // 20 fills three quarters.
        draw_bar(mission_bar, x + content_x, ry, needed > 0 ? std::min(1.0, kills / needed) : 1);
        ry += 16;
        const std::string target = entry_or(global.item_missao_objetivo, id, std::string());
        bag_draw_text(x + content_x, ry, whole(needed) + " " + text(target) + " " + text("derrotados"), line);
        // Kills beyond the goal are not shown: 23 of 20 reads "20 / 20".
        bag_draw_text(x + header_w - 10, ry, whole(std::min(kills, needed)) + " / " + whole(needed), count);
        ry += 28;
        reward_rows(3);
        return;
    }
    // A mission that is neither a hunt nor a craft order ends here with only its description
    // shown.
    const auto* order = dynamic_cast<const ob_item_craft_order*>(mission);
    if (!order) return;
    // A craft order: each material's bag count against what it needs, then its two rewards with their labels.
    bag_draw_text(x + content_x, ry, text("Materiais") + ":", heading);
    ry += 26;
    // name is a reference into the order, which outlives this loop, so no strings are copied.
    struct MaterialLine {
        platform::SpriteId sp;
        const std::string& name;
        double quant, needed;
    };
    for (const MaterialLine& m :
         {MaterialLine{order->item_mate_1_sp, order->item_mate_1_name, order->item_mate_1_quant,
                       order->item_mate_1_quant_max},
          MaterialLine{order->item_mate_2_sp, order->item_mate_2_name, order->item_mate_2_quant,
                       order->item_mate_2_quant_max}}) {
        if (world().sprites().valid(m.sp))
            draw_sprite_ext(m.sp, 0, x + content_x + 14, ry + 10, 0.4, 0.4, 0, platform::c_white, 1);
        bag_draw_text(x + content_x + 34, ry, text(m.name), line);
        // The count is not capped, unlike a hunt's: 12 of 8 reads "12 / 8" while the bar stops at
        // full.
        bag_draw_text(x + header_w - 10, ry, whole(m.quant) + " / " + whole(m.needed), count);
        draw_bar(mission_bar, x + content_x + 34, ry + 18, share(m.quant, m.needed));
        ry += 30;
    }
    bag_draw_text(x + content_x, ry, text("Recompensa") + ":", heading);
    ry += 26;
    // item_rec must hold at least two entries here, as the count is fixed. The labels come from
    // the order's own two fields and not from item_rec_name.
    for (std::size_t i = 0; i < 2; ++i) {
        const RewardEntry& r = order->item_rec[i];
        // The background comes first in the list so that the reward's sprite lands on top of it.
        for (const platform::SpriteId sp : {r.fundo, r.sp})
            if (world().sprites().valid(sp))
                draw_sprite_ext(sp, 0, x + content_x + 14, ry + 12, 0.4, 0.4, 0, platform::c_white, 1);
        bag_draw_text(x + content_x + 34, ry + 4, i == 0 ? order->item_rec_1_name : order->item_rec_2_name, line);
        ry += 28;
    }
}

}  // namespace game
