/*
 * Works out which skills may be bought, where the cursor belongs and what books are worth, using
 * only its arguments and the constant tables. It keeps no state; callers pass in records,
 * crystals, slots or a cursor column, and several functions correct these through the reference.
 */
#include "menus/skill_menu_rules.hpp"

#include <algorithm>
#include <cmath>

namespace game::skill_menu {

const Tile* tile_of(int skill) {
    for (const Tile& t : tiles)
        if (t.skill == skill) return &t;
    return nullptr;
}

int follower_of(int skill) {
    for (const Tile& t : tiles)
        if (t.needs == skill) return t.skill;
    return 0;
}

bool learned(const std::array<SkillRecord, skill_count + 1>& skills, int skill) {
    return skill >= 1 && skill <= skill_count && skills[static_cast<std::size_t>(skill)].lv > 0;
}

// True for a learned skill, one with no prerequisite, or one whose prerequisite is learned. Price
// plays no part here; pay_for checks it.
bool buyable(const std::array<SkillRecord, skill_count + 1>& skills, int skill) {
    const Tile* t = tile_of(skill);
    if (!t) return false;
    return learned(skills, skill) || t->needs == 0 || learned(skills, t->needs);
}

int skill_at_cell(double& cursor_posx, double cursor_posy) {
    const int row = std::clamp(static_cast<int>(cursor_posy), 0, grid_rows - 1);
    const int col = std::clamp(static_cast<int>(cursor_posx), 0, grid_cols - 1);
    if (row == 2) {
        // The whole bottom row belongs to skill 4, so columns 0 to 2 are left alone and only
        // column 3 is pulled back.
        if (col == 3) cursor_posx = 2;
        return 4;
    }
    for (const Tile& t : tiles)
        if (t.row == row && t.col == col) return t.skill;
    // Row 1 has no tile in column 3: the cursor goes back to the tile beside it.
    cursor_posx = 2;
    return skill_at_cell(cursor_posx, cursor_posy);
}

bool pay_for(double& cristal, int skill) {
    const Tile* t = tile_of(skill);
    if (!t || cristal < t->price) return false;
    cristal -= t->price;
    return true;
}

// A skill holds one slot at most, so its old slot is emptied first: placing 7 in slot 0 of {5, 2,
// 7} gives {7, 2, 0}, and 5 is dropped.
void place_in_slot(Slots& slots, int skill, int n) {
    if (n < 0 || n > 2) return;
    for (double& s : slots.active)
        if (s == skill) s = 0;
    slots.active[static_cast<std::size_t>(n)] = skill;
}

double pending_xp(const BooksUsed& used) {
    double p = 0;
    for (std::size_t r = 0; r < books.size(); ++r) p += books[r].xp * std::max(0, used.per_rank[r]);
    return p;
}

double pending_cost(const BooksUsed& used) {
    double p = 0, c = 0;
    for (std::size_t r = 0; r < books.size(); ++r)
        for (int n = 0; n < used.per_rank[r]; ++n) {
            p += books[r].xp;
            // Each book costs twice the running total including itself, so later ones cost more:
            // three books of 10 experience cost 20 + 40 + 60 = 120. The total carries over from
            // rank to rank.
            c += std::round(2 * p);
        }
    return c;
}

CursorPlace action_place(int posx) { return {posx == 0 ? 714.0 : 854.0, 450, 45, 12}; }

CursorPlace slot_place(int posx) {
    constexpr double xs[] = {139, 252, 364};
    return {xs[std::clamp(posx, 0, 2)], 448, 15, 15};
}

CursorPlace levelup_place(double& cursor_posx, double cursor_posy) {
    if (cursor_posy >= 1) {
        // The lower row has two buttons, so the column is corrected for the caller too; on the
        // book row it is clamped just for the lookup.
        if (cursor_posx > 1) cursor_posx = 1;
        return cursor_posx < 1 ? CursorPlace{702, 470, 40, 12} : CursorPlace{834, 470, 50, 12};
    }
    constexpr double xs[] = {693, 781, 861};
    return {xs[std::clamp(static_cast<int>(cursor_posx), 0, 2)], 400, 15, 10};
}

}  // namespace game::skill_menu
