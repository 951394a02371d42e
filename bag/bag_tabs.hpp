#pragma once
// The bag's tabs, one row each: what a tab needs (its flag on the bag, its content and where it sits, its button
// in the tab row) is in its row, so a new tab is a BagTab value and a row.
#include <optional>
#include <span>

#include "bag/menubag.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// A tab's button in the bag's tab row.
struct BagTabButton {
    double x;  // from the bag's left edge
    platform::SpriteName picture;
    const char* label;  // Portuguese source
    bool (*notice)();   // true while the button shows the notice dot
    bool narrow = false;  // a short button whose label is in the small font
};

struct BagTabRow {
    BagTab tab;
    int ob_menubag::*flag;        // 1 while the tab is shown
    double content_x, content_y;  // from the bag's corner
    platform::KindId (*content)();  // no_kind while the content's kind is still to come
    // Takes the shown content down; null: every instance of the content's kind is destroyed.
    void (*remove)();
    std::optional<BagTabButton> button;  // none: opened from elsewhere, never from the tab row
};

// Every tab; the tab row holds those with a button, left to right in this order.
std::span<const BagTabRow> bag_tab_rows();
const BagTabRow& bag_tab_row(BagTab tab);
// The tabs of the tab row, left to right: the shoulders walk them.
std::span<const BagTab> bag_row_tabs();
// The place of a tab in the tab row; -1 for a tab without a button.
int bag_row_position(BagTab tab);

}  // namespace game
