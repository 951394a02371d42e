#include "core/helpers_motion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "platform/runtime/world.hpp"
#include "core/ground.hpp"

namespace game {
namespace {

bool ground_at(const platform::Instance& self, double x, double y) {
    return self.world().place_meeting(self, x, y, platform::kind_id_of<ob_chao>) != nullptr;
}

// The least whole height h from 0 up at which the mover placed at (x, y - h) meets no ground, or the first whole
// height above reach when ground goes on higher.
template <class Ground>
double step_height_by_pixel(const Ground& ground, double x, double y, double reach) {
    double h = 0;
    while (ground.at(x, y - h) && h <= reach) h += 1;
    return h;
}

// Asks the world about every place separately.
struct GroundEachPlace {
    const platform::Instance& self;
    GroundEachPlace(const platform::Instance& s, double, double) : self(s) {}
    bool at(double x, double y) const { return ground_at(self, x, y); }
    double step_height(double x, double y, double reach) const { return step_height_by_pixel(*this, x, y, reach); }
};

// The ground within reach of the mover's box, gathered by one query; each place tested afterwards reads only the
// few boxes found, with the mover's box offsets read once. A place outside the gathered area (a long or NaN move)
// asks the world, so answers never differ. What was gathered last is kept while the static ground stays the same,
// so a move whose area lies inside it (the vertical move after the horizontal one) asks nothing.
class GroundNear {
public:
    GroundNear(const platform::Instance& self, double reach_x, double reach_y) : self_(self), kept_(kept()) {
        constexpr double max_reach = 256;  // longer moves would gather half the room
        if (!(reach_x <= max_reach && reach_y <= max_reach) || !self.world().box_offsets(self, shape_)) return;
        const platform::Rect r = placed(self.x, self.y);
        if (!(r.x2 > r.x1 && r.y2 > r.y1)) return;  // an empty box meets nothing, as the world says too
        area_ = platform::Rect{r.x1 - reach_x, r.y1 - reach_y, r.x2 + reach_x, r.y2 + reach_y};
        gathered_ = true;
        // Only for the mover that gathered them: a mover that is ground itself is left out of its own answer, so
        // it must never take another's. The serial is new in every world, so a world never takes another's.
        if (kept_.asker == &self && kept_.serial != 0 && kept_.serial == self.world().static_bodies_serial() &&
            holds(kept_.area, area_)) {
            area_ = kept_.area;  // every box meeting it was gathered, so places there are answered here too
        } else {
            kept_.boxes.clear();
            kept_.area = area_;
            kept_.asker = &self;
            kept_.serial = self.world().overlapping_boxes(area_, platform::kind_id_of<ob_chao>, &self, kept_.boxes);
        }
        boxes_ = kept_.boxes;  // left alone until the move ends
    }
    GroundNear(const GroundNear&) = delete;
    GroundNear& operator=(const GroundNear&) = delete;
    bool at(double x, double y) const {
        if (!gathered_) return ground_at(self_, x, y);
        const platform::Rect me = placed(x, y);
        if (!(me.x2 > me.x1 && me.y2 > me.y1)) return false;
        if (!inside(me)) return ground_at(self_, x, y);
        // Every box at once: whether one meets is hard to guess, and a branch on it costs more than the tests.
        bool hit = false;
        for (const platform::Rect& b : boxes_)
            hit |= (me.x1 < b.x2) & (b.x1 < me.x2) & (me.y1 < b.y2) & (b.y1 < me.y2);
        return hit;
    }

    // As step_height_by_pixel, but each box the mover meets is climbed past at once: a box stops meeting the
    // mover at one height and never meets it again higher up, so the heights skipped all meet ground.
    double step_height(double x, double y, double reach) const {
        const double above = std::floor(reach) + 1;  // the first whole height above reach
        if (!gathered_ || !(above <= max_climb) || !inside(placed(x, y)) || !inside(placed(x, y - above)))
            return step_height_by_pixel(*this, x, y, reach);
        double h = 0;
        for (bool climbed = true; climbed && h < above;) {
            climbed = false;
            for (const platform::Rect& b : boxes_) {
                if (!meets_at(b, x, y - h)) continue;
                // Just above the box by the sums, then put right by asking the box itself.
                double past = std::clamp(std::ceil((y + shape_.y2) - b.y1), h + 1, above);
                while (past - 1 > h && !meets_at(b, x, y - (past - 1))) past -= 1;
                while (past < above && meets_at(b, x, y - past)) past += 1;
                h = past;
                climbed = true;
                break;
            }
        }
        return h;
    }

private:
    static constexpr double max_climb = 1024;  // a higher step is climbed pixel by pixel
    static bool holds(const platform::Rect& outer, const platform::Rect& r) {
        return r.x1 >= outer.x1 && r.y1 >= outer.y1 && r.x2 <= outer.x2 && r.y2 <= outer.y2;
    }
    bool inside(const platform::Rect& me) const { return holds(area_, me); }
    bool meets_at(const platform::Rect& b, double x, double y) const {
        const platform::Rect me = placed(x, y);
        return (me.x2 > me.x1) & (me.y2 > me.y1) & (me.x1 < b.x2) & (b.x1 < me.x2) & (me.y1 < b.y2) & (b.y1 < me.y2);
    }
    // The same sums the world's bbox_at makes, so the boxes are the same doubles.
    platform::Rect placed(double x, double y) const {
        return platform::Rect{x + shape_.x1, y + shape_.y1, x + shape_.x2, y + shape_.y2};
    }
    // One move is in progress at a time and the query calls no game code, so the gathered boxes can live in one
    // buffer that keeps its capacity from move to move.
    struct Kept {
        std::uint64_t serial = 0;  // the world's static bodies the boxes came from; 0: nothing to reuse
        const platform::Instance* asker = nullptr;
        platform::Rect area;
        std::vector<platform::Rect> boxes;
    };
    static Kept& kept() {
        thread_local Kept k;
        return k;
    }

