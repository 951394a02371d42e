#include "menus/menu_cursor.hpp"

#include <algorithm>

#include "core/draw_text_sprites.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/ui_sound.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Key;
using platform::PadButton;
using platform::World;

struct StepKeys {
    Key less_key, more_key;
    PadButton less_pad, more_pad;
};
constexpr StepKeys horizontal{Key::left, Key::right, PadButton::pad_left, PadButton::pad_right};
constexpr StepKeys vertical{Key::up, Key::down, PadButton::pad_up, PadButton::pad_down};

void step_position(double& pos, double min, double max, const StepKeys& keys) {
    const platform::Input& in = World::current().input();
    const int pad = static_cast<int>(global.maxpads);
    const bool less = in.key_pressed(keys.less_key) || in.pad_pressed(pad, keys.less_pad);
    const bool more = in.key_pressed(keys.more_key) || in.pad_pressed(pad, keys.more_pad);
    if (!less && !more) return;
    pos = std::clamp(pos + (more ? 1 : 0) - (less ? 1 : 0), min, std::max(min, max));
    if (!ui_sound_playing(ui_sound_tap)) play_ui_sound(ui_sound_tap);
}

// Only the newest cursor shows, so a window opened over another takes the marking with it.
bool is_newest(const ob_cursor& self) {
    bool newer = false;
    World::current().for_each<ob_cursor>([&](ob_cursor& c) { newer = newer || c.id() > self.id(); });
    return !newer;
}

}  // namespace

void ob_cursor::on_draw() {
    const bool pointer_layout = global.mostrar_botoes != 0 && global.mostrar_botoes != 2;
    if (pointer_layout || !is_newest(*this)) return;
    static const platform::SpriteName cursor_corners{"sp_cursor"};
    const platform::SpriteId corners = cursor_corners.find(world().sprites());
    if (corners == platform::no_sprite) return;
    const platform::SpriteInfo& s = world().sprites().info(corners);
    const double sway = wave(0, sway_px, sway_period_s, 0);
    const double left = x - espaco_x - sway, top = y - espaco_y - sway;
    const double right = x + espaco_x + sway - s.width, bottom = y + espaco_y + sway - s.height;
    // Frames: top-left, top-right, bottom-left, bottom-right.
    const double at[4][2] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    for (int frame = 0; frame < 4; ++frame)
        draw_sprite_ext(corners, frame, at[frame][0], at[frame][1], 1, 1, 0, platform::c_white, image_alpha);
}

ob_cursor* sc_cursor_create(double x, double y, double depth, double half_width, double half_height,
                            platform::InstanceId owner) {
    World& w = World::current();
    if (const ob_cursor* first = w.first<ob_cursor>(); first && first->alvo == owner) return nullptr;
    return w.create_depth<ob_cursor>(x, y, depth, [&](platform::Instance& i) {
        auto& c = static_cast<ob_cursor&>(i);
        c.espaco_x = half_width;
        c.espaco_y = half_height;
        c.alvo = owner;
    });
}

void sc_cursor_delete(platform::InstanceId owner) {
    World& w = World::current();
    w.for_each<ob_cursor>([&](ob_cursor& c) {
        c.visible = true;
        if (c.alvo == owner) w.destroy(c);
    });
}

ob_cursor* cursor_of(platform::InstanceId owner) {
    ob_cursor* found = nullptr;
    World::current().for_each<ob_cursor>([&](ob_cursor& c) {
        if (!found && c.alvo == owner) found = &c;
    });
    return found;
}

bool cursor_marks(const ob_cursor& cursor, const platform::Instance& inst) {
    platform::Rect shape;
    if (!World::current().bbox(inst, shape)) return false;
    return cursor.x - cursor.espaco_x < shape.x2 && shape.x1 < cursor.x + cursor.espaco_x &&
           cursor.y - cursor.espaco_y < shape.y2 && shape.y1 < cursor.y + cursor.espaco_y;
}

void sc_cursor_mov_x(double& cursor_posx, double min, double max) { step_position(cursor_posx, min, max, horizontal); }
void sc_cursor_mov_y(double& cursor_posy, double min, double max) { step_position(cursor_posy, min, max, vertical); }

void register_menu_cursor_kind(platform::KindRegistry& reg) { reg.add<ob_cursor, ob_render>("ob_cursor"); }

}  // namespace game
