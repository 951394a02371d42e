#pragma once
// A bought chest's opening: the view fades to black, the chest drops in and opens, its animation rises, rolls
// the loot and opens the reward window; once that is closed the view fades out again and the sequence ends, or
// runs a second time for a pack of two. The page under the cover takes no input until the end.
#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "shops/bag_store/chest_loot.hpp"

namespace game {

// _id: 0 the special chest, 1 the legendary one. bau_open_quant: openings still to run, this one included.
// alpha: the black cover. start, volta, terminou, aberto: covering, uncovering, closing, handed to the next.
// vx, vy: the view at creation.
#define OB_MENUBAG_BAU_OPEN_CONTROL_FIELDS(F) \
    F(double, _id, 0)                          \
    F(double, bau_open_quant, 1)               \
    F(double, alpha, 0)                        \
    F(double, start, 1)                        \
    F(double, volta, 0)                        \
    F(double, terminou, 0)                     \
    F(double, aberto, 0)                       \
    F(double, vx, 0)                           \
    F(double, vy, 0)

class ob_menubag_bau_open_control : public ob_render {
public:
    static constexpr int timer_show_chest = 0;
    static constexpr int timer_close = 1;
    static constexpr int show_after = 30;
    static constexpr int close_after = 50;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;

    GAME_FIELDS(ob_menubag_bau_open_control, ob_render, OB_MENUBAG_BAU_OPEN_CONTROL_FIELDS)
    Chest chest() const { return _id == 1 ? Chest::legendary : Chest::special; }
};

// Starts an opening of the chest, count times in a row.
ob_menubag_bau_open_control* start_chest_opening(Chest chest, int count);

class ob_bau_ani_bau_parent : public ob_render {
public:
    static constexpr int timer_stop = 0;
    static constexpr int timer_open = 1;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;

    int moving = 1;

protected:
    virtual Chest chest() const { return Chest::special; }
};

class ob_menubag_bau_normal : public ob_bau_ani_bau_parent {
protected:
    Chest chest() const override { return Chest::special; }
};
class ob_menubag_bau_gold : public ob_bau_ani_bau_parent {
protected:
    Chest chest() const override { return Chest::legendary; }
};

class ob_bau_ani_parent : public ob_render {
public:
    static constexpr int timer_roll = 0;
    static constexpr int timer_reward = 1;
    static constexpr int timer_sparkle = 2;
    static constexpr int roll_after = 50;
    static constexpr int reward_after = 40;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_destroy() override;
    void on_draw() override;

    int rising = 1;
    ChestLoot loot;

protected:
    virtual Chest chest() const { return Chest::special; }
};

class ob_bau_normal_ani : public ob_bau_ani_parent {
protected:
    Chest chest() const override { return Chest::special; }
};
class ob_bau_lendario_ani : public ob_bau_ani_parent {
protected:
    Chest chest() const override { return Chest::legendary; }
};

}  // namespace game
