#pragma once
// The calls that create the common effect combinations. "At the caller" is the calling object's position;
// "in front" is one draw step in front of it. Effects ignore the world pause and remove themselves.
#include "platform/gfx/renderer.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// The camera shakes by up to `strength` px per axis for `frames` frames; a later call replaces both. Nothing
// happens without a camera.
void sc_effect_tremor(double strength, int frames);
// Hit feedback at the caller's mid-height: a shard, a spark, a slash unless one exists, and a 6 px shake for
// 10 frames.
void sc_effect_hit(const platform::Instance& self);
// An expanding ring at the caller, in front.
void sc_effect_ring(const platform::Instance& self);
// A large fast ring at the caller.
void sc_effect_ring_maior(const platform::Instance& self);
// A full-view flash in the colour, at the caller's draw order.
void sc_effect_pisca_tela(const platform::Instance& self, platform::Color colour);
// n rising sparkles at the caller; then every rising sparkle takes the sprite and flies off in a random
// direction, just in front of the caller.
void sc_effect_brilho_01(const platform::Instance& self, int n, platform::SpriteId sprite);
// The same with the sparkle that stays in place while it glows.
void sc_effect_brilho_02(const platform::Instance& self, int n, platform::SpriteId sprite);
// A ring, then six times every rising sparkle takes a random direction and flies to draw order -35.
void sc_effect_tap(const platform::Instance& self);

}  // namespace game
