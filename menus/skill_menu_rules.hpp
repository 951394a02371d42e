#pragma once
// The skill menu's rules, apart from its windows: the tiles of the unlock tree with their prices, what may be
// bought, placing a skill in a slot, the level rule, the price of skill books and where the shared cursor stands
// in each input mode. The menu's kinds (menus/skill_menu.hpp) only call these.
#include <array>
#include <string_view>

#include "core/globals_types.hpp"
#include "hero/skill_table.hpp"

namespace game::skill_menu {

struct Tile {
    int col, row;   // grid cell
    int skill;      // 1 to 8; its kind is the skill table's
    double price;   // crystals
    int needs;      // the skill to learn first, 0 for none
};

// In grid order, row by row. Three branches 1 -> 8 -> 4, 3 -> 5, 2 -> 6; skill 7 stands alone.
inline constexpr std::array<Tile, skill_count> tiles{{
    {0, 0, 1, 950, 0},
    {1, 0, 3, 1100, 0},
    {2, 0, 2, 600, 0},
    {3, 0, 7, 600, 0},
    {0, 1, 8, 1500, 1},
    {1, 1, 5, 3500, 3},
    {2, 1, 6, 5000, 2},
    {0, 2, 4, 2700, 8},
}};

inline constexpr int grid_cols = 4, grid_rows = 3;

// The tile of a skill; null for anything but 1 to 8.
const Tile* tile_of(int skill);
// The skill a skill opens the way to, 0 for none.
int follower_of(int skill);

// A skill is learned once its level is above 0.
bool learned(const std::array<SkillRecord, skill_count + 1>& skills, int skill);
// Learned, or not learned but its branch has reached it.
bool buyable(const std::array<SkillRecord, skill_count + 1>& skills, int skill);

// Mode 1: the skill under the cell. Cells with no tile of their own pull the column back to the tile they show
// (row 1 column 3 to column 2; row 2 to skill 4 from every column, columns 3 to 2).
int skill_at_cell(double& cursor_posx, double cursor_posy);

// Pays for the skill when the crystals reach its price; false (nothing changes) otherwise.
bool pay_for(double& cristal, int skill);

// The three active slots and the ultra slot as the globals hold them.
struct Slots {
    std::array<double, 3> active{};  // skill ids, 0 = empty
    double ultra = 0;
};
// Puts the skill into active slot n (0 to 2): it leaves any other slot it stood in, and the skill the slot held
// leaves the slots.
void place_in_slot(Slots& slots, int skill, int n);

// The skill books: rank 1 to 3, item key name, the experience one book gives, and their pictures.
struct Book {
    int rank;
    std::string_view item;
    double xp;
    std::string_view picture, background;
};
inline constexpr std::array<Book, 3> books{{
    {1, "ob_item_mate_67_icon", 6, "sp_item_mate_67_icon", "sp_item_icon_fundo_mate"},
    {2, "ob_item_mate_68_icon", 12, "sp_item_mate_68_icon", "sp_item_icon_fundo_r2"},
    {3, "ob_item_mate_69_icon", 18, "sp_item_mate_69_icon", "sp_item_icon_fundo_r3"},
}};

// Books chosen in the level-up window, per rank.
struct BooksUsed {
    std::array<int, 3> per_rank{};
};
double pending_xp(const BooksUsed& used);
// Each book costs twice the pending experience once it is added, the books taken from rank 1 up whatever order
// they were pressed in, so the same books always cost the same.
double pending_cost(const BooksUsed& used);

// Where the shared cursor stands, from the window's top-left corner, and its half sizes.
struct CursorPlace {
    double dx, dy, half_w, half_h;
};
// Mode 2: 0 the level-up button, 1 the equip button.
CursorPlace action_place(int posx);
// Mode 3: the three active slots.
CursorPlace slot_place(int posx);
// Mode 4: row 0 the three books, row 1 "Fechar" (column 0) and the apply button (column 1). Column 2 of row 1
// is pulled back to column 1.
CursorPlace levelup_place(double& cursor_posx, double cursor_posy);

}  // namespace game::skill_menu
