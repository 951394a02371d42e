// The opening: the camera travel, the welcome, the release into the first lesson, the ambush's line and the
// battle start, and the lines after the captain's special.
#include <cmath>

#include "core/camera.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/translation.hpp"
#include "core/view_fill.hpp"
#include "enemies/gate_battle.hpp"
#include "enemies/gate_battle_streams.hpp"
#include "enemies/wave_battle.hpp"
#include "hero/companion.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/prologue.hpp"
#include "scenes/prologue_actors.hpp"
#include "scenes/prologue_lesson.hpp"
#include "scenes/prologue_lines.hpp"
#include "story/companion_comment.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

constexpr double captain_x = 2752, captain_y = over_arena_floor(1150);
constexpr double companion_x = 2840, companion_y = over_arena_floor(705);
constexpr double camera_above = -80, captain_camera_above = -90;
constexpr double portal_camera_dx = 150, portal_camera_dy = 250;
constexpr double hero_start_x = 134, hero_run_from_x = 2050, hero_run_speed = 4;
constexpr double companion_sink_speed = 0.75, companion_run_speed = 2;
// The batle_id handed to the battle object when the ambush's fight begins.
constexpr int ambush_battle = 1;

// The opening's timeline after each step, in frames.
constexpr int sink_after = 80, move_right_after = 1000, stop_after = 600, hero_runs_after = 200,
              hero_stops_after = 150, first_line_after = 120, silent_step_pause = 60, portal_view_lines_after = 100,
              back_to_captain_lines_after = 30, companion_sinks_for = 440, companion_lines_after = 60,
              companion_runs_for = 520;

// Steps that are no line.
constexpr int portal_view_step = 4, back_to_captain_step = 7, companion_view_step = 11, release_step = 15,
              battle_step = 17, stance_step = 18, end_step = 21;

platform::KindName boss_portal{"ob_gate_boss"};

// The scene figure, not the playing companion; it is null once companion_back_in_play() has
// swapped it, so callers test it.
ob_riza_cena* companion_figure() { return World::current().first<ob_riza_cena>(); }

void camera_on_hero() {
    if (HeroBody* hero = the_hero()) sc_camera_alvo(*hero, 0, 0);
}

void captain_faces(double dir) {
    if (ob_npc_03* captain = prologue_captain()) face(*captain, dir);
}

// Places the hero and sets sprite, animation and speed together, so he starts running from the new
// spot in one step. Does nothing without a hero.
void hero_to(double x, const char* sprite, double animation_speed, double xvel) {
    HeroBody* hero = the_hero();
    if (!hero) return;
    hero->x = x;
    hero->sprite_index = fx::sprite(sprite);
    hero->image_speed = animation_speed;
    hero->xvel = xvel;
}

}  // namespace

// Sets up the stage for the camera travel: cutscene mode, sound, the camera on this object, then
// the actors. The captain is created only if a hero exists, while the companion's figure is
// created either way. The first timer then starts the travel.
void ob_cena_intro::on_create() {
    World& w = world();
    sc_cutscene_start();
    global.cutscene_skip = 1;
    global.cena[0] = 0;
    platform::Audio& audio = w.audio();
    if (global.bgm_stage_1 != platform::no_sound && audio.is_playing(global.bgm_stage_1)) audio.stop(global.bgm_stage_1);
    if (global.bgm_stage_1_amb != platform::no_sound) audio.play(global.sfx, global.bgm_stage_1_amb, true);
    if (global.bgm_intro != platform::no_sound) audio.play(global.bgm, global.bgm_intro, false);
    // The camera's target is the scene object itself, so moving its x and y in on_step is what
    // moves the view.
    sc_camera_alvo(*this, 0, camera_above);
    if (the_hero()) {
        if (auto* captain = w.create<ob_npc_03>(captain_x, captain_y, "Instances")) {
            face(*captain, 1);
            // Muted straight after creation, so he cannot be talked to while he acts.
            make_mute_actor(*captain);
        }
        global.npc_03_cena = 1;
    }
    w.create<ob_riza_cena>(companion_x, companion_y, "Instances",
                           [](Instance& f) { f.sprite_index = fx::sprite("sp_riza_parado"); });
    set_timer(timer_sink, sink_after);
}

