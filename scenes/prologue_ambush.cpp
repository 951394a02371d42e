// The ambush, the black-screen rescue and the captain's special that ends the fight.
#include <algorithm>
#include <string>

#include "bosses/boss_bars.hpp"
#include "core/camera.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/view_fill.hpp"
#include "enemies/gate_battle.hpp"
#include "hero/companion.hpp"
#include "hero/special_effects.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/prologue.hpp"
#include "scenes/prologue_actors.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

constexpr double camera_above = -90, slash_camera_above = -200;
constexpr double ambush_drop_y = over_arena_floor(1000);
constexpr double ambushers_x[] = {2328, 2485, 2563};
constexpr double walkers_in_x[] = {3450, 3400, 3450, 3500};
constexpr double walk_in_y = over_arena_floor(1000);
constexpr double companion_dx = -50, companion_dy = -120;
constexpr double flash_above = 50, slash_dx = 50, slash_dy = 50, debris_dx = 50, debris_dy = 90;
constexpr int debris_pieces = 15;
constexpr int first_line_after = 120, special_after = 60, slash_after = 60, lines_after_slash = 240,
              next_line_after = 60;

const platform::KindName vudadur{"ob_ini_00"};

Instance* add_vudadur(double x, double y) {
    World& w = World::current();
    return w.create(vudadur.in(w.kinds()), x, y, "Instances");
}

// The figure is swapped for the companion before cutscene mode ends, so play resumes with the
// companion already there.
void give_hero_back() {
    companion_back_in_play();
    sc_cutscene_end();
}

// The ambush keeps no dialogue of its own: it wakes the opening's step timer, and the opening
// speaks whatever row the shared counter points at. Without an opening in the room this does
// nothing.
void arm_opening_step(int frames) {
    if (ob_cena_intro* opening = World::current().first<ob_cena_intro>())
        opening->set_timer(ob_cena_intro::timer_step, frames);
}

}  // namespace

void ob_cena_intro_2::on_create() {
    sc_cutscene_start();
    if (HeroBody* hero = the_hero()) y = hero->y;
    x = scene_x;
    sc_camera_alvo(*this, 0, camera_above);
    for (double ax : ambushers_x) add_vudadur(ax, ambush_drop_y);
    fx::play(global.sfx_barreira_start);
    if (ob_npc_03* captain = prologue_captain()) {
        face(*captain, -1);
        set_stance(*captain, CaptainStance::combat);
    }
    arm_opening_step(first_line_after);
}

// A chain of timers: turn, special, slash, after. Each case arms its successor outside the captain
// check, so the sequence still reaches its end, and hands back to the opening, when no captain is
// found.
void ob_cena_intro_2::on_alarm(int n) {
    World& w = world();
    ob_npc_03* captain = prologue_captain();
    switch (n) {
        case timer_turn:
            // The gate battle flag that the opening raised at the battle's start drops here,
            // before the special plays.
            global.gate_batle = 0;
            if (captain) face(*captain, 1);
            set_timer(timer_special, special_after);
            return;
        case timer_special:
            if (captain) {
                sc_camera_alvo(*captain, 0, 0);
                set_stance(*captain, CaptainStance::special);
                create_special_break(*captain, *captain, global.sfx_npc_03_especial);
                w.create<ob_effect_circle_especial>(captain->x, captain->y - flash_above, "HUD");
            }
            fx::play_unless_playing(global.sfx_especial_quebrabarra);
            fx::play_unless_playing(global.sfx_ativar_especial);
            set_timer(timer_slash, slash_after);
            return;
        case timer_slash:
            if (captain) {
                unleash_slash(captain->x + slash_dx, captain->y + slash_dy, captain->depth);
                for (int i = 0; i < debris_pieces; ++i)
                    w.create_depth<ob_stage_1_ped_chao>(captain->x + debris_dx, captain->y + debris_dy,
                                                        captain->depth - 1);
                // The camera leaves the captain for the wave just unleashed, and stays on it until
                // the last timer gives it back to the hero.
                if (Instance* wave = w.first<ob_npc_03_especial_corte>()) sc_camera_alvo(*wave, 0, slash_camera_above);
            }
            set_timer(timer_after, lines_after_slash);
            return;
        case timer_after:
            if (global.bgm_stage_1 != platform::no_sound) w.audio().stop(global.bgm_stage_1);
            if (HeroBody* hero = the_hero()) sc_camera_alvo(*hero, 0, 0);
            // The opening left its counter at 18 when the battle started, so this step brings the
            // first line after the slash.
            arm_opening_step(next_line_after);
            return;
        default: return;
    }
}

void ob_cena_intro_tela_preta::on_create() {
    alpha = 0;
    abrir_tela = 0;
    set_timer(timer_swap, swap_at);
}

// While abrir_tela is 0 the veil darkens, and at 1 it clears. The clamps hold alpha within 0 to 1
// however the per-frame amount divides.
void ob_cena_intro_tela_preta::on_step() {
    if (abrir_tela == 0 && alpha < 1) alpha = std::min(1.0, alpha + veil_per_frame);
    if (abrir_tela == 1 && alpha > 0) alpha = std::max(0.0, alpha - veil_per_frame);
}

void ob_cena_intro_tela_preta::on_alarm(int n) {
    World& w = world();
    ob_npc_03* captain = prologue_captain();
    // Everything is rearranged in this one step: hero, companion, captain and enemies. The hero is
    // placed relative to the captain, and keeps his own x if there is none.
    if (n == timer_swap) {
        if (HeroBody* hero = the_hero()) {
            hero->state = HeroState::cutscene;
            face(*hero, 1);
            if (captain) hero->x = captain->x - hero_from_captain;
            // The playing companion must go before the figure stands in; companion_back_in_play()
            // later creates a new one only if none exists.
            w.destroy_all(platform::kind<ob_riza>());
            w.create_depth<ob_riza_cena>(hero->x + companion_dx, hero->y + companion_dy, hero->depth,
                                         [](Instance& f) { f.sprite_index = fx::sprite("sp_riza_parado"); });
        }
        if (captain) {
            face(*captain, 1);
            set_stance(*captain, CaptainStance::combat);
        }
        // Clears the fight's enemies here; the walkers are added only at the next timer, so this
        // sweep cannot take them.
        w.destroy_all(platform::kind<ob_inimigo_parent>());
        set_timer(timer_clear, clear_after);
    } else if (n == timer_clear) {
        abrir_tela = 1;
        ob_cena_intro_2* ambush = w.first<ob_cena_intro_2>();
        // A rescue away from the ambush has no special to end it: the player gets the hero back as it clears,
        // rather than standing held for the rest of the visit.
        if (!ambush) {
            give_hero_back();
            return;
        }
        for (double wx : walkers_in_x)
            if (Instance* e = add_vudadur(wx, walk_in_y)) {
                // Mirrored to match the negative hspeed below, so they face the way they drift.
                face(*e, -1);
                e->hspeed = -walk_in_drift;
            }
        // Starts the ambush's own chain, whose first case turns the captain and ends the gate
        // battle.
        ambush->set_timer(ob_cena_intro_2::timer_turn, special_after);
    }
}

void ob_cena_intro_tela_preta::on_draw() { fill_view(platform::make_color_rgb(0, 0, 0), alpha); }

}  // namespace game
