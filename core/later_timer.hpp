#pragma once
// The world runs timers in number order, and one armed from a lower-numbered timer's handler is counted down in
// the same pass: it gets that frame back, so it fires the given number of frames after the handler's.
#include "platform/runtime/instance.hpp"

namespace game {

inline void arm_later_timer(platform::Instance& self, int timer, int frames) { self.set_timer(timer, frames + 1); }

}  // namespace game
