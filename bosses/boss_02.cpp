/*
 * Drives a boss that fights from one of two places, left or right, which select the rows of attack
 * positions. Each step handles the pause, runs the current state, checks for death and then does
 * the contact damage. Waiting arms a timer whose alarm draws an attack, and attacks lead back to
 * waiting by a count, by the end of their animation or through other states. The waiting state
 * clears the count and the immunity, and the attacks rely on finding the count at zero. Hits are
 * taken in the end step.
 */
#include "bosses/boss_02.hpp"
#include "bosses/boss_02_defeat.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/boss_02_crystals.hpp"
#include "bosses/boss_02_hazards.hpp"
#include "bosses/boss_02_tables.hpp"
#include "bosses/boss_bars.hpp"
#include "bosses/boss_kinds.hpp"
#include "core/camera.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/enemy_pause.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "hero/hit_boxes.hpp"
#include "hero/special_effects.hpp"
#include "hero/status_effects.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"

namespace game {
namespace {

using platform::World;

// The sink and rise steps are changes of scale per step: from 1 down to 0 at 0.005 takes about 200
// steps, and from 0.1 up to 1 at 0.004 about 225.
constexpr double idle_speed = 0.5;
constexpr double sink_step = 0.005;
constexpr double rise_step = 0.004;
constexpr double left_sink_time = 600;
constexpr double right_sink_time = 300;

// Her picks, with the cocoon as an eighth once the gauge is full.
constexpr std::array<EnemyState, 7> attack_picks{
    EnemyState::rajada_espinho, EnemyState::rajada_espinho_2, EnemyState::rajada_espinho_3,
    EnemyState::rajada_espinho_4, EnemyState::espinho_giro, EnemyState::entrando_chao,
    EnemyState::planta_venenosa,
};

platform::SpriteId picture(std::string_view name) { return fx::sprite(name); }

void laugh() {
    fx::play_one_of({global.bos_02_risada, global.bos_02_risada_2, global.bos_02_risada_3, global.bos_02_risada_4,
                     global.bos_02_risada_5});
}

// Layers the arena's room gives; in a room without it, the instance goes just behind or in front of her.
platform::Instance* create_on(platform::KindId kind, double x, double y, const std::string& layer, double depth) {
    World& w = World::current();
    return w.layer_exists(layer) ? w.create(kind, x, y, layer) : w.create_depth(kind, x, y, depth);
}

// A picture that is merely passing through the last index doesn't count; the animation must also
// have been stopped, as on_animation_end does.
bool showing_last_picture(const platform::Instance& self) {
    return self.image_speed == 0 && self.image_index >= self.image_number() - 1;
}

}  // namespace

platform::SpriteId bos_02_body_sprite() { return picture("sp_bos_02_parado"); }

// Index of her current side in the spike, spin and plant tables. It follows move_set_list, which
// changes only once she has fully risen on the other side.
std::size_t ob_bos_02::place() const { return boss_02::place_index(move_set_list); }

void ob_bos_02::on_create() {
    hp_max = hp = start_hp;
    atk = start_atk;
    def = start_def;
    preso_chao = 1;
    image_speed = 0.25;
    // At the right place she is mirrored, so that she faces the arena.
    image_xscale = move_set_list == boss_02::right_place ? -1 : 1;
    sprite_index = bos_02_body_sprite();
    pode_atacar = 0;
    world().create<ob_bos_02_barra>(x, y, "HUD");
}

void ob_bos_02::on_alarm(int n) {
    if (n == timer_pick) {
        // The timer may run out after a hit has moved her to another state, and then the pick must
        // not replace that state.
        if (state == EnemyState::espera) pick_attack();
    } else if (n == timer_hit_lock) {
        end_hit_lock();
    } else if (n == timer_debris) {
        constexpr std::array<double, 3> spread{0, -20, 20};
        world().create_depth<ob_stage_1_ped_chao>(x + spread[static_cast<size_t>(world().random().integer(2))],
                                                  y - 50, depth - 1);
    }
}

void ob_bos_02::pick_attack() {
    image_index = 0;
    const int choices = static_cast<int>(attack_picks.size()) + (sp >= sp_max ? 1 : 0);
    // The upper bound is inclusive. With a full gauge there are 8 choices, so a draw from 0 to 7,
    // and 7 means the cocoon; otherwise the draw stops at 6.
    const int pick = world().random().integer(choices - 1);
    state = pick < static_cast<int>(attack_picks.size()) ? attack_picks[static_cast<size_t>(pick)] : EnemyState::casulo;
}

// The enemies' pause: state, animation and speeds kept once, the timers held.
void ob_bos_02::pause_step() {
    hold_enemy_for_pause(*this);
}

void ob_bos_02::on_step() {
    pause_step();
    if (the_hero()) {
        // Entry is noticed by comparing with the last state seen. The pause is left out, so
        // entered_ keeps its value and a resumed attack doesn't start over.
        const bool entering = state != entered_ && state != EnemyState::pausa;
        if (entering) entered_ = state;
        run_state(entering);
    }
    // Checked after the state has run, so death overrides whatever that state chose. The defeat
    // itself begins on the next step, and morreu keeps this from restarting it.
    if (hp < 1 && morreu == 0) {
        image_index = 0;
        state = EnemyState::morte;
    }
    pode_atacar = 0;
    contact_box();
    // Keeps the gauge from going over its maximum.
    sp = std::min(sp, sp_max);
}

void ob_bos_02::run_state(bool entering) {
    switch (state) {
        case EnemyState::espera: state_espera(); break;
        case EnemyState::rajada_espinho:
        case EnemyState::rajada_espinho_2:
        case EnemyState::rajada_espinho_3:
        case EnemyState::rajada_espinho_4: state_volley(entering); break;
        case EnemyState::espinho_giro: state_espinho_giro(entering); break;
        case EnemyState::planta_venenosa: state_planta_venenosa(); break;
        case EnemyState::entrando_chao: state_entrando_chao(entering); break;
        case EnemyState::surgindo_left:
        case EnemyState::surgindo_right: state_surgindo(); break;
        case EnemyState::casulo: state_casulo(entering); break;
        case EnemyState::casulo_saindo:
            sprite_index = picture("sp_bos_02_saindo");
            image_speed = 0.5;
            break;
        case EnemyState::cancada: state_cancada(entering); break;
        // Ordinary hurt has no behaviour of its own here: she goes straight back to waiting.
        case EnemyState::levando_dano: state = EnemyState::espera; break;
        case EnemyState::pausa:
            image_speed = 0;
            if (global.pausa == 0) {
                image_speed = image_speed_pause;
                // Lets the next pause save her state again.
                state_get = 0;
                state = pausa_state;
            }
            break;
        case EnemyState::morte: state_morte(); break;
        default: break;
    }
}

void ob_bos_02::state_espera() {
    sprite_index = bos_02_body_sprite();
    image_speed = idle_speed;
    // The volleys, the plants and the burrowing count up from this zero; the plants even use it to
    // recognise their first step.
    state_time = 0;
    // Ends the immunity that the burrowing or the cocoon gave her, which otherwise lasts through
    // the rise and the emergence.
    imune = 0;
    if (!timer_running(timer_pick)) set_timer(timer_pick, pick_every);
}

// Stands in for an attack whose objects are still in the arena. The count isn't touched, so this
// must be called before the failed attack has counted a step.
void ob_bos_02::to_fast_volley() {
    image_index = 0;
    state = EnemyState::rajada_espinho_3;
}

void ob_bos_02::state_volley(bool entering) {
    // Dereferenced without a check, so each state sent here needs an entry in the volley table.
    const boss_02::Volley* volley = boss_02::volley_of(state);
    if (entering) {
        laugh();
        sprite_index = picture("sp_bos_02_ataque");
        image_speed = 0.5;
    }
    state_time += 1;
    const auto& row = boss_02::spike_rows[place()];
    for (size_t k = 0; k < volley->alert_frames.size(); ++k) {
        // The count grows by one a step, so each alert frame matches exactly once.
        if (state_time != volley->alert_frames[k]) continue;
        // Either one of the row's eight places at random, or the place with the alert's own
        // number: the third alert goes to row[2]. A fixed volley therefore can't have more alerts
        // than the row has places.
        const double ax = volley->random_x ? row[static_cast<size_t>(world().random().integer(7))] : row[k];
        create_on(platform::kind<ob_bos_02_alerta_espinho_chao>(), ax, boss_02::floor_row_y, "instances", depth - 1);
    }
    if (state_time >= volley->end_frame) {
        image_index = 0;
        state = EnemyState::espera;
    }
}

void ob_bos_02::state_espinho_giro(bool entering) {
    // All the work is done on the first step; the end of the animation brings her back to waiting.
    if (!entering) return;
    if (world().exists<ob_bos_02_espinho_giratorio>()) {
        to_fast_volley();
        return;
    }
    laugh();
    const auto& places = boss_02::spin_places[place()];
    create_on(platform::kind<ob_bos_02_alerta_espinho_giro>(), places[static_cast<size_t>(world().random().integer(2))],
              boss_02::floor_row_y, "instances", depth - 1);
    sprite_index = picture("sp_bos_02_ataque");
    image_speed = 0.5;
}

void ob_bos_02::make_plants() {
    laugh();
    const auto& ring = boss_02::plant_rings[place()];
    for (size_t i = 0; i < ring.size(); ++i) {
        const boss_02::PlantSpot spot = ring[i];
        auto* plant = static_cast<ob_bos_02_planta_veneno*>(
            create_on(platform::kind<ob_bos_02_planta_veneno>(), spot.x, spot.y, "Instances_fundo", depth + 1));
        if (!plant) continue;
        // Plants are numbered from 1, to match the draws made in order_mist.
        plant->planta_id = static_cast<double>(i + 1);
        plant->angle = spot.angle;
        plant->image_angle = spot.angle;
    }
    fx::play(global.sfx_bos_02_planta_surge);
    sprite_index = picture("sp_bos_02_ataque");
    image_speed = 0.5;
}

void ob_bos_02::order_mist() {
    world().for_each<ob_bos_02_planta_veneno>([this](ob_bos_02_planta_veneno& p) {
        // Each plant makes its own draw from 1 to mist_draw_max and releases mist if it hits its
        // own number. One order can therefore set off several plants or none.
        if (world().random().integer(boss_02::mist_draw_max - 1) + 1 == p.planta_id) p.soltar_nevoa = 1;
    });
}

void ob_bos_02::plants_retreat() {
    // The plants are told to withdraw rather than destroyed, so some may still exist when this
    // attack is next picked.
    world().for_each<ob_bos_02_planta_veneno>([](ob_bos_02_planta_veneno& p) { p.voltar = 1; });
    image_index = 0;
    state = EnemyState::espera;
}

void ob_bos_02::state_planta_venenosa() {
    // The count serves as the entry check here; it is raised below, so the plants are made only
    // once.
    if (state_time == 0) {
        // Plants or a spinning spike left from an earlier attack would overlap with new ones, so a
        // volley is fired instead.
        if (world().exists<ob_bos_02_planta_veneno>() || world().exists<ob_bos_02_espinho_giratorio>()) {
            to_fast_volley();
            return;
        }
        make_plants();
    }
    state_time += 1;
    const int t = static_cast<int>(state_time);
    // Orders go out at mist_first, mist_first + mist_every and so on, up to and including
    // mist_last.
    if (t >= boss_02::mist_first && t <= boss_02::mist_last && (t - boss_02::mist_first) % boss_02::mist_every == 0)
        order_mist();
    // Once the poison status exists the attack has done its work and ends early; otherwise it runs
    // to plants_end.
    if (world().exists<ob_effect_status_veneno>() || t >= boss_02::plants_end) plants_retreat();
}

void ob_bos_02::rumble() {
    for (std::string_view puff : {"ob_fumaca_1", "ob_fumaca_2"}) {
        constexpr std::array<double, 3> spread{0, -20, 20};
        create_named(puff, x + spread[static_cast<size_t>(world().random().integer(2))], y, depth - 1);
    }
    fx::play_unless_playing(global.sfx_gate_tremor);
    sc_effect_tremor(4, 20);
    // Called on every step of the sinking and rising, but the timer isn't restarted while it runs,
    // so debris falls about every 8 steps.
    if (!timer_running(timer_debris)) set_timer(timer_debris, 8);
}

void ob_bos_02::state_entrando_chao(bool entering) {
    // Set before the check below, so the immunity also covers the replacement volley, until
    // waiting clears it.
    imune = 1;
    if (entering) {
        if (world().exists<ob_bos_02_bola_energia_move>()) {
            to_fast_volley();  // still immune through that volley
            return;
        }
        sprite_index = picture("sp_bos_02_ataque_2");
        image_speed = 0.5;
    }
    state_time += 1;
    const bool left = move_set_list != boss_02::right_place;
    // Pictures 16 to 18 last several steps, so the existence checks keep it to one crystal. The
    // left one starts above her, the right one at a fixed point of its route.
    if (image_speed > 0 && image_index >= 16 && image_index < 19) {
        if (left && !world().exists<ob_bos_02_cristal_move_left>())
            world().create_depth<ob_bos_02_cristal_move_left>(x, y - boss_02::crystal_rise, depth - 1);
        else if (!left && !world().exists<ob_bos_02_cristal_move_right>())
            world().create_depth<ob_bos_02_cristal_move_right>(boss_02::right_crystal_x, boss_02::crystal_route_y,
                                                               depth - 1);
    }
    // Shrinking waits until on_animation_end has frozen the last picture. The sign of the x scale
    // is kept, so she doesn't flip while sinking.
    if (showing_last_picture(*this) && std::abs(image_xscale) > 0) {
        const double s = std::max(0.0, std::abs(image_xscale) - sink_step);
        image_xscale = std::copysign(s, image_xscale);
        image_yscale = s;
        rumble();
    }
    if (state_time > (left ? left_sink_time : right_sink_time)) {
        image_alpha = 0;
        image_yscale = 0.1;
        // She moves while invisible and starts small but not at zero, already mirrored for the
        // side where she'll come up: from the left place she appears at right_x facing left.
        image_xscale = left ? -0.1 : 0.1;
        x = left ? boss_02::right_x : boss_02::left_x;
        state = left ? EnemyState::surgindo_left : EnemyState::surgindo_right;
    }
}

void ob_bos_02::state_surgindo() {
    // The state is named after the side she left, not the one she rises on.
    const bool from_left = state == EnemyState::surgindo_left;
    const double s = std::min(1.0, std::abs(image_yscale) + rise_step);
    image_xscale = from_left ? -s : s;
    image_yscale = s;
    // Full opacity comes after about 50 steps, long before full size.
    image_alpha = std::min(1.0, image_alpha + 0.02);
    rumble();
    // The cap at exactly 1 makes this test reliable, so the crystals and the side are dealt with
    // once, at full height.
    if (s < 1) return;
    if (from_left)
        world().destroy_all(platform::kind<ob_bos_02_cristal_move_left>());
    else
        world().destroy_all(platform::kind<ob_bos_02_cristal_move_right>());
    // Only now does place() give the new side, and the following attacks use its tables.
    move_set_list = from_left ? boss_02::right_place : boss_02::left_place;
    image_index = 0;
    state = EnemyState::casulo_saindo;
}

void ob_bos_02::state_casulo(bool entering) {
    imune = 1;
    if (entering) {
        // Spends the whole gauge, so the cocoon leaves the draw until it is full again.
        sp = 0;
        fx::play_unless_playing(global.sfx_especial_quebrabarra);
        fx::play_unless_playing(global.sfx_ativar_especial);
        const platform::View& v = world().view();
        world().create_depth<ob_background_especial>(v.x, v.y, depth + 1);
        create_special_break(*this, *this, global.bos_02_morte);
        world().create_depth<ob_effect_circle_especial>(x, y - 50, depth - 1);
        laugh();
        // Earlier energy balls are removed before the cocoon's own crystal appears.
        destroy_all_energy_balls();
        sprite_index = picture("sp_bos_02_ataque_2");
        image_speed = 0.5;
    }
    // Same picture window as the burrowing, with the check again limiting it to one crystal.
    if (image_speed > 0 && image_index >= 16 && image_index < 19 && !world().exists<ob_bos_02_cristal>())
        world().create_depth<ob_bos_02_cristal>(x, y - boss_02::crystal_rise, depth - 1);
}

void ob_bos_02::state_cancada(bool entering) {
    if (entering) {
        sprite_index = picture("sp_bos_02_cancada");
        image_speed = 0.5;
        fx::play(global.bos_02_morte);
    }
    state_time += 1;
    if (state_time >= stun_end) {
        image_index = 0;
        state = EnemyState::espera;
    }
}

void ob_bos_02::state_morte() {
    // Runs once, guarded by morreu: it freezes her picture, starts the cutscene and clears her
    // attacks out of the arena.
    if (morreu == 0) {
        sprite_index = picture("sp_bos_02_cancada");
        image_index = 0;
        image_speed = 0;
        // The delay before the defeat scene is counted from her death, not from the attack she
        // died in.
        state_time = 0;
        sc_cutscene_start();
        const bool left = move_set_list != boss_02::right_place;
        image_xscale = left ? 1 : -1;
        // She may have died while shrunk by sinking or rising, so the full size is restored in
        // both directions.
        image_yscale = 1;
        // Killed underground through the crystal, she would go through her defeat unseen.
        image_alpha = 1;
        fx::play(global.bos_02_morte);
        if (global.bgm_stage_1 != platform::no_sound) world().audio().stop(global.bgm_stage_1);
        destroy_all_energy_balls();
        for (platform::KindId k :
             {platform::kind<ob_bos_02_cristal>(), platform::kind<ob_bos_02_planta_veneno>(),
              platform::kind<ob_bos_02_espinho_giratorio>(), platform::kind<ob_bos_02_alerta_espinho_giro>(),
              platform::kind<ob_bos_02_cristal_move_left>(), platform::kind<ob_bos_02_cristal_move_right>()})
            world().destroy_all(k);
        fx::play(global.sfx_hit_3);
        sc_camera_alvo(*this, 0, -120);
        sc_effect_tremor(4, 20);
        sc_effect_hit_freeze(300);
        morreu = 1;
    }
    state_time += 1;
    if (state_time >= defeat_delay) {
        image_speed = 0.4;
        // This branch is reached on each step after the delay, so the check keeps it to one scene.
        if (!world().exists<ob_cena_bos_02_final>()) world().create_depth<ob_cena_bos_02_final>(x, y, depth);
    }
}

void ob_bos_02::on_animation_end() {
    if (global.pausa == 1) return;
    switch (state) {
        case EnemyState::rajada_espinho:
        case EnemyState::rajada_espinho_2:
        case EnemyState::rajada_espinho_3:
        case EnemyState::rajada_espinho_4:
        case EnemyState::planta_venenosa:
            // Plays the attack picture once and then shows the body again while the attack's count
            // goes on. The check keeps later animation ends from changing the speed again.
            if (sprite_index == picture("sp_bos_02_ataque")) {
                sprite_index = bos_02_body_sprite();
                image_speed = state == EnemyState::planta_venenosa ? idle_speed : 0.4;
            }
            break;
        case EnemyState::espinho_giro:
            image_index = 0;
            state = EnemyState::espera;
            break;
        case EnemyState::entrando_chao:
        case EnemyState::casulo:
            if (sprite_index == picture("sp_bos_02_ataque_2")) {
                // Freezes the last picture, which is what the sinking waits for.
                image_index = image_number() - 1;
                image_speed = 0;
            }
            break;
        case EnemyState::casulo_saindo:
            // An end of the previous animation, arriving before the emergence has set its own
            // picture, must not finish it.
            if (sprite_index == picture("sp_bos_02_saindo")) state = EnemyState::espera;
            break;
        case EnemyState::cancada:
            image_index = 13;  // after the first play, pictures 13 to 20 repeat
            break;
        default:
            break;
    }
}

// The contact hurts by a tenth of the hero's maximum HP; it stops once her defeat has begun, so that the scene's
// hero is not thrown out of it.
void ob_bos_02::contact_box() {
    if (state == EnemyState::morte) return;
    HeroBody* hero = the_hero();
    if (!hero || !world().overlaps(*this, *hero)) return;
    sc_ini_hit_mask_create(x, y, platform::kind<ob_hit_mask_ini>(), sprite_index, image_xscale, 1,
                           HeroState::levando_dano_forte, 10, 35, 0, 0, por(global.hero_hp_max, 10));
}

void ob_bos_02::on_end_step() {
    if (const auto* box = static_cast<const ob_hit_mask_hero*>(
            world().place_meeting(*this, x, y, platform::kind<ob_hit_mask_hero>())))
        take_hit(*box);
}

void ob_bos_02::take_hit(const ob_hit_mask_hero& box) {
    // Ignored during the lock after an earlier hit, while immune and once the defeat has begun.
    if (levando_dano != 0 || imune == 1 || state == EnemyState::morte) return;
    fx::play(global.bos_02_dano);
    if (!take_hero_hit(box, 0)) return;  // her slash mark stands at the hero's own height
    // Only a hit landed during the hero's special stuns her; ordinary hits leave the current
    // attack running.
    if (global.hero_especial == 1) {
        image_index = 0;  // a repeated hit restarts the stun's picture, not its count
        state = EnemyState::cancada;
    }
}

void ob_bos_02::on_draw() {
    sc_sombra_personagem(*this);
    if (pisca == 1) fx::draw_like(*this, platform::c_white, 0.8);
}

// Registers the crystals and hazards together with her, since her states create instances of them.
void register_boss_02_kinds(platform::KindRegistry& reg) {
    reg.add<ob_bos_02, ob_inimigo_parent>("ob_bos_02");
    register_boss_02_crystal_kinds(reg);
    register_boss_02_hazard_kinds(reg);
}

}  // namespace game
