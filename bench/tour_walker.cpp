#include "bench/tour_walker.hpp"

#include <algorithm>
#include <cmath>

#include "core/hero_body.hpp"
#include "world/warps.hpp"

namespace bench {

namespace {
void push_key(platform::World& world, platform::Key key, bool down) {
    platform::InputEvent e;
    e.type = down ? platform::InputEvent::Type::key_down : platform::InputEvent::Type::key_up;
    e.key = key;
    world.input().push(e);
}

platform::Key key_of(int dir) { return dir > 0 ? platform::Key::right : platform::Key::left; }

// An exit his shape would meet on his way over the next `ahead` px, level or where a drop would take him. The
// way is swept in steps narrower than an exit, so that a thin one is not stepped over.
bool exit_ahead(const platform::World& world, const game::HeroBody& hero, double ahead) {
    constexpr double step = 8;
    for (double d = step; d <= std::abs(ahead); d += step) {
        const double x = hero.x + std::copysign(d, ahead);
        for (const auto exit_kind :
             {platform::kind<game::ob_warp>, platform::kind<game::ob_warp_y>, platform::kind<game::ob_warp_load>})
            for (const double y : {hero.y, hero.y + d})
                if (world.place_meeting(hero, x, y, exit_kind())) return true;
    }
    return false;
}
}  // namespace

void TourWalker::turn(platform::World& world) {
    push_key(world, key_of(dir_), false);
    dir_ = -dir_;
    push_key(world, key_of(dir_), true);
    still_ = 0;
}

void TourWalker::feed(platform::World& world, bool walk) {
    if (walk != walking_) {
        if (walk) dir_ = 1;
        push_key(world, key_of(dir_), walk);
        walking_ = walk;
        still_ = 0;
        if (!walk && jumping_ > 0) push_key(world, platform::Key::x, false);
        if (!walk) jumping_ = 0;
    }
    if (!walk) return;
    const game::HeroBody* hero = game::the_hero();
    if (hero && exit_ahead(world, *hero, dir_ * std::max(32.0, hero->running_speed() * ahead_frames))) turn(world);
    if (jumping_ > 0) {
        if (--jumping_ == 0) push_key(world, platform::Key::x, false);
        return;
    }
    if (!hero) return;
    still_ = std::abs(hero->x - last_x_) < 1 ? still_ + 1 : 0;
    last_x_ = hero->x;
    if (still_ < stuck_frames) return;
    push_key(world, platform::Key::x, true);
    jumping_ = jump_frames;
    still_ = 0;
}

}  // namespace bench
