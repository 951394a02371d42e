// The status tab's contents: level, name and title under the figure, the equipped skills, the points left,
// the four stat rows with their preview and the equipment's percentage bonuses.
#include <array>
#include <cstddef>

#include "bag/bag_drawing.hpp"
#include "bag/status_tab.hpp"
#include "bag/status_tab_layout.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "hero/skill_table.hpp"

namespace game {
namespace {

namespace layout = status_layout;

// Shared by the captions in both blocks of rows; stat values take their colour from preview_colour
// instead, and bonus values are white.
constexpr platform::Color label_cream = platform::make_color_rgb(240, 226, 196);

constexpr std::array<const char*, status_attribute_count> stat_labels{"HP max", "Ataque", "Defesa", "Técnica"};

// A caption and the Globals field it reports. Holding a pointer to the member keeps the table
// constant, while the value itself is read from global on each draw.
struct BonusRow {
    const char* label;
    double Globals::*value;
};
constexpr std::array<BonusRow, 4> bonus_rows{{
    {"Recuperação de HP", &Globals::equ_cure},
    {"Chance de crítico", &Globals::equ_crit},
    {"Redução de dano", &Globals::equ_red},
    {"Ganho de SP", &Globals::equ_spup},
}};

// Index i here pairs with layout::skill_icon_x[i], so the ultra slot stands rightmost, at 350.
// Reordering one array without the other puts skills under the wrong place.
constexpr std::array<double Globals::*, 4> skill_slots{&Globals::hero_skill_1, &Globals::hero_skill_2,
                                                       &Globals::hero_skill_3, &Globals::hero_skill_ultra};

// The record of the skill a slot holds; the empty skill for anything outside the table.
const SkillRecord& skill_in(double id) {
    // The range test comes before the cast, since converting a negative or huge double to an index
    // is undefined. An id of 0.5 fails it and gives entry 0; 2.7 passes and is cut to 2.
    const bool known = id >= 1 && id <= skill_count;
    return global.skill[known ? static_cast<std::size_t>(id) : 0];
}

}  // namespace

void ob_menubag_aba_status::on_draw() {
    draw_self();
    // Until texto is 1 the tab shows its own picture alone.
    if (texto == 1) draw_contents();
}

void ob_menubag_aba_status::draw_contents() const {
    using platform::HAlign;
    // Light labels: the tab's panel is a dark brown.
    const BagText label{.font = global.font_medium, .colour = label_cream, .outline = panel_brown, .outline_size = 1};
    // Also the template for the stat rows, which copy it and change only the colour.
    const BagText value{.font = global.font_medium, .colour = platform::c_white, .outline = panel_brown,
                        .outline_size = 1};

    bag_draw_text(x + layout::level_x, y + layout::level_y, "Lv. " + whole(global.hero_lv), value);
    bag_draw_text(x + layout::level_x + 70, y + layout::level_y, text("Voza"), label);
    bag_draw_text(x + layout::level_x + 70, y + layout::title_y, text("Aventureiro"), label);

    bag_draw_text(x + layout::skills_label_x, y + layout::skills_label_y, text("Conjunto de habilidades") + ":", label);
    static const platform::SpriteName skill_icons{"sp_botao_comando_skill_icon"};
    const BagText skill_level{.font = global.font_small, .halign = HAlign::center, .colour = platform::c_white,
                              .outline = panel_brown, .outline_size = 1};
    // An empty slot still draws the icon of entry 0, so the row keeps four pictures.
    for (std::size_t i = 0; i < skill_slots.size(); ++i) {
        const SkillRecord& s = skill_in(global.*skill_slots[i]);
        const double sx = x + layout::skill_icon_x[i], sy = y + layout::skill_icon_y;
        bag_draw_picture(skill_icons, s.icon, sx, sy);
        // A level of 0 or 1 gets no caption; "Lv. 2" is the first one shown.
        if (s.lv > 1) bag_draw_text(sx, sy + layout::skill_level_dy, "Lv. " + whole(s.lv), skill_level);
    }

    bag_draw_text(x + layout::points_x, y + layout::points_y,
                  text("Pontos de talento") + ": " + whole(pontos_talentos), label);
    // Worked out afresh on each draw from the pending points, so spending or dropping one shows at
    // once and there is no stored preview to refresh.
    const StatusPreview preview = status_preview(pending());
    for (std::size_t row = 0; row < preview.size(); ++row) {
        const double ry = y + layout::stat_row_y[row];
        const StatPreview& p = preview[row];
        bag_draw_text(x + layout::stat_label_x, ry, text(stat_labels[row]), label);
        BagText current = value;
        current.colour = preview_colour(p);
        bag_draw_text(x + layout::stat_value_x, ry, whole(p.current), current);
        // A row gets a preview only when it would rise: 120 against 128 draws both values, 120
        // against 120 just the live one.
        if (p.after > p.current) draw_stat_preview(x + layout::stat_preview_x, ry, p, global.font_medium);
    }

    // Right alignment makes the percent signs line up at bonus_value_x whatever the number's
    // length.
    const BagText bonus_value{.font = global.font_medium, .halign = HAlign::right, .colour = platform::c_white,
                              .outline = panel_brown, .outline_size = 1};
    for (std::size_t row = 0; row < bonus_rows.size(); ++row) {
        const double ry = y + layout::bonus_row_y[row];
        // The suffix is added after text(), which is handed the bare label.
        bag_draw_text(x + layout::bonus_label_x, ry, text(bonus_rows[row].label) + "(%)", label);
        bag_draw_text(x + layout::bonus_value_x, ry, whole(global.*bonus_rows[row].value) + "%", bonus_value);
    }
}

}  // namespace game
