/*
 * Runs the level-up effect from its timers and draw event. The effect waits out hold_frames, then
 * sumir makes each draw fade it until it destroys itself; on_destroy then removes the lights,
 * compacts the bag and frees the menu layer. The lights fly outward first, look the effect up
 * through the world and are pulled back towards it once volta is 1. make_level_up_effect creates
 * both.
 */
#include "bag/level_up_effect.hpp"

#include <algorithm>
#include <cmath>

#include "core/draw_text_sprites.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/view_fill.hpp"
#include "items/bag.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr double grow_step = 0.005, veil_alpha = 0.4;
constexpr double sparkle_speed_min = 1, sparkle_speed_max = 2;
constexpr double light_speed_min = 1, light_speed_max = 11, light_scale = 0.3, light_pull = 10;

}  // namespace

void ob_effect_item_lvup::on_create() {
    sprite_index = fx::sprite("sp_effect_levelup_brilho");
    scale = 0.8;
    set_timer(0, hold_frames);
    fx::play(global.sfx_login_title);
}

void ob_effect_item_lvup::on_alarm(int n) {
    if (n == 0) sumir = 1;
}

void ob_effect_item_lvup::on_draw() {
    // Written at each draw, so a layer set elsewhere in between is taken back while the effect
    // lives.
    global.menu_layer = menu_layer::blocking;
    fill_view(platform::c_black, veil_alpha);
    scale += grow_step;
    image_xscale = image_yscale = scale;
    if (sumir == 1) {
        image_alpha -= fade_step;
        if (image_alpha < 0) {
            world().destroy(*this);
            // Leaves before the drawing below, which would otherwise use an alpha below 0 and add
            // one more sparkle.
            return;
        }
    }
    fx::draw_like(*this, platform::c_white, image_alpha, platform::BlendMode::additive);
    if (platform::Instance* s = fx::create(platform::kind<ob_efeito_brilho>(), x, y, depth - 1))
        s->set_motion(fx::uniform(sparkle_speed_min, sparkle_speed_max), fx::uniform(0, 360));
    // A pair of zeros marks an unused place; one nonzero coordinate is enough to draw.
    for (std::size_t r = 0; r < alvo_x.size(); ++r)
        if (alvo_x[r] != 0 || alvo_y[r] != 0)
            draw_sprite_ext(sprite_index, 0, alvo_x[r], alvo_y[r], 1, 1, 0, platform::c_white, 1);
}

void ob_effect_item_lvup::on_destroy() {
    world().destroy_all(platform::kind<ob_effect_item_lvup_luz>());
    sc_inv_organiza_item();
    global.menu_layer = menu_layer::top;
}

void ob_effect_item_lvup_luz::on_create() {
    sprite_index = fx::sprite("sp_effect_light");
    image_xscale = image_yscale = light_scale;
    set_timer(0, turn_after);
}

void ob_effect_item_lvup_luz::on_alarm(int n) {
    if (n == 0) volta = 1;
}

void ob_effect_item_lvup_luz::on_step() {
    if (volta != 1) return;
    const ob_effect_item_lvup* effect = world().first<ob_effect_item_lvup>();
    if (!effect) return;
    const double dir = fx::point_direction(x, y, effect->x, effect->y);
    const double dx = effect->x - x, dy = effect->y - y;
    const double dist = std::sqrt(dx * dx + dy * dy);
    // Capped at the distance left, so the pull doesn't carry a light past the effect: 4 px away it
    // moves 4, 25 px away it moves 10.
    const double step = std::min(light_pull, dist);
    x += step * std::cos(dir * 3.14159265358979 / 180);
    // Minus, because screen y grows downwards while the direction counts anticlockwise.
    y -= step * std::sin(dir * 3.14159265358979 / 180);
    image_alpha -= ob_effect_item_lvup::fade_step;
}

ob_effect_item_lvup* make_level_up_effect(double x, double y, double depth, double light_x, double light_y) {
    platform::World& w = platform::World::current();
    auto* effect = w.create_depth<ob_effect_item_lvup>(x, y, depth);
    // i starts at 1, so the directions run 10, 20 and so on to 360 degrees, one light each.
    for (int i = 1; i <= ob_effect_item_lvup::lights; ++i)
        if (auto* light = w.create_depth<ob_effect_item_lvup_luz>(light_x, light_y, depth - 1))
            light->set_motion(fx::uniform(light_speed_min, light_speed_max), i * 10.0);
    return effect;
}

void register_level_up_effect_kinds(platform::KindRegistry& reg) {
    reg.add<ob_effect_item_lvup, ob_render>("ob_effect_item_lvup");
    reg.add<ob_effect_item_lvup_luz, ob_render>("ob_effect_item_lvup_luz");
}

}  // namespace game
