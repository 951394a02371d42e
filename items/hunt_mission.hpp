#pragma once
// The hunts' own rules: what a hunt's icon promises (experience, crystals and gold from the mission table, and a
// skill book rolled anew at every creation of the icon), what a claim leaves behind once its reward window is
// open, and what abandoning a hunt undoes. The kill counting is the enemies' death routine; the claim's window is
// the icon widget's.
#include "items/item_mission.hpp"
#include "platform/runtime/kinds.hpp"
#include "platform/runtime/random.hpp"

namespace game {

// A skill book a hunt promises: rank 3 x1 (15 in 100), else rank 2 x1-2 (30 in 100 of the rest), else rank 1 x1-5.
struct HuntBook {
    platform::KindId book = platform::no_kind;
    double quant = 0;
};
HuntBook roll_hunt_book(platform::Random& random);

// Writes the third reward and its line with the world's random source. The line always says "15%", whatever
// was rolled.
void sc_loja_missao_rec3_sort(ItemMissionFields& hunt);

// A hunt icon's creation: its experience and crystal rewards, its gold, their lines, then the book.
void set_hunt_rewards(ob_item_missao_icon& hunt);

// What a claim leaves once its reward window is open: the kill counter starts again, the board counts the
// claim (from the fifth on it asks for a new set and the captain shows the new-quest mark), and the hunt
// achievement is set.
void finish_hunt_claim(int item_id);

// The captain's floating icon shows that the board has a prize and a new set.
void show_new_quest_marker();

// Abandoning a hunt, whatever its counter: the counter starts again, the board offers it again and it leaves
// the mission bag.
void abandon_hunt(platform::KindId mission);

inline constexpr const char* hunt_achievement = "A safe kingdom";
inline constexpr double claims_per_board_prize = 5;

}  // namespace game
