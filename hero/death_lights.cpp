// The rising lights of the death sequence.
#include "hero/death_lights.hpp"

#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/helpers_math.hpp"
#include "platform/runtime/world.hpp"

namespace game {

namespace {

constexpr platform::Color particle_yellow = platform::make_color_rgb(255, 255, 0);
const platform::SpriteName particle_picture{"sp_effect_gameover"};

}  // namespace

// Each light rolls its own look and pace here; on_step only applies these values.
void ob_effect_gameover::on_create() {
    start_scala = fx::pick(fx::any(0.1, 0.5, 1));
    image_xscale = image_yscale = start_scala;
    // Growth is a fixed amount, not a share: at 0.005 a light starting at 0.1 doubles in 20 steps,
    // while one starting at 1 gains a tenth.
    scala = fx::uniform(0.002, 0.005);
    image_alpha = fx::uniform(0.2, 0.8);
    // Alpha lost per step, which sets the lifetime: 0.2 / 0.025 is about 8 steps, 0.8 / 0.006
    // about 133.
    life = fx::uniform(0.006, 0.025);
    rise = fx::uniform(1, 2);
    movx = fx::uniform(0, 6);
    w = 120;
    image_blend = chance(50) ? platform::c_white : particle_yellow;
    sprite_index = particle_picture.get(world().sprites());
    image_speed = 0;
}

// All lights drift sideways together on the clock's slow wave.
void ob_effect_gameover::on_step() {
    image_xscale += scala;
    image_yscale += scala;
    image_alpha -= life;
    y -= rise;
    x += wave(-movx, movx, w, 0);
    if (image_alpha < 0) world().destroy(*this);
}

void ob_effect_gameover::on_draw() {
    platform::Renderer& r = world().renderer();
    // The blend mode belongs to the renderer, so it must return to normal or later draws would
    // turn additive too.
    r.set_blend_mode(platform::BlendMode::additive);
    draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, image_blend, image_alpha);
    r.set_blend_mode(platform::BlendMode::normal);
}

}  // namespace game
