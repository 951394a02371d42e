/*
 * Gives breakable scenery its test for the hero's blow and its thrown pieces, each placed at a
 * random point of a box around an origin.
 */
#include "world/breakables_effects.hpp"

#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/kinds_above.hpp"
#include "platform/runtime/world.hpp"

namespace game::breakables {

bool hero_attack_touches(const platform::Instance& self) {
    // The attack box belongs to the hero, which builds on the world: he fills its slot.
    const platform::KindId attack = kinds_above().hero_attack_box;
    // Until the slot is filled, nothing counts as a blow.
    return attack != platform::no_kind && self.world().place_meeting(self, self.x, self.y, attack);
}

platform::Instance* debris(double x, double y, double depth, platform::SpriteId picture, double frame) {
    auto* p = platform::World::current().create_depth<ob_stage_1_ped_chao>(x, y, depth);
    // Creation may yield nothing, so callers must allow for null.
    if (!p) return nullptr;
    if (picture != platform::no_sprite) p->sprite_index = picture;
    // Frame 0 is a real choice, so a negative number means keep the piece's own.
    if (frame >= 0) p->image_index = frame;
    return p;
}

platform::Instance* dust(double x, double y, double depth) {
    return fx::random_dust(x, y, depth);
}

// For x 100 and offsets -20 to 20 the result lies between 80 and 120.
double spread_x(double x, const Spread& s) { return x + fx::uniform(s.dx0, s.dx1); }
double spread_y(double y, const Spread& s) { return y + fx::uniform(s.dy0, s.dy1); }

}  // namespace game::breakables
