#pragma once
// What the shops' stock steps share: the dimmed screen with the step's turning picture, and the uniform shuffle
// of a pool through the world's random source.
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/runtime/instance.hpp"
#include "platform/runtime/random.hpp"

namespace game {

inline constexpr double stock_step_picture_speed = 0.6;

// The stages of a step, one after another, counted in the step phase: a stage that asks for the next in N
// frames sees it run N frames later, whichever stage it is (timers of a higher number set from a lower one's
// would run in the same frame).
class StageClock {
public:
    void start(int stage, int frames) {
        stage_ = stage;
        wait_ = frames;
    }
    // The stage due this frame, or -1.
    int tick() { return wait_ > 0 && --wait_ == 0 ? stage_ : -1; }

private:
    int stage_ = -1, wait_ = 0;
};

// Over the whole view: rgb(20, 0, 27) at 80 %, the step's picture at the view's centre.
void draw_stock_step(const platform::Instance& step);

}  // namespace game
