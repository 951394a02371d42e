/*
 * Chooses what the view follows and moves it there. The sc_camera_alvo overloads store the target
 * in global.camera_alvo; each end step looks it up again, eases the camera's own x and y towards
 * it, then place_view turns that centre into the view's corner.
 */
#include "core/camera.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "platform/runtime/world.hpp"

namespace game {

using platform::Instance;
using platform::World;

namespace {

double facing_of(const Instance& body) { return body.image_xscale < 0 ? -1 : 1; }

bool is_hero(const Instance& target) { return global.hero != platform::no_kind && target.is_a(global.hero); }

void follow(CameraTarget target, double offset_x, double offset_y) {
    global.camera_alvo = target;
    if (auto* cam = World::current().first<ob_camera_hero>()) {
        cam->ajuste_x = offset_x;
        cam->ajuste_y = offset_y;
    }
}

}  // namespace

Instance* camera_target() {
    const World& w = World::current();
    const CameraTarget& t = global.camera_alvo;
    // A followed instance is looked up by id alone; its kind is no fallback.
    if (t.instance != platform::noone) return w.find(t.instance);
    return w.first(t.kind);
}

void sc_camera_alvo(platform::KindId target, double offset_x, double offset_y) {
    follow(CameraTarget{platform::noone, target}, offset_x, offset_y);
}

void sc_camera_alvo(const Instance& target, double offset_x, double offset_y) {
    follow(CameraTarget{target.id(), target.kind()}, offset_x, offset_y);
}

void ob_camera_hero::on_create() {
    persistent = true;
    width = global.wscreen;
    height = global.hscreen;
}

void ob_camera_hero::on_alarm(int n) {
    if (n == timer_shake) tremor = 0;
}

// A new room begins with the view already on the arrival point.
void ob_camera_hero::on_room_start() {
    x = global.hero_pos_x;
    y = global.hero_pos_y - raise_over_arrival;
    place_view();
}

void ob_camera_hero::on_end_step() {
    Instance* target = camera_target();
    if (!target) return;
    platform::Random& rnd = world().random();
    const double shake_x = rnd.range(-tremor, tremor);
    const double shake_y = rnd.range(-tremor, tremor);
    if (is_hero(*target)) {
        visao_hero += (look_ahead * facing_of(*target) - visao_hero) / ease;
        // Overwrites any offsets given to sc_camera_alvo, so they last only while the target is
        // not the hero.
        ajuste_x = 0;
        ajuste_y = hero_framing_y;
    } else {
        visao_hero = 0;
    }
    // The shake is added to the stored position, so later frames ease it out again. At rest, a
    // target 200 px away moves the camera 20, then 18.
    x += (target->x + visao_hero + ajuste_x - x) / ease + shake_x;
    y += (target->y + ajuste_y - y) / ease + shake_y;
    place_view();
}

void ob_camera_hero::place_view() {
    // Only the view stays still under pause; x and y have already moved.
    if (global.pausa == 1) return;
    platform::View& v = world().view();
    v.x = std::ceil(x - width / 2);
    v.y = std::ceil(y - height / 2);
}

void register_camera_kinds(platform::KindRegistry& reg) { reg.add<ob_camera_hero, ob_render>("ob_camera_hero"); }

}  // namespace game
