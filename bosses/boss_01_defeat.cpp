/*
 * Plays the boss's defeat as two scenes, each a chain of alarms in which one step arms the next.
 * ob_cena_bos_final records the win, swaps the fighting boss for an ob_bos_01_cena actor and moves
 * it through knock-up, fall and leap; its last step creates ob_cena_portal_destruindo, which
 * whitens the screen, closes the portal and starts the room change. Both chains pause for speech:
 * they set the dialogue timer of ob_cena_bos_intro and do not arm their own next step,
 * timer_charge or timer_walk_out. Actor, companion and director are looked up when an alarm needs
 * them, and a missing one is skipped.
 */
#include "bosses/boss_01_defeat.hpp"

#include <algorithm>
#include <cmath>

#include "bosses/boss_01.hpp"
#include "bosses/boss_01_arena.hpp"
#include "bosses/boss_01_hooks.hpp"
#include "bosses/boss_01_intro.hpp"
#include "bosses/boss_01_scene_effects.hpp"
#include "core/camera.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/hero_body.hpp"
#include "core/later_timer.hpp"
#include "core/room_change_hooks.hpp"
#include "enemies/gate_battle.hpp"
#include "platform/runtime/world.hpp"
#include "world/rain_sound.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

const platform::SpriteName boss_leaping{"sp_bos_01_ataque_pulo"}, boss_falling{"sp_bos_01_ataque_pulo_caindo"},
    boss_tired{"sp_bos_01_cancado"}, boss_charging{"sp_bos_01_carregando"};
const platform::SpriteName riza_running{"sp_riza_correndo"}, riza_idle{"sp_riza_parado"};
const platform::SpriteName portal_closed{"sp_gate"};

constexpr double camera_y = -90;
constexpr int flash_every = 8;
constexpr double portal_animation_rise = 0.004;
constexpr const char* camp_loading_room = "ro_load_stage_1_lobby";
constexpr const char* camp_room = "ro_stage_1_lobby";

platform::SpriteId sprite(const platform::SpriteName& name) { return name.get(World::current().sprites()); }
// Keeps the size and changes only the side: a scale of -1.5 faced to 1 becomes 1.5.
void face(Instance& i, double dir) { i.image_xscale = std::fabs(i.image_xscale) * dir; }

void stop_music(platform::SoundId music) {
    platform::Audio& audio = World::current().audio();
    if (music != platform::no_sound && audio.is_playing(music)) audio.stop(music);
}

// Adds the 225 xp each time it runs, so it must run once per defeat; on_create of the scene is its
// one caller.
void record_victory() {
    World& w = World::current();
    // Breaking the floor destroys these masks, so the event is set only when none is left. With
    // one standing the flag keeps the value it had.
    if (!w.exists<ob_mask_chao_quebra>()) global.map_event[7] = 1;
    global.bos_s1_1_complete = 1;
    global.hero_xp += boss_01_victory_xp;
    if (!w.achievements().is_set(boss_01_achievement)) w.achievements().set(boss_01_achievement);
    global.gate_batle = 0;
    global.chuva = 0;
    // load_arena opened the fight's music in the bgm_stage_1 slot, so this stop is the one that
    // silences it. bgm_boss is a slot of its own, and stop_music passes over an empty or silent
    // one.
    stop_music(global.bgm_stage_1);
    stop_music(global.bgm_boss);
    global.t_cont = ob_cena_bos_intro::defeat_first_line;
    sc_cutscene_start();
}

// Upward speeds are negative: the knock-up uses -27 and the departure -22. The frame goes back to
// 0 so that the leap plays from its start.
void leap(ob_bos_01_cena& actor, double speed) {
    actor.sprite_index = sprite(boss_leaping);
    actor.image_index = 0;
    actor.image_speed = 1;
    actor.yvel = speed;
    boss_run_dust(actor.x, actor.y, actor.depth);
    fx::play(global.sfx_bos_01_ataque_pulo);
}

}  // namespace

// ---------------------------------------------------------------- the defeat

