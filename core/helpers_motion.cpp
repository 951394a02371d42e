#include "core/helpers_motion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/runtime/world.hpp"
#include "core/ground.hpp"

namespace game {
namespace {

bool ground_at(const platform::Instance& self, double x, double y) {
    return self.world().place_meeting(self, x, y, platform::kind_id_of<ob_chao>) != nullptr;
}

// Asks the world about every place separately.
struct GroundEachPlace {
    const platform::Instance& self;
    GroundEachPlace(const platform::Instance& s, double, double) : self(s) {}
    bool at(double x, double y) const { return ground_at(self, x, y); }
};

// The ground within reach of the mover's box, gathered by one query; each place tested afterwards reads only the
// few boxes found, with the mover's box offsets read once. A place outside the gathered area (a long or NaN move)
// asks the world, so answers never differ.
class GroundNear {
public:
    GroundNear(const platform::Instance& self, double reach_x, double reach_y) : self_(self), boxes_(scratch()) {
        constexpr double max_reach = 256;  // longer moves would gather half the room
        boxes_.clear();
        if (!(reach_x <= max_reach && reach_y <= max_reach) || !self.world().box_offsets(self, shape_)) return;
        const platform::Rect r = placed(self.x, self.y);
        if (!(r.x2 > r.x1 && r.y2 > r.y1)) return;  // an empty box meets nothing, as the world says too
        area_ = platform::Rect{r.x1 - reach_x, r.y1 - reach_y, r.x2 + reach_x, r.y2 + reach_y};
        self.world().overlapping_boxes(area_, platform::kind_id_of<ob_chao>, &self, boxes_);
        gathered_ = true;
    }
    GroundNear(const GroundNear&) = delete;
    GroundNear& operator=(const GroundNear&) = delete;
    bool at(double x, double y) const {
        if (!gathered_) return ground_at(self_, x, y);
        const platform::Rect me = placed(x, y);
        if (!(me.x2 > me.x1 && me.y2 > me.y1)) return false;
        if (!(me.x1 >= area_.x1 && me.y1 >= area_.y1 && me.x2 <= area_.x2 && me.y2 <= area_.y2))
            return ground_at(self_, x, y);
        // Every box at once: whether one meets is hard to guess, and a branch on it costs more than the tests.
        bool hit = false;
        for (const platform::Rect& b : boxes_)
            hit |= (me.x1 < b.x2) & (b.x1 < me.x2) & (me.y1 < b.y2) & (b.y1 < me.y2);
        return hit;
    }

private:
    // The same sums the world's bbox_at makes, so the boxes are the same doubles.
    platform::Rect placed(double x, double y) const {
        return platform::Rect{x + shape_.x1, y + shape_.y1, x + shape_.x2, y + shape_.y2};
    }
    // One move is in progress at a time and the query calls no game code, so the gathered boxes can live in one
    // buffer that keeps its capacity from move to move.
    static std::vector<platform::Rect>& scratch() {
        thread_local std::vector<platform::Rect> boxes;
        return boxes;
    }

    const platform::Instance& self_;
    std::vector<platform::Rect>& boxes_;
    platform::Rect shape_, area_;
    bool gathered_ = false;
};

double sign(double v) { return (v > 0) - (v < 0); }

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
    const Ground ground(self, reach, reach);
    if (ground.at(self.x + xvel, self.y)) {
        // Lift the mover onto a step no higher than its speed allows.
        const double step_reach = std::min(std::fabs(xvel), 100000.0);
        double h = 0;
        while (ground.at(self.x + xvel, self.y - h) && h <= step_reach) h += 1;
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
