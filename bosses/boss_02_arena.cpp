/*
 * Plays the lead-in to the second boss fight as a relay of objects, where each one creates the
 * next: trigger, loading veil, intro, actor, boss. The trigger starts the cutscene, the veil swaps
 * pictures and sounds while the screen is black, the intro closes the arena, and the actor rises,
 * talks and attacks before the boss replaces her. Alarms drive the veil and the talk, with each
 * stage arming the one after it. The position in the dialogue is kept in global.t_cont and not in
 * the actor. The trigger stays alive through the whole relay, because it keeps the stage music
 * silent until start_fight removes it.
 */
#include "bosses/boss_02_arena.hpp"

#include <algorithm>
#include <cmath>

#include "assets/pack_files.hpp"
#include "bosses/boss_02.hpp"
#include "bosses/boss_02_arena_lists.hpp"
#include "bosses/boss_02_lines.hpp"
#include "bosses/boss_kinds.hpp"
#include "core/camera.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/later_timer.hpp"
#include "hero/companion.hpp"
#include "platform/runtime/world.hpp"
#include "story/dialogue_balloon.hpp"
#include "world/warps.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;
using P = Boss02Places;

const platform::SpriteName riza_running{"sp_riza_correndo"};
const platform::SpriteName rising{"sp_bos_02_saindo"}, standing{"sp_bos_02_parado"}, attacking{"sp_bos_02_ataque"};

constexpr const char* final_wall_layer = "parede_boss_final";
constexpr const char* wall_layers[] = {"parede_bos_arbusto", "parede_bos_tile"};

platform::SpriteId sprite(const platform::SpriteName& name) { return name.get(World::current().sprites()); }
// dir is 1 or -1. Taking the absolute scale first keeps the size and makes repeated calls
// harmless: facing -1 twice still faces left.
void face(Instance& i, double dir) { i.image_xscale = std::fabs(i.image_xscale) * dir; }

void show_layer(const char* name, bool shown) {
    if (platform::Layer* l = World::current().layer(name)) l->visible = shown;
}

void stop_music_if_playing(platform::SoundId music) {
    platform::Audio& audio = World::current().audio();
    if (music != platform::no_sound && audio.is_playing(music)) audio.stop(music);
}

constexpr double puff_spread[] = {-20, 20};
// Picks one of two offsets, so a puff or stone lands 20 px to the left or right of her and never
// at her centre.
double spread() { return puff_spread[static_cast<size_t>(World::current().random().integer(1))]; }

}  // namespace

// ---------------------------------------------------------------- the trigger

void ob_cena_bos_02_start::on_room_start() {
    // The layer is only the wall's picture and the instances are its body, so both must go for the
    // way to be open. The trigger then removes itself, and no fight can start.
    if (global.cena[5] != 1) return;
    World& w = world();
    show_layer(final_wall_layer, false);
    w.destroy_all(platform::kind<ob_bos_02_parede_final>());
    w.destroy(*this);
}

void ob_cena_bos_02_start::on_step() {
    // cena makes this fire once, although the hero stays left of the trigger on the following
    // steps.
    if (HeroBody* hero = the_hero(); hero && hero->x < x && cena == 0) {
        sc_cutscene_start();
        hero->state = HeroState::cutscene;
        hero->xvel = 0;
        world().create<ob_cena_bos_02_load>(x, y, "MENU_3");
        cena = 1;
    }
    // Checked on every step and not just when firing, so stage music that starts again during the
    // cutscene is stopped again.
    if (global.cutscene == 1) stop_music_if_playing(global.bgm_stage_1);
}

// Her pictures are tens of megabytes; the rooms after the arena never show her.
void ob_cena_bos_02_start::on_room_end() {
    if (cena == 1) release_boss_02_pack();
}

// ---------------------------------------------------------------- the loading scene

void ob_cena_bos_02_load::on_create() {
    alpha = 0;
    abrir_tela = 0;
    sc_cutscene_start();
    // The veil gains 0.01 a step and so needs 100 steps to turn black, which is why the first
    // release waits step_frames = 100.
    set_timer(timer_release, step_frames);
}

void ob_cena_bos_02_load::on_step() {
    // abrir_tela picks the direction: 0 darkens and then holds at 1, while 1 fades back and
    // destroys the veil at 0.
    if (abrir_tela == 0) {
        alpha = std::min(1.0, alpha + veil_step);
        return;
    }
    alpha = std::max(0.0, alpha - veil_step);
    if (alpha <= 0) world().destroy(*this);
}

