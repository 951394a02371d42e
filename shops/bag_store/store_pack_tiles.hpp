#pragma once
// The gold refill page's tiles: six gold packs sold through the store, four crystal packs sold for gold. A
// click (any layout) or the gamepad's confirm under the screen's cursor presses one; it acts 4 frames later.
#include "core/base_kinds.hpp"

namespace game {

class store_pack_tile : public ob_render {
public:
    static constexpr int timer_act = 0;
    static constexpr int timer_sparkle = 1;
    static constexpr int act_delay = 4;

    void on_create() override;
    void on_step() override;
    void on_left_pressed() override;
    void on_alarm(int n) override;

    void set_pack(int id);
    int _id = 0;
    bool pending() const { return timer_running(timer_act); }

protected:
    virtual void act() = 0;
    virtual int sparkle_period() const = 0;

private:
    void press(double scale);
};

class ob_menubag_loja_iap_gold : public store_pack_tile {
public:
    void on_draw() override;
    double gold() const;

protected:
    void act() override;
    int sparkle_period() const override;
};

class ob_menubag_loja_cristal : public store_pack_tile {
public:
    void on_draw() override;
    double price() const;
    double crystals() const;

protected:
    void act() override;
    int sparkle_period() const override;
};

// The toast that refuses crystal pack id (a Portuguese source), or "" when it may be bought: the gold held
// must cover it, and the crystals must stay within the cap, since what passes it would be lost.
std::string crystal_pack_refusal(int id);

}  // namespace game
