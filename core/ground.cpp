#include "core/ground.hpp"

#include <algorithm>

// The ground kinds have no behaviour of their own: rooms place them, the collision helpers test against them.

#include "core/enemy_base.hpp"
#include "platform/runtime/world.hpp"

namespace game {

void ob_chao::on_draw() {
    platform::World& w = world();
    platform::Rect box;
    if (!w.bbox(*this, box)) return;
    double ox = w.draw_origin_x(), oy = w.draw_origin_y();
    platform::Renderer& r = w.renderer();
    r.draw_rect(box.x1 - ox, box.y1 - oy, box.x2 - ox, box.y2 - oy, platform::make_color_rgb(86, 70, 52), image_alpha,
                false);
    r.draw_rect(box.x1 - ox, box.y1 - oy, box.x2 - ox, std::min(box.y2, box.y1 + 6) - oy,
                platform::make_color_rgb(92, 150, 70), image_alpha, false);
}

// Other kinds under the enemy family (test stand-ins) carry no enemy fields to act on.
void ob_abismo::on_collision(platform::Instance& other) {
    auto* enemy = dynamic_cast<ob_inimigo_parent*>(&other);
    if (!enemy) return;
    enemy->morte_abismo = 1;
    enemy->hp -= enemy_hp_loss;
}

}  // namespace game
