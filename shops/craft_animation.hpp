#pragma once
// The craft: the anvil animation over a dark screen that takes the order's materials one frame in, throws four
// sparkle bursts, and at its end hands over the experience and the piece in the reward window and posts the
// crafting achievement of the order's rank. The glow behind it brightens and sparkles while it runs.
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_menu_loja_equip_ani : public ob_render {
public:
    static constexpr int timer_burst = 1;
    static constexpr int timer_take_materials = 2;
    static constexpr int burst_delay = 2;
    static constexpr double draw_depth = -9999;
    static constexpr double frames_per_frame = 0.12;
    static constexpr double growth_per_frame = 0.001;
    static constexpr double veil_alpha = 0.9;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    void on_animation_end() override;

    // Set by the craft button as it makes the animation.
    platform::KindId craft_item = platform::no_kind;
    std::string craft_item_tipo;
    platform::KindId item_craft_1 = platform::no_kind, item_craft_2 = platform::no_kind;
    double item_craft_1_quant = 0, item_craft_2_quant = 0;
    double item_recompensa_quant = 0;  // 0 counts as 1
    double rank = 1;
    double menu_layer = 0;  // the layer found at its start, given back at its end
    platform::InstanceId brilho = platform::noone;  // the glow

private:
    void stay_at_view_centre();
    void burst();
    void finish();
};

class ob_menu_craft_item_ani : public ob_render {
public:
    static constexpr double alpha_step = 0.004;
    static constexpr double sparkle_reach_x = 30, sparkle_reach_y = 31;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

// The crafting achievement of an order's rank 1 to 5 on the PC build ("" for any other rank).
std::string crafting_achievement(double rank);

}  // namespace game