// Runs the fade from black and the camera's drift, whose two flags the alarms switch. It also
// watches the hero's x, so the ambush starts from where the player has walked and not from a
// timer.
void ob_cena_intro::on_step() {
    World& w = world();
    if (alpha > 0) alpha -= veil_per_frame;
    if (decendo == 1) y += sink_speed;
    if (direita == 1) x += right_speed;
    // The hero stays past the line for many frames, so the exists test is what keeps a second
    // ambush from being created while the first is there.
    if (HeroBody* hero = the_hero(); hero && hero->x >= ambush_x && !w.exists<ob_cena_intro_2>())
        w.create<ob_cena_intro_2>(hero->x, hero->y, "HUD");
}

void ob_cena_intro::on_room_start() {
    if (global.cena[0] == 1) world().destroy(*this);
}

void ob_cena_intro::on_draw() { fill_view(fade_colour, alpha); }

// Each timer does one beat and arms the next, from the camera's sink through the hero's run to the
// first line. After that the dialogue counter leads: silent steps arm a camera timer, and that
// timer arms timer_step again for the line that follows.
void ob_cena_intro::on_alarm(int n) {
    World& w = world();
    // The travel waits while a talk holds the counter elsewhere; stopping the drift right never waits.
    const bool travel = global.t_cont == 1;
    switch (n) {
        case timer_sink:
            if (!travel) return;
            decendo = 1;
            // The playing companion leaves so that only the scene figure is seen; it returns when
            // the battle starts.
            w.destroy_all(platform::kind<ob_riza>());
            if (HeroBody* hero = the_hero()) {
                hero->x = hero_start_x;
                hero->state = HeroState::cutscene;
            }
            set_timer(timer_move_right, move_right_after);
            return;
        case timer_move_right:
            if (!travel) return;
            // The sink flag must drop as the drift begins, or the view would move diagonally.
            decendo = 0;
            direita = 1;
            set_timer(timer_stop, stop_after);
            return;
        case timer_stop:
            direita = 0;
            set_timer(timer_hero_runs, hero_runs_after);
            return;
        case timer_hero_runs:
            if (!travel) return;
            // Moves the hero from his waiting place to the run's start, close enough to reach the
            // captain within the 150 frames until he is stopped.
            hero_to(hero_run_from_x, "sp_hero_correr_arma", 0.1, hero_run_speed);
            set_timer(timer_hero_stops, hero_stops_after);
            return;
        case timer_hero_stops:
            if (!travel) return;
            if (HeroBody* hero = the_hero()) {
                hero->sprite_index = fx::sprite("sp_hero_parado_arma");
                hero->image_speed = 0.12;
                hero->xvel = 0;
            }
            captain_faces(-1);
            set_timer(timer_step, first_line_after);
            return;
        case timer_step: dialogue_step(); return;
        case timer_portal_view:
            // Without a portal in the room the camera stays where it was, but the talk still goes
            // on.
            if (Instance* portal = w.first(boss_portal.in(w.kinds())))
                sc_camera_alvo(*portal, portal_camera_dx, portal_camera_dy);
            captain_faces(1);
            set_timer(timer_step, portal_view_lines_after);
            return;
        case timer_back_to_captain:
            if (ob_npc_03* captain = prologue_captain()) sc_camera_alvo(*captain, 0, captain_camera_above);
            captain_faces(-1);
            set_timer(timer_step, back_to_captain_lines_after);
            return;
        case timer_companion_view:
            if (ob_riza_cena* figure = companion_figure()) {
                sc_camera_alvo(*figure, 0, 0);
                face(*figure, -1);
                // At 0.75 a frame for the 440 frames until the landing timer, the figure comes
                // down 330.
                figure->vspeed = companion_sink_speed;
            }
            set_timer(timer_companion_lands, companion_sinks_for);
            return;
        case timer_companion_lands:
            if (ob_riza_cena* figure = companion_figure()) figure->vspeed = 0;
            set_timer(timer_step, companion_lines_after);
            return;
        // Ends the run begun in release(). It arms nothing, because by then the player is walking
        // and the ambush restarts the dialogue.
        case timer_companion_stops:
            if (ob_riza_cena* figure = companion_figure()) {
                figure->hspeed = 0;
                face(*figure, -1);
                figure->sprite_index = fx::sprite("sp_riza_parado");
            }
            return;
        default: return;
    }
}

