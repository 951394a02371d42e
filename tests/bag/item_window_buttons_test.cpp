// The item window's buttons by kind, and where its cursor stands among them.
#include <gtest/gtest.h>

#include "bag/item_window_layout.hpp"

namespace {

using game::ItemAction;
using game::ItemWindowButtons;
using game::ItemWindowItem;

// One row of the table: an item as the window sees it and the buttons expected for it. It stays a
// plain aggregate so that the rows can be brace-initialised.
struct KindCase {
    const char* what;
    ItemWindowItem item;
    // Four places in a fixed order, with {} for a place that has no button. The worn piece reads
    // {unequip, {}, {}, upgrade}: the first and the fourth are filled and the two between stay
    // empty.
    ItemWindowButtons buttons;
};

class ItemWindowButtonsByKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(ItemWindowButtonsByKind, Places) {
    const KindCase& c = GetParam();
    // The generated test names carry just an index, so the streamed text is what tells which row
    // failed.
    EXPECT_EQ(game::item_action_buttons(c.item), c.buttons) << c.what;
}

using A = ItemAction;
// Rows that share a type differ by one flag: "mate" with combines set gets combine in the third
// place, and without it that place is empty. The name generator uses the index because gtest names
// allow no spaces; inserting a row renumbers the ones after it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemWindowButtonsByKind,
    ::testing::Values(
        KindCase{"a consumable for the shortcut", {.type = "use"}, {A::sell, A::shortcut, A::use, {}}},
        KindCase{"an item box", {.type = "use", .shortcut_blocked = true}, {{}, {}, A::use, {}}},
        KindCase{"a piece in the bag", {.type = "luva"}, {A::sell, A::dismantle, A::equip, A::upgrade}},
        KindCase{"a worn piece", {.type = "arma", .equipped = true}, {A::unequip, {}, {}, A::upgrade}},
        KindCase{"a combinable material", {.type = "mate", .combines = true}, {A::sell, {}, A::combine, {}}},
        KindCase{"a material without a recipe", {.type = "mate"}, {A::sell, {}, {}, {}}},
        KindCase{"a mission", {.type = "missao"}, {A::abandon, {}, A::receive, {}}},
        KindCase{"a reward pseudo-item has no layout", {.type = "rec"}, {}}),
    [](const ::testing::TestParamInfo<KindCase>& param) { return "case_" + std::to_string(param.index); });

TEST(ItemWindowStorageButtons, StoredItemsAreWithdrawnOthersDeposited) {
    EXPECT_EQ(game::storage_buttons(true), (ItemWindowButtons{{}, {}, A::withdraw, {}}));
    EXPECT_EQ(game::storage_buttons(false), (ItemWindowButtons{A::deposit, {}, {}, {}}));
}

struct CursorCase {
    const char* what;
    // The cursor position counts from the rightmost button at 0 and goes negative to the left.
    int buttons, cursor_pos;
    // This decides the place for a lone button; the rows with two or three buttons pass false and
    // still start on the right.
    bool lone_on_right;
    game::ButtonPlace place;
};

class ItemWindowCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(ItemWindowCursor, StandsOnAButton) {
    const CursorCase& c = GetParam();
    EXPECT_EQ(game::cursor_place(c.buttons, c.cursor_pos, c.lone_on_right), c.place) << c.what;
}

using P = game::ButtonPlace;
// One step left means a different place by count: -1 is left among two buttons but middle among
// three. Positions past the end clamp, so -5 among three gives left just as -2 does.
INSTANTIATE_TEST_SUITE_P(
    Places, ItemWindowCursor,
    ::testing::Values(CursorCase{"a lone Usar stands right", 1, 0, true, P::right},
                      CursorCase{"a lone Remover stands left", 1, 0, false, P::left},
                      CursorCase{"two buttons start on the right one", 2, 0, false, P::right},
                      CursorCase{"two buttons, one step left", 2, -1, false, P::left},
                      CursorCase{"three buttons start on the right one", 3, 0, false, P::right},
                      CursorCase{"three buttons, one step left is the middle", 3, -1, false, P::middle},
                      CursorCase{"three buttons, two steps left", 3, -2, false, P::left},
                      CursorCase{"three buttons, further left stays left", 3, -5, false, P::left}),
    [](const ::testing::TestParamInfo<CursorCase>& param) { return "case_" + std::to_string(param.index); });

}  // namespace
