#pragma once
// The room exits. Touching one takes the hero to target_r; the kinds differ in what the arrival keeps:
// ob_warp keeps his y and puts him at target_x, ob_warp_y keeps his x and puts him at target_y, ob_warp_load
// walks him out through the loading room target_load_r and in at (target_x, target_y) facing target_dir.
#include <string>

#include "platform/runtime/instance.hpp"

namespace game {

// What every exit holds: where it leads, and whether a way back exists.
#define ROOM_EXIT_FIELDS(F)                             \
    /* destination room */                              \
    F(std::string, target_r, {})                        \
    /* no exit of target_r leads back to this room */   \
    F(bool, one_way, false)
class room_exit : public platform::Instance {
public:
    room_exit() { visible = false; }
    GAME_FIELDS(room_exit, platform::Instance, ROOM_EXIT_FIELDS)
    bool refused = false;  // its room change was refused in this visit (a map that cannot be read)
};

#define OB_WARP_FIELDS(F) F(int, target_x, 0)
class ob_warp : public room_exit {
public:
    GAME_FIELDS(ob_warp, room_exit, OB_WARP_FIELDS)
};

#define OB_WARP_Y_FIELDS(F) F(int, target_y, 0)
class ob_warp_y : public room_exit {
public:
    GAME_FIELDS(ob_warp_y, room_exit, OB_WARP_Y_FIELDS)
};

// Arrives at (target_x, target_y) facing target_dir (1 right, -1 left) after the loading room target_load_r.
#define OB_WARP_LOAD_FIELDS(F) \
    F(int, target_x, 0)        \
    F(int, target_y, 0)        \
    F(int, target_dir, 0)      \
    F(std::string, target_load_r, {})
class ob_warp_load : public room_exit {
public:
    GAME_FIELDS(ob_warp_load, room_exit, OB_WARP_LOAD_FIELDS)
};

}  // namespace game
