#pragma once
// The first boss, the beast that leaps out of the portal in the first region's last room. It walks at the hero,
// charges, leaps off the top of the view to drop on him, smashes the ground and throws a boulder, and with a full
// gauge raises its special ball; it tires after its special and after the hero's own special has struck it.
#include "bosses/boss_body.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// state_time: counts the run-up and the throw, cleared on every idle frame; dir: the signed speed fixed when a
// walk or a run starts; state_time_pause: what the pause keeps of it.
#define OB_BOS_01_FIELDS(F)     \
    F(double, state_time, 0)    \
    F(double, dir, 0)           \
    F(double, state_time_pause, 0)
class ob_bos_01 : public boss_body {
public:
    static constexpr int timer_state = 0;
    static constexpr double arena_left = 590, arena_right = 2100;

    GAME_FIELDS(ob_bos_01, boss_body, OB_BOS_01_FIELDS)

    void on_create() override;
    void on_destroy() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_collision(platform::Instance& other) override;
    void on_animation_end() override;
    void on_draw() override;
    void on_room_end() override;

    // +1 facing right, -1 left.
    double facing() const { return image_xscale < 0 ? -1 : 1; }
};

}  // namespace game
