/*
 * Ties the names of the exits' values to the members that hold them. Each kind names target_r and
 * one_way, inherited from room_exit, beside the target values of its own.
 */
#include "world/warps.hpp"

namespace game {

void ob_warp::declare_fields(platform::FieldBinder& b) {
    b.text("target_r", target_r);
    b.num("target_x", target_x);
    b.flag("one_way", one_way);
}

void ob_warp_y::declare_fields(platform::FieldBinder& b) {
    b.text("target_r", target_r);
    b.num("target_y", target_y);
    b.flag("one_way", one_way);
}

void ob_warp_load::declare_fields(platform::FieldBinder& b) {
    b.text("target_r", target_r);
    b.num("target_x", target_x);
    b.num("target_y", target_y);
    b.num("target_dir", target_dir);
    b.text("target_load_r", target_load_r);
    b.flag("one_way", one_way);
}

}  // namespace game
