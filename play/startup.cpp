/*
 * Gives `global` its starting values and sets up the renderer, random numbers and view to match.
 * run_startup_pass walks the `steps` table in order, and a step resets some groups of globals,
 * fills tables or configures the platform. The startup_value overloads turn the names written in
 * the globals' lists into ids, which can only be had once the kinds and a world exist.
 */
#include "play/startup.hpp"

#include <array>
#include <string>

#include "assets/sound_globals.hpp"
#include "core/globals.hpp"
#include "core/hero_stats.hpp"
#include "core/kind_lookup.hpp"
#include "core/run_options.hpp"
#include "hero/skill_table.hpp"
#include "items/item_tables.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace globals_detail {

// The unnamed first parameter is a tag that picks the overload, since kinds and sprites are both
// given as plain names. An empty name stands for "none" and is not looked up.
platform::KindId startup_value(Kind, std::string_view name, platform::World&) {
    return name.empty() ? platform::no_kind : kind_named(name);
}

platform::SpriteId startup_value(Sprite, std::string_view name, platform::World& world) {
    return name.empty() ? platform::no_sprite : world.sprites().get(std::string(name));
}

// Not a lookup: each call makes a new emitter, so resetting again replaces the ones `global` held.
platform::EmitterId startup_value(Emitter, NewEmitter, platform::World& world) {
    return world.audio().create_emitter();
}

// The item goes through the Kind overload, so a slot with an empty name starts with no_kind.
BagSlot startup_value(Bag, const BagValue& v, platform::World& world) {
    return {startup_value(Kind{}, v.item, world), v.quant, v.lv, v.xp, v.slot};
}

StorageSlot startup_value(Storage, const StorageValue& v, platform::World& world) {
    return {startup_value(Kind{}, v.item, world), v.quant, v.lv, v.xp};
}

ShopOffer startup_value(Offer, const OfferValue& v, platform::World& world) {
    return {startup_value(Kind{}, v.item, world), v.quant, v.price, v.bought,
            startup_value(Sprite{}, v.picture, world), v.rank};
}

// Writes one reset_ member per startup list. A list added there gets its function here, but it
// runs only when a step below calls it.
#define GLOBALS_DEFINE_RESET(list_name, LIST) \
    void Globals::reset_##list_name(platform::World& world) { LIST(GLOBALS_RESET, GLOBALS_RESET_ARRAY) }
GLOBALS_STARTUP_LISTS(GLOBALS_DEFINE_RESET)
#undef GLOBALS_DEFINE_RESET

}  // namespace globals_detail

namespace {

using platform::World;
using Seed = std::uint64_t;

void build(World& world, Seed) {
    global.reset_build(world);
    // Has to follow the reset, which would otherwise put the default version back over the chosen
    // one.
    if (run_options.build) global.game_versao = std::string(game_versao_of(*run_options.build));
    world.set_game_speed(global.frame_rate);
}

void save_and_online(World& world, Seed) { global.reset_save_bookkeeping(world); }

// Power saving has no desktop counterpart: a desktop does not dim the screen while a game runs.
void platform_setup(World& world, Seed clock_seed) {
    world.renderer().set_texture_filtering(true);
    // The seed is passed in rather than read here, so a caller giving the same one gets the same
    // random sequence.
    world.random().seed(clock_seed);
}

void player_and_clock(World& world, Seed) { global.reset_player_and_clock(world); }

void language(World& world, Seed) { global.reset_language(world); }

void control_layout(World& world, Seed) { global.reset_layout(world); }

void display_options(World& world, Seed) { global.reset_display(world); }

void sound(World& world, Seed) {
    global.reset_sound_settings(world);
    global.reset_sound_streams(world);
    reset_kind_sounds();
}

void shops(World& world, Seed) { global.reset_shops(world); }

void hero(World& world, Seed) {
    global.reset_hero(world);
    global.reset_equipment(world);
    global.reset_hero_stats(world);
    // Placed after the stat reset, which would overwrite computed values if it came later.
    compute_startup_stats();
    global.reset_hero_abilities(world);
    global.reset_hero_sprites(world);
    global.reset_skill_slots(world);
}

// Only gives the table filler the signature of a step.
void skill_table(World&, Seed) { sc_hero_skill_info(); }

void battle(World& world, Seed) { global.reset_battle(world); }

void menu(World& world, Seed) { global.reset_menu(world); }

void items(World& world, Seed) {
    global.reset_item_selection(world);
    global.reset_bag(world);
    global.reset_equipment_keys(world);
    global.reset_item_shortcut(world);
    global.reset_mission_bag(world);
}

void item_tables(World&, Seed) {
    item_use_info();
    item_mate_info();
    item_arma_info();
    item_elmo_info();
    item_armadura_info();
    item_luva_info();
    item_ace_info();
    item_bota_info();
    item_missao_info();
}

void storage(World& world, Seed) { global.reset_storage(world); }

void world_progress(World& world, Seed) { global.reset_world_progress(world); }

void weather(World& world, Seed) { global.reset_weather(world); }

void currencies(World& world, Seed) { global.reset_currencies(world); }

void cooldowns(World& world, Seed) { global.reset_cooldowns(world); }

void pads_and_bag_menu(World& world, Seed) { global.reset_pads_and_bag_menu(world); }

void screen(World& world, Seed) {
    global.reset_screen(world);
    // Reads the sizes just reset. The renderer takes whole pixels, so a fraction is cut off, while
    // the view below keeps the exact value.
    world.renderer().set_logical_size(static_cast<int>(global.wscreen), static_cast<int>(global.hscreen));
    world.view().w = global.wscreen;
    world.view().h = global.hscreen;
}

void room_change(World& world, Seed) { global.reset_room_change(world); }

void story(World& world, Seed) { global.reset_story(world); }

void pause(World& world, Seed) { global.reset_pause(world); }

void server_data(World& world, Seed) { global.reset_server_data(world); }

// The array's order is the running order. run_startup_pass does not read the numbers, so a step
// that is moved needs its number changed by hand.
constexpr std::array steps{
    StartupStep{1, build},
    StartupStep{2, save_and_online},
    StartupStep{3, platform_setup},
    StartupStep{4, player_and_clock},
    StartupStep{5, language},
    StartupStep{6, control_layout},
    StartupStep{7, display_options},
    StartupStep{8, sound},
    StartupStep{9, shops},
    StartupStep{10, hero},
    StartupStep{11, skill_table},
    StartupStep{12, battle},
    StartupStep{13, menu},
    StartupStep{14, items},
    StartupStep{15, item_tables},
    StartupStep{16, storage},
    StartupStep{17, world_progress},
    StartupStep{18, weather},
    StartupStep{19, currencies},
    StartupStep{20, cooldowns},
    StartupStep{21, pads_and_bag_menu},
    StartupStep{22, screen},
    StartupStep{23, room_change},
    StartupStep{24, story},
    StartupStep{25, pause},
    StartupStep{26, server_data},
};

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const StartupStep> startup_steps() { return steps; }

// All steps share one signature and get the same seed, though only platform_setup uses it.
void run_startup_pass(platform::World& world, std::uint64_t clock_seed) {
    for (const StartupStep& step : steps) step.run(world, clock_seed);
}

}  // namespace game
