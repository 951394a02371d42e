/*
 * Gives the enemies their shared body: stats and drops read from a table row, the common states,
 * and the drawing of picture, shadow, bar and name. A subclass's state runner calls the state
 * methods, which hand over to one another by setting state. A blow passes through the hurt state,
 * whose one-time part takes the damage and whose later frames wear off the push; timer_kind then
 * ends either hurt or dying. Flags such as levando_dano and morto keep the one-time parts from
 * repeating, and levando_dano must be cleared by a later state before another hit can count.
 */
#include "enemies/enemy_body.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/enemy_pause.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "core/play_controller.hpp"
#include "core/translation.hpp"
#include "enemies/collect_gate.hpp"
#include "enemies/enemy_rewards.hpp"
#include "enemies/enemy_stats.hpp"
#include "enemies/spawner.hpp"
#include "hero/damage_numbers.hpp"
#include "hero/hit_boxes.hpp"
#include "items/drops.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Instance;

constexpr double knock_down_force = 10;
constexpr double knock_force_decay = 0.35;
constexpr double knocked_up_lift = 0.15;
constexpr double skill_roll_period = 60;
constexpr double charge_full = 1000;

double sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

bool ground_at(const Instance& self, double x, double y) {
    return self.world().place_meeting(self, x, y, platform::kind<ob_chao>()) != nullptr;
}

// The shadow: the picture upside down and flat, black, 10 px above the first ground found up to 63 px below.
void draw_shadow(const Instance& self) {
    constexpr int reach = 64;
    for (int i = 0; i < reach; ++i) {
        if (!self.world().collision_point(self.x, self.y + i, platform::kind<ob_chao>(), &self)) continue;
        draw_sprite_ext(self.sprite_index, self.image_index, self.x, self.y + i - 10, self.image_xscale, -0.25, 0,
                        platform::c_black, 0.2);
        return;
    }
}


// The drop slots in order.
std::array<platform::KindId*, 6> rolled_slots(enemy_body& e) {
    return {&e.item_1, &e.item_2, &e.item_3, &e.item_4, &e.item_5, &e.item_6};
}

// random().integer(n) includes n itself, hence size - 1: three entries draw 0, 1 or 2. An entry
// listed twice is drawn twice as often, and an empty list yields no_kind.
platform::KindId drawn_kind(const std::vector<NamedKind>& choice, const platform::KindRegistry& kinds) {
    if (choice.empty()) return platform::no_kind;
    const auto n = static_cast<std::int64_t>(choice.size()) - 1;
    return choice[static_cast<std::size_t>(platform::World::current().random().integer(n))].resolve(kinds);
}

}  // namespace

// The trail goes under the value, so only the health just lost shows: with full 200, trail 150 and
// value 100 the parts are 0.75 and 0.5, leaving a strip a quarter of the bar wide. Health below 0
// is held at 0, as a negative scale would mirror the bar, and a full of 0 avoids the division.
void draw_enemy_bar(double x, double y, double trail, double value, double full) {
    const double trail_part = full > 0 ? std::max(0.0, trail / full) : 0;
    const double part = full > 0 ? std::max(0.0, value / full) : 0;
    draw_sprite_ext(fx::sprite("sp_barra_hp_inimigo_fundo"), 0, x, y, 1, 1, 0, platform::c_white, 1);
    draw_sprite_ext(fx::sprite("sp_barra_hp_inimigo_dano"), 0, x, y, trail_part, 1, 0, platform::c_white, 1);
    draw_sprite_ext(fx::sprite("sp_barra_hp_inimigo"), 0, x, y, part, 1, 0, platform::c_white, 1);
    draw_sprite_ext(fx::sprite("sp_barra_hp_inimigo_borda"), 0, x, y, 1, 1, 0, platform::c_white, 1);
}

// The level is cut to a whole number, so 7.9 reads "Lv.7", and the drawing colour is put back for
// whatever is drawn next.
void draw_enemy_name(double x, double y, const std::string& name, double lv) {
    fx::TextStyle style(global.font_medium, platform::HAlign::center, platform::VAlign::middle);
    const platform::Color before = draw_get_colour();
    draw_set_colour(platform::c_white);
    draw_text_outline_ext(x, y, text(name) + " Lv." + std::to_string(static_cast<long long>(lv)), 1.2,
                          platform::make_color_rgb(82, 32, 0));
    draw_set_colour(before);
}

