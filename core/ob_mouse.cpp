/*
 * Places the pointer and fades it when idle. on_draw_gui follows the touch position while its
 * menu, load and scene conditions hold, then counts still frames; sideways movement, or a left
 * press in a menu, restores it through show().
 */
#include "core/ob_mouse.hpp"

#include "core/globals.hpp"
#include "core/kinds_above.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

bool scene_running(const platform::World& w) {
    return w.exists(kinds_above().scenes);
}

}  // namespace

void ob_mouse::on_create() {
    world().input().set_cursor_hidden(true);
    depth = draw_depth;
    if (sprite_index == platform::no_sprite) sprite_index = world().sprites().get("spr_mouse");
    visivel_time = visivel_time_max;
}

void ob_mouse::show() {
    image_alpha = 1;
    visivel_time = visivel_time_max;
}

void ob_mouse::on_global_left_pressed() {
    if (global.menu_layer > 0 && global.load == 0 && global.cutscene == 0) show();
}

// Over the screen: by then every object has moved the view for this frame.
void ob_mouse::on_draw_gui() {
    platform::World& w = world();
    if (global.menu_layer > 0 && global.load == 0 && !scene_running(w)) {
        x = w.input().touch_x(0) + w.view().x;
        y = w.input().touch_y(0) + w.view().y;
    }
    // Only x is compared, so a purely vertical move counts as stillness. Starting from 60, the
    // 60th still frame begins the fade, which takes about 20 frames at 0.05 each.
    if (x == xprevious) {
        visivel_time -= 1;
        if (visivel_time <= 0) image_alpha -= fade_per_frame;
    } else {
        show();
    }
}

void register_core_helper_kinds(platform::KindRegistry& reg) { reg.add<ob_mouse>("ob_mouse"); }

}  // namespace game
