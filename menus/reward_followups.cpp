/*
 * Carries out what follows once a reward window is done, depending on which kind opened it.
 * reward_followup_of turns the opener's kind into a RewardFollowup, and run_reward_followup uses
 * that value as an index into a table of small actions. The actions change shop and menu globals,
 * create icons or call hooks that other modules fill in. Openers come either from the
 * menu_kinds_above() slots or from set_reward_followup.
 */
#include "menus/reward_followups.hpp"

#include <array>
#include <vector>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "hero/death.hpp"
#include "items/icon_creators.hpp"
#include "menus/menu_kinds_above.hpp"
#include "platform/runtime/world.hpp"
#include "save/save_overlay.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::KindId;
using platform::World;

// Keyed by the class's kind id, so a class registered again in a newer registry keeps one entry.
struct Opener {
    // The address of the class's id, not its value: lookups read the id current at that moment.
    // The pointed-to id must live as long as the list.
    const KindId* kind;
    RewardFollowup followup;
};
// A static inside a function exists from the first call, so classes can register their follow-up
// in any order during start-up.
std::vector<Opener>& openers() {
    static std::vector<Opener> list;
    return list;
}

constexpr const char* interface_layer = "MENU_3";
constexpr double crafts_per_restock = 5;

void create_save_icon() {
    World& w = World::current();
    w.create<ob_save>(w.view().x + w.view().w / 2, w.view().y + w.view().h / 2, interface_layer);
}

// ---- The follow-ups ----

void tutorial_video(const Instance&, KindId) {
    show_npc_talk_marker(NpcIcon::rovor);
    if (reward_followup_hooks().video_lesson_opens) reward_followup_hooks().video_lesson_opens();
}

void npc_talk_end(const Instance&, KindId) { npc_conversa_end(); }

void death_present(const Instance&, KindId) { arm_respawn_request(); }

void note_store_delivery_saved() {
    if (reward_followup_hooks().store_delivery_saved) reward_followup_hooks().store_delivery_saved();
}

// The window gives back the layer it found: the shop's, or play's for a delivery due from an earlier run.
void gold_pack(const Instance&, KindId) {
    create_save_icon();
    note_store_delivery_saved();
}

void crystal_pack(const Instance&, KindId) {
    global.menu_layer = 1;
    create_save_icon();
}

void daily_offer(const Instance&, KindId first_reward) {
    // The icon is removed whether or not the offer index below is valid.
    item_destroy_icon(first_reward);
    const double i = global.loja_shop_oferta_select;
    // Offers count from 1 and entry 0 is never marked: with a size of 4, selections 1 to 3 are
    // accepted, while 0 and 4 mark nothing.
    if (i >= 1 && i < double(global.loja_shop_oferta.size())) global.loja_shop_oferta[static_cast<std::size_t>(i)].bought = 1;
    global.menu_layer = 1;
}

void chest_opening(const Instance&, KindId) {
    if (reward_followup_hooks().chest_opening_ends) reward_followup_hooks().chest_opening_ends();
}

struct PackChests {
    double first_id, last_id;
};
// Packs 8 to 10 open legendary chests, 12 to 14 special ones; any other id is no pack.
constexpr std::array<PackChests, 2> pack_chests{{{8, 10}, {12, 14}}};

// Id 9 falls in the first range and calls the hook with 9. Id 11 lies between the ranges, so no
// chest opens and no save icon appears, but the purchase flag and the delivery note are still set.
// The ranges do not overlap, so at most one pack opens.
void featured_pack(const Instance&, KindId) {
    global.loja_specialpack_compra = 1;
    const double id = global.loja_specialpack_id;
    for (const PackChests& p : pack_chests) {
        if (id < p.first_id || id > p.last_id) continue;
        if (reward_followup_hooks().featured_pack_opens) reward_followup_hooks().featured_pack_opens(id);
        create_save_icon();
    }
    note_store_delivery_saved();
}

// The prize is paid only after a fifth claim, which always asks for a new set: asking again here keeps that
// true after a save and load in between, which forget the request.
void mission_board(const Instance&, KindId) {
    // The flags and purchases are reset before the hook is called, so it already sees the board
    // cleared and the renewal requested. Entry 0 of the purchases is left alone.
    global.loja_missao_complete = 0;
    global.loja_missao_renew = 1;
    for (std::size_t i = 1; i < global.loja_missao_compra.size(); ++i) global.loja_missao_compra[i] = 0;
    show_npc_talk_marker(NpcIcon::captain);
    if (reward_followup_hooks().mission_board_renews) reward_followup_hooks().mission_board_renews();
}

void finished_craft(const Instance&, KindId) {
    // The fourth craft only raises the count; the fifth reaches the limit and calls the smith's
    // hook. The count is not reset in this function.
    global.craft_missao_complete += 1;
    if (global.craft_missao_complete < crafts_per_restock) return;
    if (reward_followup_hooks().smith_restocks) reward_followup_hooks().smith_restocks();
}

void item_window(const Instance&, KindId) {
    // Timer 1 is due in the next frame; if the item window has gone meanwhile, nothing happens.
    if (Instance* d = World::current().first(menu_kinds_above().item_window)) d->set_timer(1, 1);
}

using Action = void (*)(const Instance& window, KindId first_reward);
// In RewardFollowup order.
constexpr std::array<Action, 12> actions{
    [](const Instance&, KindId) {}, tutorial_video, npc_talk_end, death_present, crystal_pack, daily_offer,
    chest_opening, featured_pack, mission_board, finished_craft, item_window, gold_pack,
};

}  // namespace

RewardFollowup reward_followup_of(const platform::KindRegistry& kinds, KindId opener) {
    // Checked first, so that no_kind cannot match an empty slot in the comparisons below. Those
    // slots are tried before the list and win over an entry set for the same kind.
    if (!kinds.valid(opener)) return RewardFollowup::none;
    if (opener == menu_kinds_above().item_window) return RewardFollowup::item_window;
    if (opener == menu_kinds_above().board_prize) return RewardFollowup::mission_board;
    if (opener == menu_kinds_above().store_overlay) return RewardFollowup::gold_pack;
    for (const Opener& o : openers())
        if (*o.kind == opener) return o.followup;
    return RewardFollowup::none;
}

void set_reward_followup(const KindId& kind_of_class, RewardFollowup followup) {
    // Entries are matched by address, so a second call for the same class replaces its follow-up
    // instead of adding a row.
    for (Opener& o : openers())
        if (o.kind == &kind_of_class) {
            o.followup = followup;
            return;
        }
    openers().push_back({&kind_of_class, followup});
}

void run_reward_followup(RewardFollowup followup, const Instance& window, KindId first_reward) {
    // The enum's value is the index, so RewardFollowup and actions must keep the same order and
    // length; a new value needs its entry at the same position.
    actions[static_cast<std::size_t>(followup)](window, first_reward);
}

void show_npc_talk_marker(NpcIcon npc) { set_npc_icon_default(npc, fx::sprite("sp_npc_icon_falar")); }

// The one shared set of hooks, returned by reference for their owners to fill. The actions test
// each hook before calling it, so an unfilled one is simply skipped.
RewardFollowupHooks& reward_followup_hooks() {
    static RewardFollowupHooks hooks;
    return hooks;
}

}  // namespace game
