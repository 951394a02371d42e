/*
 * Turns a pose name and a point in the strip into the joint angles and effects of the character's
 * skeleton. pose_of looks the name up in a table and calls the function found there with the
 * frame's phase and index. Each function starts from the default values of Pose and sets only what
 * differs; several take another pose first and then override fields, so the order of those lines
 * matters. A pose without a weapon trail copies weapon into sweep_from once weapon is set, because
 * the defaults of the two differ. Nothing is kept between calls, so frames can be worked out in
 * any order.
 */
#include "tools/asset_gen/figure_pose.hpp"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace asset_gen {
namespace {

// A smooth curve from 0 to 1 that starts and ends at rest: 0.25 gives about 0.16 and 0.5 gives
// 0.5. It expects t within 0 to 1.
double ease(double t) { return t * t * (3 - 2 * t); }
double clamp01(double t) { return t < 0 ? 0 : t > 1 ? 1 : t; }

using PoseFn = Pose (*)(double phase, int index);

Pose idle(double p, int) {
  Pose s;
  s.lift = 0.01 * std::sin(2 * pi * p);
  s.arm_front = 0.35 + 0.05 * std::sin(2 * pi * p);
  s.weapon = -0.9 + 0.05 * std::sin(2 * pi * p);
  s.sweep_from = s.weapon;
  return s;
}

// Each arm swings against the leg on its side, all on one sine wave scaled by amount. The knee
// bends most as the legs pass each other: 0.5 for run, 0.38 for walk.
Pose stride(double p, double amount) {
  Pose s;
  const double c = std::sin(2 * pi * p);
  s.leg_front = amount * c;
  s.leg_back = -amount * c;
  s.knee = 0.2 + 0.4 * amount * std::fabs(std::cos(2 * pi * p));
  s.arm_front = 0.2 - amount * c;
  s.arm_back = amount * c;
  s.lean = 0.1 + 0.3 * amount;
  s.lift = 0.02 * amount * std::fabs(std::sin(2 * pi * p));
  s.weapon = -0.4;
  s.sweep_from = s.weapon;
  return s;
}
Pose walk(double p, int) { return stride(p, 0.45); }
Pose run(double p, int) {
  Pose s = stride(p, 0.75);
  s.speed = 0.4;
  return s;
}

Pose jump(double p, int) {
  Pose s;
  s.lift = 0.06 + 0.05 * std::sin(pi * p);
  s.leg_front = 0.6;
  s.leg_back = 0.1;
  s.knee = 1.2;
  s.arm_front = 2.4;
  s.arm_back = -2.2;
  s.weapon = -1.3;
  s.sweep_from = s.weapon;
  return s;
}
Pose rise(double p, int i) {
  Pose s = jump(p, i);
  s.lift = 0.12 * p;
  return s;
}
Pose fall(double p, int) {
  Pose s;
  s.lift = 0.05;
  s.leg_front = 0.25;
  s.leg_back = -0.2;
  s.knee = 0.2;
  s.arm_front = 2.1 + 0.2 * std::sin(2 * pi * p);
  s.arm_back = -2.0 - 0.2 * std::sin(2 * pi * p);
  s.weapon = -1.2;
  s.sweep_from = s.weapon;
  return s;
}
Pose dash(double, int) {
  Pose s;
  s.lean = 0.6;
  s.leg_front = 0.5;
  s.leg_back = -0.9;
  s.knee = 0.5;
  s.arm_front = -0.6;
  s.arm_back = -0.9;
  s.weapon = 2.8;
  s.sweep_from = s.weapon;
  s.speed = 1;
  return s;
}

// The trail start stays at from while the weapon moves on, so the trail lengthens frame by frame.
// Phase stops short of 1: with four frames, attack ends on p 0.75, eased to about 0.84, which puts
// the weapon at 0.2, not 0.7.
Pose swing(double p, double from, double to) {
  Pose s;
  const double e = ease(p);
  s.sweep_from = from;
  s.weapon = from + (to - from) * e;
  s.arm_front = 2.6 - 2.2 * e;
  s.arm_back = -0.4;
  s.lean = 0.05 + 0.25 * e;
  s.leg_front = 0.35;
  s.leg_back = -0.35;
  s.knee = 0.3;
  return s;
}
Pose attack(double p, int) { return swing(p, -2.5, 0.7); }
Pose attack_air(double p, int) {
  Pose s = swing(p, -2.2, 1.0);
  s.lift = 0.12;
  s.knee = 1.0;
  s.leg_front = 0.5;
  return s;
}
Pose attack_down(double p, int) {
  Pose s = swing(p, -1.6, 1.55);
  s.lift = 0.1 * (1 - p);
  s.knee = 0.9;
  return s;
}
Pose dash_attack(double p, int) {
  Pose s = swing(p, 2.6, 0.1);
  s.lean = 0.45;
  s.shift = 0.35 * ease(p);
  s.speed = 1;
  s.leg_back = -0.8;
  return s;
}
Pose charge(double p, int) {
  Pose s;
  s.knee = 0.7;
  s.leg_front = 0.45;
  s.leg_back = -0.45;
  s.arm_front = -0.6;
  s.weapon = 2.7;
  s.sweep_from = s.weapon;
  s.glow = 0.3 + 0.7 * p;
  // The last 0.3 of the phase is stretched over a whole swing, so p 0.85 is its midpoint. The
  // swing starts from the held angle 2.7, so the weapon does not jump; legs, knee and glow keep
  // their charging values.
  if (p > 0.7) {  // the release at the end of the strip
    const Pose hit = swing((p - 0.7) / 0.3, 2.7, 0.4);
    s.weapon = hit.weapon;
    s.sweep_from = hit.sweep_from;
    s.arm_front = hit.arm_front;
  }
  return s;
}
Pose throw_pose(double p, int) {
  Pose s = swing(p, -2.8, 0.5);
  s.arm_back = 2.6 - 2.0 * ease(p);
  return s;
}
Pose hurt(double p, int i) {
  Pose s;
  s.lean = -0.35 * (1 - 0.5 * p);
  s.arm_front = -0.6;
  s.arm_back = 0.9;
  s.weapon = 0.9;
  s.sweep_from = s.weapon;
  s.flash = i % 2 == 0;
  return s;
}
Pose hurt_heavy(double p, int i) {
  Pose s = hurt(p, i);
  // The body is thrown up and lands again by phase 0.25. Lying then grows to 1 by 0.4, where the
  // clamp holds it, and shrinks from 0.8 on: at 0.9 the figure is half up.
  if (p < 0.25) {
    s.lift = 0.15 * std::sin(pi * p / 0.25);
    s.lean = -0.7;
  } else if (p < 0.8) {
    s.lying = clamp01((p - 0.25) / 0.15);
  } else {
    s.lying = clamp01(1 - (p - 0.8) / 0.2);
    s.knee = 0.9;
  }
  return s;
}
Pose down(double, int) {
  Pose s;
  s.lying = 1;
  s.weapon = 0.3;
  s.sweep_from = s.weapon;
  return s;
}
Pose block(double p, int) {
  Pose s;
  s.guard = true;
  s.lean = 0.12;
  s.leg_front = 0.4;
  s.leg_back = -0.4;
  s.knee = 0.4;
  s.arm_front = 1.4;
  s.weapon = -1.45 + 0.03 * std::sin(2 * pi * p);
  s.sweep_from = s.weapon;
  return s;
}
Pose block_hit(double p, int i) {
  Pose s = block(p, i);
  s.shift = -0.04 * std::sin(pi * p);
  s.flash = i == 0;
  return s;
}
Pose cast(double p, int) {
  Pose s;
  s.arm_front = 2.8;
  s.arm_back = -2.6;
  s.weapon = -1.55;
  s.sweep_from = s.weapon;
  s.glow = 0.5 + 0.5 * std::sin(pi * p);
  return s;
}
Pose victory(double p, int i) {
  Pose s = cast(p, i);
  s.lift = 0.05 * std::fabs(std::sin(2 * pi * p));
  s.glow = 0.3;
  return s;
}
Pose absorb(double p, int i) {
  Pose s = cast(p, i);
  s.glow = 1 - p * 0.5;
  return s;
}
Pose tired(double p, int) {
  Pose s;
  s.lean = 0.45 + 0.05 * std::sin(2 * pi * p);
  s.knee = 0.5;
  s.arm_front = 0.05;
  s.arm_back = 0.05;
  s.weapon = 1.2;
  s.sweep_from = s.weapon;
  return s;
}
Pose slide(double, int) {
  Pose s;
  s.lean = -1.05;
  s.leg_front = 1.4;
  s.leg_back = 1.1;
  s.knee = 0.1;
  s.arm_front = 0.6;
  s.arm_back = -1.5;
  s.weapon = -0.2;
  s.sweep_from = s.weapon;
  s.speed = 0.8;
  return s;
}

struct NamedPose {
  std::string_view name;
  PoseFn fn;
};
// "fly" shares idle's function. The size must match the list, since missing entries would hold a
// null function.
constexpr std::array<NamedPose, 24> poses{{
    {"idle", idle}, {"walk", walk}, {"run", run}, {"jump", jump}, {"rise", rise}, {"fall", fall},
    {"dash", dash}, {"attack", attack}, {"attack_air", attack_air}, {"attack_down", attack_down},
    {"dash_attack", dash_attack}, {"charge", charge}, {"throw", throw_pose}, {"hurt", hurt},
    {"hurt_heavy", hurt_heavy}, {"down", down}, {"block", block}, {"block_hit", block_hit}, {"cast", cast},
    {"victory", victory}, {"absorb", absorb}, {"tired", tired}, {"slide", slide}, {"fly", idle},
}};

}  // namespace

Pose pose_of(const Frame& f) {
  const std::string name = f.param("pose");
  for (const NamedPose& p : poses)
    if (p.name == name) return p.fn(f.phase, f.index);
  throw std::runtime_error(f.picture.file + ": unknown pose '" + name + "'");
}

}  // namespace asset_gen
