// The items tab's cursor walks a grid of cells whose clamps keep it off the empty corners: the equipment
// columns end at row 2 and the sub-tab row has only its two buttons.
#include <gtest/gtest.h>

#include "bag/items_tab_grid.hpp"

namespace {

using game::TabCell;

// A cell is {column, row}. Columns 0 and 1 hold the equipment slots, columns 2 to 6 the grid, and
// row 4 the two buttons at columns 2 and 3.
struct Move {
    const char* what;
    TabCell from;
    // A step by one cell; positive dx goes right and positive dy goes down.
    int dx, dy;
    TabCell to;
};

class ItemsTabCursor : public ::testing::TestWithParam<Move> {};

TEST_P(ItemsTabCursor, Clamps) {
    const Move& m = GetParam();
    EXPECT_EQ(game::items_tab_cursor_move(m.from, m.dx, m.dy), m.to) << m.what;
}

// The clamp depends on the cell the step reaches. From {2, 3} a step left reaches {1, 3}, and
// since equipment columns end at row 2 the result is {1, 2}. From {5, 3} a step down reaches {5,
// 4}, and since row 4 ends at column 3 the result is {3, 4}.
INSTANTIATE_TEST_SUITE_P(
    Moves, ItemsTabCursor,
    ::testing::Values(Move{"left from the grid's bottom row lands on the boot slot", {2, 3}, -1, 0, {1, 2}},
                      Move{"left from the Itens button lands on the boot slot", {2, 4}, -1, 0, {1, 2}},
                      Move{"down from the grid's bottom row lands on the Missoes button", {5, 3}, 0, 1, {3, 4}},
                      Move{"right from the Missoes button stays there", {3, 4}, 1, 0, {3, 4}},
                      Move{"down below the armour slot stays there", {0, 2}, 0, 1, {0, 2}},
                      Move{"up from the top row stays there", {4, 0}, 0, -1, {4, 0}},
                      Move{"left from the weapon slot stays there", {0, 0}, -1, 0, {0, 0}},
                      Move{"right from the grid's last column stays there", {6, 1}, 1, 0, {6, 1}},
                      Move{"right from the glove slot enters the grid", {1, 0}, 1, 0, {2, 0}},
                      Move{"down from the Itens column reaches its button", {2, 3}, 0, 1, {2, 4}},
                      Move{"up from a button goes back into the grid", {3, 4}, 0, -1, {3, 3}}),
    [](const ::testing::TestParamInfo<Move>& param) { return "case_" + std::to_string(param.index); });

// The sizes are halves, so 35 by 14 stands for a button 70 wide and 28 high, and 25 for a square
// 50 wide. The two buttons lie 571 - 458 = 113 apart.
TEST(ItemsTabCells, SubTabRowMarksTheButtonsAndTheGridMarksSquares) {
    EXPECT_EQ(game::items_tab_cell_position({2, 4}).x, 458);
    EXPECT_EQ(game::items_tab_cell_position({3, 4}).x, 571);
    EXPECT_EQ(game::items_tab_cell_position({3, 4}).y, 401);
    EXPECT_EQ(game::items_tab_cell_half_size({3, 4}).x, 35);
    EXPECT_EQ(game::items_tab_cell_half_size({3, 4}).y, 14);
    EXPECT_EQ(game::items_tab_cell_half_size({1, 2}).x, 25);
    EXPECT_EQ(game::items_tab_cell_position({1, 2}).x, 330);
    EXPECT_EQ(game::items_tab_cell_position({1, 2}).y, 223);
}

}  // namespace
