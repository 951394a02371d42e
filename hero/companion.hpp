#pragma once
// The companion who flies beside the hero, now and then dives at the nearest enemy, absorbs crystal energy in
// the gate endings and strikes a victory pose. It lives across room changes and vanishes while the special runs.
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// What an object keeps while the world is paused, to take it up again afterwards.
struct PauseStore {
    double state_get = 0;  // 1 while stored
    std::string pausa_state;
    double image_speed_pause = 0, xvel_pause = 0, yvel_pause = 0;
};

inline constexpr double companion_hover_gap = 30;   // px: at most this near it stops
inline constexpr double companion_far_gap = 170;    // px: at least this far it hurries
inline constexpr double companion_slow_speed = 7;   // px a frame
inline constexpr double companion_fast_speed = 15;  // px a frame
inline constexpr double companion_hover_height = 90;
inline constexpr double companion_strike_force = 8;
inline constexpr double companion_strike_stun = 30;

class ob_riza : public ob_render {
public:
    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
    void on_room_start() override;
    void on_draw() override;
    void declare_fields(platform::FieldBinder& f) override;

    std::string state = "seguir_hero";
    double mov = 0, xvel = 0, yvel = 0;
    double ataque_dis = 150, ataque_chance = 100, ataque_time = 100;
    platform::InstanceId inimigo_perto = platform::noone;
    double pisca = 0, alpha = 1;
    PauseStore pause;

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
