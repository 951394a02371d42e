/*
 * Runs a storm from one object that raises global.chuva when created and ramps drops, fall speed
 * and wind on each step. While it rains it also keeps two darkening layers alive, times the
 * thunder flashes and, at full wind, sends gusts of leaves. The layers and the windmill share no
 * pointers with it: they read global.chuva and global.vento. A loading room empties the particles
 * and pauses the ramps.
 */
#include "world/rain_wind.hpp"

#include <algorithm>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/view_fill.hpp"
#include "platform/runtime/world.hpp"
#include "world/rain_sound.hpp"

namespace game {
namespace {

constexpr platform::Color rain_teal = platform::make_color_rgb(0, 128, 128);
constexpr double strength_step = 0.02, speed_step = 0.001, wind_step = 0.0005, wind_floor = 0.25;
constexpr double start_wind = 0.05, end_wind = 0.15, sound_strength = 5;
constexpr int flash_frames = 10, flash_reset = 4, leaf_fade_in = 15;

// Each drop that dies leaves one particle of the puddle kind. The drop is drawn at a fixed 290,
// the same angle as its gravity, whatever direction it was given.
weather::ParticleKind rain_kind(const weather::ParticleKind* puddle) {
    weather::ParticleKind k;
    k.sprite = fx::sprite("sp_effect_chuva_particle");
    k.size_min = 0.2;
    k.size_max = 0.3;
    k.colours = {rain_teal, platform::c_white, platform::c_white};
    k.colour_stops = 2;
    k.alphas = {0.5, 0.1, 0.1};
    k.alpha_stops = 2;
    k.gravity = 0.1;
    k.gravity_direction = 290;
    k.direction_min = 250;
    k.direction_max = 330;
    k.angle = 290;
    k.life_min = 20;
    k.life_max = 180;
    k.on_death = puddle;
    return k;
}

// It has no speed, no gravity and no on_death, so a puddle stays where the drop died, widens,
// fades from 0.4 to 0 and ends the chain.
weather::ParticleKind puddle_kind() {
    weather::ParticleKind k;
    k.size_min = 0.5;
    k.size_max = 0.8;
    k.size_step = 0.01;
    k.xscale = 0.5;
    k.yscale = 0.1;
    k.colours[0] = platform::make_color_rgb(192, 192, 192);
    k.alphas = {0.4, 0, 0};
    k.alpha_stops = 2;
    k.life_min = 50;
    k.life_max = 60;
    return k;
}

bool raining() { return global.chuva == 1; }

}  // namespace

void ob_particle_stage_1_chuva::on_create() {
    puddle_ = puddle_kind();
    // rain_ holds the address of puddle_, and live particles hold the addresses of both, so this
    // object must stay in place while they exist.
    rain_ = rain_kind(&puddle_);
    global.chuva = 1;
    global.vento = start_wind;
    chuva_forca = chuva_vel = raio = 0;
}

void ob_particle_stage_1_chuva::on_step() {
    platform::World& w = world();
    if (weather::loading()) {
        system_.clear();
        return;
    }
    const platform::View& v = w.view();
    x = v.x;
    y = v.y;
    if (raining()) {
        // The next flash is scheduled only when none is pending and the thunder is silent.
        if (!timer_running(0) && !fx::playing(global.sfx_trovao))
            set_timer(0, static_cast<int>(fx::pick(fx::any(300, 400, 500))));
        if (raio == 1) fx::play_unless_playing(global.sfx_trovao);
    }
    // The force starts at 0, so the raining test is what keeps the first step from switching the
    // emitter off. Drops already in the air still finish their lives.
    if (!raining() && chuva_forca <= 0) emitter_ = false;
    // The ellipse spans the 768 by 432 view plus 50 px on each side.
    if (emitter_) system_.burst(rain_, chuva_forca, {v.x - 50, v.y - 50, v.x + 818, v.y + 482}, w.random());
    // The speed applies to the particles made from the next frame on.
    rain_.speed_min = rain_.speed_max = chuva_vel - 10;
    // Unlike the starting speed, the step is read through the kind on each advance, so it also
    // accelerates drops already falling.
    rain_.speed_step = chuva_vel;
    const double sign = raining() ? 1 : -1;
    // At 0.02 a step the force needs 1500 steps to reach 30, and passes the sound threshold of 5
    // after about 250.
    chuva_forca = std::min(chuva_forca + sign * strength_step, chuva_forca_max);
    chuva_vel = std::min(chuva_vel + sign * speed_step, chuva_vel_max);
    if (chuva_forca > sound_strength)
        weather::loop_unless_playing(global.sfx_chuva);
    else
        weather::stop_if_playing(global.sfx_chuva);
    if (raining())
        global.vento = std::min(global.vento + wind_step, vento_max);
    else
        global.vento = std::max(global.vento - wind_step, wind_floor);
    // The exact comparison works because std::min returns vento_max itself at the top. With a
    // vento_max other than 1, gusts would need the wind to land on 1 exactly.
    if (global.vento == 1 && !timer_running(6)) set_timer(6, static_cast<int>(fx::pick(fx::any(200, 600, 1000))));
    if (raining()) {
        // The layers destroy themselves while a room loads, so they are checked for on each rainy
        // step and made again when missing.
        if (!w.exists<ob_raio_fundo_escuro_frente>())
            w.create_depth<ob_raio_fundo_escuro_frente>(v.x + 10, v.y + 10, depth);
        if (!w.exists<ob_raio_fundo_escuro>()) w.create_depth<ob_raio_fundo_escuro>(v.x + 10, v.y + 10, depth);
    }
    system_.advance(w.random());
}

void ob_particle_stage_1_chuva::on_alarm(int n) {
    platform::World& w = world();
    if (n == 0) {
        // Timer 0 starts the white flash and timer 1 ends it 10 frames later. Timer 1 then re-arms
        // itself every 4 frames and holds raio at 0 until timer 0 fires again.
        raio = raio == 1 ? 0 : 1;
        set_timer(1, flash_frames);
    } else if (n == 1) {
        raio = 0;
        set_timer(1, flash_reset);
    } else if (n == 6) {
        const int leaves = static_cast<int>(fx::pick(fx::any(2, 5, 8, 12)));
        for (int i = 0; i < leaves; ++i)
            w.create_depth<ob_stage_1_folhas_ventania>(w.view().x - fx::uniform(20, 709),
                                                       w.view().y + fx::uniform(0, 200), depth);
    }
}

void ob_particle_stage_1_chuva::on_draw() {
    system_.draw(world());
    if (raio == 1) fill_view(platform::c_white, 1);
}

void ob_particle_stage_1_chuva::on_room_end() { world().destroy(*this); }

void ob_particle_stage_1_chuva::on_destroy() {
    system_.clear();
    // Resets the shared weather, so the pollen stream can resume and the windmill keeps a light
    // wind of 0.15.
    global.chuva = 0;
    global.vento = end_wind;
}

void darkening_layer::on_step() {
    platform::World& w = world();
    if (weather::loading()) {
        w.destroy(*this);
        return;
    }
    x = w.view().x;
    y = w.view().y;
    // The cap is the field alpha_max, which starts from the rates but can differ per instance;
    // rise and fall come straight from rates_.
    image_alpha = raining() ? std::min(image_alpha + rates_.rise, alpha_max) : image_alpha - rates_.fall;
}

void darkening_layer::on_draw() {
    if (image_alpha > 0) fill_view(platform::c_black, image_alpha);
}

void ob_stage_1_folhas_ventania::on_create() {
    sprite_index = fx::sprite("sp_stage_1_folhas_ventania");
    image_index = static_cast<double>(world().random().integer(9));
    // Speed 0 holds the random frame, so each leaf keeps one shape for its whole flight.
    image_speed = 0;
    vspeed = fx::pick(fx::any(1, 1.2, 1.4));
    hspeed = fx::pick(fx::any(0.4, 0.6, 0.8, 0.9));
    image_alpha = 0.1;
    rotation = fx::pick(fx::any(-1, 1));
    surge = 1;
    set_timer(1, leaf_fade_in);
    depth = fx::pick(fx::any(-2, -1, 0, 1));
}

void ob_stage_1_folhas_ventania::on_step() {
    image_angle += 2 * rotation;
    // The surge adds 0.02 for about 15 steps, taking alpha from 0.1 to about 0.4. The fade then
    // takes between 100 and 400 steps, and the leaf is destroyed at 0.
    image_alpha += surge == 1 ? 0.02 : -fx::pick(fx::any(0.001, 0.002, 0.003, 0.004));
    vspeed += 0.001;
    hspeed += 0.2;
    if (image_alpha <= 0) world().destroy(*this);
}

void ob_stage_1_folhas_ventania::on_alarm(int n) {
    if (n == 1) surge = 0;
}

void ob_stage_1_moinho_roda::on_step() {
    static const platform::LayerName fundo("sp_parallax_fundo"), fundo_2("sp_parallax_fundo_2");
    const platform::LayerName* followed = Parallax == fundo.name() ? &fundo : Parallax == fundo_2.name() ? &fundo_2 : nullptr;
    if (followed) {
        const int at = followed->index(world());
        // Measured from xstart on each step, so the offset never adds up: xstart 100 with the
        // layer at -30 gives 70. If the layer is not found, x stays as it was.
        if (at >= 0) x = xstart + world().layers()[static_cast<size_t>(at)].x;
    }
    image_angle += global.vento;
}

void register_rain_wind_kinds(platform::KindRegistry& reg) {
    reg.add<ob_particle_stage_1_chuva>("ob_particle_stage_1_chuva");
    reg.add<ob_raio_fundo_escuro>("ob_raio_fundo_escuro");
    reg.add<ob_raio_fundo_escuro_frente>("ob_raio_fundo_escuro_frente");
    reg.add<ob_stage_1_folhas_ventania>("ob_stage_1_folhas_ventania").sprite("sp_stage_1_folhas_ventania");
    reg.add<ob_stage_1_moinho_roda>("ob_stage_1_moinho_roda").sprite("sp_stage_1_moinho_roda");
}

}  // namespace game
