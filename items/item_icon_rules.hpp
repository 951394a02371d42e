#pragma once
// The rules behind what an icon shows: its rank frame and sparkle, its stars and the upgrade hint.
#include <string_view>

#include "items/item_definition.hpp"

namespace game {

// The frame of a rank; the consumables' frame goes over rank 1's. Ranks 3 to 5 sparkle every
// sparkle_frames frames (0: no sparkle).
struct RankLook {
    std::string_view frame;
    std::string_view over_frame;  // "" for none
    int sparkle_frames = 0;
};
RankLook rank_look(const ItemDefinition& def);

// Stars for a copy at level lv: c = round(lv + the four modifier values); 5 from 34, 4 from 25, 3 from 17,
// 2 from 8, none (0) below.
int icon_stars(const ItemDefinition& def, double lv);

// What the bag's upgrade fragments of a main attribute are worth in equipment xp (30, 200 and 1000 by rank);
// 0 for an attribute without fragments.
double fragment_worth_in_bag(std::string_view atri_tipo);
// The upgrade fragment of a main attribute at rank 1..3, or no_kind; and what one is worth (0 outside 1..3).
platform::KindId upgrade_fragment(std::string_view atri_tipo, int rank);
double upgrade_fragment_worth(int rank);
// The upgrade hint: a piece below its cap whose bag fragments cover the xp its level still needs
// (lv x lv x global.xp_equip_drop - xp).
bool upgrade_hint(const ItemDefinition& def, double lv, double xp);

}  // namespace game
