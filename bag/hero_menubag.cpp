/*
 * Draws the figure and, while a flag is 1, a flat coloured copy of the same image over it. The
 * first flash starts a timer whose alarm clears the three flags together and restores alpha, so a
 * flag set midway shares the time that remains.
 */
#include "bag/hero_menubag.hpp"

#include "core/effects_support.hpp"
#include "hero/special_effects.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

struct Flash {
    double ob_hero_menubag::*flag;
    platform::Color colour;
    double fade;  // opacity lost per frame
};
// The fades come off one shared alpha at each draw: alone, over 40 draws, the first row goes from
// 1 to 0.6 and the second from 1 to 0.2, while level_up stays opaque.
constexpr Flash flashes[] = {
    {&ob_hero_menubag::brilho_hp_up, platform::make_color_rgb(198, 235, 1), 0.01},
    {&ob_hero_menubag::brilho_sp_up, platform::make_color_rgb(0, 255, 255), 0.02},
    {&ob_hero_menubag::level_up, platform::c_white, 0},
};

void draw_flat_copy(const ob_hero_menubag& self, platform::Color colour) {
    platform::World& w = self.world();
    if (!w.sprites().valid(self.sprite_index)) return;
    const platform::SpriteInfo& s = w.sprites().info(self.sprite_index);
    // A sprite with no frames stops here, as the modulo below would divide by zero.
    if (s.texture == platform::no_texture || s.frames < 1) return;
    const int frame = static_cast<int>(self.image_index) % s.frames;
    w.renderer().draw_texture_silhouette(s.texture, frame, s.width, s.height, s.origin_x, s.origin_y,
                                         self.x - w.draw_origin_x(), self.y - w.draw_origin_y(), self.image_xscale,
                                         self.image_yscale, colour, self.alpha);
}

}  // namespace

void ob_hero_menubag::on_create() {
    static const platform::SpriteName figure{"sp_hero_menubag"};
    sprite_index = figure.find(world().sprites());
    image_speed = animation_speed;
}

void ob_hero_menubag::on_alarm(int n) {
    if (n != timer_clear) return;
    level_up = brilho_hp_up = brilho_sp_up = 0;
    alpha = 1;
}

void ob_hero_menubag::on_draw() {
    draw_self();
    for (const Flash& f : flashes) {
        if (this->*f.flag != 1) continue;
        draw_flat_copy(*this, f.colour);
        alpha -= f.fade;
        if (f.flag == &ob_hero_menubag::level_up) {
            // This runs at each draw while the flag stands, so the test keeps a second effect from
            // starting beside the first.
            if (!world().exists<ob_effect_levelup>())
                fx::create(platform::kind<ob_effect_levelup>(), x, y, depth - 1);
        }
        if (!timer_running(timer_clear)) set_timer(timer_clear, flash_frames);
    }
}

}  // namespace game
