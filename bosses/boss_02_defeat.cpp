/*
 * Plays the ending with two cooperating scene objects that share global.t_cont, the step number
 * dialogue_step() acts on. The final scene owns the sequence: a step with a line is spoken, while
 * steps 5, 6 and 9 start the explosion, the blows on the wall and the run out. The explosion
 * object takes over from step 5, removes the boss behind its veil, then adds 1 to t_cont and arms
 * the scene's dialogue timer, which hands control back. The wall part ends the same way, through
 * timer_companion_stops. Without either hand-back the sequence would stand still.
 */
#include "bosses/boss_02_defeat.hpp"

#include <cmath>

#include "bosses/boss_02.hpp"
#include "bosses/boss_02_arena.hpp"
#include "bosses/boss_02_arena_lists.hpp"
#include "bosses/boss_02_lines.hpp"
#include "bosses/boss_bars.hpp"
#include "bosses/chapter_2_ending.hpp"
#include "core/camera.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/later_timer.hpp"
#include "enemies/gate_battle.hpp"
#include "platform/runtime/world.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;
using F = ob_cena_bos_02_final;

const platform::SpriteName riza_running{"sp_riza_correndo"}, riza_idle{"sp_riza_parado"};
const platform::SpriteName glow{"sp_effect_brilho_luz"};

platform::SpriteId sprite(const platform::SpriteName& name) { return name.get(World::current().sprites()); }
// The absolute value is taken first, so repeated calls with the same dir (1 or -1) keep both
// facing and size instead of flipping him back.
void face(Instance& i, double dir) { i.image_xscale = std::fabs(i.image_xscale) * dir; }

// The argument of integer() is the last index of kinds, so it has to follow the array's size.
void dust_in_band(int puffs, double depth) {
    const platform::KindId kinds[] = {platform::kind<ob_effect_fumaca_run>(), platform::kind<ob_fumaca_1>()};
    for (int i = 0; i < puffs; ++i)
        fx::create(kinds[World::current().random().integer(1)], fx::uniform(F::dust_x1, F::dust_x2),
                   fx::uniform(F::dust_y1, F::dust_y2), depth);
}

void debris_at(double x, int pieces, double depth) {
    for (int i = 0; i < pieces; ++i)
        World::current().create_depth<ob_stage_1_ped_chao>(x, fx::uniform(F::dust_y1, F::dust_y2), depth);
}

}  // namespace

// A function-local static is built on the first call, so whoever fills the slot need not care
// about start-up order.
Boss02FollowUps& boss_02_follow_ups() {
    static Boss02FollowUps slots;
    return slots;
}

// ---------------------------------------------------------------- the defeat

void ob_cena_bos_02_final::on_create() {
    if (HeroBody* hero = the_hero()) hero->state = HeroState::cutscene;
    para_hero = 0;
    bate_parede = 0;
    set_timer(timer_dialogue_step, 60);
    unpack_chapter_2_ending_ahead();
    platform::Achievements& a = world().achievements();
    if (!a.is_set(boss_02_achievement)) a.set(boss_02_achievement);
}

void ob_cena_bos_02_final::on_step() {
    HeroBody* hero = the_hero();
    if (!hero) return;
    // The walk is ordered once. A missing hero returns above without setting para_hero, so the
    // order is still given when he appears.
    if (para_hero == 0) {
        const double dir = hero->x < mark_x ? 1 : -1;
        face(*hero, dir);
        hero->xvel = walk_speed * dir;
        para_hero = 1;
    }
    // Between 535 and 545 he is stopped again on each step. sent_off_ is needed because in step 9
    // he still stands on the mark, and his new speed would be cleared at once.
    if (sent_off_ || std::fabs(hero->x - mark_x) >= mark_reach) return;
    hero->xvel = 0;
    if (const ob_bos_02* boss = world().first<ob_bos_02>()) face(*hero, boss->x < hero->x ? -1 : 1);
}

void ob_cena_bos_02_final::on_alarm(int n) {
    World& w = world();
    switch (n) {
        case timer_dialogue_step:
            dialogue_step();
            break;
        case timer_explosion:
            // A second explosion object would raise t_cont a second time and skip a step.
            if (!w.exists<ob_cena_bos_02_explosao>()) w.create<ob_cena_bos_02_explosao>(x, y, "HUD");
            break;
        case timer_blow:
            blow();
            break;
        case timer_break:
            wall_breaks();
            break;
        case timer_companion_stops:
            if (ob_riza_cena* companion = w.first<ob_riza_cena>()) {
                companion->hspeed = 0;
                companion->sprite_index = sprite(riza_idle);
            }
            global.t_cont += 1;
            set_timer(timer_dialogue_step, 60);
            break;
        default:
            break;
    }
}

