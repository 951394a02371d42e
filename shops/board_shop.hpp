#pragma once
// The mission board: one row of five hunts, taken for free. Its stock step pays the board's prize (1000
// crystals) once five hunts have been claimed since the last one, draws a new set when asked to or when the
// board is empty, and otherwise shows the set as it was saved.
#include <array>

#include "core/base_kinds.hpp"
#include "shops/shop_window.hpp"
#include "shops/shop_window_step.hpp"

namespace game {

class ob_menu_loja_missoes : public ob_menu_loja_parent {
public:
    static constexpr std::array<double, 1> row_y{165};

    ob_menu_loja_missoes();
    void on_create() override;  // and its stock step one depth in front

protected:
    std::vector<Slot> stock() const override;
    Look look() const override;
};

// The stock step: it decides 10 frames in, checks 1 frame later (30 after drawing a new set) and the board builds
// 4 frames after the check: a standing set shows 15 frames after opening, an empty board's first set 46.
class ob_menu_loja_missoes_ofertas : public ob_render {
public:
    enum Stage { decide = 0, check };
    static constexpr int decide_after = 10, new_set_after = 30, board_builds_after = 4;
    static constexpr double claims_per_prize = 5, prize_crystals = 1000;

    void on_create() override;
    void on_step() override;
    void on_draw() override;

    int drew_set = 0;  // 1 once this step has drawn a new set

private:
    void decide_stock();
    void check_board();
    StageClock clock_;
};

}  // namespace game
