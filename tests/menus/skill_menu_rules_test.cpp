// The skill menu's rules: the unlock tree, prices, slot placement, the books' price and the cursor grid of each
// input mode.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "menus/skill_menu_rules.hpp"

namespace {

namespace sm = game::skill_menu;
using Skills = std::array<game::SkillRecord, 9>;

// The given ids get level 1 and the rest stay value-initialised. Ids index the array directly, so
// they must lie within 0 to 8; index 0 belongs to no skill in these tests.
Skills with_learned(std::initializer_list<int> ids) {
    Skills s{};
    for (int id : ids) s[static_cast<std::size_t>(id)].lv = 1;
    return s;
}

// Skills 1, 2, 3 and 7 are open from the start. The others need the one before them: 8 needs 1, 4
// needs 8, 5 needs 3 and 6 needs 2. With {1, 8} learned, 4 opens; with only {4} learned, 8 stays
// closed because 1 is missing.
TEST(SkillMenuRules, WhatIsBuyableFollowsTheBranches) {
    const struct {
        std::initializer_list<int> learned;
        std::array<bool, 9> buyable;  // index = skill id
    } cases[] = {
        {{}, {false, true, true, true, false, false, false, true, false}},
        {{1}, {false, true, true, true, false, false, false, true, true}},
        {{1, 8}, {false, true, true, true, true, false, false, true, true}},
        {{3}, {false, true, true, true, false, true, false, true, false}},
        {{2}, {false, true, true, true, false, false, true, true, false}},
        // A learned skill stays buyable (its tile shows it learned) even with its branch unlearned.
        {{4}, {false, true, true, true, true, false, false, true, false}},
    };
    for (const auto& c : cases) {
        const Skills s = with_learned(c.learned);
        for (int id = 1; id <= 8; ++id)
            EXPECT_EQ(sm::buyable(s, id), c.buyable[static_cast<std::size_t>(id)])
                << "skill " << id << " with " << c.learned.size() << " learned";
    }
    // Ids outside 1 to 8 must be refused before the array is read, since 9 would index past its
    // end.
    EXPECT_FALSE(sm::buyable(Skills{}, 0));
    EXPECT_FALSE(sm::buyable(Skills{}, 9));
}

// Having exactly the price is enough, and a refusal leaves the crystals untouched: 950 buys skill
// 1 and leaves 0, while 949 stays 949. Skill 7 costs 600, so 5000 becomes 4400. Only the price is
// tested here, as pay_for gets no skill records.
TEST(SkillMenuRules, PricesAndRefusals) {
    const struct {
        int skill;
        double cristal;
        bool paid;
        double left;
    } cases[] = {
        {1, 950, true, 0},    {1, 949, false, 949}, {3, 1100, true, 0},    {2, 600, true, 0},
        {7, 5000, true, 4400}, {8, 1499, false, 1499}, {5, 3500, true, 0}, {6, 4999, false, 4999},
        {4, 2700, true, 0},   {0, 99999, false, 99999}, {9, 99999, false, 99999},
    };
    for (const auto& c : cases) {
        // pay_for takes the price out of the variable it is given, so each row works on a copy.
        double cristal = c.cristal;
        EXPECT_EQ(sm::pay_for(cristal, c.skill), c.paid) << "skill " << c.skill;
        EXPECT_EQ(cristal, c.left) << "skill " << c.skill;
    }
}

// A branch runs down one column: 1, 8, 4, then 3, 5, then 2, 6, with 7 alone. A follower of 0
// means that the branch ends there.
TEST(SkillMenuRules, TilesStandInTheirCellsAlongTheBranches) {
    const struct {
        int skill, col, row;
    } cases[] = {{1, 0, 0}, {3, 1, 0}, {2, 2, 0}, {7, 3, 0}, {8, 0, 1}, {5, 1, 1}, {6, 2, 1}, {4, 0, 2}};
    for (const auto& c : cases) {
        const sm::Tile* t = sm::tile_of(c.skill);
        ASSERT_NE(t, nullptr) << c.skill;
        EXPECT_EQ(t->col, c.col) << c.skill;
        EXPECT_EQ(t->row, c.row) << c.skill;
    }
    const std::pair<int, int> followers[] = {{1, 8}, {8, 4}, {3, 5}, {2, 6}, {7, 0}, {4, 0}};
    for (const auto& [skill, next] : followers) EXPECT_EQ(sm::follower_of(skill), next) << skill;
}

// Cells without a tile lead to one nearby, and x is pulled back to 2 at most below the top row.
// Cell (3, 1) gives skill 6 with x at 2. The whole bottom row gives skill 4, yet x keeps its
// column up to 2, so moving up from (1, 2) reaches skill 5.
TEST(SkillMenuRules, TileGridMapsEveryCell) {
    const struct {
        double x, y;
        int skill;
        double x_after;
    } cases[] = {
        {0, 0, 1, 0}, {1, 0, 3, 1}, {2, 0, 2, 2}, {3, 0, 7, 3},
        {0, 1, 8, 0}, {1, 1, 5, 1}, {2, 1, 6, 2}, {3, 1, 6, 2},
        {0, 2, 4, 0}, {1, 2, 4, 1}, {2, 2, 4, 2}, {3, 2, 4, 2},
    };
    for (const auto& c : cases) {
        double x = c.x;
        EXPECT_EQ(sm::skill_at_cell(x, c.y), c.skill) << c.x << "," << c.y;
        EXPECT_EQ(x, c.x_after) << c.x << "," << c.y;
    }
}

// 0 is an empty slot, and a skill never fills two: placing it clears its old slot and overwrites
// the new one without a swap. The ultra slot must stay as it was.
TEST(SkillMenuRules, PlacingASkillInASlot) {
    const struct {
        std::array<double, 3> before;
        int skill, slot;
        std::array<double, 3> after;
    } cases[] = {
        {{0, 0, 0}, 1, 0, {1, 0, 0}},
        {{1, 0, 0}, 1, 0, {1, 0, 0}},  // the slot it already holds: nothing changes
        {{1, 3, 0}, 1, 1, {0, 1, 0}},  // it moves; the skill it replaced leaves the slots
        {{1, 3, 7}, 8, 2, {1, 3, 8}},
        {{2, 0, 0}, 2, 2, {0, 0, 2}},
    };
    for (const auto& c : cases) {
        sm::Slots s;
        s.active = c.before;
        s.ultra = 5;
        sm::place_in_slot(s, c.skill, c.slot);
        EXPECT_EQ(s.active, c.after) << "skill " << c.skill << " into " << c.slot;
        EXPECT_EQ(s.ultra, 5);
    }
    // Slots count from 0, so 3 is past the last and the call must change nothing.
    sm::Slots s;
    s.active = {1, 2, 3};
    sm::place_in_slot(s, 7, 3);
    EXPECT_EQ(s.active, (std::array<double, 3>{1, 2, 3}));
}

// A book gives 6, 12 or 18 experience by rank and costs twice the total reached with it, counted
// from the lowest rank up. One of each reaches 6, 18 and 36, hence 12 + 36 + 72 = 120. BooksUsed
// holds counts only, so the press order is lost; pricing rank 3 before rank 1 would give 36 + 48 =
// 84 instead of 60.
TEST(SkillMenuRules, BooksCostTheSameWhateverThePressOrder) {
    const struct {
        std::array<int, 3> used;
        double xp, cost;
    } cases[] = {
        {{0, 0, 0}, 0, 0},
        {{1, 0, 0}, 6, 12},
        {{3, 0, 0}, 18, 72},  // 12 + 24 + 36
        {{0, 0, 1}, 18, 36},
        {{1, 0, 1}, 24, 60},  // pressed 3 then 1 or 1 then 3: 12 + 48 both ways
        {{1, 1, 1}, 36, 12 + 36 + 72},
        {{0, 2, 0}, 24, 24 + 48},
    };
    for (const auto& c : cases) {
        sm::BooksUsed u;
        u.per_rank = c.used;
        EXPECT_EQ(sm::pending_xp(u), c.xp) << c.used[0] << c.used[1] << c.used[2];
        EXPECT_EQ(sm::pending_cost(u), c.cost) << c.used[0] << c.used[1] << c.used[2];
    }
}

// The level-up grid has three places in its upper row but two in the lower, so x = 2 there falls
// back to 1 and is written back to the caller's cursor.
TEST(SkillMenuRules, CursorPlacesPerMode) {
    for (int x = 0; x < 2; ++x) {
        const sm::CursorPlace p = sm::action_place(x);
        EXPECT_EQ(p.dx, x == 0 ? 714 : 854);
        EXPECT_EQ(p.half_w, 45);
        EXPECT_EQ(p.half_h, 12);
    }
    const double slot_x[] = {139, 252, 364};
    for (int x = 0; x < 3; ++x) {
        const sm::CursorPlace p = sm::slot_place(x);
        EXPECT_EQ(p.dx, slot_x[x]);
        EXPECT_EQ(p.dy, 448);
        EXPECT_EQ(p.half_w, 15);
    }
    const struct {
        double x, y;
        double dx, dy, half_w, half_h, x_after;
    } cases[] = {
        {0, 0, 693, 400, 15, 10, 0}, {1, 0, 781, 400, 15, 10, 1}, {2, 0, 861, 400, 15, 10, 2},
        {0, 1, 702, 470, 40, 12, 0}, {1, 1, 834, 470, 50, 12, 1}, {2, 1, 834, 470, 50, 12, 1},
    };
    for (const auto& c : cases) {
        double x = c.x;
        const sm::CursorPlace p = sm::levelup_place(x, c.y);
        EXPECT_EQ(p.dx, c.dx) << c.x << "," << c.y;
        EXPECT_EQ(p.dy, c.dy) << c.x << "," << c.y;
        EXPECT_EQ(p.half_w, c.half_w);
        EXPECT_EQ(p.half_h, c.half_h);
        EXPECT_EQ(x, c.x_after);
    }
}

}  // namespace
