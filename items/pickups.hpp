#pragma once
// Gold and crystals in the world: single pickups that pop out, bounce, and once resting near the hero fly to
// him and add to global.gold or global.cristal; and the bursts that make many of them. Whoever makes one only
// creates the kind at a point (ob_gold_colect's quant may be set in that frame).
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

enum class Currency { gold, cristal };

// xvel, yvel: speeds. kik, kik2: first and second bounce done. nochao: resting. pegar: collected. seguir_hero:
// flying to the hero.
#define CURRENCY_PICKUP_FIELDS(F) \
    F(double, xvel, 0)            \
    F(double, yvel, -6)           \
    F(double, kik, 0)             \
    F(double, kik2, 0)            \
    F(double, nochao, 0)          \
    F(double, pegar, 0)           \
    F(double, seguir_hero, 0)

// What the three pickups share; each kind says its currency, value and picture.
class currency_pickup : public platform::Instance {
public:
    GAME_FIELDS(currency_pickup, platform::Instance, CURRENCY_PICKUP_FIELDS)

    static constexpr int timer_launch = 0;
    static constexpr int timer_home = 1;
    static constexpr int timer_sparkle = 2;
    static constexpr double collect_reach = 100;  // px between the collision boxes

    virtual Currency currency() const = 0;
    virtual double value() const = 0;
    // Frames the gain toast holds after this pickup counts into it.
    virtual int toast_hold() const = 0;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_collision(platform::Instance& other) override;
};

class ob_gold : public currency_pickup {
public:
    Currency currency() const override { return Currency::gold; }
    double value() const override { return 1; }
    int toast_hold() const override { return 200; }
};

class ob_cristal : public currency_pickup {
public:
    Currency currency() const override { return Currency::cristal; }
    double value() const override { return 1; }
    int toast_hold() const override { return 100; }
    void on_create() override;
};

class ob_cristal_20 : public currency_pickup {
public:
    Currency currency() const override { return Currency::cristal; }
    double value() const override { return 20; }
    int toast_hold() const override { return 200; }
    void on_create() override;
};

// At once 1 to 4 pickups, each ob_cristal or ob_gold, spread by up to 30 px; gone a frame later.
class ob_item_cristal_colect : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
};

// One ob_gold a frame, counting quant up before each, until quant has passed 50 (51 coins from 0, 50 from 1).
#define OB_GOLD_COLECT_FIELDS(F) F(double, quant, 0)
class ob_gold_colect : public platform::Instance {
public:
    GAME_FIELDS(ob_gold_colect, platform::Instance, OB_GOLD_COLECT_FIELDS)
    void on_create() override;
    void on_alarm(int n) override;
};

// One ob_cristal_20 a frame, 25 in all (500 crystals).
#define OB_CRISTAL_COLECT_FIELDS(F) F(double, made, 0)
class ob_cristal_colect : public platform::Instance {
public:
    GAME_FIELDS(ob_cristal_colect, platform::Instance, OB_CRISTAL_COLECT_FIELDS)
    static constexpr int count = 25;
    void on_create() override;
    void on_alarm(int n) override;
};

// The trail a flying pickup leaves: one frame, fading by 0.1 a frame, gone after 20 frames.
class ob_cristal_effect : public platform::Instance {
public:
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};

// Registers the pickups, the bursts and the trail.
void register_pickup_kinds(platform::KindRegistry& reg);

// The one limit of both currencies, and the part of amount that fits under it (what a pickup adds and its toast
// counts).
inline constexpr double currency_limit = 999999;
double currency_room(double held, double amount);

}  // namespace game
