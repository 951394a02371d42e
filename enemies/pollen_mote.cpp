/*
 * Carries a pollen mote from release to its end. release_pollen() creates it and sets its motion,
 * timer 0 turns its opacity from climbing to falling, and on_step destroys it once that is used
 * up, so the opacity also serves as its lifetime.
 */
#include "enemies/pollen_mote.hpp"

#include <algorithm>

#include "core/effects_support.hpp"
#include "core/hero_body.hpp"
#include "hero/status_effects.hpp"
#include "platform/runtime/world.hpp"

namespace game {

void ob_ini_02_polem::on_create() {
    sprite_index = fx::sprite("sp_ini_02_polem");
    image_alpha = 0;
    sumindo = 0;
    image_speed = fx::pick(fx::any(0.1, 0.15, 0.2));
    image_xscale = image_yscale = fx::pick(fx::any(0.5, 1, 0.3, 0.2));
    vspeed = -rise;
    depth += fx::pick(fx::any(-1, 1));  // in front of its releaser or behind it
    set_timer(0, show_frames);
}

void ob_ini_02_polem::on_alarm(int n) {
    if (n == 0) sumindo = 1;
}

void ob_ini_02_polem::on_step() {
    image_xscale += growth;
    image_yscale += growth;
    vspeed -= rise_step;
    image_angle += turn;
    // Added before the test below, or a new mote at 0 would be destroyed on its first step. In 60
    // frames it climbs to about 2.4, then takes about 60 more to fall.
    image_alpha += sumindo == 0 ? fade : -fade;
    if (image_alpha <= 0) {
        world().destroy(*this);
        return;
    }
    if (HeroBody* hero = the_hero(); hero && world().overlaps(*this, *hero)) sc_envenenar(poison_level);
}

void ob_ini_02_polem::on_room_end() { world().destroy(*this); }

// Its opacity runs past 1 while it shows; drawn, that is plain opaque.
void ob_ini_02_polem::on_draw() {
    // The true value is put back after drawing; kept at 1, the fade would last about 25 frames
    // instead of 60.
    const double alpha = image_alpha;
    image_alpha = std::min(1.0, alpha);
    draw_self();
    image_alpha = alpha;
}

ob_ini_02_polem* release_pollen(const platform::Instance& releaser, double x, double y, double direction,
                                double speed) {
    auto* mote = releaser.world().create_depth<ob_ini_02_polem>(x, y, releaser.depth);
    if (mote) mote->set_motion(speed, direction);
    return mote;
}

}  // namespace game
