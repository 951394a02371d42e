/*
 * Draws sprites, rectangles and shadows through the current world's renderer, subtracting the
 * world's draw origin from the given positions just before each renderer call. The tiles, the
 * badge, the animation and the shadows go through draw_sprite_ext, so they pass positions with the
 * origin still in them. A sprite is looked up through drawable first, and one that can't be drawn
 * is skipped without an error. The rectangle takes its opacity from the shared draw_state, while
 * the sprite helpers get theirs from arguments or constants.
 */
#include "core/draw_text_sprites.hpp"

#include <cmath>

#include "core/draw_text_state.hpp"
#include "core/ground.hpp"
#include "core/helpers_math.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Color;

// The minus sign mirrors the sprite about its origin: 100 px above the origin become 25 px below
// it.
constexpr double shadow_yscale = -0.25;
constexpr double shadow_alpha = 0.2;
constexpr int shadow_reach = 64;  // px below the caller searched for ground
constexpr double shadow_lift = 10;

// Null stands for no current world, an invalid id or a sprite without a texture. After a non-null
// result World::current() can be called without another check.
const platform::SpriteInfo* drawable(platform::SpriteId sprite) {
    if (!platform::World::has_current()) return nullptr;
    const platform::SpriteRegistry& sprites = platform::World::current().sprites();
    if (!sprites.valid(sprite)) return nullptr;
    const platform::SpriteInfo& s = sprites.info(sprite);
    return s.texture == platform::no_texture ? nullptr : &s;
}

// Floors before wrapping: 5.7 in a sprite of 4 frames becomes 5, then 1. The finite test comes
// first because converting NaN or infinity to int is undefined.
int frame_of(const platform::SpriteInfo& s, double frame) {
    if (s.frames <= 0 || !std::isfinite(frame)) return 0;
    return static_cast<int>(wrap(std::floor(frame), 0, s.frames));
}

}  // namespace

void draw_sprite_ext(platform::SpriteId sprite, double frame, double x, double y, double xscale, double yscale,
                     double angle, Color colour, double alpha) {
    const platform::SpriteInfo* s = drawable(sprite);
    if (!s) return;
    platform::World& world = platform::World::current();
    world.renderer().draw_texture_frame(s->texture, frame_of(*s, frame), s->width, s->height, s->origin_x,
                                        s->origin_y, x - world.draw_origin_x(), y - world.draw_origin_y(), xscale,
                                        yscale, angle, colour, alpha);
}

// The two waves run in opposite directions, so the badge is narrowest when it is tallest.
void draw_notification_icon(double x, double y) {
    if (!platform::World::has_current()) return;
    static const platform::SpriteName notification_icon{"sp_notification_icon"};
    const platform::SpriteId icon = notification_icon.find(platform::World::current().sprites());
    draw_sprite_ext(icon, 0, x, y, wave(0.6, 1, 0.8, 0), wave(1, 0.6, 0.8, 0), 0, platform::c_white, 1);
}

void draw_sprite_tiled_horizontal(platform::SpriteId sprite, double frame, double x0, double y) {
    const platform::SpriteInfo* s = drawable(sprite);
    // A width of 0 would leave the loop below without a step and it would never end.
    if (!s || s->width <= 0 || !std::isfinite(x0)) return;
    const platform::View& view = platform::World::current().view();
    const double w = s->width;
    // fmod keeps the sign of its first operand, so taking off one more width puts the first copy
    // left of the view on either side of x0. With view.x 100 and width 50, x0 130 starts at 80 and
    // x0 70 starts at 20.
    for (double left = view.x + std::fmod(x0 - view.x, w) - w; left < view.x + view.w + w; left += w)
        draw_sprite_ext(sprite, frame, left, y, 1, 1, 0, platform::c_white, 1);
}

double draw_sprite_animate(platform::SpriteId sprite, double frame, double speed, double x, double y,
                           double xscale, double yscale, double angle, Color colour, double alpha) {
    draw_sprite_ext(sprite, frame, x, y, xscale, yscale, angle, colour, alpha);
    const platform::SpriteInfo* s = drawable(sprite);
    const int frames = s ? s->frames : 1;
    // The caller stores the result for its next draw: 3.5 plus 0.75 in 4 frames gives 0.25.
    // Without a drawable sprite the range is a single frame.
    return wrap(frame + speed, 0, frames);
}

void draw_sprite_blink(const platform::Instance& self, Color colour, double time) {
    if (time < 0) return;
    const platform::SpriteInfo* s = drawable(self.sprite_index);
    if (!s) return;
    platform::World& world = platform::World::current();
    // The silhouette is drawn unturned: the renderer's silhouettes take no angle.
    world.renderer().draw_texture_silhouette(s->texture, frame_of(*s, self.image_index), s->width, s->height,
                                             s->origin_x, s->origin_y, self.x - world.draw_origin_x(),
                                             self.y - world.draw_origin_y(), self.image_xscale, self.image_yscale,
                                             colour, time - 1);
}

void draw_rectangle_outiline(double x1, double y1, double x2, double y2, Color fill_colour, Color outline_colour) {
    if (!platform::World::has_current()) return;
    platform::World& world = platform::World::current();
    const double ox = world.draw_origin_x(), oy = world.draw_origin_y();
    world.renderer().draw_rect(x1 - ox, y1 - oy, x2 - ox, y2 - oy, outline_colour, draw_state.alpha, true);
    world.renderer().draw_rect(x1 - ox, y1 - oy, x2 - ox, y2 - oy, fill_colour, draw_state.alpha, false);
}

void sc_sombra_personagem(platform::Instance& self) {
    const platform::KindId ground = platform::kind_id_of<ob_chao>;
    if (ground != platform::no_kind) {
        platform::World& world = self.world();
        for (int i = 0; i < shadow_reach; ++i) {
            if (!world.collision_point(self.x, self.y + i, ground, &self)) continue;
            // The first hit is the nearest ground. Found at i = 12, it puts the shadow at self.y +
            // 2.
            draw_sprite_ext(self.sprite_index, self.image_index, self.x, self.y + i - shadow_lift,
                            self.image_xscale, shadow_yscale, 0, platform::c_black, shadow_alpha);
            break;
        }
    }
    // Drawn last so that the body covers its shadow.
    self.draw_self();
}

void sc_sombra_cenario(platform::Instance& self) {
    // The height is the sprite's own, without image_yscale: 50 px puts the shadow 60 px down. No
    // ground is searched for, and the shadow turns with image_angle.
    if (const platform::SpriteInfo* s = drawable(self.sprite_index))
        draw_sprite_ext(self.sprite_index, self.image_index, self.x, self.y + 1.2 * s->height, self.image_xscale,
                        shadow_yscale, self.image_angle, platform::c_black, shadow_alpha);
    self.draw_self();
}

}  // namespace game
