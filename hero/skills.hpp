#pragma once
// The skills' per-frame routines, run by the hero while it is in "skill_1", "skill_2", "skill_3" (the slotted
// active skill) or "especial" (the slotted ultra). Each acts on the hero in play and does nothing without one.
#include "hero/hero.hpp"
#include "hero/hit_boxes.hpp"

namespace game {

// The empty skill: back to "move".
void sc_hero_skill_null();
// The lunge, the wind blast, the charged spin, the guard and the long lunge with its final cut.
void sc_hero_skill_1();
void sc_hero_skill_2();
void sc_hero_skill_3();
void sc_hero_skill_7();
void sc_hero_skill_8();
// The ultras: the storm of cuts with its dive, the rising uppercuts, the ground wave.
void sc_hero_skill_4_ultra();
void sc_hero_skill_5_ultra();
void sc_hero_skill_6_ultra();

namespace skills {

// The hero the routines act on: the one in play, when it is the hero kind.
ob_hero* hero();
// A routine of the table: `Body` run on the hero in play.
template <void (*Body)(ob_hero&)>
void on_hero() {
    if (ob_hero* h = hero()) Body(*h);
}

// One frame's box at (x, y) with the hero's crit chance.
struct SkillBox {
    HitShape shape;
    double force_x, force_y, stun, damage;
    double efreeze = 0;  // milliseconds of hit-stop
};
void box(const ob_hero& h, const SkillBox& b, double facing, double x);
inline void box(const ob_hero& h, const SkillBox& b) { box(h, b, h.facing(), h.x); }

// The end of an ultra: the special is over and the controls come back.
void end_special(ob_hero& h);

// Whether an opening effect of the special (any bar break) is alive, which holds ultras 4 and 5 still.
bool special_opening_alive();

}  // namespace skills
}  // namespace game
