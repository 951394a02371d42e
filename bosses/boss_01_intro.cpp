/*
 * Plays the first boss's arrival as a chain of timers passed between a director, the portal's
 * opening and the boss's actor. The director speaks the lines, sends the companion off and creates
 * the opening, which runs its own timers and then arms the director's timer_boss_leaps. The
 * director then creates the actor, whose getting up arms the next talk and whose run into the
 * captain arms the blow that leads to the fight. They share global.t_cont, the talk's current
 * step, while global.cena[1] sends later visits straight to the fight.
 */
#include "bosses/boss_01_intro.hpp"

#include <cmath>

#include "assets/pack_binding.hpp"
#include "bosses/boss_01.hpp"
#include "bosses/boss_01_arena.hpp"
#include "bosses/boss_01_arena_lists.hpp"
#include "bosses/boss_01_defeat.hpp"
#include "bosses/boss_01_lines.hpp"
#include "bosses/boss_01_scene_effects.hpp"
#include "core/camera.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/helpers_anim.hpp"
#include "core/helpers_motion.hpp"
#include "core/hero_body.hpp"
#include "core/kinds_above.hpp"
#include "core/later_timer.hpp"
#include "core/translation.hpp"
#include "enemies/crystal_aura.hpp"
#include "enemies/gate_battle.hpp"
#include "hero/companion.hpp"
#include "hero/special_effects.hpp"
#include "people/captain.hpp"
#include "platform/runtime/world.hpp"
#include "story/dialogue_balloon.hpp"
#include "world/rain_sound.hpp"
#include "world/warps.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;
using P = BossIntroPlaces;

// The sprites are held by name and turned into ids by sprite() at the moment of use, since the
// lookup needs the current World's sprite table.
const platform::SpriteName captain_portrait{"sp_npc_03_foto"}, companion_portrait{"sp_riza_foto"},
    boss_portrait{"sp_bos_01_face"};
const platform::SpriteName riza_running{"sp_riza_correndo"}, riza_idle{"sp_riza_parado"},
    riza_absorbing{"sp_riza_absorvendo"}, riza_hurt{"sp_riza_dano"};
const platform::SpriteName captain_stance{"sp_npc_03_parado_ataque"}, captain_hurt{"sp_npc_03_dano"},
    captain_helmet{"sp_npc_03_capacete"}, captain_spear{"sp_npc_03_lanca"};
const platform::SpriteName boss_walking{"sp_bos_01_andando"}, boss_running{"sp_bos_01_correndo"},
    boss_leaping{"sp_bos_01_ataque_pulo"}, boss_falling{"sp_bos_01_ataque_pulo_caindo"},
    boss_getting_up{"sp_bos_01_ataque_pulo_levantando"}, boss_idle{"sp_bos_01_parado"},
    boss_headbutt{"sp_bos_01_chifrada_cena"}, boss_tired{"sp_bos_01_cancado"};
const platform::SpriteName portal_opening{"sp_gate_abrindo"};

constexpr double camera_hero_y = -90;
constexpr int shake_frames = 20;

platform::SpriteId sprite(const platform::SpriteName& name) { return name.get(World::current().sprites()); }
bool shows(const Instance& i, const platform::SpriteName& name) { return i.sprite_index == sprite(name); }
void face(Instance& i, double dir) { i.image_xscale = std::fabs(i.image_xscale) * dir; }

void camera_on_hero() { sc_camera_alvo(global.hero, 0, camera_hero_y); }

void play_music_loop(platform::SoundId music) {
    // Without a track the call is skipped, which leaves whatever global.bgm is playing untouched.
    if (music != platform::no_sound) World::current().audio().play(global.bgm, music, true);
}

// Moves the dialogue on to the next step by itself: a silent step shows no line.
void close_silent_step() {
    remove_dialogue_balloon();
    // The counter moves at once, but the next step runs only when timer_dialogue fires again.
    // Steps 8 and 13 arm it themselves; after step 5 the actor arms it once it has got up.
    global.t_cont += 1;
}

