#include "core/ground.hpp"

#include <algorithm>

// The ground kinds have no behaviour of their own: rooms place them, the collision helpers test against them.

#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "platform/runtime/world.hpp"

namespace game {

namespace {
bool room_has_tiles(const platform::World& w) {
    for (const platform::Layer& l : w.layers())
        if (l.has_tiles()) return true;
    return false;
}
}  // namespace

void ob_chao::on_create() { visible = !room_has_tiles(world()); }

void ob_chao::on_draw() {
    platform::World& w = world();
    platform::Rect box;
    if (!w.bbox(*this, box)) return;
    double ox = w.draw_origin_x(), oy = w.draw_origin_y();
    platform::Renderer& r = w.renderer();
    r.draw_rect(box.x1 - ox, box.y1 - oy, box.x2 - ox, box.y2 - oy, platform::make_color_rgb(86, 70, 52), image_alpha,
                false);
    r.draw_rect(box.x1 - ox, box.y1 - oy, box.x2 - ox, std::min(box.y2, box.y1 + 6) - oy,
                platform::make_color_rgb(92, 150, 70), image_alpha, false);
}

bool drop_through_asked(const platform::Input& in) {
    using platform::Key;
    using platform::PadButton;
    const int pad = static_cast<int>(global.maxpads);
    const bool down = in.key_held(Key::down) || in.pad_held(pad, PadButton::pad_down);
    const bool jump = in.key_pressed(Key::x) || in.pad_pressed(pad, PadButton::face1);
    return down && jump;
}

namespace {
// A shape with no box: nothing meets it.
platform::SpriteId open_shape(platform::SpriteRegistry& sprites) {
    const platform::SpriteId found = sprites.find("sp_mask_none");
    return found != platform::no_sprite ? found : sprites.declare("sp_mask_none", 1, 1, 1, 0, 0, {0, 0, -1, -1});
}
}  // namespace

void ob_chao_medio::on_create() {
    ground_shape_ = mask_index != platform::no_sprite ? mask_index : sprite_index;
    open_shape_ = open_shape(world().sprites());
    mask_index = ground_shape_;
}

// Before anything moves, so that every body sees this frame's shape.
void ob_chao_medio::on_begin_step() {
    const HeroBody* hero = the_hero();
    if (!hero) return;
    const bool open = hero->y > y || drop_through_asked(world().input());
    const platform::SpriteId shape = open ? open_shape_ : ground_shape_;
    if (shape == mask_index) return;
    mask_index = shape;
    world().static_body_moved();
}

void ob_chao_medio::on_draw() {
    platform::World& w = world();
    platform::Rect box;
    // Drawn with its ground shape, open or not.
    const platform::SpriteId shape = mask_index;
    mask_index = ground_shape_;
    const bool has_box = w.bbox(*this, box);
    mask_index = shape;
    if (!has_box) return;
    const double ox = w.draw_origin_x(), oy = w.draw_origin_y();
    platform::Renderer& r = w.renderer();
    const double x1 = box.x1 - ox, y1 = box.y1 - oy, x2 = box.x2 - ox, y2 = box.y2 - oy;
    constexpr platform::Color wood = platform::make_color_rgb(150, 100, 60);
    constexpr platform::Color lit = platform::make_color_rgb(200, 150, 96);
    constexpr platform::Color shade = platform::make_color_rgb(82, 52, 36);
    r.draw_rect(x1, y1, x2, y2, wood, image_alpha, false);
    r.draw_rect(x1, y1, x2, std::min(y2, y1 + 3), lit, image_alpha, false);
    r.draw_rect(x1, std::max(y1, y2 - 4), x2, y2, shade, image_alpha, false);
    // Boards laid end to end, so that it reads as a plank one can drop through and not as a ledge of earth.
    constexpr double board = 48;
    for (double jx = x1 + board; jx < x2 - 8; jx += board) r.draw_rect(jx - 1, y1, jx + 1, y2, shade, image_alpha, false);
    r.draw_rect(x1, y1, x2, y2, shade, image_alpha, true);
}

// Other kinds under the enemy family (test stand-ins) carry no enemy fields to act on.
void ob_abismo::on_collision(platform::Instance& other) {
    auto* enemy = dynamic_cast<ob_inimigo_parent*>(&other);
    if (!enemy) return;
    enemy->morte_abismo = 1;
    enemy->hp -= enemy_hp_loss;
}

}  // namespace game
