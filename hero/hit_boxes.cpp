/*
 * Attack requests become short-lived, invisible boxes, and each box applies the damage rule to
 * what it overlaps. The two request functions that carry hit values create a box and fill it in.
 * In its end step the box collects its targets and passes them to strike_enemy, blocked_hit or
 * taken_hit. Those write damage, push, state and timers into the target, while a timer removes the
 * box. The hero's untouchable timer and the enemies' pode_atacar keep overlapping boxes from
 * hitting twice. A hit may also start the hit-stop, a single instance that locks out others while
 * it exists.
 */
#include "hero/hit_boxes.hpp"

#include <array>
#include <string_view>

#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/helpers_anim.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "core/rounding.hpp"
#include "hero/damage_numbers.hpp"
#include "hero/hero.hpp"
#include "hero/skill_table.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

constexpr int timer_life = 0;

struct ShapeRecord {
    HitShape shape;
    std::string_view picture;
    std::string_view stand_in;  // used while the picture is not in the game
};

// One row for each HitShape, found by its first column and not by position. Where both names are
// equal, the shape already has its own picture.
constexpr std::array<ShapeRecord, 14> shape_table{{
    {HitShape::slash, "sp_hero_mask_ataque_1", "sp_hero_mask_ataque_1"},
    {HitShape::air_slash, "sp_hero_mask_ataque_1_aerio", "sp_hero_mask_ataque_1"},
    {HitShape::second_slash, "sp_hero_mask_ataque_2", "sp_hero_mask_ataque_2"},
    {HitShape::finisher, "sp_hero_mask_ataque_3", "sp_hero_mask_ataque_3"},
    {HitShape::air_finisher, "sp_hero_mask_ataque_3_aerio", "sp_hero_mask_ataque_3"},
    {HitShape::uppercut, "sp_hero_mask_ataque_down", "sp_hero_mask_ataque_3"},
    {HitShape::plunge, "sp_hero_mask_ataque_down_aerio", "sp_hero_mask_ataque_3"},
    {HitShape::shock_wave, "sp_hero_mask_ataque_down_onda", "sp_hero_mask_ataque_3"},
    {HitShape::lunge, "sp_hero_mask_dash_ataque", "sp_hero_mask_ataque_3"},
    {HitShape::long_lunge, "sp_hero_mask_skill_8", "sp_hero_mask_ataque_3"},
    {HitShape::final_cut, "sp_hero_mask_skill_8_final", "sp_hero_mask_ataque_3"},
    {HitShape::companion_strike, "sp_riza_mask_ataque", "sp_hero_mask_ataque_1"},
    {HitShape::broad_slash, "sp_npc_03_mask_especial_corte", "sp_hero_mask_ataque_3"},
    // Until the guard has a shape of its own it covers the hero's body, so it blocks from either side.
    {HitShape::block, "sp_hero_mask_defesa", "sp_hero_parado_arma"},
}};

// A box of kind `box`, which must be Box or a kind below it: any other kind makes no box.
template <class Box>
Box* create_box(platform::KindId box, double x, double y) {
    World& w = World::current();
    // The kind is checked as valid before is_a looks at its family, and the family test is what
    // makes the static_cast below correct.
    if (!w.kinds().valid(box) || !w.kinds().is_a(box, platform::kind<Box>())) return nullptr;
    return static_cast<Box*>(w.create(box, x, y, "Instances"));
}

double random_side_offset() {
    constexpr std::array<double, 3> offsets{0, -50, 50};
    // The draw must stay within 0..2, the indexes of the three offsets.
    return offsets[static_cast<size_t>(World::current().random().integer(2))];
}

// A damage number over the hero.
template <class Number>
Number* damage_number(const Instance& hero, double rise, double value) {
    auto* n = World::current().create_depth<Number>(hero.x + random_side_offset(), hero.y - rise, hero.depth - 1);
    if (n) n->dano_tela = value;
    return n;
}

// Reduced and blocked damage show in the hero's own numbers, marked as reduced.
void reduced_damage_number(const Instance& hero, double rise, double value) {
    // The value shown is the damage after reduction, so callers pass dano_sofrido and not the
    // box's dano.
    if (auto* n = damage_number<ob_dano_draw_hero>(hero, rise, value)) n->reducao = 1;
}

