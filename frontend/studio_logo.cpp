/*
 * Two chained timers drive the logo: the first flips volta, which turns the fade round, and arms
 * the second, which leaves the room. The whole stay is 120 + 190 = 310 frames.
 */
#include "frontend/studio_logo.hpp"

#include <algorithm>

#include "core/draw_text_sprites.hpp"
#include "core/later_timer.hpp"
#include "platform/runtime/world.hpp"

namespace game {

void ob_logo_estudio::on_create() {
    volta = 0;
    opacity = 0;
    set_timer(timer_turn, turn_frames);
}

// At 0.02 a frame the logo is fully opaque after 50 frames; the other 70 before the turn only
// build up the hold.
void ob_logo_estudio::on_step() { opacity += volta == 0 ? fade_step : -fade_step; }

void ob_logo_estudio::on_alarm(int n) {
    if (n == timer_turn) {
        volta = 1;
        arm_later_timer(*this, timer_next_room, frames_after_turn);
    }
    else if (n == timer_next_room) world().goto_next_room();
}

void ob_logo_estudio::on_draw() {
    draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, platform::c_white,
                    std::clamp(opacity, 0.0, 1.0));
}

void register_studio_logo_kinds(platform::KindRegistry& reg) {
    reg.add<ob_logo_estudio, ob_render>("ob_logo_estudio").sprite("sp_logo");
}

}  // namespace game
