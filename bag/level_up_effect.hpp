#pragma once
// The upgrade's level-up effect over the upgraded piece's icon: it holds the menus at the blocking layer for
// 120 frames and its 50-frame fade, with 36 lights flung out and drawn back, and the pictures of the fragments
// used where their icons stood. While it lives the bag keeps its emptied entries in place; its end compacts
// the bag and gives the input back to it.
#include <array>

#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_effect_item_lvup : public ob_render {
public:
    static constexpr int hold_frames = 120;
    static constexpr double fade_step = 0.02;
    static constexpr int lights = 36;

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;
    void on_destroy() override;

    double scale = 0.8;
    int sumir = 0;
    std::array<double, 3> alvo_x{}, alvo_y{};  // where the rank 1..3 fragments' icons stood; 0: none
};

class ob_effect_item_lvup_luz : public ob_render {
public:
    static constexpr int turn_after = 40;
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    int volta = 0;
};

// The effect at (x, y) with its 36 lights starting from (light_x, light_y).
ob_effect_item_lvup* make_level_up_effect(double x, double y, double depth, double light_x, double light_y);

void register_level_up_effect_kinds(platform::KindRegistry& reg);

}  // namespace game
