// Poses of the characters' skeleton, one function per pose name, each run over the phase of its strip.
#pragma once

#include "tools/asset_gen/frame.hpp"

namespace asset_gen {

// A pose of the skeleton. Angles in radians; limbs measured from straight down, forward positive;
// the weapon from the horizontal, forward 0, upward negative.
struct Pose {
  double lean = 0.05;     // torso tilt, forward positive
  double lift = 0;        // body raised, in figure heights
  double shift = 0;       // body moved forward, in figure heights
  double leg_front = 0.1, leg_back = -0.1, knee = 0.1;
  double arm_front = 0.35, arm_back = -0.2, elbow = 0.3;
  double weapon = -0.9;   // sword held up and forward
  double sweep_from = 0;  // start of the weapon's trail; equal to weapon for none
  double lying = 0;       // 0 standing, 1 flat on the back
  double glow = 0;        // 0..1 aura around the body
  double speed = 0;       // 0..1 speed lines behind
  bool flash = false;     // hurt tint
  bool guard = false;     // weapon held across the body
};

// The pose that the look's "pose" names, at this frame; throws for a name it does not know.
Pose pose_of(const Frame& f);

}  // namespace asset_gen