void ob_cena_bos_02_load::on_alarm(int n) {
    switch (n) {
        case timer_release:
            // The stage's pictures go before the boss's packs are read, so the two sets are not
            // held side by side.
            release_stage_for_boss_02();
            // Her packs land and her pictures are read on the workers behind the black screen: the load step only
            // takes them. Not sooner: the screen still shows play while it darkens.
            unpack_arena_packs_ahead(boss_02_packs());
            arm_later_timer(*this, timer_load, step_frames);
            break;
        case timer_load:
            load_boss_02_arena();
            arm_later_timer(*this, timer_clean, short_step_frames);
            break;
        case timer_clean:
            // Comes a stage after the load, since binding still needs the extracted files.
            delete_extracted_pictures();
            if (ob_riza* companion = world().first<ob_riza>()) {
                companion->state = RizaState::cutscene;
                companion->xvel = companion->yvel = 0;
                face(*companion, -1);
                // Moved while the screen is black, so the jump is not seen. At x 488 she stands
                // 300 px right of the actor at 188, and facing -1 turns her towards it.
                companion->x = P::companion_x;
            }
            arm_later_timer(*this, timer_clear, short_step_frames);
            break;
        case timer_clear:
            abrir_tela = 1;
            // Created while the veil is still opaque, so the walls and the actor are in place
            // before the arena shows.
            world().create_depth<ob_cena_bos_02_intro>(x, y, depth);
            break;
        default:
            break;
    }
}

void ob_cena_bos_02_load::on_draw() {
    if (alpha <= 0) return;
    const platform::View& v = world().view();
    // Drawn at the view's own room coordinates, so the black follows the camera.
    fx::draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_black, alpha);
}

// ---------------------------------------------------------------- the arena's closing

void ob_cena_bos_02_intro::on_create() {
    World& w = world();
    for (const char* layer : wall_layers) show_layer(layer, true);
    const std::string masks = w.layer_exists("MASKS") ? "MASKS" : "Instances";
    if (Instance* wall = w.create<ob_bos_02_parede>(P::wall_x, P::wall_y, masks)) {
        // The wall's size is given in pixels but set as a scale of its mask: a mask 66 px wide
        // would give 198 / 66 = 3. The lower bound of 1 avoids dividing by zero when the mask has
        // no size.
        const platform::SpriteInfo& mask = w.sprites().info(wall->sprite_index);
        wall->image_xscale = P::wall_w / std::max(1, mask.width);
        wall->image_yscale = P::wall_h / std::max(1, mask.height);
    }
    w.create<ob_bos_02_cena>(P::actor_x, P::actor_y, "Instances");
    w.destroy_all(platform::kind<ob_warp>());
}

// ---------------------------------------------------------------- the boss's rise and talk

void ob_bos_02_cena::on_create() {
    sprite_index = sprite(rising);
    image_index = 12;
    image_speed = 0;
    image_xscale = image_yscale = 0.1;
    state = Bos02CenaState::surgindo;
    comecar_cena = 0;
    fx::play(global.sfx_gate_tremor);
    sc_camera_alvo(*this, 0, -180);
    // Counted from her creation. Growing from 0.1 to 1 by 0.002 takes about 450 steps, so at 800
    // she has long been full size.
    set_timer(timer_dialogue_step, talk_at);
}

void ob_bos_02_cena::on_step() {
    World& w = world();
    switch (state) {
        case Bos02CenaState::surgindo:
            if (image_xscale < 1) {
                image_xscale += grow_step;
                image_yscale += grow_step;
            }
            fx::create(platform::kind<ob_fumaca_1>(), x + spread(), y, depth - 1);
            fx::create(platform::kind<ob_fumaca_2>(), x + spread(), y, depth - 1);
            sc_effect_tremor(4, 20);
            // Set only when idle, which gives one stone every 8 frames; setting it on each step
            // would push it back for ever.
            if (!timer_running(timer_debris)) set_timer(timer_debris, debris_every);
            if (image_xscale >= 1) {
                // Repeated adding of 0.002 may end slightly above 1, so the scale is pinned before
                // she goes on.
                image_xscale = image_yscale = 1;
                image_index = 7;
                state = Bos02CenaState::voltando;
            }
            break;
        case Bos02CenaState::voltando:
            // The rise left image_speed at 0, so this block runs once and the animation is not
            // restarted on later steps.
            if (image_speed == 0) {
                sprite_index = sprite(rising);
                image_index = 7;
                image_speed = 0.5;
            }
            break;
        case Bos02CenaState::parado:
            // The same kind of guard: without it the standing picture would also overwrite the
            // attack picture that timer_attack sets in this state.
            if (comecar_cena == 0) {
                sprite_index = sprite(standing);
                image_index = 0;
                image_speed = 0.5;
                comecar_cena = 1;
            }
            break;
    }
    (void)w;
}

