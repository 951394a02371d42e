#pragma once
// The tour's player: holds right, and when the hero has stopped moving for a while, jumps.
#include "platform/runtime/world.hpp"

namespace bench {

class TourWalker {
public:
    // Pushes this frame's presses into the world's input; with `walk` false he lets go of every key.
    void feed(platform::World& world, bool walk);

private:
    static constexpr int stuck_frames = 10;  // under a pixel of progress for this long: he is stuck
    static constexpr int jump_frames = 15;   // the jump key held for a full jump
    bool walking_ = false;
    double last_x_ = 0;
    int still_ = 0;
    int jumping_ = 0;
};

}  // namespace bench
