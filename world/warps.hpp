#pragma once
// The room exits. Touching one takes the hero to target_r; the kinds differ in what the arrival keeps:
// ob_warp keeps his y and puts him at target_x, ob_warp_y keeps his x and puts him at target_y, ob_warp_load
// walks him out through the loading room target_load_r and in at (target_x, target_y) facing target_dir.
#include <string>

#include "platform/runtime/instance.hpp"

namespace game {

class room_exit : public platform::Instance {
public:
    room_exit() { visible = false; }
    std::string target_r;       // destination room
    int target_x = 0;           // arrival x
    int target_y = 0;           // arrival y
    int target_dir = 0;         // arrival facing: 1 right, -1 left
    std::string target_load_r;  // loading room on the way, "" for none
    bool one_way = false;       // no exit of target_r leads back to this room
    bool refused = false;       // its room change was refused in this visit (a map that cannot be read)
};

class ob_warp : public room_exit {
public:
    void declare_fields(platform::FieldBinder& b) override;
};

class ob_warp_y : public room_exit {
public:
    void declare_fields(platform::FieldBinder& b) override;
};

class ob_warp_load : public room_exit {
public:
    void declare_fields(platform::FieldBinder& b) override;
};

}  // namespace game
