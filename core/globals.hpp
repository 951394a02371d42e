#pragma once
// All state that more than one object shares, as members of one object: game::global.hero_hp.
// Each global's name, type and start-up value are written once, in the lists of the globals_*.hpp headers;
// the members, the resets that the start-up pass runs and the dump by name are generated from them.
#include <array>
#include <cstddef>

#include "core/globals_core.hpp"
#include "core/globals_items.hpp"
#include "core/globals_online.hpp"
#include "core/globals_owned_elsewhere.hpp"
#include "core/globals_shops.hpp"
#include "core/globals_sound.hpp"
#include "core/globals_story.hpp"
#include "core/globals_values.hpp"
#include "core/globals_world.hpp"

// The lists that the start-up pass resets, in the order in which it sets them.
#define GLOBALS_STARTUP_LISTS(L)                      \
    L(build, GLOBALS_BUILD)                           \
    L(save_bookkeeping, GLOBALS_SAVE_BOOKKEEPING)     \
    L(player_and_clock, GLOBALS_PLAYER_AND_CLOCK)     \
    L(language, GLOBALS_LANGUAGE)                     \
    L(layout, GLOBALS_LAYOUT)                         \
    L(display, GLOBALS_DISPLAY)                       \
    L(sound_settings, GLOBALS_SOUND_SETTINGS)         \
    L(sound_streams, GLOBALS_SOUND_STREAMS)           \
    L(shops, GLOBALS_SHOPS)                           \
    L(hero, GLOBALS_HERO)                             \
    L(equipment, GLOBALS_EQUIPMENT)                   \
    L(hero_stats, GLOBALS_HERO_STATS)                 \
    L(hero_abilities, GLOBALS_HERO_ABILITIES)         \
    L(hero_sprites, GLOBALS_HERO_SPRITES)             \
    L(skill_slots, GLOBALS_SKILL_SLOTS)               \
    L(battle, GLOBALS_BATTLE)                         \
    L(menu, GLOBALS_MENU)                             \
    L(item_selection, GLOBALS_ITEM_SELECTION)         \
    L(bag, GLOBALS_BAG)                               \
    L(equipment_keys, GLOBALS_EQUIPMENT_KEYS)         \
    L(item_shortcut, GLOBALS_ITEM_SHORTCUT)           \
    L(mission_bag, GLOBALS_MISSION_BAG)               \
    L(storage, GLOBALS_STORAGE)                       \
    L(world_progress, GLOBALS_WORLD_PROGRESS)         \
    L(weather, GLOBALS_WEATHER)                       \
    L(currencies, GLOBALS_CURRENCIES)                 \
    L(cooldowns, GLOBALS_COOLDOWNS)                   \
    L(pads_and_bag_menu, GLOBALS_PADS_AND_BAG_MENU)   \
    L(screen, GLOBALS_SCREEN)                         \
    L(room_change, GLOBALS_ROOM_CHANGE)               \
    L(story, GLOBALS_STORY)                           \
    L(pause, GLOBALS_PAUSE)                           \
    L(server_data, GLOBALS_SERVER_DATA)

// Every list, for the members and the dump.
#define GLOBALS_ALL_LISTS(L) \
    GLOBALS_STARTUP_LISTS(L) \
    L(owned_elsewhere, GLOBALS_OWNED_ELSEWHERE)

namespace game {
namespace globals_detail {

#define GLOBALS_DECLARE_MEMBERS(list_name, LIST) LIST(GLOBALS_MEMBER, GLOBALS_MEMBER_ARRAY)
#define GLOBALS_DECLARE_RESET(list_name, LIST) void reset_##list_name(platform::World& world);

struct Globals {
    GLOBALS_ALL_LISTS(GLOBALS_DECLARE_MEMBERS)

    // Each sets the globals of one list to their start-up values, in list order.
    GLOBALS_STARTUP_LISTS(GLOBALS_DECLARE_RESET)
};

#undef GLOBALS_DECLARE_MEMBERS
#undef GLOBALS_DECLARE_RESET

}  // namespace globals_detail

using globals_detail::Globals;

inline Globals global;

}  // namespace game
