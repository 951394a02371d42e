#pragma once
// Melee damage: an attacker requests a box of some shape at a point for one frame, and the box applies the
// damage rule to what it overlaps in that frame. Hero boxes hurt the common enemies (the ob_inimigo_parent
// family), enemy boxes hurt the hero; the guard's block box turns enemy boxes into blocked hits. A hit may
// also ask for a short hit-stop of the whole game.
#include <string>

#include "core/hero_body.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The hero side's hit shapes by role, and the guard's block box.
enum class HitShape {
    slash,             // first ground attack; skill 3, ultra 4, the captain's attack
    air_slash,         // first and second air attacks
    second_slash,      // second ground attack
    finisher,          // third ground attack
    air_finisher,      // third air attack
    uppercut,          // ground down attack, ultra 5
    plunge,            // the dive's fall: what lies under him
    shock_wave,        // the dive's landing: what stands around him
    lunge,             // skill 1
    long_lunge,        // skill 8
    final_cut,         // skill 8
    companion_strike,  // the companion's attack
    broad_slash,       // the captain's special slash
    block,             // the guard's block box, never mirrored
};
// The collision picture of a shape. A shape whose own picture is not in the game yet borrows the nearest
// one in role, so that every box still covers about the right ground.
platform::SpriteId hit_shape(HitShape shape);

// A hero box: one frame, then gone.
#define OB_HIT_MASK_HERO_FIELDS(F)                      \
    /* push given to the target, which receives half */ \
    F(double, forca_x, 0)                               \
    F(double, forca_y, 0)                               \
    /* stun; the target receives twice this */          \
    F(double, hit_time, 0)                              \
    /* damage before the target's defence */            \
    F(double, dano, 1)                                  \
    /* critical chance in percent */                    \
    F(double, crit_rate, 0)                             \
    /* hit-stop in milliseconds */                      \
    F(double, efreeze, 0)
class ob_hit_mask_hero : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_end_step() override;
    GAME_FIELDS(ob_hit_mask_hero, platform::Instance, OB_HIT_MASK_HERO_FIELDS)
};

// An enemy box: one frame, then gone.
#define OB_HIT_MASK_INI_FIELDS(F)                              \
    /* the hurt state the hero enters */                       \
    F(HeroState, tipo_dano, HeroState::levando_dano)           \
    /* the hero is untouchable for twice this after the hit */ \
    F(double, dano_time, 52)                                   \
    F(double, dano, 1)                                         \
    /* push and lift given to the hero, halved when blocked */ \
    F(double, hit_forca_x, 5)                                  \
    F(double, hit_forca_y, 0)                                  \
    F(double, efreeze, 0)
class ob_hit_mask_ini : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_end_step() override;
    GAME_FIELDS(ob_hit_mask_ini, platform::Instance, OB_HIT_MASK_INI_FIELDS)
};

// The guard's block box: it keeps to the current hero body and lives as long as the guard.
class ob_hit_mask_hero_defese : public platform::Instance {
public:
    void on_create() override;
    void on_step() override;
};

// The hit-stop: holds the game on its first frames, then idles so that no other starts for 240 frames.
#define OB_EFFECT_HIT_FREEZE_FIELDS(F) \
    /* milliseconds */                 \
    F(double, time, 0)                 \
    F(double, freeze, 0)
class ob_effect_hit_freeze : public platform::Instance {
public:
    static constexpr int stall_frames = 2;
    static constexpr int lockout_frames = 240;
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    GAME_FIELDS(ob_effect_hit_freeze, platform::Instance, OB_EFFECT_HIT_FREEZE_FIELDS)
};

// A room's combat practice: hero input on, and the hero's HP refilled whenever it falls below 16.
class ob_combat_test_control : public platform::Instance {
public:
    void on_create() override;
    void on_step() override;
};

// Creates `box` (ob_hit_mask_hero or a kind below it; any other kind makes nothing) at (x, y) on the layer
// "Instances" with the shape, facing and hit values. A box meets its
// targets at the end of the frame it was made in, so attackers request boxes from their step; anything that
// reacts to a box in a handler of its own does so after the step too (a collision or end-step handler).
void hit_mask_create(double x, double y, platform::KindId box, platform::SpriteId shape, double facing, double force_x,
                     double force_y, double hit_time, double damage, double crit_rate, double efreeze);
// A box at the caller with the caller's draw order and facing, while its frame lies in [low, high].
void hit_mask_index_create(const platform::Instance& self, double low, double high, platform::KindId box,
                           platform::SpriteId shape);
// The same without the window.
void hit_mask_create_constant(const platform::Instance& self, platform::KindId box, platform::SpriteId shape);
// The enemies' attack request: `box` (ob_hit_mask_ini or a kind below it) at (x, y) on "Instances" with the shape
// at the scales (facing as xscale).
void sc_ini_hit_mask_create(double x, double y, platform::KindId box, platform::SpriteId shape, double xscale,
                            double yscale, HeroState tipo_dano, double dano_time, double hit_forca_x,
                            double hit_forca_y, double efreeze, double dano);
// Requests a hit-stop of ms milliseconds; ignored while an earlier one still locks the next 240 frames.
void sc_effect_hit_freeze(double ms);

// The damage rule.
// What a hero box writes into an enemy: damage / (1 + defence / 10), a critical one 1.2 times that, rounded.
double hero_hit_damage(double box_damage, double defence, bool critical);
// What an enemy box takes from the hero: damage / (1 + defence / 10), halved when reduced, rounded.
double enemy_hit_damage(double box_damage, double hero_defence, bool reduced);
// A hit taken costs that, but never less than 1.
double hp_cost_of_hit(double damage_taken);
// A blocked hit: damage / (1 + guard), rounded; it costs nothing unless that is above 1.
double blocked_damage(double box_damage, double guard);
double hp_cost_of_blocked(double blocked);
// The guard value that divides blocked damage: the guard skill's damage at its level.
double guard_value();

}  // namespace game
