#pragma once
// The reward windows the items open. The windows are the menus' (item_services().open_reward and
// open_mission_reward); until the menus bring them, these are stubs that grant the entries at once, as the
// window would on opening, and leave the menu layer where the closed window would leave it.
#include <array>
#include <span>

#include "items/item_services.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// Each entry that is no reward pseudo-item goes into the bag, else into the storage; one that finds room in
// neither is said with "Mochila cheia.", never dropped unsaid.
void janela_create_recompensa(platform::Instance& source, std::span<const RewardEntry> entries);
// Also takes global.item_select out of the mission bag.
void janela_create_recompensa_missao(const std::array<RewardEntry, 4>& entries);

}  // namespace game
