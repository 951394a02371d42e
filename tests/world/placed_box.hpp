#pragma once
// A placed rectangle of a kind, as a room places one: the mask picture stretched over (x1, y1)-(x2, y2), with its
// room-start step run so that it takes its box.
#include "platform/runtime/world.hpp"

namespace world_test {

template <class T>
T& placed_box(platform::World& w, double x1, double y1, double x2, double y2) {
    auto* b = w.create<T>(x1, y1, "Instances", [&](platform::Instance& i) {
        i.sprite_index = w.sprites().get("sp_mask_chao");
        const platform::SpriteInfo& s = w.sprites().info(i.sprite_index);
        i.image_xscale = (x2 - x1) / s.width;
        i.image_yscale = (y2 - y1) / s.height;
    });
    b->on_room_start();
    return *b;
}

}  // namespace world_test
