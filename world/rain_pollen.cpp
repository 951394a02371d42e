/*
 * Fills dry weather with pollen in two forms: single mote instances and one particle stream. The
 * control object and the sun rays create motes on timers, and each mote sways and fades until it
 * destroys itself. The stream belongs to a persistent object that follows the view, and it is
 * emptied on each step while a room loads or global.chuva is 1.
 */
#include "world/rain_pollen.hpp"

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "platform/runtime/world.hpp"
#include "world/rain_sound.hpp"

namespace game {
namespace {

constexpr platform::Color pollen_colours[] = {platform::make_color_rgb(236, 255, 0),
                                              platform::make_color_rgb(210, 255, 0),
                                              platform::make_color_rgb(250, 250, 250)};
constexpr int mote_every = 30, sun_first = 4, sun_every = 60;
constexpr double stream_per_frame = 2, burst_per_frame = 0.55;

// Built once and left without a sprite; the stream's owner copies it and sets the sprite on its
// own copy.
const weather::ParticleKind& pollen_particle() {
    static weather::ParticleKind k = [] {
        weather::ParticleKind p;
        p.size_min = 0.2;
        p.size_max = 0.4;
        p.colours = {pollen_colours[0], pollen_colours[1], pollen_colours[2]};
        p.colour_stops = 3;
        p.alphas = {0.01, 1, 0.01};
        p.alpha_stops = 3;
        p.speed_min = 0.3;
        p.speed_max = 1;
        p.direction_min = 10;
        p.direction_max = 30;
        p.turned = true;
        p.additive = true;
        p.life_min = 100;
        p.life_max = 200;
        return p;
    }();
    return k;
}

}  // namespace

void ob_effect_polem_control::on_step() {
    // The alarm does not re-arm itself; this check starts the next wait once the timer has run
    // out.
    if (!timer_running(0)) set_timer(0, mote_every);
}

void ob_effect_polem_control::on_alarm(int n) {
    if (n != 0) return;
    platform::World& w = world();
    w.create_depth<ob_effect_polem>(w.view().x + fx::uniform(-10, 1024), w.view().y + fx::uniform(240, 576),
                                    fx::pick(fx::any(0, -1, 5)));
}

void ob_effect_polem::on_create() {
    sprite_index = fx::sprite("sp_effect_polem");
    color = fx::pick(fx::any(0, 1, 2));
    image_blend = pollen_colours[static_cast<int>(color)];
    start_scala = fx::pick(fx::any(0.1, 0.1, 0.5));
    image_xscale = image_yscale = start_scala;
    image_alpha = fx::uniform(0.2, 0.8);
    // The alpha lost per step, so it sets the lifetime: 0.8 at 0.0005 lasts about 1600 steps, 0.2
    // at 0.0015 about 134, unless the mote leaves the room first.
    life = fx::uniform(0.0005, 0.0015);
    vspeed = fx::uniform(-0.5, -0.1);
    movx = fx::uniform(0.2, 0.5);
    w = 120;
    image_speed = 0;
}

void ob_effect_polem::on_step() {
    image_alpha -= life;
    hspeed = wave(-movx, movx, w, 0);
    // The field w hides the usual local name for the world, hence wd.
    platform::World& wd = world();
    if (image_alpha < 0 || x < 0 || y < 0 || x > wd.room_width() || y > wd.room_height()) wd.destroy(*this);
}

void ob_effect_polem::on_draw() {
    image_angle = 0;
    image_index = 0;
    fx::draw_like(*this, image_blend, image_alpha, platform::BlendMode::additive);
}

void ob_effect_sun_light::on_create() { set_timer(0, sun_first); }

void ob_effect_sun_light::on_alarm(int n) {
    if (n != 0) return;
    world().create_depth<ob_effect_polem>(x + fx::uniform(-20, 20), y + fx::uniform(-150, 150), depth - 1);
    set_timer(0, sun_every);
}

void ob_effect_sun_light::on_draw() {
    // Angle and frame are zeroed only for the draw and then put back, so the instance keeps its
    // own values between draws.
    const double angle = image_angle, frame = image_index;
    image_angle = 0;
    image_index = 0;
    fx::draw_like(*this, platform::c_white, wave(0.4, 1, 12, 0), platform::BlendMode::additive);
    image_angle = angle;
    image_index = frame;
}

void ob_particle_stage_1::on_create() {
    // Its room entered again places it again: the one that already follows the view stays the only one.
    platform::World& w = world();
    bool another = false;
    w.for_each<ob_particle_stage_1>([&](ob_particle_stage_1& p) { another = another || &p != this; });
    // Leaving before persistent is set means the newcomer goes away and the older object keeps its
    // particles.
    if (another) {
        w.destroy(*this);
        return;
    }
    persistent = true;
    // The particles point at this member, so it has to live as long as system_ holds any.
    mote_ = pollen_particle();
    mote_.sprite = fx::sprite("sp_effect_polem");
}

void ob_particle_stage_1::on_step() {
    platform::World& w = world();
    const platform::View& v = w.view();
    x = v.x + 10;
    y = v.y + 10;
    // The ellipse reaches 1000 px beyond a 768 by 432 view on each side, so motes are already
    // drifting outside when the view moves.
    const platform::Rect region{v.x - 1000, v.y - 1000, v.x + 768 + 1000, v.y + 432 + 1000};
    // 2.55 particles a step with lives of 100 to 200 steps settle at roughly 380 alive.
    system_.burst(mote_, stream_per_frame + burst_per_frame, region, w.random());
    if (weather::loading() || global.chuva == 1) {
        // Clearing after the burst also removes the particles just made, so none is left to draw.
        // When the rain ends, the stream builds up again from nothing.
        system_.clear();
        return;
    }
    system_.advance(w.random());
}

void ob_particle_stage_1::on_draw() { system_.draw(world()); }

void ob_particle_stage_1::on_destroy() { system_.clear(); }

void register_rain_pollen_kinds(platform::KindRegistry& reg) {
    reg.add<ob_effect_polem_control, ob_render>("ob_effect_polem_control");
    reg.add<ob_effect_polem>("ob_effect_polem").sprite("sp_effect_polem");
    reg.add<ob_effect_sun_light>("ob_effect_sun_light").sprite("sp_effect_sun_light");
    reg.add<ob_particle_stage_1>("ob_particle_stage_1");
}

}  // namespace game