// The hero box meets one common enemy.
void strike_enemy(const ob_hit_mask_hero& box, ob_inimigo_parent& enemy) {
    if (enemy.imune == 0) {
        // pode_atacar is the enemy's gate: a hit clears it below, so another box reaching this
        // enemy before it is set again does no damage. A dying enemy is left alone as well, or its
        // state would fall back from morrendo to levando_dano.
        if (enemy.state != EnemyState::morrendo && enemy.pode_atacar == 1) {
            const bool critical = chance(box.crit_rate);
            // Only the damage is stored here; this function takes no HP from the enemy. The
            // critical roll is made once, so the number and dano_tipo agree.
            enemy.dano = hero_hit_damage(box.dano, enemy.def, critical);
            enemy.dano_tipo = critical ? "critico" : "normal";
            enemy.hit_time = 2 * box.hit_time;
            enemy.hit_forca_x = box.forca_x / 2;
            enemy.hit_forca_y = box.forca_y / 2;
            enemy.ini_pisca = 1;
            enemy.ini_pisca_color = platform::c_white;
            enemy.image_index = 0;
            enemy.levando_dano = 0;
            enemy.pode_atacar = 0;
            enemy.state = EnemyState::levando_dano;
            enemy.mostra_barra = 1;
        }
    } else {
        // An immune enemy gets the sound and effect but no damage or state change, and the hero's
        // horizontal speed is stopped.
        fx::play(global.sfx_dash_atack);
        sc_effect_hit(enemy);
        if (HeroBody* hero = the_hero()) hero->xvel = 0;
    }
    // Outside both branches, so the hit-stop is requested for an immune enemy too. With several
    // enemies in one box, the first request wins and the rest are ignored.
    if (box.efreeze > 0) sc_effect_hit_freeze(box.efreeze);
}

void blocked_hit(const ob_hit_mask_ini& box, ob_hero& hero) {
    hero.hit_forca_x = box.hit_forca_x / 2;
    hero.hit_forca_y = box.hit_forca_y / 2;
    hero.image_index = 0;
    hero.state = HeroState::defesa_hit;
    fx::play(global.sfx_block);
    sc_effect_hit(hero);
    // With dano 20 and guard 4 this is 20 / 5 = 4, which costs 4 HP and shows a number. With dano
    // 5 it is 1, which costs nothing and shows none.
    hero.dano_sofrido = blocked_damage(box.dano, guard_value());
    if (const double cost = hp_cost_of_blocked(hero.dano_sofrido); cost > 0) {
        global.hero_hp -= cost;
        reduced_damage_number(hero, 100, hero.dano_sofrido);
    }
    // A block also starts the untouchable time, even when it cost no HP. A dano_time of 52 gives
    // 104 frames; the cast drops any fraction, so 10.25 gives 20.
    hero.set_timer(ob_hero::timer_untouchable, static_cast<int>(2 * box.dano_time));
}

void taken_hit(const ob_hit_mask_ini& box, ob_hero& hero) {
    // Rolled once and kept, because the same result must halve the damage and choose the kind of
    // number shown.
    const bool reduced = chance(global.equ_red);
    hero.dano_sofrido = enemy_hit_damage(box.dano, global.hero_def, reduced);
    if (reduced)
        reduced_damage_number(hero, 120, hero.dano_sofrido);
    else
        damage_number<ob_dano_draw_inimigo>(hero, 120, hero.dano_sofrido);
    fx::play_one_of({global.sfx_dano, global.sfx_dano_2});
    fx::play_one_of({global.sfx_voice_hero_dano, global.sfx_voice_hero_dano_2});
    sc_effect_tremor(8, 20);
    hero.world().create_depth<ob_effect_dano_hero>(hero.x, hero.y, hero.depth - 1);
    fx::create(platform::kind<ob_efeito_hit_dano>(), hero.x, hero.y, hero.depth - 1);
    // The HP cost can differ from the number shown: dano 1 against defence 20 rounds to 0, yet
    // costs 1 HP.
    global.hero_hp -= hp_cost_of_hit(hero.dano_sofrido);
    // The hurt state set below replaces whatever the hero was doing, so a running special is
    // closed here: input comes back and its flag is cleared.
    if (global.hero_especial == 1) {
        global.menu_tela = 1;
        global.hero_especial = 0;
    }
    if (box.efreeze > 0) sc_effect_hit_freeze(box.efreeze);
    hero.hit_forca_x = box.hit_forca_x;
    hero.hit_forca_y = box.hit_forca_y;
    hero.image_index = 0;
    // Cleared together with the new state, so that a true left by an earlier hit does not count
    // for this animation.
    hero.hurt_animation_ended = false;
    // The box chooses the hurt state, so different enemy attacks can lead to different reactions.
    hero.state = box.tipo_dano;
    hero.set_timer(ob_hero::timer_untouchable, static_cast<int>(2 * box.dano_time));
}

