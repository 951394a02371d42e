#pragma once
// The pictures the two full-screen menus swap with the hero's behind the black of their transitions. Each
// script binds or releases its list and then arms a timer of the transition that called it (the transition's
// next step); the lists name the manifest's pictures by file, in the order they are bound.
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/instance.hpp"

namespace game {

struct SwapPicture {
    const char* file;
    bool kept_on_close = false;  // stays bound when the menu closes (the item window's pictures)
};

inline constexpr int swap_timer_pack = 1;  // armed by the menu's pack scripts
inline constexpr int swap_timer_hero = 2;  // armed by menu_close_file_load

std::span<const SwapPicture> menubag_pictures();   // pack "menubag"
std::span<const SwapPicture> menuskill_pictures(); // pack "mainmenu"
std::span<const SwapPicture> hero_pictures();      // pack "heroskin00", as the stage loaders bind it
// The hero sprites a menu releases: the loading room's hero release step without the bag portrait.
std::vector<std::string> hero_sprites_released_by_menus();

// Releases the hero's pictures but the bag portrait.
void menu_open_file_null();
// Binds the hero pack again, deletes the extracted pictures, lifts the hero 2 px; arms the caller's timer 2.
void menu_close_file_load(platform::Instance& caller);
// Bind or release a menu's pack (the bag's also opens or destroys its two sound streams); arm the caller's
// timer 1.
void menu_load_menubag(platform::Instance& caller);
void menu_null_menubag(platform::Instance& caller);
void menu_load_menuskill(platform::Instance& caller);
void menu_null_menuskill(platform::Instance& caller);

// "<pack>/<file>" for every listed picture the manifest does not hold; empty when the lists and it agree.
std::vector<std::string> menu_swap_problems();

}  // namespace game
