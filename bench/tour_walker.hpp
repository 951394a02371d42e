#pragma once
// The tour's player: walks, and when the hero has stopped moving for a while, jumps. He turns back before a
// room exit, so that his frames stay in the room the tour times.
#include "platform/runtime/world.hpp"

namespace bench {

class TourWalker {
public:
    // Pushes this frame's presses into the world's input; with `walk` false he lets go of every key. Each walk
    // begins to the right.
    void feed(platform::World& world, bool walk);

private:
    static constexpr int stuck_frames = 10;  // under a pixel of progress for this long: he is stuck
    static constexpr int jump_frames = 15;   // the jump key held for a full jump
    static constexpr double ahead_frames = 12;  // at a run, what he covers before he can stop and turn

    void turn(platform::World& world);

    bool walking_ = false;
    int dir_ = 1;  // 1 right, -1 left
    double last_x_ = 0;
    int still_ = 0;
    int jumping_ = 0;
};

}  // namespace bench
