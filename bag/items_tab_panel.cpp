// The items tab's panel: the bag count, the hero's name, level, bars and four stats.
#include <algorithm>

#include "bag/bag_drawing.hpp"
#include "bag/items_tab.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "items/bag.hpp"

namespace game {
namespace {

constexpr double sp_full = 99.5;  // the bar reads full a little before 100

// A zero or negative maximum gives an empty bar instead of a division by zero, and a negative
// value counts as 0. The result has no upper limit: 50 of 200 gives 0.25, 250 of 200 gives 1.25.
double ratio(double value, double max) { return max > 0 ? std::max(0.0, value / max) : 0; }

struct StatRow {
    const char* name;
    // A pointer to member, not a number, so the constexpr table can name a field that draw_panel
    // reads from global anew at each draw.
    double Globals::*value;
    double x, y;  // the name's place; the value stands 94 px to its right
};
constexpr StatRow stat_rows[] = {
    {"HP Max", &Globals::hero_hp_max, 35, 360},
    {"Ataque", &Globals::hero_atk, 224, 360},
    {"Defesa", &Globals::hero_def, 35, 400},
    {"Técnica", &Globals::hero_tec, 224, 400},
};
constexpr double stat_value_dx = 94;

}  // namespace

void ob_menubag_aba_itens::draw_panel() const {
    using platform::HAlign;
    using platform::VAlign;
    const BagText count{.font = global.font_medium, .halign = HAlign::right, .colour = panel_grey};
    // aba_item 1 counts bag entries against bag_capacity(), which is asked at each draw; any other
    // value shows the mission entries against a fixed 20.
    const std::string shown = aba_item == 1 ? whole(global.item_slot) + " / " + whole(double(bag_capacity()))
                                            : whole(global.item_missao_slot) + " / 20";
    bag_draw_text(x + 832, y + 370, shown, count);

    const BagText brown{.font = global.font_medium, .colour = panel_brown};
    const BagText white{.font = global.font_medium, .colour = platform::c_white, .outline = window_text_colour,
                        .outline_size = 1};
    const BagText centred{.font = global.font_small, .halign = HAlign::center, .valign = VAlign::middle,
                          .colour = platform::c_white, .outline = window_text_colour, .outline_size = 1};
    bag_draw_text(x + 159, y + 203, text("Voza"), brown);
    bag_draw_text(x + 103, y + 221, "Lv. " + whole(global.hero_lv), white);

    // Static, so the three names are built at the first draw and kept for later ones.
    static const platform::SpriteName xp_bar{"sp_menu_itens_barra_xp"}, hp_bar{"sp_menu_itens_barra_hp"},
        sp_bar{"sp_menu_itens_barra_sp"};
    bag_draw_picture(xp_bar, 0, x + 103, y + 243, ratio(global.hero_xp, global.hero_xp_max));
    bag_draw_text(x + 190, y + 240, whole(global.hero_xp) + " / " + whole(global.hero_xp_max), centred);
    bag_draw_picture(hp_bar, 0, x + 41, y + 303, ratio(global.hero_hp, global.hero_hp_max));
    bag_draw_text(x + 190, y + 300, whole(global.hero_hp) + " / " + whole(global.hero_hp_max), centred);
    // hero_sp is itself a percentage, so the bar divides by sp_full: 50 gives about 0.5025 and
    // 99.5 exactly 1, while the text below prints hero_sp unscaled.
    bag_draw_picture(sp_bar, 0, x + 41, y + 329, ratio(global.hero_sp, sp_full));
    bag_draw_text(x + 190, y + 326, whole(global.hero_sp) + " %", centred);

    const BagText value{.font = global.font_medium, .colour = platform::c_white, .outline = panel_brown,
                        .outline_size = 1};
    for (const StatRow& r : stat_rows) {
        // The table keeps the source strings; text() looks them up at each draw.
        bag_draw_text(x + r.x, y + r.y, text(r.name), brown);
        bag_draw_text(x + r.x + stat_value_dx, y + r.y, whole(global.*r.value), value);
    }
}

void items_subtab_button::on_draw() {
    draw_self();
    const BagText label{.font = global.font_medium, .halign = platform::HAlign::center,
                        .valign = platform::VAlign::middle, .colour = platform::c_white,
                        .outline = window_text_colour, .outline_size = 1};
    bag_draw_text(x + label_x, y + label_y, text(missions_ ? "Missões" : "Itens"), label);
    // The dot is for the missions button alone and is drawn after the picture and label, so it
    // lies above them.
    if (missions_ && global.item_missao_aviso == 1)
        draw_notification_icon(x + ob_menubag_missoes::notice_x, y + ob_menubag_missoes::notice_y);
}

}  // namespace game
