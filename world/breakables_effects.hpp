#pragma once
// What every breakable shares: the hero's blow that strikes it, and the flying debris and dust puffs it throws.
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/instance.hpp"

namespace game::breakables {

// True while one of the hero's attack boxes overlaps self.
bool hero_attack_touches(const platform::Instance& self);

// One debris piece; a picture of no_sprite keeps the piece's own stone chips, a frame below 0 its own frame.
platform::Instance* debris(double x, double y, double depth, platform::SpriteId picture = platform::no_sprite,
                           double frame = -1);
// One dust puff, either kind with even chance.
platform::Instance* dust(double x, double y, double depth);

// A point in the box (x + dx0..dx1, y + dy0..dy1), drawn anew for each piece.
struct Spread {
    double dx0, dx1, dy0, dy1;
};
double spread_x(double x, const Spread& s);
double spread_y(double y, const Spread& s);

}  // namespace game::breakables
