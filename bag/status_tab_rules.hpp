#pragma once
// The status tab's rules without any window: the pending points, the preview of the four stat rows and the
// cells its gamepad and keyboard cursor walks.
#include <array>
#include <cstddef>

#include "bag/stat_comparison.hpp"
#include "core/hero_stats.hpp"

namespace game {

// The four attributes a "+" raises, in the order of the stat rows.
enum class StatusAttribute { vit, for_, res, von };
inline constexpr std::size_t status_attribute_count = 4;

// Points put on each attribute in the tab and not applied yet.
struct StatusPending {
    std::array<double, status_attribute_count> points{};
    double& operator[](StatusAttribute a) { return points[static_cast<std::size_t>(a)]; }
    double operator[](StatusAttribute a) const { return points[static_cast<std::size_t>(a)]; }
    double total() const { return points[0] + points[1] + points[2] + points[3]; }
};

// Rows "HP max", "Ataque", "Defesa", "Técnica": the live value and what it becomes once the pending points
// are applied.
using StatusPreview = std::array<StatPreview, status_attribute_count>;

// The hero's attributes with the pending points added.
HeroAttributes with_pending(const HeroAttributes& a, const StatusPending& pending);
// The four rows: the live stats against the same formulas with the pending points added.
StatusPreview status_preview(const StatusPending& pending);

// Cursor cells. Columns 0 and 1, rows 0..2: the equipment (weapon, helmet, armour; gloves, accessory, boots).
// Column 2, rows 3..6: the "+" of "vit", "for", "res", "von". Row 7: "Fechar" at column 3, "Aplicar" at 4.
struct StatusCell {
    int x = 2, y = 3;
    bool operator==(const StatusCell&) const = default;
};
inline constexpr StatusCell status_first_cell{2, 3};
inline constexpr int status_first_plus_row = 3;
inline constexpr int status_bottom_row = 7;
inline constexpr int status_fechar_column = 3, status_aplicar_column = 4;

// The first matching area settles a cell: the equipment columns, the "+" column, the bottom row (which
// exists only while "Aplicar" does).
StatusCell status_cursor_settle(StatusCell c, bool aplicar_exists);

}  // namespace game
