#include "frontend/startup_standin.hpp"

#include "core/translation.hpp"
#include "platform/runtime/world.hpp"

namespace game {

// Stands in for the settings check too: the translation tables and fonts are ready before any text is drawn.
void ob_startup_standin::on_create() {
    inittranslations();
    set_timer(0, frames_before_camp);
}

void ob_startup_standin::on_alarm(int n) {
    if (n == 0) world().goto_room("ro_stage_1_lobby");
}

void ob_startup_standin::on_draw_gui() {
    platform::Renderer& r = world().renderer();
    double t = 1.0 - static_cast<double>(alarm[0]) / frames_before_camp;
    r.draw_rect(312, 280, 312 + 400 * t, 296, platform::make_color_rgb(120, 200, 255), 1, false);
    r.draw_rect(312, 280, 712, 296, platform::c_white, 1, true);
}

void register_frontend_kinds(platform::KindRegistry& reg) { reg.add<ob_startup_standin>("ob_startup_standin"); }

}  // namespace game
