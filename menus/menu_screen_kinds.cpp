/*
 * Gathers the registration of the menus' kinds into one call that hands the same registry to each
 * menu's own function in turn.
 */
#include "menus/menu_screen_kinds.hpp"

#include "menus/chapters_window.hpp"
#include "menus/death_present.hpp"
#include "menus/exploration_map.hpp"
#include "menus/game_over.hpp"
#include "menus/skill_menu.hpp"

namespace game {

void register_menu_screen_kinds(platform::KindRegistry& reg) {
    register_skill_menu_kinds(reg);
    register_game_over_kinds(reg);
    register_death_present_kind(reg);
    register_chapters_window_kinds(reg);
    register_exploration_map_kinds(reg);
}

}  // namespace game