void ob_cena_bos_02_final::dialogue_step() {
    World& w = world();
    const int step = static_cast<int>(global.t_cont);
    if (say_chapter_line(*this, boss_02_defeat_lines(), step)) return;
    switch (step) {
        case 5:
            remove_dialogue_balloon();
            arm_later_timer(*this, timer_explosion, 60);
            break;
        case 6:
            // The scene object itself moves to the wall, because it is the target handed to the
            // camera call that follows.
            x = wall_scene_x;
            sc_camera_alvo(*this, 0, -120);
            arm_later_timer(*this, timer_blow, blow_every);
            break;
        case 9: {
            remove_dialogue_balloon();
            sent_off_ = true;
            if (ob_riza_cena* companion = w.first<ob_riza_cena>()) {
                companion->sprite_index = sprite(riza_running);
                face(*companion, -1);
                companion->hspeed = -walk_speed;
            }
            if (HeroBody* hero = the_hero()) {
                face(*hero, -1);
                hero->xvel = -walk_speed;
            }
            const platform::KindId screen = boss_02_follow_ups().arena_exit_screen;
            // With no kind filled in, the two still run off but no screen is made. The screen's
            // timer gives them 120 frames, about 240 pixels at speed 2.
            if (screen != platform::no_kind && !w.exists(screen)) {
                const platform::View& v = w.view();
                if (Instance* s = w.create(screen, v.x, v.y, "HUD")) s->set_timer(arena_exit_timer, 120);
            }
            break;
        }
        default:
            break;
    }
}

void ob_cena_bos_02_final::blow() {
    fx::play(global.sfx_parede_hit);
    sc_effect_tremor(4, 20);
    dust_in_band(15, depth - 1);
    debris_at(dust_x2, 5, depth - 1);
    bate_parede += 1;
    // on_step() does not undo this turn, since the boss it would face him to is already destroyed.
    if (HeroBody* hero = the_hero()) face(*hero, -1);
    // Blows come 100 frames apart. The fourth brings bate_parede to 4 and arms the break 200
    // frames later, so the wall goes about 500 frames after the first blow.
    if (bate_parede >= blows) arm_later_timer(*this, timer_break, break_after);
    else set_timer(timer_blow, blow_every);
}

void ob_cena_bos_02_final::wall_breaks() {
    World& w = world();
    fx::play(global.sfx_parede_quebra);
    dust_in_band(30, depth - 1);
    debris_at(wall_scene_x, 10, depth - 1);
    sc_effect_tremor(10, 20);
    if (platform::Layer* l = w.layer("parede_boss_final")) l->visible = false;
    w.destroy_all(platform::kind<ob_bos_02_parede_final>());
    // From x = -64, speed 2 over 160 frames covers about 320 pixels, so the companion stops near x
    // = 256.
    if (auto* companion = w.create<ob_riza_cena>(companion_x, companion_y, "Instances")) {
        companion->sprite_index = sprite(riza_running);
        face(*companion, 1);
        companion->hspeed = walk_speed;
    }
    arm_later_timer(*this, timer_companion_stops, companion_runs);
}

// ---------------------------------------------------------------- the explosion

void ob_cena_bos_02_explosao::on_create() {
    alpha = 0;
    rot = 0;
    volta = 0;
    // The veil is full after 1 / 0.004 = 250 steps, so the boss's removal at 400 is hidden.
    // Clearing takes about 250 more, and the scene gets control back near frame 650.
    set_timer(timer_gone, gone_at);
    set_timer(timer_voice, voice_at);
}

void ob_cena_bos_02_explosao::on_step() {
    World& w = world();
    // The blast timer is re-armed here, not in its alarm, and just while the boss exists, so the
    // blasts end with her.
    if (w.exists<ob_bos_02>() && !timer_running(timer_blast)) set_timer(timer_blast, blast_every);
    rot += 1;
    if (volta == 0) {
        alpha = std::min(1.0, alpha + veil_step);
        return;
    }
    alpha -= veil_step;
    if (alpha < 0) finish();
}

void ob_cena_bos_02_explosao::on_alarm(int n) {
    World& w = world();
    switch (n) {
        case timer_blast:
            if (const ob_bos_02* boss = w.first<ob_bos_02>()) {
                fx::create(platform::kind<ob_explosao_inimigo>(), boss->x + fx::uniform(-100, 100),
                           boss->y - fx::uniform(0, 300), boss->depth - 1);
                sc_effect_tremor(20, 10);
            }
            break;
        case timer_voice:
            fx::play(global.bos_02_morte);
            break;
        case timer_gone:
            w.destroy_all(platform::kind<ob_bos_02>());
            fx::play(global.sfx_gate_batalha_fim);
            release_boss_02_pictures();
            volta = 1;
            break;
        default:
            break;
    }
}

void ob_cena_bos_02_explosao::finish() {
    World& w = world();
    w.destroy_all(platform::kind<ob_bos_02_barra>());
    global.t_cont += 1;
    // t_cont is already raised, so the timer finds step 6. Still at 5, it would start the
    // explosion over.
    if (ob_cena_bos_02_final* scene = w.first<ob_cena_bos_02_final>()) scene->set_timer(timer_dialogue_step, 60);
    w.destroy(*this);
}

void ob_cena_bos_02_explosao::on_draw() {
    World& w = world();
    // Drawn before the veil, so the white covers the glow as well.
    if (const ob_bos_02* boss = w.first<ob_bos_02>())
        draw_sprite_ext(sprite(glow), 0, boss->x, boss->y - 200, 2, 2, rot, platform::c_white, 0.4);
    if (alpha <= 0) return;
    const platform::View& v = w.view();
    fx::draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_white, alpha);
}

void register_boss_02_defeat_kinds(platform::KindRegistry& reg) {
    reg.add<ob_cena_bos_02_final, ob_cenas_parent>("ob_cena_bos_02_final");
    reg.add<ob_cena_bos_02_explosao, ob_cenas_parent>("ob_cena_bos_02_explosao");
}

}  // namespace game
