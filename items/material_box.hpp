#pragma once
// The material boxes: a box used from the bag is taken out, the item window closes, and a 60-frame animation
// cycles pictures over a dimmed view before a reward window hands out the one material drawn.
#include <array>
#include <string_view>

#include "core/base_kinds.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

enum class MaterialBox { fragments_low, fragments_high, rank_3, rank_4, rank_5 };

// The six materials a box draws from, each with chance 1 in 6.
const std::array<std::string_view, 6>& material_box_contents(MaterialBox box);

// Run as the box's use script: removes one box from the bag, removes the item windows and starts the
// animation at the running instance's depth.
void open_material_box(MaterialBox box);

// Whatever the bag tab must leave at menu layer 12 while it runs.
class ob_item_sortido_animacao_parent : public ob_render {};

// item: the material drawn; sp: the picture shown; scala, alpha_brilho: its scale and its white overlay.
#define OB_ITEM_MANUAL_SORDIDO_ANIMACAO_FIELDS(F) \
    F(platform::KindField, item, platform::no_kind) \
    F(double, scala, 1)                             \
    F(double, alpha_brilho, 0)
class ob_item_manual_sordido_animacao : public ob_item_sortido_animacao_parent {
public:
    GAME_FIELDS(ob_item_manual_sordido_animacao, ob_item_sortido_animacao_parent,
                OB_ITEM_MANUAL_SORDIDO_ANIMACAO_FIELDS)

    static constexpr int timer_picture = 0;
    static constexpr int timer_reward = 1;
    static constexpr int picture_frames = 6;
    static constexpr int run_frames = 60;
    static constexpr double menu_layer = 12;
    static constexpr double centre_x = 384, centre_y = 216;  // in the view: the centre of the dimmed area
    static constexpr double dim_width = 768, dim_height = 432;
    static constexpr double dim_alpha = 0.9;
    static constexpr double growth = 0.01;  // scale and overlay, per frame

    platform::SpriteId sp = platform::no_sprite;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw_begin() override;
    void on_draw() override;
};

void register_material_box_kinds(platform::KindRegistry& reg);

}  // namespace game