void enemy_body::on_create() {
    sp_dano_chao = fx::sprite("sp_ini_00_dano_chao");
    // A map_id of 0 means no kill is looked up. A subclass's on_create still runs to its end after
    // this call, even when the enemy has just been destroyed here.
    if (PlayController* pc = play_controller(); pc && map_id != 0 && pc->killed(map_id)) world().destroy(*this);
}

const EnemyKindRow* enemy_body::kind_row() const { return enemy_table().row(world().kinds().name(kind())); }

// The order sets which value wins: stats computed from level and weights come first, fixed values
// of the row replace them, and the prologue's replace those while global.cena[0] is not 1. A kind
// without a row keeps its defaults.
void enemy_body::read_kind_row() {
    const EnemyKindRow* row = kind_row();
    if (!row) return;
    const platform::KindRegistry& kinds = world().kinds();
    name = row->name;
    sc_ini_status_create(*this, row->lv, row->weights);
    // Both are set together, so the enemy starts at full health.
    if (row->hp_max) hp_max = hp = *row->hp_max;
    if (row->def) def = *row->def;
    ini_id = row->ini_id;
    item_missao = row->item_missao.resolve(kinds);
    ini_alvo = row->ini_alvo ? 1 : 0;
    if (global.cena[0] != 1) {
        if (row->prologue_hp_max) hp_max = hp = *row->prologue_hp_max;
        if (row->prologue_ini_alvo) ini_alvo = *row->prologue_ini_alvo ? 1 : 0;
    }
    if (row->notice) distancia_segue = *row->notice;
    if (row->attack_reach) distancia_ataque = *row->attack_reach;
    pular_parede = row->wall_hop ? 1 : 0;
    if (row->wall_hop) pulo_forca = *row->wall_hop;
    auto slots = rolled_slots(*this);
    // A row may hold at most six drop lists, one per slot. The two lines below always write slots
    // 5 and 6, so only the first four lists have a lasting effect.
    for (std::size_t i = 0; i < row->drops.size(); ++i) *slots[i] = drawn_kind(row->drops[i], kinds);
    item_5 = sc_item_pedra_drop(world().random());
    item_6 = drawn_kind(enemy_table().equipment(row->equipment_set), kinds);
}

void enemy_body::on_alarm(int n) {
    if (n == timer_rehit) {
        pode_atacar = 1;
        ini_pisca = 0;
    } else if (n == timer_kind) {
        // One timer serves two endings, and the state at the moment it fires decides which; in any
        // other state it does nothing.
        if (state == EnemyState::levando_dano)
            end_hurt();
        else if (state == EnemyState::morrendo)
            sc_ini_morrendo_fim(*this);
    }
}

// Subclasses override this to clear their own values too; leaving the hurt state also has to stop
// the flash.
void enemy_body::end_hurt() {
    ini_pisca = 0;
    state = EnemyState::espera;
}

void enemy_body::face_hero() {
    if (const HeroBody* hero = the_hero()) face(sign(hero->x - x));
}

// ---------------------------------------------------------------- pause

void enemy_body::sc_ini_pause() {
    hold_enemy_for_pause(*this);
}

// Holds the enemy still on every paused frame. Once global.pausa is 0 it puts back the speeds and
// the state stored in the pause fields, so these must have been filled before this state was
// entered.
void enemy_body::sc_ini_state_pause() {
    xvel = 0;
    yvel = 0;
    image_speed = 0;
    if (global.pausa != 0) return;
    image_speed = image_speed_pause;
    xvel = xvel_pause;
    yvel = yvel_pause;
    state_get = 0;
    state = pausa_state;
}

// ---------------------------------------------------------------- follow

void enemy_body::sc_ini_state_seguir() {
    const HeroBody* hero = the_hero();
    if (!hero) return;
    const double d = std::hypot(hero->x - x, hero->y - y);
    // xvel is still last frame's here, so the hop looks at the wall the enemy was walking into;
    // yplus lifts the test so that low ground does not count as a wall.
    if (pular_parede == 1 && yvel == 0 && noar == 0 && ground_at(*this, x + xvel, y - yplus)) yvel = -pulo_forca;
    if (d > distancia_ataque) {
        sprite_index = sp_correndo;
        xvel = sign(hero->x - x) * mov;
        face(xvel);
    } else {
        xvel = 0;
        sprite_index = sp_parado;
        image_speed = 0.15;
        // The charge grows only within attack range and is not reset here: with vel_atk 10, an
        // empty charge reaches 1000 after 100 frames.
        atk_time += vel_atk;
        // While a spawn light stands the charge keeps growing, so the attack comes the frame the light goes.
        if (atk_time >= charge_full && !world().first<ob_cria_ini_luz>()) {
            image_index = 0;
            state = world().random().integer(1) == 0 ? EnemyState::ataque_1 : EnemyState::ataque_2;
        }
    }
    // Checked last, so losing sight of the hero overrides an attack chosen just above.
    if (d > distancia_segue) {
        image_index = 0;
        state = EnemyState::espera;
    }
}

