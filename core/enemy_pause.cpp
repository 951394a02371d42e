/*
 * Switches an enemy to pausa while the game is paused, with state_get guarding the values kept for
 * its return.
 */
#include "core/enemy_pause.hpp"

#include "core/globals.hpp"

namespace game {

void hold_enemy_for_pause(ob_inimigo_parent& enemy) {
    if (global.pausa != 1) return;
    // A second save would store pausa itself as the state to return to.
    if (enemy.state_get == 0) {
        enemy.pausa_state = enemy.state;
        enemy.image_speed_pause = enemy.image_speed;
        enemy.xvel_pause = enemy.xvel;
        enemy.yvel_pause = enemy.yvel;
    }
    enemy.state_get = 1;
    enemy.state = EnemyState::pausa;
    enemy.hold_timers();
}

}  // namespace game
