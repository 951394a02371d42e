#pragma once
// The second boss, who rises from the crystal cave at the second region's end. She stands at one of two places
// and never walks: a timer picks her attacks (spike volleys, the spinning spike, the poison plants, a burrow to
// the other place behind a moving crystal, and with a full gauge the cocoon). Her own handler takes the hero's
// hits; touching her hurts the hero.
#include "bosses/boss_body.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// move_set_list: her place (1 left, 2 right); state_time: the timed states' counter; morreu: 1 once her defeat
// has begun.
#define OB_BOS_02_FIELDS(F)      \
    F(double, move_set_list, 1)  \
    F(double, state_time, 0)     \
    F(double, morreu, 0)

class ob_bos_02 : public boss_body {
public:
    static constexpr double start_hp = 1295;
    static constexpr double start_atk = 72;
    static constexpr double start_def = 37;
    static constexpr int timer_pick = 0;
    static constexpr int timer_debris = 11;
    static constexpr int pick_every = 160;
    static constexpr int stun_end = 400;
    static constexpr int defeat_delay = 21;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_animation_end() override;
    void on_draw() override;
    GAME_FIELDS(ob_bos_02, boss_body, OB_BOS_02_FIELDS)

    // Her place's index in the tables (0 left, 1 right).
    std::size_t place() const;
    // Takes one hero box by the bosses' rule, unless the lock or her immunity refuses it.
    void take_hit(const ob_hit_mask_hero& box);

private:
    // The state whose entry actions last ran, so that each state's entry runs on its first frame.
    EnemyState entered_ = EnemyState::pausa;

    void pause_step();
    void run_state(bool entering);
    void state_espera();
    void state_volley(bool entering);
    void state_espinho_giro(bool entering);
    void state_planta_venenosa();
    void state_entrando_chao(bool entering);
    void state_surgindo();
    void state_casulo(bool entering);
    void state_cancada(bool entering);
    void state_morte();
    void pick_attack();
    void to_fast_volley();
    void make_plants();
    void order_mist();
    void plants_retreat();
    void rumble();
    void contact_box();
};

platform::SpriteId bos_02_body_sprite();

}  // namespace game