void ob_bos_02_cena::on_animation_end() {
    World& w = world();
    // Only two endings matter: the rise leads to standing, and the attack leads to the fight. The
    // standing picture loops and matches neither.
    if (state == Bos02CenaState::voltando && sprite_index == sprite(rising)) {
        state = Bos02CenaState::parado;
        return;
    }
    if (sprite_index == sprite(attacking)) start_fight();
    (void)w;
}

void ob_bos_02_cena::on_alarm(int n) {
    World& w = world();
    switch (n) {
        case timer_debris:
            // The timer may still be running when the rise ends, so the state is checked again.
            if (state == Bos02CenaState::surgindo) w.create_depth<ob_stage_1_ped_chao>(x + spread(), y - 50, depth - 1);
            break;
        case timer_dialogue_step:
            dialogue_step();
            break;
        case timer_attack:
            sprite_index = sprite(attacking);
            image_index = 0;
            image_speed = 0.6;
            fx::play(global.bos_02_risada_4);
            global.t_cont = 1;
            break;
        default:
            break;
    }
}

void ob_bos_02_cena::dialogue_step() {
    World& w = world();
    const int step = static_cast<int>(global.t_cont);
    ob_riza* companion = w.first<ob_riza>();
    if (step == 1) fx::play(global.bos_02_risada_2);
    // A step that has a line is finished here; only steps without one reach the switch.
    if (say_chapter_line(*this, boss_02_intro_lines(), step)) return;
    // The silent steps turn the companion and send her off to look for the portal.
    const double turn = step == 9 ? -1 : 1;
    // Steps 7, 9 and 11 turn her right, left and right again, each moving t_cont on by one; 11
    // also sends her running and waits 240 frames instead of 60. Step 13 leads to the attack. Any
    // other step without a line sets no timer, so a new silent step needs its own case or the talk
    // stops.
    switch (step) {
        case 7:
        case 9:
        case 11:
            remove_dialogue_balloon();
            if (companion) {
                face(*companion, turn);
                if (step == 11) {
                    companion->sprite_index = sprite(riza_running);
                    companion->xvel = 2;
                    companion->yvel = -2;
                }
            }
            global.t_cont = step + 1;
            set_timer(timer_dialogue_step, step == 11 ? 240 : 60);
            break;
        case 13:
            remove_dialogue_balloon();
            set_timer(timer_attack, 160);
            break;
        default:
            break;
    }
}

void ob_bos_02_cena::start_fight() {
    World& w = world();
    // load_boss_02_arena has put the boss's music in the bgm_stage_1 slot, the same slot the
    // trigger silences during a cutscene. Ending the cutscene and destroying the trigger in this
    // call lets the music play on.
    if (global.bgm_stage_1 != platform::no_sound) w.audio().play(global.bgm, global.bgm_stage_1, true);
    sc_cutscene_end();
    // The boss takes over the actor's place and depth, so she must be created before the actor is
    // destroyed.
    w.create_depth<ob_bos_02>(x, y, depth);
    w.destroy_all(platform::kind<ob_cena_bos_02_start>());
    w.destroy_all(platform::kind<ob_riza>());
    w.destroy(*this);
}

void register_boss_02_arena_kinds(platform::KindRegistry& reg) {
    reg.add<ob_bos_02_parede, ob_chao>("ob_bos_02_parede").sprite("sp_mask_chao");
    reg.add<ob_bos_02_parede_final, ob_bos_02_parede>("ob_bos_02_parede_final").sprite("sp_mask_chao");
    reg.add<ob_cena_bos_02_start, ob_cenas_parent>("ob_cena_bos_02_start");
    reg.add<ob_cena_bos_02_load, ob_cenas_parent>("ob_cena_bos_02_load");
    reg.add<ob_cena_bos_02_intro, ob_cenas_parent>("ob_cena_bos_02_intro");
    reg.add<ob_bos_02_cena, ob_render>("ob_bos_02_cena").sprite("sp_bos_02_saindo");
    register_boss_02_defeat_kinds(reg);
    register_chapter_2_ending_kinds(reg);
}

}  // namespace game
