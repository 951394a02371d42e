#include "core/helpers_motion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/runtime/world.hpp"
#include "world/ground.hpp"

namespace game {
namespace {

bool ground_at(const platform::Instance& self, double x, double y) {
    return self.world().place_meeting(self, x, y, platform::kind_id_of<ob_chao>) != nullptr;
}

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

}  // namespace

void horizontal_collision(platform::Instance& self, double& xvel, double yvel) {
    if (ground_at(self, self.x + xvel, self.y)) {
        // Lift the mover onto a step no higher than its speed allows.
        const double reach = std::min(std::fabs(xvel), 100000.0);
        double h = 0;
        while (ground_at(self, self.x + xvel, self.y - h) && h <= reach) h += 1;
        if (ground_at(self, self.x + xvel, self.y - h)) {
            const double dir = sign(xvel);
            for (int i = pixel_steps(xvel); i > 0 && !ground_at(self, self.x + dir, self.y); --i) self.x += dir;
            xvel = 0;
        } else {
            self.y -= h;
        }
    }
    self.x += xvel;

    // Slope following: a mover that is not rising keeps to ground a little below it.
    if (!ground_at(self, self.x, self.y) && yvel >= 0 && ground_at(self, self.x, self.y + 2 + std::fabs(xvel))) {
        for (int i = pixel_steps(xvel); i > 0 && !ground_at(self, self.x, self.y + 1); --i) self.y += 1;
    }
}

void vertical_collision(platform::Instance& self, double& yvel) {
    if (ground_at(self, self.x, self.y + yvel)) {
        const double dir = sign(yvel);
        for (int i = pixel_steps(yvel); i > 0 && !ground_at(self, self.x, self.y + dir); --i) self.y += dir;
        yvel = 0;
    }
    self.y += yvel;
}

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