// Spoken rows are tried first; a step without one is a camera move or a change of phase. For
// example, step 4 has no row: the counter becomes 5, the portal view follows after 60 frames, and
// 100 frames later the line of step 5 is shown.
void ob_cena_intro::dialogue_step() {
    const double step = global.t_cont;
    if (std::optional<PrologueLine> row = line_at(opening_lines(), step)) {
        // Step 18 is the first line after the slash, so the captain leaves his striking pose
        // before he is spoken to.
        if (row->step == stance_step)
            if (ob_npc_03* captain = prologue_captain()) set_stance(*captain, CaptainStance::standing);
        say(*this, *row);
        return;
    }
    // A silent step moves the counter on itself and waits for its camera move.
    auto silent = [&](int next_timer) {
        remove_dialogue_balloon();
        // Must move on before the timer is set off: were the counter left as it is, the next
        // timer_step would run the same silent step again.
        global.t_cont = step + 1;
        set_timer(next_timer, silent_step_pause);
    };
    switch (static_cast<int>(step)) {
        case portal_view_step: silent(timer_portal_view); return;
        case back_to_captain_step: silent(timer_back_to_captain); return;
        case companion_view_step:
            captain_faces(1);
            silent(timer_companion_view);
            return;
        case release_step: release(); return;
        case battle_step: battle_start(); return;
        case end_step: end_opening(); return;
        default: return;
    }
}

// The player walks again, but the hero stays held until the lesson lets go of him.
void ob_cena_intro::release() {
    World& w = world();
    remove_dialogue_balloon();
    global.t_cont = release_step + 1;
    camera_on_hero();
    if (ob_riza_cena* figure = companion_figure()) {
        face(*figure, 1);
        figure->sprite_index = fx::sprite("sp_riza_correndo");
        figure->hspeed = companion_run_speed;
        set_timer(timer_companion_stops, companion_runs_for);
    }
    // The cutscene flags are cleared directly and the hero's state is left alone, unlike in
    // end_opening().
    global.cutscene = 0;
    global.cutscene_skip = 0;
    w.destroy_all(platform::kind<ob_cutscene_botao_skip>());
    raise_movement_lesson();
}

// Reached at step 17, after the ambush warning. It hands over sound, companion, arena limits and
// control together, then leaves the dialogue at 18 until the ambush's last timer wakes it.
void ob_cena_intro::battle_start() {
    World& w = world();
    global.t_cont = battle_step + 1;
    remove_dialogue_balloon();
    camera_on_hero();
    if (HeroBody* hero = the_hero()) hero->state = HeroState::move;
    // The stream is opened before the sound is tested and played, since the test reads the same
    // global.
    open_battle_stream(global.bgm_stage_1, "bgm_stage_1_gate.ogg");
    if (global.bgm_stage_1 != platform::no_sound) w.audio().play(global.bgm, global.bgm_stage_1, true);
    companion_back_in_play();
    // Both limits are written before the battle flag goes up, so the flag is never raised over old
    // limits.
    global.gate_batle_limitx = arena_left;
    global.gate_batle_limitx2 = arena_right;
    global.gate_batle = 1;
    w.create<ob_ini_batle>(x, y, "HUD", [](Instance& d) { static_cast<ob_ini_batle&>(d).batle_id = ambush_battle; });
    sc_cutscene_end();
    sc_balao_comentario(text(battle_start_comment));
}

// Step 21, after the last row. Control returns even if the captain is gone, and the companion swap
// does nothing when the battle start has already made it.
void ob_cena_intro::end_opening() {
    remove_dialogue_balloon();
    captain_faces(1);
    if (HeroBody* hero = the_hero()) hero->state = HeroState::move;
    companion_back_in_play();
    sc_cutscene_end();
}

}  // namespace game
