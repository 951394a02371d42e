#include "enemies/plant_spit.hpp"

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "hero/hit_boxes.hpp"
#include "hero/status_effects.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

void splash_sound() {
    fx::play_one_of({global.sfx_ini_09_effect_1, global.sfx_ini_09_effect_2, global.sfx_ini_09_effect_3});
}

// Past either side of the room or below its floor: a lobbed blob above the top still falls back in.
bool left_the_room(const platform::Instance& self) {
    const platform::World& w = self.world();
    return self.x < 0 || self.x > w.room_width() || self.y > w.room_height();
}

}  // namespace

void ob_ini_09_cuspe::on_create() {
    sprite_index = fx::sprite("sp_ini_09_cuspe");
    atk = damage;
    splash_sound();
}

void ob_ini_09_cuspe::fly() { x += xvel; }

void ob_ini_09_cuspe::on_step() {
    platform::World& w = world();
    fly();
    sc_ini_hit_mask_create(x, y, platform::kind<ob_hit_mask_ini>(), fx::sprite("sp_ini_09_mask_cuspe"),
                           fx::facing(*this), 1, HeroState::levando_dano, 20, 10, 0, 0, atk);
    if (w.place_meeting(*this, x, y, platform::kind<ob_chao>())) {
        xvel = 0;
        splash();
    }
    HeroBody* hero = the_hero();
    if (hero && !splashing_ && w.overlaps(*this, *hero)) touched_hero();
    if (left_the_room(*this)) w.destroy(*this);
}

// A spit caught on the guard's block box never poisons.
void ob_ini_09_cuspe::touched_hero() {
    if (!world().place_meeting(*this, x, y, platform::kind<ob_hit_mask_hero_defese>()) && chance(poison_percent))
        sc_envenenar(poison_level);
    xvel = 0;
    splash();
}

void ob_ini_09_cuspe::splash() {
    const platform::SpriteId end = fx::sprite("sp_ini_09_cuspe_end");
    if (!splashing_) {
        splashing_ = true;
        image_index = 0;
        splash_sound();
    }
    sprite_index = end;
    image_speed = 0.5;
}

void ob_ini_09_cuspe::on_animation_end() {
    if (splashing_) world().destroy(*this);
}

void ob_ini_09_cuspe2::on_create() {
    ob_ini_09_cuspe::on_create();
    sprite_index = fx::sprite("sp_ini_09_cuspe2");
    yvel = fx::pick(fx::any(-20, -15, -10));
}

void ob_ini_09_cuspe2::fly() {
    const bool floor_below = world().place_meeting(*this, x, y + 1, platform::kind<ob_chao>()) != nullptr;
    yvel = floor_below ? 0 : yvel + gravity;
    y += yvel;
    x += xvel;
    // Points along its motion; a blob thrown leftwards is drawn mirrored, so its angle is turned back by half.
    const double heading = fx::point_direction(0, 0, xvel, yvel);
    image_angle = fx::facing(*this) < 0 ? heading - 180 : heading;
}

void ob_ini_09_cuspe2::touched_hero() {
    yvel = 0;
    ob_ini_09_cuspe::touched_hero();
}

}  // namespace game
