#include "core/view_fill.hpp"

#include <algorithm>

#include "platform/runtime/world.hpp"

namespace game {

// The drawing origin is the view's corner while the draw phase runs.
void fill_view(platform::Color colour, double alpha) {
    platform::World& w = platform::World::current();
    if (alpha <= 0) return;
    w.renderer().draw_rect(0, 0, w.view().w, w.view().h, colour, std::min(alpha, 1.0), false);
}

}  // namespace game
