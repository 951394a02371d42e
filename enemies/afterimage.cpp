/*
 * Leaves a still picture that fades and then destroys itself; leave_afterimage copies the owner's
 * look once, so later changes to the owner do not show.
 */
#include "enemies/afterimage.hpp"

#include "core/effects_support.hpp"
#include "platform/runtime/world.hpp"

namespace game {

void ob_ini_04_rastro::on_create() {
    image_speed = 0;
    image_alpha = start_alpha;
    set_timer(0, life_frames);
}

void ob_ini_04_rastro::on_alarm(int n) {
    if (n == 0) world().destroy(*this);
}

// 0.5 / 0.015 is about 33.3, so the picture is gone by the 34th step, before the timer ends.
void ob_ini_04_rastro::on_step() { image_alpha -= fade; }

// Filled white and never mirrored, whichever way its creator faced.
void ob_ini_04_rastro::on_draw() {
    if (image_alpha <= 0) return;
    fx::draw_silhouette(sprite_index, image_index, x, y, 1, 1, platform::c_white, image_alpha);
}

ob_ini_04_rastro* leave_afterimage(const platform::Instance& owner, double depth) {
    auto* a = owner.world().create_depth<ob_ini_04_rastro>(owner.x, owner.y, depth);
    // Creation can yield null, which the caller then receives.
    if (a) {
        a->sprite_index = owner.sprite_index;
        a->image_index = owner.image_index;
    }
    return a;
}

}  // namespace game