struct BossVoice {
    const char* name;  // translated, but for the nameless creature
    bool translated;
    const platform::SpriteName* portrait;
};
// The boss breaks out of the switch to the return at the end, so the function always has a voice
// to give. The portraits are namespace-level constants, which keeps the returned pointers valid.
BossVoice speaker_of(BossTalker who) {
    switch (who) {
        case BossTalker::captain: return {"Capitão", true, &captain_portrait};
        case BossTalker::companion: return {"Riza", true, &companion_portrait};
        case BossTalker::boss: break;
    }
    return {"?????", false, &boss_portrait};
}

// Timers of other scenes that the talk arms.
template <class T>
void arm(int timer, int frames) {
    // If no such scene is alive nothing is armed and the chain stops there without a message, so
    // the receiving scene must already exist.
    if (T* scene = World::current().first<T>()) scene->set_timer(timer, frames);
}

}  // namespace

// ---------------------------------------------------------------- the director

void ob_cena_bos_intro::on_create() {
    World& w = world();
    HeroBody* hero = the_hero();
    if (hero) face(*hero, 1);
    w.destroy_all(platform::kind<ob_riza>());
    // Zero means the arrival has not been played yet; timer_fight sets it to 1 as the fight
    // begins. The roaming companion is removed above in both cases, and only the first visit puts
    // a scene companion in her place.
    if (global.cena[1] == 0) {
        if (auto* captain = w.create_depth<ob_npc_03>(P::captain_x, hero ? hero->y : y, hero ? hero->depth : depth))
            face(*captain, -1);
        w.destroy_all(platform::kind<ob_npc_03_icon>());
        w.create_depth<ob_riza_cena>(P::companion_x, P::companion_y, hero ? hero->depth - 1 : depth);
        set_timer(timer_dialogue, 120);
    } else {
        // The fight starts from the alarm one step later, when the rest of this method, the
        // removal of the warps included, is done.
        set_timer(timer_later_visit, 1);
    }
    w.destroy_all(platform::kind<ob_warp>());
}

// The counter is global and outlives the room, so it goes back to the first line here; otherwise a
// talk left halfway would resume in the middle.
void ob_cena_bos_intro::on_room_end() { global.t_cont = 1; }

void ob_cena_bos_intro::start_fight(double bx, double by) {
    World& w = world();
    if (auto* boss = w.create_depth<ob_bos_01>(bx, by, depth)) face(*boss, -1);
    camera_on_hero();
    play_music_loop(global.bgm_stage_1);
}