// Both hit functions start this timer. When two enemy boxes meet the hero in one frame, the first
// sets it and the second finds him untouchable, provided dano_time gives at least one frame.
bool untouchable(const ob_hero& hero) { return hero.alarm[ob_hero::timer_untouchable] > 0; }

}  // namespace

platform::SpriteId hit_shape(HitShape shape) {
    platform::SpriteRegistry& sprites = World::current().sprites();
    for (const ShapeRecord& r : shape_table) {
        if (r.shape != shape) continue;
        platform::SpriteId own = sprites.find(std::string(r.picture));
        return own != platform::no_sprite ? own : sprites.get(std::string(r.stand_in));
    }
    return platform::no_sprite;
}

// ---------------------------------------------------------------- the damage rule

double hero_hit_damage(double box_damage, double defence, bool critical) {
    // Every 10 points of defence add one to the divisor: 20 damage becomes 10 at defence 10 and 5
    // at 30. Defence must stay above -10, where the divisor reaches zero.
    const double normal = box_damage / (1 + defence / 10);
    // The critical factor is 2 * 0.6 = 1.2, applied before the single rounding. A box of 7 against
    // defence 10 gives 3.5, so a critical hit is 4.2 and rounds to 4; rounding first would give 5.
    return round_nearest(critical ? 2 * 0.6 * normal : normal);
}

double enemy_hit_damage(double box_damage, double hero_defence, bool reduced) {
    const double taken = box_damage / (1 + hero_defence / 10);
    // Halved before rounding: 15 against defence 5 is 10, or 5 when reduced.
    return round_nearest(reduced ? taken / 2 : taken);
}

double hp_cost_of_hit(double damage_taken) { return damage_taken > 0 ? damage_taken : 1; }

// Guard is not divided by 10 as defence is, so one point of guard already halves the damage. A
// guard of 0 lets all of it through.
double blocked_damage(double box_damage, double guard) { return round_nearest(box_damage / (1 + guard)); }

// The input is already rounded, so the smallest cost is 2.
double hp_cost_of_blocked(double blocked) { return blocked > 1 ? blocked : 0; }

double guard_value() { return skill_damage(skill_guard); }

// ---------------------------------------------------------------- the boxes

void ob_hit_mask_hero::on_create() {
    visible = false;
    set_timer(timer_life, 1);
}

void ob_hit_mask_hero::on_alarm(int n) {
    if (n == timer_life) world().destroy(*this);
}

// After every step, so that the box meets the enemies where this frame has put them.
void ob_hit_mask_hero::on_end_step() {
    // Each overlapped enemy is struck, so one box can hit a whole group.
    for (Instance* enemy : world().place_list(*this, x, y, platform::kind<ob_inimigo_parent>()))
        strike_enemy(*this, static_cast<ob_inimigo_parent&>(*enemy));
}

void ob_hit_mask_ini::on_create() {
    visible = false;
    set_timer(timer_life, 1);
}

void ob_hit_mask_ini::on_alarm(int n) {
    if (n == timer_life) world().destroy(*this);
}

void ob_hit_mask_ini::on_end_step() {
    World& w = world();
    for (Instance* found : w.place_list(*this, x, y, platform::kind<ob_hero>())) {
        auto& hero = static_cast<ob_hero&>(*found);
        // A box that meets the guard never reaches the body, whatever the invulnerability holds.
        if (w.place_meeting(*this, x, y, platform::kind<ob_hit_mask_hero_defese>())) {
            // While the hero is untouchable, a box on the guard does nothing at all: no push, no
            // state change, no new timer.
            if (!untouchable(hero)) blocked_hit(*this, hero);
        } else if (!untouchable(hero)) {
            taken_hit(*this, hero);
        }
    }
}

