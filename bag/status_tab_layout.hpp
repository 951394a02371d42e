#pragma once
// Where the status tab's parts stand, relative to the tab's corner.
#include <array>

#include "bag/items_tab_grid.hpp"
#include "bag/status_tab_rules.hpp"

namespace game::status_layout {

// Icon centres in the order of equipment_slots: weapon, helmet, armour left of the figure; gloves, accessory,
// boots right of it.
inline constexpr std::array<TabPoint, 6> equipment{{{55, 80}, {55, 167}, {55, 254}, {315, 80}, {315, 167}, {315, 254}}};
inline constexpr TabPoint equipment_half{25, 25};

inline constexpr double stat_label_x = 520, stat_value_x = 700, stat_preview_x = 840;
inline constexpr std::array<double, 4> stat_row_y{104, 160, 216, 272};  // "HP max" .. "Técnica"
inline constexpr double plus_x = 880, plus_size = 40;                   // "+": top-left at (plus_x, row y - 10)
inline constexpr double plus_dy = -10;

inline constexpr double points_x = 520, points_y = 44;  // "Pontos de talento:"
inline constexpr TabPoint fechar{640, 322}, aplicar{790, 322};  // top-left corners
inline constexpr TabPoint pending_button_half{50, 18};
inline constexpr double pending_button_width = 110, pending_button_height = 44;

inline constexpr double bonus_label_x = 520, bonus_value_x = 920;
inline constexpr std::array<double, 4> bonus_row_y{376, 404, 432, 460};

inline constexpr double level_x = 110, level_y = 272, title_y = 300;
inline constexpr double skills_label_x = 40, skills_label_y = 346;
inline constexpr std::array<double, 4> skill_icon_x{80, 170, 260, 350};
inline constexpr double skill_icon_y = 420, skill_level_dy = 38;

// The centre of the part a cell marks, and its half size.
TabPoint cell_position(StatusCell c);
TabPoint cell_half_size(StatusCell c);

}  // namespace game::status_layout
