#pragma once
// The sprite and shape helpers that go with the text helpers: the notification badge, a row of tiles across
// the view, rectangles with a border and the drop shadows under characters and props. Positions are in room
// coordinates during the draw phase and screen coordinates while drawing over it.
#include "platform/gfx/renderer.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// Frame floor(frame), wrapped into the sprite's frames, with the sprite's origin at (x, y); angle in degrees.
void draw_sprite_ext(platform::SpriteId sprite, double frame, double x, double y, double xscale, double yscale,
                     double angle, platform::Color colour, double alpha);

// The pulsing badge sp_notification_icon: squashed and stretched with a period of 0.8 s.
void draw_notification_icon(double x, double y);

// The frame side by side across the whole view width, one copy on x0, a spare copy at each side.
void draw_sprite_tiled_horizontal(platform::SpriteId sprite, double frame, double x0, double y);

// Draws the frame and returns the frame position advanced by speed, wrapped into the sprite's frames.
double draw_sprite_animate(platform::SpriteId sprite, double frame, double speed, double x, double y,
                           double xscale, double yscale, double angle, platform::Color colour, double alpha);

// The caller's sprite as a flat silhouette in colour at opacity time - 1; nothing when time < 0.
void draw_sprite_blink(const platform::Instance& self, platform::Color colour, double time);

// A one-pixel border in outline_colour, then the filled rectangle over the same corners, at the current opacity.
void draw_rectangle_outiline(double x1, double y1, double x2, double y2, platform::Color fill_colour,
                             platform::Color outline_colour);

// The caller's shadow on the ground up to 63 px below it (flattened, upside down, black at 0.2), then the
// caller itself. With no ground that near only the caller is drawn.
void sc_sombra_personagem(platform::Instance& self);
// The caller's shadow 1.2 sprite heights below it, then the caller itself.
void sc_sombra_cenario(platform::Instance& self);

}  // namespace game
