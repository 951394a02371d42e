#pragma once
// Moving against the ground. A mover sets its velocity every frame, then calls these, which are the only
// code that moves it. The mover is passed explicitly with the velocity fields it owns.
#include "platform/runtime/instance.hpp"

namespace game {

// Moves self by xvel: climbs a step up to floor(|xvel|) + 1 px high in the same frame, stops flush against a
// wall (xvel becomes 0), and while not rising follows ground up to 2 + |xvel| px below.
void horizontal_collision(platform::Instance& self, double& xvel, double yvel);
// Moves self by yvel: lands flush on the ground or bumps its head flush under it (yvel becomes 0).
void vertical_collision(platform::Instance& self, double& yvel);
// The same two moves asking the world about every place separately: slower, kept to check the ones above against.
namespace each_place {
void horizontal_collision(platform::Instance& self, double& xvel, double yvel);
void vertical_collision(platform::Instance& self, double& yvel);
}  // namespace each_place
// Both rules, horizontal first.
void sc_colissao(platform::Instance& self, double& xvel, double& yvel);
// Moves self by distance along direction (degrees, counter-clockwise, 0 pointing right, y down on screen).
void jumpInDirection(platform::Instance& self, double distance, double direction);

}  // namespace game
