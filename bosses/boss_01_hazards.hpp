#pragma once
// What the first boss brings into its arena: the special ball it holds up, the boulder it throws and the stretch
// of floor the ball may break.
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Grows over the boss for 600 frames pulling the hero toward it, then shrinks; 660 frames after it was made it
// leaves the boss tired. sumir: 1 while shrinking; tela_branca: the white haze over the view.
// Timers: 4 the floor's coin flip, 1 the shrink, 2 the boss tired; 0, 3 and 5 repeat its dust, leaves and debris.
#define OB_BOS_01_ESPECIAL_BOLA_FIELDS(F) \
    F(double, sumir, 0)                   \
    F(double, tela_branca, 0)
class ob_bos_01_especial_bola : public platform::Instance {
public:
    static constexpr int timer_dust = 0, timer_shrink = 1, timer_tire = 2, timer_leaves = 3, timer_floor = 4,
                         timer_debris = 5;
    static constexpr int floor_frames = 300, shrink_frames = 600, tire_after_shrink = 60;
    static constexpr double pull = 7;
    static constexpr double rise_over_boss = 100;

    GAME_FIELDS(ob_bos_01_especial_bola, platform::Instance, OB_BOS_01_ESPECIAL_BOLA_FIELDS)
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_collision(platform::Instance& other) override;
    void on_draw() override;
};

// Flies away from the boss, bounces twice, rolls slower and fades; it shatters on the hero or the magic blast.
// facing: the image's horizontal scale; vel: the rolling speed; angle: the spin per frame; kik, kik2: the two
// bounces done; sumir: 1 once fading.
#define OB_BOS_01_PEDRA_FIELDS(F) \
    F(double, vel, 15)            \
    F(double, xvel, 0)            \
    F(double, yvel, 0)            \
    F(double, angle, 0)           \
    F(double, kik, 0)             \
    F(double, kik2, 0)            \
    F(double, sumir, 0)
class ob_bos_01_pedra : public platform::Instance {
public:
    static constexpr double damage = 81;

    GAME_FIELDS(ob_bos_01_pedra, platform::Instance, OB_BOS_01_PEDRA_FIELDS)
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_collision(platform::Instance& other) override;

    double facing() const { return image_xscale < 0 ? -1 : 1; }
    void shatter();
};

// The stretch of the arena's floor that the ball may break: its masks carry the ground, the scenery flag
// global.map_event[7] keeps it broken. Timer 0 breaks it.
class ob_bos_01_chao_quebra : public platform::Instance {
public:
    static constexpr int timer_break = 0;
    static constexpr int floor_flag = 7;

    void on_room_start() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

// The floor's scenery flag.
bool boss_01_floor_broken();
void set_boss_01_floor_broken(bool broken);

void register_boss_01_hazard_kinds(platform::KindRegistry& reg);

}  // namespace game
