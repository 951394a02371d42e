#pragma once
// An enemy's death and what it pays: crystals and gold scattered as pickups, one roll over its drop list, its
// experience with a floating label, a step of its hunt, the count of a running battle and of collect gates,
// the explosion and the kill record.
#include "enemies/enemy_body.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/random.hpp"

namespace game {

// How many pickups the two scatters make: crystal-or-gold 1 to 4 (4 half as likely), gold 1 to 5 (4 and 5 half
// as likely).
int roll_mixed_pickups(platform::Random& random);
int roll_gold_pickups(platform::Random& random);
// The drop slot (1 to 6) one kill's cascade picks, 0 for none: 30 in 100 that it runs, then slot 6 to 1 in turn
// at 6, 12, 19, 25, 31 and 37 in 100.
int roll_drop_slot(platform::Random& random);

// The death routine, run from the kind's timer 0 ten frames into dying; removes the enemy.
void sc_ini_morrendo_fim(enemy_body& self);

// The "+N XP" label that rises from a kill, drifts away from the hero, stops after 20 frames and goes at 140.
#define OB_INI_EXP_DRAW_FIELDS(F) \
    F(double, _xp, 0)             \
    F(double, scala, 1.8)         \
    F(double, peso, 0.2)          \
    F(double, xvel, 0)            \
    F(double, yvel, 0)            \
    F(double, alpha, 1)
class ob_ini_exp_draw : public platform::Instance {
public:
    GAME_FIELDS(ob_ini_exp_draw, platform::Instance, OB_INI_EXP_DRAW_FIELDS)
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
};

}  // namespace game