void ob_cena_bos_final::on_create() {
    World& w = world();
    record_victory();
    if (ob_bos_01* boss = w.first<ob_bos_01>()) {
        // Copied before the destroy, because the actor takes over the boss's place and side. With
        // no boss standing no actor is made, and the scene still runs its course.
        const double bx = boss->x, by = boss->y, facing = boss->image_xscale < 0 ? -1 : 1;
        w.destroy(*boss);
        if (auto* actor = w.create<ob_bos_01_cena>(bx, by, "Instances")) {
            face(*actor, facing);
            fx::create(platform::kind<ob_efeito_hit_final>(), actor->x, actor->y - 100, actor->depth - 1);
            leap(*actor, -27);
        }
    }
    sc_camera_alvo(*this, 0, camera_y);
    fx::play(global.sfx_hit_3);
    sc_effect_tremor(4, 20);
    fx::play(global.sfx_gate_voice_3);
    tela_branca = 1;
    // Flashes come at about frames 4, 12, 20 and so on, until timer_move at 60 clears tela_branca;
    // the next flash alarm then ends without arming another.
    set_timer(timer_flash, 4);
    set_timer(timer_move, 60);
}

void ob_cena_bos_final::on_alarm(int n) {
    World& w = world();
    ob_bos_01_cena* actor = w.first<ob_bos_01_cena>();
    switch (n) {
        case timer_flash:
            if (tela_branca != 1) break;
            w.create<ob_effect_hit_tela_branca>(x, y, "HUD");
            set_timer(timer_flash, flash_every);
            break;
        case timer_move:
            // The scene object carries the landing point: timer_drop takes x from it and
            // timer_tired places the rubble by it, so this step has to come first.
            x = rest_x;
            y = rest_y;
            if (ob_cena_bos_intro* director = w.first<ob_cena_bos_intro>()) {
                director->x = rest_x;
                director->y = rest_y;
            }
            tela_branca = 0;
            arm_later_timer(*this, timer_drop, 80);
            break;
        case timer_drop:
            if (actor) {
                // Both pairs of speeds are cleared because leap left an upward yvel on the actor,
                // which would work against the fall set below.
                actor->hspeed = actor->vspeed = 0;
                actor->xvel = actor->yvel = 0;
                actor->x = x;
                actor->y = w.view().y - 100;
                actor->vspeed = 20;
                actor->sprite_index = sprite(boss_falling);
                actor->image_index = 0;
                face(*actor, -1);
            }
            // 22 frames at 20 px make a fall of about 440 px, so the boss stops some 340 px below
            // the view's top edge. Speed and wait must change together, since timer_tired stops
            // the fall but does not set y.
            arm_later_timer(*this, timer_tired, 22);
            break;
        case timer_tired:
            if (actor) {
                actor->vspeed = 0;
                actor->sprite_index = sprite(boss_tired);
                actor->image_index = 0;
                actor->image_speed = 0.1;
            }
            fx::play(global.sfx_parede_quebra);
            boss_landing_rubble(x, y, depth, 50, true);
            boss_run_dust(x, y, depth);
            sc_effect_tremor(8, 20);
            if (ob_cena_bos_intro* director = w.first<ob_cena_bos_intro>())
                director->set_timer(ob_cena_bos_intro::timer_dialogue, 240);
            break;
        case timer_charge:
            sc_camera_alvo(*this, 0, camera_y);
            sc_effect_tremor(8, 40);
            fx::play(global.sfx_gate_voice_3);
            // The rumble loops until timer_leap stops it, so the two steps belong together.
            weather::loop_unless_playing(global.sfx_gate_tremor);
            if (actor) {
                actor->sprite_index = sprite(boss_charging);
                actor->image_speed = 0.15;
            }
            arm_later_timer(*this, timer_leap, 80);
            break;
        case timer_leap:
            weather::stop_if_playing(global.sfx_gate_tremor);
            if (actor) leap(*actor, -22);
            global.chuva = 0;
            arm_later_timer(*this, timer_hand_over, 80);
            break;
        case timer_hand_over:
            // By now the leap has had 80 frames to play. The next scene is created at this one's
            // place and depth.
            if (actor) w.destroy(*actor);
            w.create_depth<ob_cena_portal_destruindo>(x, y, depth);
            global.chuva = 0;
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- the portal's closing

void ob_cena_portal_destruindo::on_create() {
    // Half the picture's size, 331.5 and 242.5, is added to aim the camera at the portal's middle
    // instead of its own position.
    if (const ob_gate_boss* portal = world().first<ob_gate_boss>())
        sc_camera_alvo(*portal, ob_gate_boss::width / 2, ob_gate_boss::height / 2);
    terremoto = 1;
    alpha = 0;
    // 520 frames at 0.002 bring the veil to 1.04, opaque from about frame 500, so on_step swaps in
    // the closed portal behind full white. A shorter quake or a slower rise would let the swap be
    // seen.
    set_timer(timer_quake_end, 520);
}

void ob_cena_portal_destruindo::on_step() {
    ob_gate_boss* portal = world().first<ob_gate_boss>();
    if (terremoto == 1) {
        sc_effect_tremor(8, 20);
        weather::loop_unless_playing(global.sfx_gate_tremor);
        alpha += veil_rise;
        // Speeds the portal's animation up a little each step, by about 2.08 over the whole quake.
        if (portal) portal->image_speed += portal_animation_rise;
    } else {
        if (portal) {
            portal->sprite_index = sprite(portal_closed);
            portal->image_speed = 0;
        }
        // From 1.04 the veil takes about 260 frames to clear. The companion enters after 180, with
        // about 0.32 of the white still showing.
        alpha -= veil_fall;
    }
}

void ob_cena_portal_destruindo::on_alarm(int n) {
    World& w = world();
    HeroBody* hero = the_hero();
    // companion_ is only ever set from an ob_riza_cena, which makes this downcast valid. The steps
    // below test for null, as no companion is made when there is no hero.
    auto* companion = static_cast<ob_riza_cena*>(w.find(companion_));
    switch (n) {
        case timer_quake_end:
            terremoto = 0;
            weather::stop_if_playing(global.sfx_gate_tremor);
            arm_later_timer(*this, timer_companion, 180);
            break;
        case timer_companion:
            sc_camera_alvo(global.hero, 0, camera_y);
            if (hero) {
                // Starting 768 px to the left at 2.5 px a frame, the companion passes a standing
                // hero after about 307 frames. At 360 it is 132 px beyond him, which is why
                // timer_companion_stops turns it to face left.
                if (auto* c = w.create_depth<ob_riza_cena>(hero->x - 768, hero->y - 90, hero->depth - 1)) {
                    c->sprite_index = sprite(riza_running);
                    c->hspeed = 2.5;
                    companion_ = c->id();
                }
                sc_cutscene_image_xscale(*this, SceneTarget{hero->id()}, 320, 1);
            }
            arm_later_timer(*this, timer_companion_stops, 360);
            break;
        case timer_companion_stops:
            if (companion) {
                companion->hspeed = 0;
                companion->sprite_index = sprite(riza_idle);
                face(*companion, -1);
            }
            if (ob_cena_bos_intro* director = w.first<ob_cena_bos_intro>())
                director->set_timer(ob_cena_bos_intro::timer_dialogue, 140);
            break;
        case timer_walk_out:
            if (hero) {
                // The scene takes the hero's position and becomes the camera's target in his
                // stead, so the shot does not go with him as he walks off to the left.
                x = hero->x;
                y = hero->y;
                face(*hero, -1);
                hero->xvel = -4;
            }
            sc_camera_alvo(*this, 0, camera_y);
            if (companion) {
                face(*companion, -1);
                companion->hspeed = -2;
                companion->sprite_index = sprite(riza_running);
            }
            arm_later_timer(*this, timer_hand_over, 200);
            break;
        case timer_hand_over:
            // Where the hero arrives and which rooms come next are all written before the fade
            // starts. The loading room is next, with the camp as its end.
            global.hero_pos_x = camp_x;
            global.hero_pos_y = camp_y;
            global.npc_03_cena = 7;
            global.prox_room = camp_loading_room;
            global.prox_load_room = camp_loading_room;
            global.load_room_end = camp_room;
            start_room_change_fade();
            break;
        default:
            break;
    }
}

// The veil goes past 1 and below 0 as it likes; drawn, it stops at opaque and clear.
void ob_cena_portal_destruindo::on_draw() {
    const double shown = std::clamp(alpha, 0.0, 1.0);
    if (shown <= 0) return;
    // Drawn from the view's corner, not the room's, so the white covers the screen wherever the
    // camera stands.
    const platform::View& v = world().view();
    fx::draw_rect(v.x, v.y, v.x + global.wscreen, v.y + global.hscreen, platform::c_white, shown);
}

void register_boss_01_defeat_kinds(platform::KindRegistry& reg) {
    // Stores the kind's id through the reference that boss_01_defeat_scene() returns; until this
    // has run, that hook does not hold the scene's id.
    boss_01_defeat_scene() = reg.add<ob_cena_bos_final, ob_cenas_parent>("ob_cena_bos_final").id();
    reg.add<ob_cena_portal_destruindo, ob_cenas_parent>("ob_cena_portal_destruindo");
}

}  // namespace game
