#include "play/camp_arrival.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "core/base_kinds.hpp"
#include "core/globals.hpp"
#include "core/hero_stats.hpp"
#include "core/kind_lookup.hpp"
#include "core/kinds_above.hpp"
#include "hero/death.hpp"
#include "items/equipment.hpp"
#include "items/hunt_mission.hpp"
#include "platform/runtime/world.hpp"
#include "play/play_control.hpp"
#include "save/save_overlay.hpp"
#include "story/cutscene_kit.hpp"

namespace game {

using platform::Instance;
using platform::KindId;
using platform::World;

namespace {

constexpr const char* picture = "sp_load_icon";
constexpr std::size_t boss_1_floor_event = 7;
constexpr double briefing_scene = 7;  // the mission-board NPC's scene that leads to the second region
constexpr double current_save_format = 3.3;

// Takes a key out of the mission bag and closes the gap, as the inventory's sc_inv_remove_missao does.
void remove_mission_item(KindId key) {
    const KindId empty = platform::kind<ob_null>();
    if (key == platform::no_kind || key == empty) return;
    auto& bag = global.item_missao;
    for (std::size_t i = 1; i < bag.size(); ++i) {
        if (bag[i] != key) continue;
        const auto at = bag.begin() + static_cast<std::ptrdiff_t>(i);
        std::move(at + 1, bag.end(), at);
        bag.back() = empty;
        global.item_missao_slot -= 1;
        return;
    }
}

}  // namespace

void migrate_old_save() {
    constexpr std::size_t first_hunt = 2;  // entry 1, the crafting manual, stays
    auto& hunts = global.item_missao_hunt;
    for (std::size_t i = first_hunt; i < hunts.size(); ++i) hunts[i] = 0;
    const auto& hunt_items = global.item_missao_hunt_item;
    for (std::size_t i = first_hunt; i < hunt_items.size(); ++i) remove_mission_item(hunt_items[i]);
    global.loja_missao_complete = 0;
    global.craft_missao_complete = 0;
    for (auto* flags : {&global.loja_missao_compra, &global.loja_equip_compra, &global.loja_equip_missao_compra})
        std::fill(flags->begin() + 1, flags->end(), 0);
    global.savedata_ver = current_save_format;
}

void ob_mainmenu_control::on_create() {
    depth = std::numeric_limits<double>::lowest();  // in front of everything in the room
    global.menu_tela = 0;
    global.menu_layer = blocking_menu_layer;
    if (sprite_index == platform::no_sprite) sprite_index = world().sprites().get(picture);
    image_speed = picture_speed;
    // The save does not keep the threshold: bring it in line with a loaded level before the next level-up test.
    global.hero_xp_max = level_threshold(global.hero_lv, global.xp_drop);
    set_timer(timer_work, hold_frames);
}

void ob_mainmenu_control::on_room_start() {
    if (global.map_stage == 1) global.bgm_stage_1_modo = 1;
}

void ob_mainmenu_control::on_alarm(int n) {
    if (n == timer_work) bring_game_up_to_date();
}

void ob_mainmenu_control::bring_game_up_to_date() {
    World& w = world();
    rebuild_equipment_totals();
    if (global.loja_missao_complete >= claims_per_board_prize) show_new_quest_marker();
    if (global.bos_s1_1_complete == 0) {
        global.map_event[boss_1_floor_event] = 0;  // the arena floor is whole again
    } else if (global.cena[2] == 0) {
        show_new_quest_marker();
        global.npc_03_cena = briefing_scene;
    }
    if (global.savedata_ver < current_save_format) migrate_old_save();
    if (ob_partida_control* pc = play_control()) pc->clear_kill_records();
    // A hero getting up after a death ends that scene himself.
    if (!w.exists<ob_hero_morte_levantando>()) sc_cutscene_end();
    global.menu_layer = 0;
    w.destroy(*this);
}

void ob_mainmenu_control::on_draw_begin() {
    const platform::View& v = world().view();
    x = v.x + v.w / 2;
    y = v.y + v.h / 2;
}

void ob_mainmenu_control::on_draw() {
    const platform::View& v = world().view();
    world().renderer().draw_rect(0, 0, v.w, v.h, platform::c_black, dim_alpha, false);
    draw_self();
}

void ob_mainmenu_control::on_destroy() {
    world().create(platform::kind<ob_save>(), x, y, "MENU_3");
}

void register_camp_arrival_kinds(platform::KindRegistry& reg) {
    kinds_above().camp_arrival = reg.add<ob_mainmenu_control, ob_render>("ob_mainmenu_control").id();
}

}  // namespace game