void ob_cena_bos_intro::on_alarm(int n) {
    World& w = world();
    // These are looked up once, before the switch, and may be null, so each use below is guarded.
    // An actor created during timer_boss_leaps is not in this pointer, which is why that case
    // keeps its own.
    ob_riza_cena* companion = w.first<ob_riza_cena>();
    ob_bos_01_cena* actor = w.first<ob_bos_01_cena>();
    ob_npc_03* captain = w.first<ob_npc_03>();
    switch (n) {
        case timer_dialogue:
            dialogue_step();
            break;
        case timer_later_visit:
            start_fight(P::boss_x, P::boss_y);
            sc_cutscene_end();
            break;
        case timer_companion_stops:
            if (companion) {
                // Step 5 set her running 380 steps earlier at 4 across and 0.3 up. Starting from
                // (1549, 743), that brings her to about (3069, 629) if nothing else moves or stops
                // her.
                companion->hspeed = companion->vspeed = 0;
                companion->sprite_index = sprite(riza_idle);
            }
            if (const ob_gate_boss* portal = w.first<ob_gate_boss>())
                w.create_depth<ob_cena_riza_abreportal>(portal->x, portal->y, portal->depth - 1);
            else
                w.create_depth<ob_cena_riza_abreportal>(x, y, depth);
            break;
        case timer_captain_stance:
            if (captain) {
                face(*captain, 1);
                captain->sprite_index = sprite(captain_stance);
            }
            break;
        case timer_slow_end:
            w.set_game_speed(global.frame_rate);
            break;
        case timer_boss_leaps: {
            // The opening has to go before its tremor sound is stopped below: while it lives, each
            // of its steps shakes the view and starts the loop again if it is silent.
            w.destroy_all(platform::kind<ob_cena_riza_abreportal>());
            sc_effect_tremor(8, shake_frames);
            fx::play(global.sfx_gate_voice);
            const ob_gate_boss* portal = w.first<ob_gate_boss>();
            const double ax = portal ? portal->x + P::portal_mouth_x : x;
            const double ay = portal ? portal->y + P::portal_mouth_y : y;
            const double ad = portal ? portal->depth - 2 : depth;
            if (auto* a = w.create_depth<ob_bos_01_cena>(ax, ay, ad)) {
                face(*a, -1);
                a->image_speed = 1;
                a->sprite_index = sprite(boss_leaping);
                // Negative is upward. With 0.35 added per step in the air, the speed reaches zero
                // after about 63 steps, so the leap is already past its top when timer_boss_falls
                // fires at 100.
                a->yvel = -22;
                boss_run_dust(a->x, a->y, a->depth);
            }
            fx::play(global.sfx_bos_01_ataque_pulo);
            w.set_game_speed(global.frame_rate);
            weather::stop_if_playing(global.sfx_gate_tremor);
            // In these alarms arm_later_timer is used for a timer numbered above the one running,
            // and set_timer for the same or a lower number. Keep to that when timers are added or
            // renumbered.
            arm_later_timer(*this, timer_boss_falls, 100);
            break;
        }
        case timer_boss_falls:
            if (actor) {
                // Only x is replaced, so the actor keeps the height it had and comes down far to
                // the right of the captain. The 15 of vspeed is added through the built-in motion,
                // apart from yvel.
                actor->x = P::boss_fall_x;
                actor->vspeed = 15;
                actor->sprite_index = sprite(boss_falling);
                actor->image_index = 0;
            }
            break;
        case timer_headbutt:
            // Slows the whole game for the blow. Timers count steps, so the 10 steps at speed 10
            // last about a second before timer_slow_end restores the normal rate.
            w.set_game_speed(10);
            set_timer(timer_slow_end, 10);
            if (captain) {
                captain->sprite_index = sprite(captain_hurt);
                captain->hspeed = -1;
                captain->vspeed = -7;
                if (auto* helmet = w.create_depth<ob_stage_1_ped_chao>(captain->x, captain->y - 74, captain->depth - 1))
                    helmet->sprite_index = sprite(captain_helmet);
                if (auto* spear = w.create_depth<ob_stage_1_ped_chao>(captain->x, captain->y - 100, captain->depth - 1))
                    spear->sprite_index = sprite(captain_spear);
                for (int i = 0; i < 6; ++i) w.create_depth<ob_efeito_hit_dano>(captain->x, captain->y, captain->depth - 1);
                fx::create(platform::kind<ob_efeito_hit_dano_2>(), captain->x, captain->y, captain->depth - 1);
                w.create_depth<ob_effect_hit_tela_branca>(captain->x, captain->y, captain->depth - 1);
            }
            fx::play(global.sfx_npc_03_dano);
            fx::play(global.sfx_hit_3);
            sc_effect_tremor(8, shake_frames);
            arm_later_timer(*this, timer_fight, 100);
            break;
        case timer_fight:
            // The real boss takes over at the actor's position, so that position has to be read
            // before the actor is destroyed on the next line.
            start_fight(actor ? actor->x : x, actor ? actor->y : y);
            if (actor) w.destroy(*actor);
            global.cena[1] = 1;
            sc_cutscene_end();
            break;
        default:
            break;
    }
}

