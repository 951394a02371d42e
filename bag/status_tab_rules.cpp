/*
 * Previews what pending points would do to the stats and corrects the cursor's cell after a move.
 * The preview runs the stat formulas on a copy of the attributes, so the hero stays unchanged
 * until the points are applied.
 */
#include "bag/status_tab_rules.hpp"

#include <algorithm>

#include "core/globals.hpp"

namespace game {

HeroAttributes with_pending(const HeroAttributes& a, const StatusPending& p) {
    return {.vitality = a.vitality + p[StatusAttribute::vit],
            .strength = a.strength + p[StatusAttribute::for_],
            .resistance = a.resistance + p[StatusAttribute::res],
            .will = a.will + p[StatusAttribute::von]};
}

StatusPreview status_preview(const StatusPending& pending) {
    const DerivedStats after = derived_stats(with_pending(hero_attributes(), pending));
    return {{{global.hero_hp_max, after.hp_max},
             {global.hero_atk, after.attack},
             {global.hero_def, after.defence},
             {global.hero_tec, after.technique}}};
}

StatusCell status_cursor_settle(StatusCell c, bool aplicar_exists) {
    constexpr int last_equipment_column = 1, last_equipment_row = 2, plus_column = 2;
    if (c.x <= last_equipment_column) {
        c.x = std::max(c.x, 0);
        if (c.y < 0) c.y = last_equipment_row;  // up from the top row wraps to the bottom one
        // Going left from the "+" at row 5 lands on row 2.
        c.y = std::min(c.y, last_equipment_row);
    } else if (c.y < status_bottom_row) {
        c.x = std::min(c.x, plus_column);
        c.y = std::max(c.y, status_first_plus_row);
    } else if (aplicar_exists) {
        // Going down from the last "+" gives {2, 7}, which becomes {3, 7}, "Fechar".
        c.x = std::clamp(c.x, status_fechar_column, status_aplicar_column);
        c.y = status_bottom_row;
    } else {
        // With no bottom row to enter, the cursor stays on row 6, the last "+".
        c.y = status_bottom_row - 1;
    }
    return c;
}

}  // namespace game
