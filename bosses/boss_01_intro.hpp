#pragma once
// The first boss's arrival. On the first visit the captain and the companion stand before the portal, the
// companion draws the crystals' energy and opens it, the boss leaps out, speaks, knocks the captain out and the
// fight begins; on later visits the boss simply stands in the arena. The director stays as the speaker of the
// boss's talks, whose last steps serve its defeat.
#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "story/cutscene_kit.hpp"

namespace game {

// Where the intro puts its people: the arena floor is at y 832 and bodies fall onto it.
struct BossIntroPlaces {
    static constexpr double boss_x = 1950, boss_y = 820;        // the boss on later visits
    static constexpr double captain_x = 1727;                   // at the hero's height
    static constexpr double companion_x = 1549, companion_y = 743;
    static constexpr double portal_mouth_x = 326, portal_mouth_y = 320;  // from the portal's corner
    static constexpr double boss_fall_x = 2688;
};

class ob_cena_bos_intro : public ob_cenas_parent {
public:
    static constexpr int timer_companion_stops = 0, timer_captain_stance = 1, timer_dialogue = 2,
                         timer_slow_end = 3, timer_boss_leaps = 4, timer_boss_falls = 5, timer_headbutt = 9,
                         timer_fight = 10, timer_later_visit = 11;
    // The first line of the talk after the boss's defeat.
    static constexpr int defeat_first_line = 17;
    void on_create() override;
    void on_alarm(int n) override;
    void on_room_end() override;

private:
    void dialogue_step();
    void start_fight(double bx, double by);
};

// The portal's opening: the companion draws the energy, three heartbeats, the portal opens and throws her back.
#define OB_CENA_RIZA_ABREPORTAL_FIELDS(F) \
    F(double, riza_luzes, 0)              \
    F(double, piscar, 0)                  \
    F(double, cont_pisca, 0)              \
    F(double, alpha, 0)                   \
    F(double, terremoto, 0)               \
    F(double, portal_aberto, 0)
class ob_cena_riza_abreportal : public ob_cenas_parent {
public:
    static constexpr int timer_absorb = 0, timer_heartbeat = 1, timer_open = 2, timer_opened = 3,
                         timer_boss = 4, timer_throw = 5, timer_slow_end = 6, timer_boss_pack = 7;
    static constexpr int heartbeats = 3;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_cena_riza_abreportal, ob_cenas_parent, OB_CENA_RIZA_ABREPORTAL_FIELDS)
};

// The boss's scene actor: falls, glows white as it comes and lands with a crash; scenes move and pose it.
#define OB_BOS_01_CENA_FIELDS(F) \
    F(double, xvel, 0)           \
    F(double, yvel, 0)           \
    /* the white glow over it */ \
    F(double, brilho, 1)
class ob_bos_01_cena : public ob_render {
public:
    static constexpr double gravity = 0.35, glow_fade = 0.002;
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_animation_end() override;
    void on_draw() override;
    GAME_FIELDS(ob_bos_01_cena, ob_render, OB_BOS_01_CENA_FIELDS)

private:
    void land();
};

void register_boss_01_intro_kinds(platform::KindRegistry& reg);

}  // namespace game
