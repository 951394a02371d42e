/*
 * Keeps play going from room to room: a persistent controller puts back the hero, companion and
 * camera wherever a room lacks them, and holds shared `global` values in range. Creation and room
 * start both go through spawn_bodies and arm the touch-control timer, so placements ask first
 * whether the thing already exists. The weather timer is first armed by the end step and then
 * rearms itself. Within a frame the begin step moves the layers, the end step clamps, counts down
 * and then looks for a beaten hero, and drawing is passed to the HUD.
 */
#include "play/play_control.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>

#include "bag/menubag_hud_button.hpp"
#include "core/camera.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "core/hero_stats.hpp"
#include "core/kind_lookup.hpp"
#include "core/null_values.hpp"
#include "hero/companion.hpp"
#include "hero/death.hpp"
#include "hero/touch_controls.hpp"
#include "menus/game_over.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"
#include "play/camp_arrival.hpp"
#include "play/hud.hpp"
#include "save/save_data.hpp"
#include "scenes/prologue.hpp"
#include "shops/purchase/store_delivery.hpp"
#include "shops/purchase/video_gift.hpp"
#include "story/cutscene_kit.hpp"
#include "world/platforms_cave_music.hpp"
#include "world/portal_table.hpp"
#include "world/rain_director.hpp"

