/*
 * Paints a stock step's screen in view coordinates read anew on each call, so the dimming and the
 * picture stay with the view when it moves.
 */
#include "shops/shop_window_step.hpp"

#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr platform::Color dim_colour = platform::make_color_rgb(20, 0, 27);
constexpr double dim_alpha = 0.8;

}  // namespace

void draw_stock_step(const platform::Instance& step) {
    const platform::View& v = step.world().view();
    // Drawn first, so the picture lies undimmed on top.
    fx::draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, dim_colour, dim_alpha);
    draw_sprite_ext(step.sprite_index, step.image_index, v.x + v.w / 2, v.y + v.h / 2, 1, 1, 0, platform::c_white,
                    1);
}

}  // namespace game