void ob_hit_mask_hero_defese::on_create() {
    // No life timer is set here, unlike in the hit boxes, so this box stays until something else
    // destroys it.
    visible = false;
    sprite_index = hit_shape(HitShape::block);
}

void ob_hit_mask_hero_defese::on_step() {
    // Following happens in the step, before enemy boxes test for the guard in their end step.
    // Without a hero the box keeps its last place.
    if (const HeroBody* hero = the_hero()) {
        x = hero->x;
        y = hero->y;
    }
}

// ---------------------------------------------------------------- hit-stop

void ob_effect_hit_freeze::on_create() {
    visible = false;
    // Timer 0 ends the stalling and timer 1 removes the instance. In between it does nothing but
    // exist, which is what blocks the next request.
    set_timer(0, stall_frames);
    set_timer(1, lockout_frames);
}

void ob_effect_hit_freeze::on_alarm(int n) {
    if (n == 0) freeze = 1;
    if (n == 1) world().destroy(*this);
}

// The engine bounds each stall, so a hit-stop can never hang the game.
void ob_effect_hit_freeze::on_step() {
    if (freeze == 0) world().stall(time);
}

void sc_effect_hit_freeze(double ms) {
    World& w = World::current();
    // The first request wins: a longer one arriving during the lockout is dropped, not queued.
    if (w.exists<ob_effect_hit_freeze>()) return;
    w.create_depth<ob_effect_hit_freeze>(0, 0, 0,
                                         [ms](Instance& i) { static_cast<ob_effect_hit_freeze&>(i).time = ms; });
}

// ---------------------------------------------------------------- requests

void hit_mask_create(double x, double y, platform::KindId box, platform::SpriteId shape, double facing, double force_x,
                     double force_y, double hit_time, double damage, double crit_rate, double efreeze) {
    auto* b = create_box<ob_hit_mask_hero>(box, x, y);
    if (!b) return;
    // Written after creation, yet in time, because the box first reads these values in its end
    // step and on_create touches none of them.
    b->sprite_index = shape;
    b->image_xscale = facing;
    b->forca_x = force_x;
    b->forca_y = force_y;
    b->hit_time = hit_time;
    b->dano = damage;
    b->crit_rate = crit_rate;
    b->efreeze = efreeze;
}

void hit_mask_create_constant(const Instance& self, platform::KindId box, platform::SpriteId shape) {
    // Takes the kind as given, without the family test of create_box, and uses the caller's depth
    // instead of the layer. Damage and push are not set, so a hit box made this way keeps its
    // field defaults.
    Instance* b = World::current().create_depth(box, self.x, self.y, self.depth);
    if (!b) return;
    b->sprite_index = shape;
    b->image_xscale = self.image_xscale;
}

void hit_mask_index_create(const Instance& self, double low, double high, platform::KindId box,
                           platform::SpriteId shape) {
    // Makes a new box on each call for which the test holds; nothing here remembers an earlier
    // one.
    if (image_index_frame_rate(self, low, high)) hit_mask_create_constant(self, box, shape);
}

void sc_ini_hit_mask_create(double x, double y, platform::KindId box, platform::SpriteId shape, double xscale,
                            double yscale, HeroState tipo_dano, double dano_time, double hit_forca_x,
                            double hit_forca_y, double efreeze, double dano) {
    auto* b = create_box<ob_hit_mask_ini>(box, x, y);
    if (!b) return;
    b->sprite_index = shape;
    b->image_xscale = xscale;
    b->image_yscale = yscale;
    // Every default of the enemy box is overwritten, so a caller must pass real values even for
    // the usual 52 of dano_time.
    b->tipo_dano = tipo_dano;
    b->dano_time = dano_time;
    b->hit_forca_x = hit_forca_x;
    b->hit_forca_y = hit_forca_y;
    b->efreeze = efreeze;
    b->dano = dano;
}

// ---------------------------------------------------------------- combat practice

void ob_combat_test_control::on_create() { global.menu_tela = 1; }

void ob_combat_test_control::on_step() {
    // The test is strict: 15 is refilled, 16 is not. Enemy boxes take HP in the end step, so a
    // loss stands until the next step.
    if (global.hero_hp < 16) global.hero_hp = global.hero_hp_max;
}

}  // namespace game
