// Characters: a body, a head and a weapon whose pose changes frame by frame.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/asset_gen/figure_pose.hpp"
#include "tools/asset_gen/frame.hpp"

namespace asset_gen {
namespace {

struct Point {
  double x, y;
};
// Angle 0 points straight down and a positive angle swings to the right: a length of 10 from the
// origin ends at (0, 10) for 0 and at (10, 0) for pi / 2.
Point along(Point from, double angle_from_down, double length) {
  return {from.x + length * std::sin(angle_from_down), from.y + length * std::cos(angle_from_down)};
}


// Must be called before the body is drawn, since it paints the glow and speed lines that the body
// covers. The lines trail to the left because the figures face right.
void effects_behind(const Frame& f, const Pose& s, double cx, double cy, double size) {
  if (s.glow > 0) radial_glow(f.cr, cx, cy, size * (0.6 + 0.3 * s.glow), f.colours.light, 0.5 * s.glow);
  if (s.speed > 0) {
    set_colour(f.cr, f.colours.light, 0.45 * s.speed);
    for (int i = 0; i < 4; ++i) {
      const double y = cy - size * 0.3 + i * size * 0.2;
      // Lower lines are longer and lie further back: the first runs from 0.5 to 1 of the size
      // behind the centre, the fourth from 0.8 to 1.45.
      stroke_line(f.cr, cx - size * (0.5 + 0.1 * i), y, cx - size * (1.0 + 0.15 * i), y, 2);
    }
  }
}

// A person: the hero, the camp people and the humanoid enemies. Feet stand at the bottom centre of the box.
// A hurt frame: a soft red glow over the body, round so that it never outlines the body's box.
void hurt_glow(const Frame& f) {
  radial_glow(f.cr, f.box_cx(), f.box_cy(), std::max(f.box_w(), f.box_h()) * 0.6, Rgb{1, 0.3, 0.3}, 0.35);
}

// Joints are worked out as fractions of the height, with the feet at the origin, and the pose
// supplies angles and offsets. Parts are painted from far to near: back limbs, torso, head, front
// limbs, weapon. Moving a call changes what covers what.
void humanoid(const Frame& f, bool is_hero) {
  cairo_t* cr = f.cr;
  const Pose s = pose_of(f);
  // The figure is taller than its box but keeps 4 pixels free at the top: a box 40 high with its
  // bottom at 60 asks for 64 and gets 56.
  const double height = std::min(1.6 * f.box_h(), f.box().bottom - 4.0);
  const double t = std::max(2.0, height * 0.075);
  const std::string palette = f.param("palette");
  // Searching with rfind from position 0 tests only the start of the name, so any palette that
  // begins with "npc" counts as a person.
  const bool person = is_hero || palette.rfind("npc", 0) == 0 || palette == "captain";
  const Rgb head_colour = person ? skin_tone : f.colours.light;
  // These are defaults; a "weapon" in the look replaces them and is then checked before anything
  // is painted.
  std::string weapon = is_hero ? "sword" : person ? "none" : "club";
  if (f.picture.look.contains("weapon")) weapon = f.param("weapon");
  if (weapon != "sword" && weapon != "spear" && weapon != "club" && weapon != "none")
    throw std::runtime_error(f.picture.file + ": unknown weapon '" + weapon + "'");

  // Drawn before the transform below, so glow and speed lines stay level when the body tips over.
  effects_behind(f, s, f.box_cx(), f.box().bottom - height * 0.5, height);

  cairo_save(cr);
  // Cairo applies these to a point in reverse order: lift first, then the turn about the feet,
  // then the move to the bottom of the box. Swapping them would turn the body about another point.
  cairo_translate(cr, f.box_cx() + s.shift * height, f.box().bottom);
  // A fully lying figure turns 85.5 degrees to the left, so one that faces right falls on its
  // back.
  cairo_rotate(cr, -s.lying * pi / 2 * 0.95);
  cairo_translate(cr, 0, -s.lift * height - s.lying * t);

  const Point hip{0, -0.47 * height};
  // Thigh and shin add up to 0.48 of the height against a hip at 0.47, so a slightly bent leg
  // still reaches the ground.
  const double thigh = 0.25 * height, shin = 0.23 * height, upper = 0.17 * height, fore = 0.16 * height;
  // A positive lean carries the neck to the right; the torso ellipse is rotated by the same angle
  // and so stays on the line from hip to neck.
  const Point neck{hip.x + 0.33 * height * std::sin(s.lean), hip.y - 0.33 * height * std::cos(s.lean)};
  const Point shoulder{neck.x * 0.95, neck.y + 0.03 * height};
  const Point head{neck.x + 0.1 * height * std::sin(s.lean), neck.y - 0.1 * height * std::cos(s.lean)};

  // Returns the far end of the limb, which is how the weapon finds the hand. The bend is added to
  // the upper angle, so a negative one, as used for the knees, turns the shin backwards. The same
  // path is stroked twice, first 2 pixels wider in ink, which leaves a 1 pixel outline on either
  // side.
  auto limb = [&](Point root, double angle, double bend, double l1, double l2, Rgb colour) {
    const Point joint = along(root, angle, l1);
    const Point end = along(joint, angle + bend, l2);
    set_colour(cr, ink_line);
    cairo_move_to(cr, root.x, root.y);
    cairo_line_to(cr, joint.x, joint.y);
    cairo_line_to(cr, end.x, end.y);
    cairo_set_line_width(cr, t + 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    set_colour(cr, colour);
    cairo_set_line_width(cr, t);
    cairo_stroke(cr);
    return end;
  };

  // Back limbs first, darker, so the silhouette reads as a body turned to the right.
  limb(hip, s.leg_back, -s.knee, thigh, shin, f.colours.dark);
  limb(shoulder, s.arm_back, s.elbow * 0.5, upper, fore, f.colours.dark);

  // Torso: a rounded body from hip to neck.
  cairo_save(cr);
  cairo_translate(cr, (hip.x + neck.x) / 2, (hip.y + neck.y) / 2);
  cairo_rotate(cr, s.lean);
  ellipse(cr, 0, 0, height * 0.13, height * 0.2);
  cairo_restore(cr);
  fill_outlined(cr, f.colours.base, ink_line, 1.5);

  ellipse(cr, head.x, head.y, height * 0.11, height * 0.115);
  fill_outlined(cr, head_colour, ink_line, 1.5);
  set_colour(cr, ink_line);
  ellipse(cr, head.x + height * 0.05, head.y - height * 0.01, height * 0.018, height * 0.025);  // eye
  cairo_fill(cr);
  if (is_hero) {  // hair
    // The arc runs over the top of the head from 180 to 351 degrees, and closing it with a
    // straight line makes a cap of hair. The fill of the eye has already emptied the path, so the
    // arc starts afresh.
    cairo_arc(cr, head.x - height * 0.01, head.y - height * 0.03, height * 0.105, pi * 1.0, pi * 1.95);
    cairo_close_path(cr);
    fill_outlined(cr, f.colours.dark, ink_line, 1);
  }

  limb(hip, s.leg_front, -s.knee, thigh, shin, f.colours.base);
  // The front arm takes the head colour, so a person shows a bare arm and an enemy matches its
  // head.
  const Point hand = limb(shoulder, s.arm_front, -s.elbow * 0.3, upper, fore, head_colour);

  if (weapon != "none") {
    const double length = weapon == "spear" ? 0.85 * height : weapon == "club" ? 0.32 * height : 0.5 * height;
    // A weapon angle that differs from sweep_from marks a swing; equal angles mean the weapon is
    // at rest and leaves no trail.
    if (s.weapon != s.sweep_from) {  // the trail of the swing
      // Sorting matters, because cairo_arc adds full turns to an end angle that is below the
      // start, and a backward swing would then sweep the long way round.
      const double a0 = std::min(s.weapon, s.sweep_from), a1 = std::max(s.weapon, s.sweep_from);
      cairo_new_path(cr);
      cairo_arc(cr, hand.x, hand.y, length * 0.95, a0, a1);
      cairo_arc_negative(cr, hand.x, hand.y, length * 0.55, a1, a0);
      cairo_close_path(cr);
      set_colour(cr, f.colours.light, 0.35);
      cairo_fill(cr);
    }
    // The weapon angle is measured from the right and grows clockwise, unlike the limb angles,
    // which start from straight down.
    const Point tip{hand.x + length * std::cos(s.weapon), hand.y + length * std::sin(s.weapon)};
    const Point butt{hand.x - 0.12 * length * std::cos(s.weapon), hand.y - 0.12 * length * std::sin(s.weapon)};
    set_colour(cr, ink_line);
    // As with the limbs, a wider ink line goes under the coloured one to form the outline.
    stroke_line(cr, butt.x, butt.y, tip.x, tip.y, weapon == "club" ? t * 1.6 + 2 : t * 0.6 + 2);
    set_colour(cr, weapon == "spear" ? Rgb{0.55, 0.36, 0.22} : weapon == "club" ? f.colours.dark : f.colours.accent);
    stroke_line(cr, butt.x, butt.y, tip.x, tip.y, weapon == "club" ? t * 1.6 : t * 0.6);
    if (weapon == "spear") {
      set_colour(cr, Rgb{0.85, 0.86, 0.9});
      // A star with two points is a slim diamond. Its first point looks up at turn 0, so the added
      // quarter turn aligns it with the shaft.
      star(cr, tip.x, tip.y, t * 1.2, t * 0.4, 2, s.weapon + pi / 2);
      cairo_fill(cr);
    }
  }
  if (s.guard) {  // a guard arc in front of the body
    set_colour(cr, f.colours.light, 0.6);
    cairo_set_line_width(cr, t * 0.6);
    cairo_new_path(cr);
    // The arc opens to the right, about 63 degrees up and down. It is still inside the body's
    // transform, so it moves with the pose.
    cairo_arc(cr, hand.x - height * 0.05, hand.y, height * 0.28, -1.1, 1.1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);

  // Runs after the restore, since the glow is placed on the box in frame coordinates and must not
  // tilt with the body.
  if (s.flash) hurt_glow(f);
}

// Four legs and a long body; horns when the look is a bull. A boss's body is fitted to its box from tail to
// snout, since its box is what the hero's blows meet.
void beast(const Frame& f, bool horned, bool fitted = false) {
  cairo_t* cr = f.cr;
  const Pose s = pose_of(f);
  const double height = f.box_h();
  constexpr double back = 0.45, snout = 0.48, head = 0.22;  // of the length, the length and the height
  // Solves back, snout and head radius for the box width. A box of 200 by 100 gives (200 - 22) /
  // 0.93 = 191.4, so the centre lies 86.1 from the left, the tail end meets the left edge and 86.1
  // + 91.9 + 22 = 200 meets the right. An unfitted beast simply overhangs its box.
  const double length = fitted ? (f.box_w() - head * height) / (back + snout) : f.box_w() * 1.15;
  const double leg = height * 0.35, t = std::max(3.0, height * 0.08);
  const double centre = fitted ? f.box().left + back * length : f.box_cx();
  const double cx = centre + s.shift * length, ground = f.box().bottom;
  // The body's centre stands 0.6 of the height above the ground. The doubled minus in the last
  // term adds to y, so a knee above 0.6 lowers the body into a crouch.
  const double body_y = ground - leg - height * 0.25 - s.lift * height * 1.5 - (s.knee > 0.6 ? -leg * 0.3 : 0);

  effects_behind(f, s, cx, body_y, height);
  cairo_save(cr);
  // Moving to the ground point, turning and moving back makes that point the pivot while the code
  // below keeps using frame coordinates.
  cairo_translate(cr, cx, ground);
  cairo_rotate(cr, -s.lying * pi / 2 - (s.arm_back > 1.5 ? 0.35 : 0));  // rear up to throw
  cairo_translate(cr, -cx, -ground);

  const double swing_amount = std::fabs(s.leg_front - s.leg_back) * 0.5;
  for (int i = 0; i < 4; ++i) {
    const double x = cx + length * (i < 2 ? 0.3 : -0.3) + (i % 2 ? 6 : -6);
    // The signs pair the legs diagonally: the first front leg swings with the second hind leg, and
    // the other two swing the opposite way.
    const double a = (i % 2 ? 1 : -1) * swing_amount * (i < 2 ? 1 : -1);
    set_colour(cr, i % 2 ? f.colours.base : f.colours.dark);
    // The foot's y is fixed near the ground and only its x swings, so feet slide along the ground
    // line instead of lifting.
    stroke_line(cr, x, body_y + height * 0.1, x + leg * std::sin(a), ground - 1, t);
  }
  ellipse(cr, cx, body_y, length * back, height * 0.3);
  fill_outlined(cr, f.colours.base, ink_line, 2);
  ellipse(cr, cx, body_y + height * 0.08, length * 0.3, height * 0.14);
  set_colour(cr, f.colours.light, 0.35);
  cairo_fill(cr);

  // Half a sine wave pushes the head out and brings it back: 0 at phase 0, 0.15 of the length at
  // 0.5, and 0 again at 1.
  const double lunge = (s.weapon != s.sweep_from) ? 0.15 * std::sin(pi * f.phase) : 0;
  // A lean above 0.3 drops the head from 0.12 of the height above the body's centre to 0.03 below
  // it.
  const double hx = cx + length * (snout + lunge), hy = body_y - height * (0.12 - (s.lean > 0.3 ? 0.15 : 0));
  ellipse(cr, hx, hy, height * head, height * 0.2);
  fill_outlined(cr, f.colours.base, ink_line, 2);
  set_colour(cr, f.colours.accent);
  ellipse(cr, hx + height * 0.08, hy - height * 0.04, height * 0.035, height * 0.035);
  cairo_fill(cr);
  if (horned) {
    set_colour(cr, f.colours.accent);
    cairo_set_line_width(cr, t * 0.8);
    cairo_new_path(cr);
    cairo_arc(cr, hx - height * 0.02, hy - height * 0.15, height * 0.18, pi * 1.15, pi * 1.7);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  if (s.flash) hurt_glow(f);
}

// Wings on a round body: bats, insects, birds.
void flyer(const Frame& f, bool companion) {
  cairo_t* cr = f.cr;
  const Pose s = pose_of(f);
  const double rx = f.box_w() * 0.32, ry = f.box_h() * 0.36;
  const double lunge = (s.weapon != s.sweep_from) ? f.box_w() * 0.4 * std::sin(pi * f.phase) : 0;
  // A lift of 0.5 raises the flyer by one whole box height.
  const double cx = f.box_cx() + lunge, cy = f.box_cy() - s.lift * f.box_h() * 2;
  const double flap = std::sin(f.cycle()) * 0.9;
  const std::string wings = f.param("wings");
  // The check comes before any painting; without it an unknown name would fall into the branch for
  // bat and bird wings.
  if (wings != "bat" && wings != "insect" && wings != "bird")
    throw std::runtime_error(f.picture.file + ": unknown wings '" + wings + "'");

  effects_behind(f, s, cx, cy, f.box_h() * 1.2);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A hurt flyer is shown by this tilt, nose up, and gets no red glow.
  cairo_rotate(cr, s.flash ? -0.4 : s.lean * 0.5);
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    // The side factor mirrors the turn, so both wings beat together, between 0.05 and 0.95
    // radians. They are drawn before the body, which hides their roots.
    cairo_rotate(cr, side * (0.5 + flap * 0.5));
    cairo_new_path(cr);
    if (wings == "insect") {
      ellipse(cr, side * rx * 0.2, -ry * 1.1, rx * 0.45, ry * 0.9);
      set_colour(cr, Rgb{0.9, 0.95, 1}, 0.6);
      cairo_fill_preserve(cr);
      set_colour(cr, ink_line, 0.6);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    } else {
      cairo_move_to(cr, 0, -ry * 0.3);
      cairo_line_to(cr, side * rx * 1.6, -ry * 1.4);
      cairo_line_to(cr, side * rx * 1.3, -ry * 0.2);
      cairo_line_to(cr, side * rx * 0.9, -ry * 0.6);
      cairo_close_path(cr);
      fill_outlined(cr, wings == "bird" ? f.colours.light : f.colours.dark, ink_line, 1.5);
    }
    cairo_restore(cr);
  }
  ellipse(cr, 0, 0, rx, ry);
  fill_outlined(cr, f.colours.base, ink_line, 1.5);
  if (wings == "insect") {  // stripes and sting
    set_colour(cr, ink_line, 0.8);
    for (int i = -1; i <= 1; ++i) {
      // The stripes need no clipping: the widest offset is 0.55 rx, where the body is still 0.83
      // ry high, just above the stripes' 0.8.
      cairo_rectangle(cr, -rx * 0.1 + i * rx * 0.45, -ry * 0.8, rx * 0.18, ry * 1.6);
    }
    cairo_fill(cr);
    cairo_move_to(cr, -rx, 0);
    cairo_line_to(cr, -rx * 1.5, ry * 0.2);
    cairo_line_to(cr, -rx * 0.9, ry * 0.3);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // A companion gets a larger white eye with a pupil, other flyers a small one in the accent
  // colour.
  const double eye = companion ? ry * 0.28 : ry * 0.16;
  set_colour(cr, companion ? Rgb{1, 1, 1} : f.colours.accent);
  ellipse(cr, rx * 0.45, -ry * 0.15, eye, eye * 1.2);
  cairo_fill(cr);
  if (companion) {
    set_colour(cr, ink_line);
    ellipse(cr, rx * 0.52, -ry * 0.12, eye * 0.5, eye * 0.65);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A fish swims to the right, its tail beating once round the strip.
void fish(const Frame& f) {
  cairo_t* cr = f.cr;
  const Pose s = pose_of(f);
  const double rx = f.box_w() * 0.5, ry = f.box_h() * 0.5;
  // A fast fish is drawn a fifth longer; its height is unchanged.
  const double stretch = s.speed > 0.5 ? 1.2 : 1.0;
  const double lunge = (s.weapon != s.sweep_from) ? rx * 0.5 * std::sin(pi * f.phase) : 0;
  const double cx = f.box_cx() + lunge, cy = f.box_cy();
  const double beat = std::sin(f.cycle()) * ry * 0.5;

  effects_behind(f, s, cx, cy, f.box_w());
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  if (s.flash) cairo_rotate(cr, 0.5);
  cairo_move_to(cr, -rx * stretch * 0.8, 0);
  // Both tail corners shift by the same beat while the root stays still. The root lies at 0.8 of
  // the half length, under the body that is painted next.
  cairo_line_to(cr, -rx * stretch * 1.35, -ry * 0.8 + beat);
  cairo_line_to(cr, -rx * stretch * 1.35, ry * 0.8 + beat);
  cairo_close_path(cr);
  fill_outlined(cr, f.colours.dark, ink_line, 1.5);
  ellipse(cr, 0, 0, rx * stretch, ry);
  fill_outlined(cr, f.colours.base, ink_line, 1.5);
  set_colour(cr, f.colours.light, 0.5);
  ellipse(cr, 0, ry * 0.3, rx * stretch * 0.7, ry * 0.35);
  cairo_fill(cr);
  set_colour(cr, f.colours.accent);
  ellipse(cr, rx * 0.55, -ry * 0.25, ry * 0.16, ry * 0.16);
  cairo_fill(cr);
  if (s.weapon != s.sweep_from) {  // open jaw
    set_colour(cr, ink_line);
    // The dark wedge starts at the snout and is painted over the body, so it reads as an open
    // mouth during a bite.
    cairo_move_to(cr, rx * stretch, 0);
    cairo_line_to(cr, rx * 0.55, ry * 0.2);
    cairo_line_to(cr, rx * stretch * 0.95, ry * 0.45);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A stem rooted at the feet with a head that sways; the boss form adds petals and vines.
void plant(const Frame& f, bool boss) {
  cairo_t* cr = f.cr;
  const Pose s = pose_of(f);
  const double height = f.box_h(), ground = f.box().bottom, cx = f.box_cx();
  // Only the "rise" pose grows, from 0.3 of full height; for a height of 100 the head then climbs
  // from 24 to 80 above the ground, before any droop.
  const double grow = (f.param("pose") == "rise") ? 0.3 + 0.7 * f.phase : 1.0;
  // The idle sway is small; an attack adds a lunge to the right that peaks at a fifth of the
  // height halfway through the phase.
  const double sway = std::sin(f.cycle()) * height * 0.04 + (s.weapon != s.sweep_from ? height * 0.2 * std::sin(pi * f.phase) : 0);
  const double droop = s.lean > 0.4 ? height * 0.15 : 0;
  const double head_x = cx + sway, head_y = ground - height * 0.8 * grow + droop;
  const double head_r = f.box_w() * (boss ? 0.45 : 0.4);

  effects_behind(f, s, head_x, head_y, height * 0.6);
  cairo_save(cr);
  // Cuts off what would show below the ground line, such as the lower part of a large head that is
  // still rising. The clip lasts until the restore at the end.
  cairo_rectangle(cr, 0, 0, f.w(), ground + 1);
  cairo_clip(cr);
  set_colour(cr, f.colours.dark);
  cairo_set_line_width(cr, std::max(3.0, f.box_w() * 0.16));
  cairo_move_to(cr, cx, ground);
  // The first control point pulls left and the second right of the head, which bends the stem into
  // an S.
  cairo_curve_to(cr, cx - f.box_w() * 0.3, ground - height * 0.3, head_x + f.box_w() * 0.3, head_y + height * 0.3, head_x, head_y);
  cairo_stroke(cr);
  if (boss) {
    for (int i = 0; i < 4; ++i) {  // vines
      // The vines fan out 0.7 radians apart around straight up, and adding i to the cycle keeps
      // them from waving in step.
      const double a = -pi / 2 + (i - 1.5) * 0.7 + 0.2 * std::sin(f.cycle() + i);
      set_colour(cr, f.colours.dark);
      cairo_set_line_width(cr, f.box_w() * 0.06);
      cairo_move_to(cr, head_x, head_y);
      cairo_curve_to(cr, head_x + std::cos(a) * head_r * 1.5, head_y + std::sin(a) * head_r * 0.8,
                     head_x + std::cos(a) * head_r * 2.2, head_y + std::sin(a) * head_r * 2.0 + height * 0.2,
                     head_x + std::cos(a) * head_r * 2.6, ground - 2);
      cairo_stroke(cr);
    }
    for (int i = 0; i < 8; ++i) {  // petals
      const double a = i * pi / 4 + f.phase * 0.5;
      // Petals are drawn before the head, which covers their inner part; they reach 1.35 of its
      // radius.
      ellipse(cr, head_x + std::cos(a) * head_r * 0.9, head_y + std::sin(a) * head_r * 0.9, head_r * 0.45, head_r * 0.45);
      fill_outlined(cr, f.colours.light, ink_line, 1.5);
    }
  }
  for (int side = -1; side <= 1; side += 2) {  // leaves at the foot
    ellipse(cr, cx + side * f.box_w() * 0.35, ground - height * 0.06, f.box_w() * 0.3, height * 0.05);
    fill_outlined(cr, f.colours.base, ink_line, 1.5);
  }
  ellipse(cr, head_x, head_y, head_r, head_r * 0.9);
  fill_outlined(cr, f.colours.base, ink_line, 2);
  // A boss keeps its mouth open; a plain plant opens it only while attacking and otherwise shows a
  // thin line.
  const bool open = s.weapon != s.sweep_from || boss;
  set_colour(cr, ink_line);
  ellipse(cr, head_x + head_r * 0.45, head_y + head_r * 0.15, head_r * 0.35, open ? head_r * 0.3 : head_r * 0.06);
  cairo_fill(cr);
  set_colour(cr, f.colours.accent);
  ellipse(cr, head_x + head_r * 0.3, head_y - head_r * 0.35, head_r * 0.12, head_r * 0.12);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

// Routes the look's "body" to a painter. Several names share one painter and differ by flags: a
// bull is a horned beast fitted to its box, a companion is a flyer with a big eye. An unknown name
// throws, so a new body needs a line here.
void draw_figure(const Frame& f) {
  const std::string body = f.param("body");
  if (body == "hero") return humanoid(f, true);
  if (body == "humanoid") return humanoid(f, false);
  if (body == "beast") return beast(f, true);
  if (body == "bull") return beast(f, true, true);
  if (body == "flyer") return flyer(f, false);
  if (body == "companion") return flyer(f, true);
  if (body == "fish") return fish(f);
  if (body == "plant") return plant(f, false);
  if (body == "boss_plant") return plant(f, true);
  throw std::runtime_error(f.picture.file + ": unknown body '" + body + "'");
}

}  // namespace asset_gen
