/*
 * Compares image_index with a frame window: the test includes high, the loop leaves it on reaching
 * high.
 */
#include "core/helpers_anim.hpp"

namespace game {

bool image_index_frame_rate(const platform::Instance& self, double low, double high) {
    return low <= self.image_index && self.image_index <= high;
}

void sprite_index_frame(platform::Instance& self, platform::SpriteId sprite, double low, double high) {
    self.sprite_index = sprite;
    // Any overshoot is dropped: with low 2 and high 5, 5.4 becomes 2.
    if (self.image_index >= high) self.image_index = low;
}

}  // namespace game