namespace game {

using platform::Instance;
using platform::World;

namespace {

constexpr const char* camp_1 = "ro_stage_1_lobby";
constexpr const char* camp_2 = "ro_stage_2_lobby";
constexpr const char* boss_1 = "ro_stage_1_boss";
constexpr const char* skill_room = "ro_skill";
constexpr const char* bodies_layer = "Instances";

// Offsets from the hero: with him at (500, 400) the companion appears at (480, 270) and the
// camera, raised by 90, at (500, 310).
constexpr double companion_dx = -20, companion_dy = -130;
constexpr double camera_raise = 90;
constexpr double full_heal = 99999;  // cut to the maximum at the end of the frame
constexpr double walk_in_dx = 200, walk_in_dy = 100;
constexpr double black_screen_offset = 10;

constexpr double gold_max = 999999, crystal_max = 999999, sp_max = 100;
// Taken off once per frame, so a cooldown of 1 lasts about 50 frames.
constexpr double cooldown_step = 0.02;
constexpr double Globals::*cooldowns[] = {&Globals::hero_skill_1_time, &Globals::hero_skill_2_time,
                                          &Globals::hero_skill_3_time, &Globals::hero_skill_4_time};

constexpr int weather_first_frames = 12000;
constexpr int weather_next_frames[] = {7000, 12000};
constexpr double rain_percent = 25;
constexpr double rain_sound_strength = 4;  // above it the rain drowns the ambience

struct ParallaxLayer {
    const char* name;
    double factor;  // of the view's left edge
};
// With the view's left edge at 1000 the layers stand at -30, 60 and 80. The positive ones follow
// the view a little and so seem far away; the negative one runs against it and passes faster than
// the room.
constexpr ParallaxLayer parallax_layers[] = {
    {"sp_parallax_frente", -0.03}, {"sp_parallax_fundo", 0.06}, {"sp_parallax_fundo_2", 0.08}};
constexpr const char* parallax_front = "sp_parallax_frente";

// Discovery flags: the camp and the areas of each region, the first region's boss room, and the save portals
// that a first visit unlocks.
#define PLAY_AREA_FLAG(kind, name, value) &Globals::name,
// The order of the list matters: room_flags derives each area's room name from its position here.
constexpr double Globals::*region_1_areas[] = {GLOBALS_REGION_1_AREAS(PLAY_AREA_FLAG)};
constexpr double Globals::*region_2_areas[] = {GLOBALS_REGION_2_AREAS(PLAY_AREA_FLAG)};
#undef PLAY_AREA_FLAG

// Members of Globals rather than addresses; discovery_of applies them to `global`.
struct FlagOf {
    double Globals::*flag;
    double Globals::*count;
};

const std::unordered_map<std::string, FlagOf>& room_flags() {
    static const std::unordered_map<std::string, FlagOf> table = [] {
        std::unordered_map<std::string, FlagOf> t;
        // Area 1 of a region is the room named after the stage, area n its room with "_n" behind.
        auto add_region = [&t](const std::string& stage, double Globals::*camp, double Globals::*count,
                               std::span<double Globals::* const> areas) {
            t[stage + "_lobby"] = {camp, count};
            // For "ro_stage_2", index 0 gives "ro_stage_2" and index 2 gives "ro_stage_2_3". An
            // area inserted in the middle of a list would shift the flags of the rooms behind it.
            for (std::size_t i = 0; i < areas.size(); ++i)
                t[i == 0 ? stage : stage + "_" + std::to_string(i + 1)] = {areas[i], count};
        };
        add_region("ro_stage_1", &Globals::map_s1_lobby, &Globals::map_s1_on, region_1_areas);
        // The boss room's name does not follow the numbering, so it is entered by hand; it still
        // adds to the first region's count.
        t[boss_1] = {&Globals::map_s1_boss, &Globals::map_s1_on};
        add_region("ro_stage_2", &Globals::map_s2_lobby, &Globals::map_s2_on, region_2_areas);
        return t;
    }();
    return table;
}

// The camp of each region, by global.map_stage.
constexpr const char* region_camps[] = {nullptr, camp_1, camp_2};

bool prologue_done() { return global.cena[0] == 1; }
// The controller lives on into loading rooms, so bodies, touch controls and room music ask this
// first.
bool no_loading_room() { return global.load == 0; }

// Sound globals hold 0 until a loader opens their stream: then there is nothing to play.
void loop_unless_playing(platform::EmitterId emitter, platform::SoundId sound) {
    // A sound already playing is left alone, so a track runs on across a room change instead of
    // starting over or sounding twice.
    platform::Audio& audio = World::current().audio();
    if (sound != platform::no_sound && !audio.is_playing(sound)) audio.play(emitter, sound, true);
}

void stop_if_playing(platform::SoundId sound) {
    platform::Audio& audio = World::current().audio();
    if (sound != platform::no_sound && audio.is_playing(sound)) audio.stop(sound);
}

// Heavy rain replaces the ambience.
void apply_weather_sound() {
    // Both must hold: a strength of exactly 4, or a strong value without the rain controller,
    // keeps the ambience and stops the rain loop.
    if (global.chuva_forca > rain_sound_strength && World::current().exists<ob_effect_chuva_control>()) {
        loop_unless_playing(global.sfx, global.sfx_chuva);
        return;
    }
    loop_unless_playing(global.sfx, global.bgm_stage_1_amb);
    stop_if_playing(global.sfx_chuva);
}

// Hp is cut only from above: hand_over_beaten_hero needs to see it below 1.
void apply_clamps() {
    global.gold = std::clamp(global.gold, 0.0, gold_max);
    global.cristal = std::min(global.cristal, crystal_max);
    global.hero_hp = std::min(global.hero_hp, global.hero_hp_max);
    global.hero_sp = std::min(global.hero_sp, sp_max);
    global.hero_xp = std::max(global.hero_xp, 0.0);
}

void count_down_cooldowns() {
    for (double Globals::*cooldown : cooldowns) {
        double& t = global.*cooldown;
        // The step may overshoot: 0.01 becomes -0.01 for one frame and is set to 0 on the next, so
        // a reader should test for "above 0", not for "equal to 0".
        if (t > 0)
            t -= cooldown_step;
        else if (t < 0)
            t = 0;
    }
}

// In the prologue a beaten hero is put back into the fight behind a black screen.
void restart_prologue_fight() {
    World& w = World::current();
    // The black screen marks a restart under way: while it stands, another defeat starts neither a
    // second cutscene nor a second screen.
    if (w.exists<ob_cena_intro_tela_preta>()) return;
    sc_cutscene_start();
    global.hero_hp = global.hero_hp_max;
    w.destroy_all(platform::kind<ob_inimigo_parent>());
    w.create<ob_cena_intro_tela_preta>(w.view().x + black_screen_offset, w.view().y + black_screen_offset, "HUD");
}

void hand_over_beaten_hero() {
    // Below 1 counts as beaten, so a fraction such as 0.5 hp does not keep him alive. In the first
    // camp nothing happens to him.
    if (global.hero_hp >= 1 || World::current().room() == camp_1) return;
    if (prologue_done())
        sc_cutscene_morte();
    else
        restart_prologue_fight();
}

}  // namespace

// The cast relies on register_play_control_kinds, which binds PlayController to this very class;
// nullptr passes through unchanged.
ob_partida_control* play_control() { return static_cast<ob_partida_control*>(play_controller()); }

// The pointers lead straight into `global`, so writing through them changes the game state. The
// portal is looked up apart from the flag, and a room may have one without the other.
Discovery discovery_of(const std::string& room) {
    Discovery d;
    const auto& flags = room_flags();
    if (auto it = flags.find(room); it != flags.end()) {
        d.flag = &(global.*(it->second.flag));
        d.count = &(global.*(it->second.count));
    }
    if (const PortalRow* p = portal_row_of_room(room)) d.portal = p->portal;
    return d;
}

// Creates just what is missing. The hero comes first because the other two are placed by him;
// `with_companion` false keeps a companion from being made but does not remove one already there.
void ob_partida_control::spawn_bodies(bool with_companion) {
    if (!no_loading_room()) return;
    World& w = world();
    Instance* h = the_hero();
    if (!h) h = w.create(global.hero, global.hero_pos_x, global.hero_pos_y, bodies_layer);
    // Until the hero exists the others are placed by the arrival point he would stand on.
    const double hx = h ? h->x : global.hero_pos_x;
    const double hy = h ? h->y : global.hero_pos_y;
    if (with_companion && !w.exists<ob_riza>()) w.create<ob_riza>(hx + companion_dx, hy + companion_dy, bodies_layer);
    if (!w.exists<ob_camera_hero>()) w.create<ob_camera_hero>(hx, hy - camera_raise, bodies_layer);
}

void ob_partida_control::on_create() {
    World& w = world();
    // Being kept across room changes, it is created once and later rooms reach it only through
    // on_room_start.
    persistent = true;
    spawn_bodies(true);
    if (!prologue_done() && w.room() == boss_1)
        w.create<ob_cena_intro>(ob_cena_intro::start_x, ob_cena_intro::start_y, "HUD");
    // With 50 of 200 hp this stands at 100049 until the end step cuts it to 200, so a maximum
    // raised in between is filled as well.
    global.hero_hp += full_heal;
    draw_hp = draw_sp = 0;
    som_sp_max = false;
    if (!global.item_atalho_sc[1]) global.item_atalho_sc[1] = &sc_null;
    if (global.cutscene == 0 && no_loading_room() && the_hero())
        set_timer(timer_touch_controls, touch_controls_after_creation);
    global.analogico_movx = 0;
    global.analogico_movy = 0;
    // The save does not keep the level threshold, so a game continued at a high level would otherwise gain a
    // level on every frame until it caught up (the first region's camp arrival does the same).
    global.hero_xp_max = level_threshold(global.hero_lv, global.xp_drop);
    if (w.room() == camp_1 && prologue_done()) w.create<ob_mainmenu_control>(x, y, "MENU_3");
    global.pausa = 0;
    if (prologue_done()) start_music_after_creation();
    clear_kill_records();
}

void ob_partida_control::start_music_after_creation() {
    const double stage = global.map_stage;
    // Guards the index below: entry 0 of region_camps is null, which a std::string must not be
    // compared with, and there is none above 2. The exact comparison also makes the cast lossless.
    if (stage != 1 && stage != 2) return;
    const bool in_camp = world().room() == region_camps[static_cast<std::size_t>(stage)];
    // Both regions share the first stage's streams; only camp or field makes a difference.
    loop_unless_playing(global.bgm, in_camp ? global.bgm_stage_1_lobby : global.bgm_stage_1);
    loop_unless_playing(global.sfx, global.bgm_stage_1_amb);
}

void ob_partida_control::start_music_at_room_start() {
    const std::string& room = world().room();
    // Goes by the room, not by global.map_stage as at creation. The camps get their music even
    // before the prologue is done; elsewhere an unfinished prologue or the cave music keeps this
    // from starting anything.
    if (room == camp_1 || room == camp_2) {
        loop_unless_playing(global.bgm, global.bgm_stage_1_lobby);
        apply_weather_sound();
    } else if (prologue_done() && !world().exists<ob_stage_1_music_cave>()) {
        loop_unless_playing(global.bgm, global.bgm_stage_1);
        apply_weather_sound();
    }
}

void ob_partida_control::record_discovery() {
    const Discovery d = discovery_of(world().room());
    // A flag already set means the room was counted, so returning to it never raises the count
    // again. A room without a flag leaves here too, before its portal is looked at.
    if (!d.flag || *d.flag != 0) return;
    *d.flag = 1;
    *d.count += 1;
    if (d.portal > 0) global.map_portalsave[static_cast<std::size_t>(d.portal)] = 1;
}

// The room in which the controller is created gets this too; that arrival still makes one camp controller.
void ob_partida_control::on_room_start() {
    World& w = world();
    const std::string& room = w.room();
    // The companion is held back in the skill room and while story_event[1] is 1; hero and camera
    // are still placed.
    spawn_bodies(room != skill_room && global.story_event[1] != 1);
    if (global.cutscene == 0 && no_loading_room() && the_hero())
        set_timer(timer_touch_controls, touch_controls_after_room_start);
    if (room == camp_1 && prologue_done() && !w.exists<ob_mainmenu_control>())
        w.create<ob_mainmenu_control>(w.view().x, w.view().y, "MENU_3");
    record_discovery();
    // The load test keeps the walk-in out of the loading room passed on the way; it starts only in
    // the room named as the destination.
    if (no_loading_room() && global.cutscene_warp_load == 1 && room == global.prox_room &&
        !w.exists<ob_cutscene_warp_load_out>())
        w.create<ob_cutscene_warp_load_out>(w.view().x + walk_in_dx, w.view().y + walk_in_dy, "MENU");
    if (no_loading_room()) start_music_at_room_start();
}

void ob_partida_control::on_alarm(int n) {
    World& w = world();
    if (n == timer_touch_controls) {
        // Tested when the timer fires, not when it is set, since neither caller looks at these two
        // conditions.
        if (w.room() == skill_room || !prologue_done()) return;
        // Created by timer 5 when missing; they place themselves.
        for (platform::KindId control : touch_control_kinds())
            if (control != platform::no_kind && !w.exists(control)) w.create(control, w.view().x, w.view().y, "HUD");
        if (!w.exists<ob_menubag_botao>()) w.create<ob_menubag_botao>(w.view().x, w.view().y, "HUD");
        if (!w.exists<ob_botao_premio_ad>()) w.create<ob_botao_premio_ad>(w.view().x, w.view().y, "HUD");
        // A purchase paid in an earlier run that never reached a save is handed over now.
        if (global.menu_layer == menu_layer::play) deliver_due_purchase();
    } else if (n == timer_weather) {
        global.chuva = chance(rain_percent) ? 1 : 0;
        // Waits 7000 or 12000 frames with even odds. Without rearming here the end step would find
        // the timer stopped and set the long first wait each time.
        set_timer(timer_weather, weather_next_frames[chance(50) ? 0 : 1]);
    }
}

void ob_partida_control::on_begin_step() {
    World& w = world();
    // A room need not have all three layers; those it lacks come back null and are passed over.
    for (const ParallaxLayer& p : parallax_layers)
        if (platform::Layer* layer = w.layer(p.name)) layer->x = p.factor * w.view().x;
    if (no_loading_room())
        if (platform::Layer* front = w.layer(parallax_front)) front->visible = global.hero_especial != 1;
}

void ob_partida_control::on_end_step() {
    apply_clamps();
    if (global.menu_tela == 1) count_down_cooldowns();
    // Comes after the clamps, so it judges the hp that the frame ends with.
    hand_over_beaten_hero();
    // The first roll comes 12000 frames after the prologue is found done; from then on the timer
    // is running and this does nothing.
    if (prologue_done() && !timer_running(timer_weather)) set_timer(timer_weather, weather_first_frames);
}

void ob_partida_control::on_draw() { draw_play_hud(*this); }

void register_play_control_kinds(platform::KindRegistry& reg) {
    reg.add<ob_partida_control, ob_render>("ob_partida_control");
    // Lets a lookup for the PlayController base find this kind.
    platform::kind_id_of<PlayController> = platform::kind<ob_partida_control>();
    // The game-over screen saves through this layer.
    game_over_services().save_game = [](Instance& caller) { return sc_save_data(caller); };
}

}  // namespace game