// ---------------------------------------------------------------- hurt

void enemy_body::sc_ini_state_levando_dano() {
    platform::World& w = world();
    // Runs once per hit: it ends by setting levando_dano, and later frames in this state only
    // carry on the push and the countdown.
    if (levando_dano == 0) {
        // Even a blow that defence has brought to nothing costs 1 health.
        if (dano < 1) dano = 1;
        hp -= dano;
        const bool all_hits_playing = fx::playing(global.sfx_hit) && fx::playing(global.sfx_hit_2) &&
                                      fx::playing(global.sfx_hit_3) && fx::playing(global.sfx_hit_4);
        if (!all_hits_playing) fx::play_one_of({global.sfx_hit, global.sfx_hit_2, global.sfx_hit_3, global.sfx_hit_4});
        fx::play_one_of({voice_dano, voice_dano_2, voice_dano_3});
        yvel = -hit_forca_y;
        // Swaps between the two hurt pictures so that hits in a row can be told apart; from any
        // other picture the first is drawn by lot.
        if (sprite_index == sp_dano)
            sprite_index = sp_dano_2;
        else if (sprite_index == sp_dano_2)
            sprite_index = sp_dano;
        else
            sprite_index = w.random().integer(1) == 0 ? sp_dano : sp_dano_2;
        face_hero();
        if (w.room() != "ro_skill") {
            constexpr double offsets[] = {0, -50, 50};
            // The number appears at the middle or 50 px to either side, so those of quick hits
            // overlap less.
            const double nx = x + offsets[w.random().integer(2)];
            if (auto* n = w.create_depth<ob_dano_draw_hero>(nx, y - 100, depth - 1)) {
                n->dano_tela = dano;
                n->critico = dano_tipo == "critico" ? 1 : 0;
            }
        }
        if (global.hero_skill_ultra != 0 && global.hero_especial == 0)
            global.hero_sp += global.hero_sp_por + por(global.hero_sp_por, global.equ_spup);
        sc_effect_hit(*this);
        hit_cont += 1;
        levando_dano = 1;
    }
    if (hit_forca_y > 1 && dano_aerio == 0) dano_aerio = 1;
    // Applied every hurt frame, the first included: an upward force of 6 sets yvel to -6 and this
    // makes it -6.15 at once.
    if (dano_aerio == 1) yvel -= knocked_up_lift;
    // A push of 10 or more knocks down from the frame it lands, before this frame's share of it wears off.
    const bool knocked_down = hit_forca_x >= knock_down_force;
    // At 0.35 a frame, a push of 12 stays at 10 or more for six frames, while one of exactly 10
    // counts as a knock-down for just the first.
    if (hit_forca_x > 0) hit_forca_x -= knock_force_decay;
    if (knocked_down) {
        // The picture check makes the burst appear once, though the knock-down may last several
        // frames.
        if (sprite_index != sp_dano_chao) {
            fx::create(platform::kind<ob_efeito_hit_final>(), x, y - fx::drawn_height(*this) / 2, depth - 1);
            face_hero();
            sprite_index = sp_dano_chao;
        }
        if (noar == 0) fx::random_dust(x, y, depth - 1);
    }
    // The enemy was turned to the hero when hit, so moving against its facing carries it away from
    // him.
    xvel = facing() > 0 ? -hit_forca_x : hit_forca_x;
    hit_time -= 1;
    // The end goes through the timer, not straight to a new state, so on_alarm can call the
    // subclass's end_hurt.
    if (hit_time <= 0) set_timer(timer_kind, 1);
    // Armed only when idle; setting it on every frame would keep putting off the moment
    // pode_atacar returns to 1.
    if (!timer_running(timer_rehit)) set_timer(timer_rehit, rehit_frames);
}

// ---------------------------------------------------------------- dying