// One step of the boss's talks, keyed by the dialogue counter.
void ob_cena_bos_intro::dialogue_step() {
    World& w = world();
    const int step = static_cast<int>(global.t_cont);
    ob_npc_03* captain = w.first<ob_npc_03>();
    // The table is asked first; a step with a line returns here and never reaches the switch. The
    // cases below are therefore the steps the table leaves out.
    if (std::optional<BossLine> line = boss_01_line(step)) {
        const BossVoice who = speaker_of(line->who);
        sc_balao_fala(*this, who.translated ? text(who.name) : std::string(who.name), sprite(*who.portrait),
                      line->portrait_frame, text(line->line));
        if (step == 9 && captain) sc_cutscene_image_xscale(*this, SceneTarget{captain->id()}, 40, -1);
        return;
    }
    switch (step) {
        case 5:
            close_silent_step();
            if (captain) sc_cutscene_image_xscale(*this, SceneTarget{captain->id()}, 35, 1);
            if (ob_riza_cena* companion = w.first<ob_riza_cena>()) {
                companion->sprite_index = sprite(riza_running);
                companion->hspeed = 4;
                companion->vspeed = -0.3;
                sc_camera_alvo(*companion, 0, 0);
            }
            set_timer(timer_companion_stops, 380);
            break;
        case 8:
            close_silent_step();
            camera_on_hero();
            set_timer(timer_dialogue, 120);
            break;
        case 13:
            close_silent_step();
            set_timer(timer_captain_stance, 60);
            if (captain) sc_camera_alvo(*captain, 30, camera_hero_y);
            set_timer(timer_dialogue, 120);
            break;
        case 16:
            close_silent_step();
            if (ob_bos_01_cena* actor = w.first<ob_bos_01_cena>()) {
                sc_camera_alvo(*actor, 0, camera_hero_y);
                actor->sprite_index = sprite(boss_running);
                actor->image_speed = 0.3;
                // The run ends on contact, not on a timer. From x 2688 to the captain at 1727 is
                // 961, so at 7 per step it takes at most about 137 steps. No dialogue timer is
                // set: the counter now stands at 17, the first line after the defeat.
                actor->hspeed = -7;
            }
            break;
        case 20:
            close_silent_step();
            // From here the defeat scene has control; the companion's lines from 21 on wait until
            // timer_dialogue is armed again.
            arm<ob_cena_bos_final>(ob_cena_bos_final::timer_charge, 160);
            break;
        case boss_01_last_step:
            // Closes the balloon without advancing the counter, as no step follows.
            remove_dialogue_balloon();
            arm<ob_cena_portal_destruindo>(ob_cena_portal_destruindo::timer_walk_out, 60);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- the portal's opening

void ob_cena_riza_abreportal::on_create() {
    global.chuva = 1;
    // Both timers count from creation. The first starts the chain that leads to the boss; the
    // second only starts the music and runs beside that chain, so changing the chain's delays
    // shifts the two against each other.
    set_timer(timer_absorb, 80);
    set_timer(timer_boss_pack, 580);
}

void ob_cena_riza_abreportal::on_step() {
    World& w = world();
    const ob_gate_boss* portal = w.first<ob_gate_boss>();
    // One light per step at a random point of the portal's area, from timer_absorb until
    // timer_open clears the flag.
    if (riza_luzes == 1 && portal)
        w.create_depth<ob_effect_riza_luzes_absorcao>(portal->x + fx::uniform(0, ob_gate_boss::width),
                                                       portal->y + fx::uniform(0, ob_gate_boss::height),
                                                       depth - 1);
    if (piscar == 1) {
        // A flash takes about 50 steps to reach full white, then drops to nothing and ends. That
        // fits in the 100 steps between beats, so every beat starts from alpha 0.
        alpha += 0.02;
        if (alpha >= 1) {
            alpha = 0;
            piscar = 0;
        }
    }
    // The shake is asked for anew each step, so it lasts until this instance is destroyed; the
    // sound is started only when it is not already playing.
    if (terremoto == 1) {
        sc_effect_tremor(8, shake_frames);
        weather::loop_unless_playing(global.sfx_gate_tremor);
    }
    if (portal_aberto == 1 && portal)
        create_named("ob_hero_effect_especial_down", portal->x + P::portal_mouth_x, portal->y, portal->depth - 1);
}

void ob_cena_riza_abreportal::on_alarm(int n) {
    World& w = world();
    ob_gate_boss* portal = w.first<ob_gate_boss>();
    ob_riza_cena* companion = w.first<ob_riza_cena>();
    switch (n) {
        case timer_absorb:
            if (companion) companion->sprite_index = sprite(riza_absorbing);
            riza_luzes = 1;
            fx::play(global.sfx_absorcao);
            if (portal) sc_camera_alvo(*portal, ob_gate_boss::width / 2, ob_gate_boss::height / 2);
            arm_later_timer(*this, timer_heartbeat, 240);
            break;
        case timer_heartbeat:
            // The count is tested before it is raised: the alarm beats at 0, 1 and 2, and on its
            // fourth firing, at 3, it arms the opening instead. The portal thus opens 160 steps
            // after the last beat.
            if (cont_pisca >= heartbeats) {
                arm_later_timer(*this, timer_open, 60);
                break;
            }
            piscar = 1;
            cont_pisca += 1;
            sc_effect_tremor(8, shake_frames);
            fx::play(global.sfx_gate_heart_p);
            fx::play(global.sfx_absorcao);
            set_timer(timer_heartbeat, 100);
            break;
        case timer_boss_pack:
            if (global.bgm_boss_cutscene != platform::no_sound)
                w.audio().play(global.bgm, global.bgm_boss_cutscene, false);
            break;
        case timer_open:
            terremoto = 1;
            riza_luzes = 0;
            weather::loop_unless_playing(global.sfx_gate_tremor);
            if (portal) {
                portal->sprite_index = sprite(portal_opening);
                portal->image_index = 0;
                portal->image_speed = 0.15;
            }
            // The front stones are hidden, not destroyed, so they stay in the world while the
            // opening portal shows behind them.
            w.for_each<ob_gate_pedra_frente>([](ob_gate_pedra_frente& stone) { stone.visible = false; });
            fx::play(global.sfx_gate_batalha_fim);
            arm_later_timer(*this, timer_opened, 500);
            break;
        case timer_opened:
            portal_aberto = 1;
            fx::play(global.sfx_gate_tremor_open);
            load_file_sprite_null(sprite(portal_opening));
            // The throw comes 10 steps before timer_boss, which gives the director 30 more. The
            // slow motion lasts 20 steps from the throw, so it is over when the boss leaps 40
            // steps after it.
            arm_later_timer(*this, timer_throw, 190);
            arm_later_timer(*this, timer_boss, 200);
            break;
        case timer_throw:
            fx::play(global.sfx_hit_3);
            if (companion) {
                fx::create(platform::kind<ob_efeito_hit_final>(), companion->x, companion->y, companion->depth - 1);
                companion->sprite_index = sprite(riza_hurt);
                companion->hspeed = -5;
            }
            w.set_game_speed(20);
            sc_effect_tremor(6, shake_frames);
            arm_later_timer(*this, timer_slow_end, 20);
            break;
        case timer_boss:
            arm<ob_cena_bos_intro>(ob_cena_bos_intro::timer_boss_leaps, 30);
            break;
        case timer_slow_end:
            w.set_game_speed(global.frame_rate);
            break;
        default:
            break;
    }
}

// The heartbeat flashes the portal white; the crystal picture the opening once used is released with the stage.
void ob_cena_riza_abreportal::on_draw() {
    if (piscar != 1 || alpha <= 0) return;
    if (const ob_gate_boss* portal = world().first<ob_gate_boss>())
        fx::draw_silhouette(portal->sprite_index, 0, portal->x, portal->y, portal->image_xscale, portal->image_yscale,
                            platform::c_white, alpha);
}

// ---------------------------------------------------------------- the boss's actor

void ob_bos_01_cena::on_create() { image_speed = 0.2; }

void ob_bos_01_cena::on_step() {
    World& w = world();
    const platform::KindId ground = platform::kind<ob_chao>();
    // Looks at least one pixel down even while rising or at rest, so a body standing on the ground
    // gathers no speed. When falling it looks a full step ahead and stops accelerating once the
    // ground is within reach.
    if (!w.place_meeting(*this, x, y + std::max(yvel, 1.0), ground)) yvel += gravity;
    // From 1 the glow is gone after about 500 steps. Rounding may leave it slightly under zero,
    // which on_draw treats as no glow.
    if (brilho > 0) brilho -= glow_fade;
    if (shows(*this, boss_walking) && (image_index_frame_rate(*this, 3, 4) || image_index_frame_rate(*this, 10, 11))) {
        fx::play(global.sfx_bos_01_step);
        sc_effect_tremor(10, shake_frames);
        boss_step_puffs(x, y, depth);
    }
    // Sound and shake are tied to two frame windows of the run, while the puffs and the flying
    // debris come on every step.
    if (shows(*this, boss_running)) {
        if (image_index_frame_rate(*this, 4, 5) || image_index_frame_rate(*this, 20, 21)) {
            fx::play(global.sfx_bos_01_step_2);
            sc_effect_tremor(4, shake_frames);
        }
        boss_step_puffs(x, y, depth);
        w.create_depth<ob_stage_1_ped_chao>(x + fx::pick(fx::any(0, -20, 20)), y - 1, depth - 1);
    }
    horizontal_collision(*this, xvel, yvel);
    vertical_collision(*this, yvel);
}

// Contacts, after the built-in motion has moved it.
void ob_bos_01_cena::on_end_step() {
    World& w = world();
    if (shows(*this, boss_running)) {
        // The new pose also ends the running test, so the contact counts once. The director's blow
        // follows 20 steps later, which gives the headbutt time to swing.
        if (const ob_npc_03* captain = w.first<ob_npc_03>(); captain && w.overlaps(*this, *captain)) {
            hspeed = 0;
            image_speed = 0.2;
            arm<ob_cena_bos_intro>(ob_cena_bos_intro::timer_headbutt, 20);
            sprite_index = sprite(boss_headbutt);
            image_index = 0;
        }
    }
    if (shows(*this, boss_falling) && w.place_meeting(*this, x, y, platform::kind<ob_chao>())) land();
}

void ob_bos_01_cena::land() {
    World& w = world();
    const platform::KindId ground = platform::kind<ob_chao>();
    // Back out of the ground the fall carried it into, then close in to stand on it.
    y = std::min(y, yprevious);
    // If y went from 820 to 835 and ground is first met at 832, the line above returns it to 820,
    // this loop has nothing to do and the next one stops at 831. The limit of 64 keeps both loops
    // finite when no clear spot or no ground is near.
    for (int i = 0; i < 64 && w.place_meeting(*this, x, y, ground); ++i) y -= 1;
    for (int i = 0; i < 64 && !w.place_meeting(*this, x, y + 1, ground); ++i) y += 1;
    // Both speeds fed the fall, the built-in one and the actor's own, so both must be cleared.
    vspeed = 0;
    yvel = 0;
    fx::play(global.sfx_parede_quebra);
    boss_landing_rubble(x, y, depth, 20, false);
    world().create_depth<ob_effect_circle_especial>(x, y, depth - 1);
    boss_run_dust(x, y + 10, depth);
    sc_camera_alvo(*this, 0, camera_hero_y);
    sprite_index = sprite(boss_getting_up);
    image_index = 0;
    // The speed must be set again because on_animation_end may have frozen the leap or the fall at
    // 0. If it stayed there, getting up would never end and the next talk would never be armed.
    image_speed = 0.2;
}

void ob_bos_01_cena::on_animation_end() {
    const double last = image_number() - 1;
    if (shows(*this, boss_headbutt)) {
        sprite_index = sprite(boss_idle);
        image_speed = 0.1;
    } else if (shows(*this, boss_falling) || shows(*this, boss_leaping)) {
        // Holds the last frame while the actor is in the air; an image of 8 frames stays on 7. The
        // pose lasts until another event changes the sprite.
        image_index = last;
        image_speed = 0;
    } else if (shows(*this, boss_tired)) {
        // Jumps back to frame 12 instead of 0, so the opening frames play once and only the tail
        // repeats.
        image_index = 12;
    } else if (shows(*this, boss_getting_up)) {
        sprite_index = sprite(boss_idle);
        image_speed = 0.1;
        // Resumes the talk after step 5, with the boss's own first line at step 6.
        arm<ob_cena_bos_intro>(ob_cena_bos_intro::timer_dialogue, 180);
    }
}

void ob_bos_01_cena::on_draw() {
    // The order makes the layers: shadow below, body over it, and the white silhouette last with
    // the remaining glow as its opacity.
    sc_sombra_personagem(*this);
    draw_self();
    if (brilho > 0)
        fx::draw_silhouette(sprite_index, image_index, x, y, image_xscale, image_yscale, platform::c_white, brilho);
}

void register_boss_01_intro_kinds(platform::KindRegistry& reg) {
    reg.add<ob_cena_bos_intro, ob_cenas_parent>("ob_cena_bos_intro");
    // The id is also stored in kinds_above(), where the kind can be found without its class.
    kinds_above().boss_portal_opening =
        reg.add<ob_cena_riza_abreportal, ob_cenas_parent>("ob_cena_riza_abreportal").id();
    reg.add<ob_bos_01_cena, ob_render>("ob_bos_01_cena").sprite("sp_bos_01_parado");
}

}  // namespace game