    const platform::Instance& self_;
    Kept& kept_;
    std::span<const platform::Rect> boxes_;
    platform::Rect shape_, area_;
    bool gathered_ = false;
};

double sign(double v) { return (v > 0) - (v < 0); }

constexpr double reach_kept_for_later = 64;  // a faster fall asks again rather than gather a tall column

// Every wall or floor a mover can meet lies within |vel| px; a couple more steps cover fractional speeds.
// The bound keeps a mover that starts inside the ground (or gets an absurd speed) from looping forever.
int pixel_steps(double vel) {
    constexpr double max_steps = 100000;  // no room is wider
    double a = std::fabs(vel);
    if (!(a < max_steps)) a = max_steps;  // also catches NaN
    return static_cast<int>(std::ceil(a)) + 2;
}

// Exact at multiples of 90 degrees, so that moving straight up or sideways leaves the other axis untouched.
void unit_vector(double degrees, double& c, double& s) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360;
    static constexpr double quadrant_cos[] = {1, 0, -1, 0};
    static constexpr double quadrant_sin[] = {0, 1, 0, -1};
    if (std::fmod(d, 90.0) == 0) {
        auto q = static_cast<size_t>(d / 90) % 4;
        c = quadrant_cos[q];
        s = quadrant_sin[q];
        return;
    }
    double r = degrees * std::numbers::pi / 180.0;
    c = std::cos(r);
    s = std::sin(r);
}

// Every place these test lies within |vel| + 4 px of where the mover starts.
template <class Ground>
void move_horizontally(platform::Instance& self, double& xvel, double yvel) {
    const double reach = std::fabs(xvel) + 4;
    // The vertical move that follows starts at most |xvel| + 3 px higher or lower and reaches |yvel| + 4 px:
    // gathered now, its ground is asked for once.
    const double then_vertical = std::fabs(yvel) + 3;
    const Ground ground(self, reach, reach + (then_vertical <= reach_kept_for_later ? then_vertical : 0));
    if (ground.at(self.x + xvel, self.y)) {
        // Lift the mover onto a step no higher than its speed allows.
        const double step_reach = std::min(std::fabs(xvel), 100000.0);
        const double h = ground.step_height(self.x + xvel, self.y, step_reach);
        if (ground.at(self.x + xvel, self.y - h)) {
            const double dir = sign(xvel);
            for (int i = pixel_steps(xvel); i > 0 && !ground.at(self.x + dir, self.y); --i) self.x += dir;
            xvel = 0;
        } else {
            self.y -= h;
        }
    }
    self.x += xvel;

    // Slope following: a mover that is not rising keeps to ground a little below it.
    if (!ground.at(self.x, self.y) && yvel >= 0 && ground.at(self.x, self.y + 2 + std::fabs(xvel))) {
        for (int i = pixel_steps(xvel); i > 0 && !ground.at(self.x, self.y + 1); --i) self.y += 1;
    }
}

template <class Ground>
void move_vertically(platform::Instance& self, double& yvel) {
    const Ground ground(self, 0, std::fabs(yvel) + 4);
    if (ground.at(self.x, self.y + yvel)) {
        const double dir = sign(yvel);
        for (int i = pixel_steps(yvel); i > 0 && !ground.at(self.x, self.y + dir); --i) self.y += dir;
        yvel = 0;
    }
    self.y += yvel;
}

}  // namespace

void horizontal_collision(platform::Instance& self, double& xvel, double yvel) {
    move_horizontally<GroundNear>(self, xvel, yvel);
}
void vertical_collision(platform::Instance& self, double& yvel) { move_vertically<GroundNear>(self, yvel); }

namespace each_place {
void horizontal_collision(platform::Instance& self, double& xvel, double yvel) {
    move_horizontally<GroundEachPlace>(self, xvel, yvel);
}
void vertical_collision(platform::Instance& self, double& yvel) { move_vertically<GroundEachPlace>(self, yvel); }
}  // namespace each_place

void sc_colissao(platform::Instance& self, double& xvel, double& yvel) {
    horizontal_collision(self, xvel, yvel);
    vertical_collision(self, yvel);
}

void jumpInDirection(platform::Instance& self, double distance, double direction) {
    double c = 0, s = 0;
    unit_vector(direction, c, s);
    self.x += distance * c;
    self.y -= distance * s;
}

}  // namespace game
