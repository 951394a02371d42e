#pragma once
// What a reward window does when it closes, chosen by the kind of object that opened it: an NPC's talk ends, a
// shop restocks, the game saves, a chest sequence goes on. The openers live in layers above the menus: the item
// window through its slot of menus/menu_kinds_above.hpp, those still to come by name through one fixed table;
// an opener that is in neither (the camp arrival talk, the box-opening roulette) has no follow-up.
#include <string_view>

#include "core/npc_icon.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

enum class RewardFollowup {
    none,
    tutorial_video,  // Rovor's first gift: her talk marker and the video tutorial
    npc_talk_end,    // Radiru's and Dadu's first gifts
    death_present,   // the death sequence returns to camp
    crystal_pack,    // the bag's crystal pack: back to the shop and save
    daily_offer,     // the offer tile is bought
    chest_opening,   // the chest animation ends
    featured_pack,   // the store's pack opens its chests and saves
    mission_board,   // the board's bonus: the board restocks
    finished_craft,  // the smith's order: every fifth restocks the smith
    item_window,     // the item description window closes
    gold_pack,       // the store's gold pack: back to the shop and save
};

// The follow-up of an opener of that kind; none for a kind outside the table.
RewardFollowup reward_followup_of(const platform::KindRegistry& kinds, platform::KindId opener);

// Runs the follow-up for the closing window; first_reward is its first reward's item.
void run_reward_followup(RewardFollowup followup, const platform::Instance& window, platform::KindId first_reward);

// Pieces of follow-ups that belong to layers above the menus; an unset hook does nothing.
struct RewardFollowupHooks {
    void (*smith_restocks)() = nullptr;  // the fifth craft: the open smith tears down and draws a new stock
    void (*mission_board_renews)() = nullptr;  // the board's prize is paid: its stock step draws a new set
    void (*chest_opening_ends)() = nullptr;    // a chest's loot is taken: its opening animation goes
    void (*featured_pack_opens)(double pack_id) = nullptr;  // the bought pack's two chests open
    void (*store_delivery_saved)() = nullptr;  // a paid purchase is in a save: the ledger takes note
};
RewardFollowupHooks& reward_followup_hooks();

// The person's floating icon goes back to the plain talk picture.
void show_npc_talk_marker(NpcIcon npc);

}  // namespace game
