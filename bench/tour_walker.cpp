#include "bench/tour_walker.hpp"

#include <cmath>

#include "core/hero_body.hpp"

namespace bench {

namespace {
void push_key(platform::World& world, platform::Key key, bool down) {
    platform::InputEvent e;
    e.type = down ? platform::InputEvent::Type::key_down : platform::InputEvent::Type::key_up;
    e.key = key;
    world.input().push(e);
}
}  // namespace

void TourWalker::feed(platform::World& world, bool walk) {
    if (walk != walking_) {
        push_key(world, platform::Key::right, walk);
        walking_ = walk;
        still_ = 0;
        if (!walk && jumping_ > 0) push_key(world, platform::Key::x, false);
        if (!walk) jumping_ = 0;
    }
    if (!walk) return;
    if (jumping_ > 0) {
        if (--jumping_ == 0) push_key(world, platform::Key::x, false);
        return;
    }
    const game::HeroBody* hero = game::the_hero();
    if (!hero) return;
    still_ = std::abs(hero->x - last_x_) < 1 ? still_ + 1 : 0;
    last_x_ = hero->x;
    if (still_ < stuck_frames) return;
    push_key(world, platform::Key::x, true);
    jumping_ = jump_frames;
    still_ = 0;
}

}  // namespace bench
