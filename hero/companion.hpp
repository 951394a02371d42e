#pragma once
// The companion who flies beside the hero, now and then dives at the nearest enemy, absorbs crystal energy in
// the gate endings and strikes a victory pose. It lives across room changes and vanishes while the special runs.
#include <string>

#include "core/base_kinds.hpp"
#include "core/pause_fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

inline constexpr double companion_hover_gap = 30;   // px: at most this near it stops
inline constexpr double companion_far_gap = 170;    // px: at least this far it hurries
inline constexpr double companion_slow_speed = 7;   // px a frame
inline constexpr double companion_fast_speed = 15;  // px a frame
inline constexpr double companion_hover_height = 90;
inline constexpr double companion_strike_force = 8;
inline constexpr double companion_strike_stun = 30;

// What it is doing; "cutscene" leaves it to the scene that set it.
#define RIZA_STATES(S) S(seguir_hero) S(atacando) S(seguir_cristal) S(absorvendo) S(vitoria) S(cutscene) S(pausa)
GAME_ENUM(RizaState, RIZA_STATES)

#define OB_RIZA_FIELDS(F)                           \
    F(RizaState, state, RizaState::seguir_hero)     \
    F(double, mov, 0)                    \
    F(double, xvel, 0)                   \
    F(double, yvel, 0)                   \
    F(double, ataque_dis, 150)           \
    F(double, ataque_chance, 100)        \
    F(double, ataque_time, 100)          \
    F(double, pisca, 0)                  \
    F(double, alpha, 1)                  \
    PAUSE_STORE_FIELDS(F, RizaState)
class ob_riza : public ob_render {
public:
    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
    void on_room_start() override;
    void on_draw() override;
    GAME_FIELDS(ob_riza, ob_render, OB_RIZA_FIELDS)

    platform::InstanceId inimigo_perto = platform::noone;

private:
    void follow_hero(platform::Instance& hero);
    void attack();
    void absorb(platform::Instance& hero);
    void follow_crystal(platform::Instance& hero);
    void face(double target_x);
    void show(platform::SpriteId picture);
};

// Damage of one of the companion's strikes: half the hero's attack, rounded.
double companion_strike_damage();

void register_companion_kinds(platform::KindRegistry& reg);

}  // namespace game
