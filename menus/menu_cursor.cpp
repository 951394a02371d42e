/*
 * Moves, draws and hit-tests the selection cursors that menu windows share. A window creates a
 * cursor under its own id, steps a position with the arrow keys or the d-pad, and places the
 * cursor from that position; buttons then ask whether a cursor overlaps their shape. Ownership is
 * held in alvo, while cursor_id records the creation order that decides which cursor is hidden
 * when windows stack.
 */
#include "menus/menu_cursor.hpp"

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
    // When both directions are pressed in one frame, less wins unless the position is already at
    // min, in which case more applies.
    if (less && pos > min)
        pos -= 1;
    else if (more && pos < max)
        pos += 1;
    else
        return;
    if (!ui_sound_playing(ui_sound_tap)) play_ui_sound(ui_sound_tap);
}

int cursors_alive() { return World::current().count(platform::kind<ob_cursor>()); }

}  // namespace

// With one cursor alive, id 1 is compared with 0 and shows. When a second is made, id 1 equals 2 -
// 1 and hides, while id 2 shows.
bool cursor_shows(int cursor_id, int alive, double layout) {
    if (layout == layout_touch) return false;
    return cursor_id != alive - 1;
}

void ob_cursor::on_end_step() { visible = cursor_shows(cursor_id, cursors_alive(), global.mostrar_botoes); }

void ob_cursor::on_draw() {
    anix += wave(-0.1, 0.1, 1.2, 0);
    aniy += wave(-0.1, 0.1, 1.2, 0);
    static const platform::SpriteName cursor_corners{"sp_cursor"};
    const platform::SpriteId corners = cursor_corners.find(world().sprites());
    if (corners == platform::no_sprite) return;
    // The left and top pieces are also moved out by their own size, so that all four lie outside
    // the marked place. With x 512, half width 100 and no offset, the left pieces start at 392 and
    // the right ones at 612.
    const double left = x - espaco_x - corner_px - anix, top = y - espaco_y - corner_px - aniy;
    const double right = x + espaco_x + anix, bottom = y + espaco_y + aniy;
    // Frames: top-left, top-right, bottom-left, bottom-right, each placed by its own top-left corner.
    const platform::SpriteInfo& s = world().sprites().info(corners);
    const double at[4][2] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    for (int frame = 0; frame < 4; ++frame)
        draw_sprite_ext(corners, frame, at[frame][0] + s.origin_x, at[frame][1] + s.origin_y, 1, 1, 0,
                        platform::c_white, image_alpha);
}

ob_cursor* sc_cursor_create(double x, double y, double depth, double half_width, double half_height,
                            platform::InstanceId owner) {
    World& w = World::current();
    // Only the oldest cursor is compared, so a window that owns it can call this again without
    // getting a duplicate.
    if (const ob_cursor* oldest = w.first<ob_cursor>(); oldest && oldest->alvo == owner) return nullptr;
    const int alive = cursors_alive();
    return w.create_depth<ob_cursor>(x, y, depth, [&](platform::Instance& i) {
        auto& c = static_cast<ob_cursor&>(i);
        c.espaco_x = half_width;
        c.espaco_y = half_height;
        c.alvo = owner;
        c.cursor_id = alive + 1;
        // The new cursor is counted here as well, so its visibility is right before its first end
        // step.
        c.visible = cursor_shows(c.cursor_id, alive + 1, global.mostrar_botoes);
    });
}

void sc_cursor_size(double half_width, double half_height, platform::InstanceId owner) {
    World::current().for_each<ob_cursor>([&](ob_cursor& c) {
        if (c.alvo != owner) return;
        c.espaco_x = half_width;
        c.espaco_y = half_height;
    });
}

void sc_cursor_delete(platform::InstanceId owner) {
    World& w = World::current();
    w.for_each<ob_cursor>([&](ob_cursor& c) {
        // Survivors show at once; their next end step applies the visibility rule again with the
        // new count.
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
    // The comparisons are strict, so a shape that merely touches the edge of the marked place is
    // not marked.
    return cursor.x - cursor.espaco_x < shape.x2 && shape.x1 < cursor.x + cursor.espaco_x &&
           cursor.y - cursor.espaco_y < shape.y2 && shape.y1 < cursor.y + cursor.espaco_y;
}

bool any_cursor_marks(const platform::Instance& inst, int needs_cursor_id) {
    bool marked = false;
    World::current().for_each<ob_cursor>([&](ob_cursor& c) {
        if (needs_cursor_id > 0 && c.cursor_id != needs_cursor_id) return;
        marked = marked || cursor_marks(c, inst);
    });
    return marked;
}

void sc_cursor_mov_x(double& cursor_posx, double min, double max) { step_position(cursor_posx, min, max, horizontal); }
void sc_cursor_mov_y(double& cursor_posy, double min, double max) { step_position(cursor_posy, min, max, vertical); }

void register_menu_cursor_kind(platform::KindRegistry& reg) { reg.add<ob_cursor, ob_render>("ob_cursor"); }

}  // namespace game