void enemy_body::sc_ini_state_morrendo() {
    if (morto != 0) return;
    platform::World& w = world();
    fx::play(global.sfx_hit_3);
    fx::create(platform::kind<ob_efeito_hit_final>(), x, y, depth - 1);
    fx::create(platform::kind<ob_efeito_hit_dano>(), x, y, depth - 1);
    fx::play(voice_morte);
    // Killed while the end of its hurt was pending: flung into the upper half at 20 to 21 px per frame.
    if (timer_running(timer_kind)) {
        const double angle = w.random().real(180) * std::numbers::pi / 180;
        const double speed = 20 + w.random().real(1);
        xvel = std::cos(angle) * speed;
        yvel = -std::sin(angle) * speed;
    }
    // Must follow the test above, which reads this same timer. It also replaces a pending end of
    // hurt, so 10 frames on the alarm finds the dying state and finishes the death.
    set_timer(timer_kind, 10);
    morto = 1;
}

// ---------------------------------------------------------------- rolls, clamps, attacks

void enemy_body::sc_ini_skill(EnemyState skill_state, double percent) {
    // Counts calls, not time, so it is meant to be called once a frame while a skill may start.
    // One roll comes every 60 calls: at 25 percent the skill starts after 240 frames on average.
    // All skills of a body share this counter.
    skill_time += 1;
    if (skill_time < skill_roll_period) return;
    skill_time = 0;
    if (world().random().real(100) < percent) {
        image_index = 0;
        state = skill_state;
    }
}

void enemy_body::sc_ini_limit_x_room() {
    // In an arena battle the gate's limits replace the room's edges. It is the origin that is held
    // inside, so part of the picture may still reach past them.
    const bool arena = global.gate_batle == 1;
    const double low = arena ? global.gate_batle_limitx : 0;
    const double high = arena ? global.gate_batle_limitx2 : world().room_width();
    if (x < low || x > high) {
        x = std::clamp(x, low, high);
        xvel = 0;
    }
}

void enemy_body::attack_box(platform::SpriteId shape, HeroState tipo_dano, double dano_time, double push_x,
                            double push_y, double freeze_ms, double damage, double yscale) {
    sc_ini_hit_mask_create(x, y, platform::kind<ob_hit_mask_ini>(), shape, facing(), yscale, tipo_dano, dano_time,
                           push_x, push_y, freeze_ms, damage);
}

// ---------------------------------------------------------------- pushing apart

void enemy_body::on_collision(Instance& other) {
    if (!other.is<ob_inimigo_parent>()) return;
    // A body being hurt or knocked down is left alone, so that crowding does not alter its push.
    if (state == EnemyState::levando_dano || sprite_index == sp_dano_chao) return;
    // One pixel per contact: at x 100 against another at 110, away is -1 and the enemy moves to
    // 99.
    const double away = sign(x - other.x);
    if (!ground_at(*this, x + xvel, y))
        x += away;
    else if (!ground_at(*this, x - xvel, y))
        x -= away;
}

// ---------------------------------------------------------------- drawing

void enemy_body::draw_body(double dx) {
    draw_sprite_ext(sprite_index, image_index, x + dx, y, image_xscale, image_yscale, image_angle, image_blend,
                    image_alpha);
}

void enemy_body::draw_health_bar() {
    const double h = fx::drawn_height(*this);
    const double bx = x - 50, by = y - h;
    // Closes 1 percent of the gap per drawn frame: after a fall from 200 to 100 the trail goes to
    // 199, then 198.01. It stands still on frames when the bar is not drawn.
    draw_hp += (hp - draw_hp) * 0.01;
    draw_enemy_bar(bx, by, draw_hp, hp, hp_max);
    draw_enemy_name(x, by - 20, name, lv);
    // The target mark shows only while a collect gate crystal is in the room and no arena battle
    // runs.
    if (ini_alvo == 1 && world().first<ob_cristal_gate_colect>() && global.gate_batle == 0)
        draw_sprite_ext(fx::sprite("sp_ini_cont_icon"), 0, x - 65, by - 5, 1, 1, 0, platform::c_white, 1);
}

// A hurt body is drawn after its bar so that it stays in front. The flash comes last and uses the
// same shake, or it would slide off the picture it covers.
void enemy_body::on_draw() {
    draw_shadow(*this);
    const bool hurt = state == EnemyState::levando_dano;
    if (!hurt) draw_body(0);
    if (world().room() != "ro_skill" && mostra_barra == 1 && state != EnemyState::morrendo) draw_health_bar();
    const double shake = hurt ? wave(-2, 2, 0.1, 0) : 0;
    if (hurt) draw_body(shake);
    if (ini_pisca == 1)
        fx::draw_silhouette(sprite_index, image_index, x + shake, y, image_xscale, image_yscale,
                            static_cast<platform::Color>(ini_pisca_color), 0.5);
}

}  // namespace game
