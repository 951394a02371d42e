/*
 * Drives the rain from the shared weather globals. On each step the controller moves force, batch
 * interval and darkening up or down according to global.chuva, and its two timers drop batches of
 * rain and try for thunder. A drop falls until it touches something, turns into a splash and goes
 * when that animation ends; puddles grow from the drops lying over them. Thunder is a short white
 * flash that leaves a bolt behind.
 */
#include "world/rain_director.hpp"

#include <algorithm>
#include <cmath>

#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/helpers_math.hpp"
#include "core/kinds_above.hpp"
#include "core/rounding.hpp"
#include "core/view_fill.hpp"
#include "platform/runtime/world.hpp"
#include "world/rain_pollen.hpp"
#include "world/rain_sound.hpp"
#include "world/water_surface.hpp"

namespace game {
namespace {

constexpr platform::Color darkening_colour = platform::make_color_rgb(28, 4, 50);
constexpr platform::Color drop_teal = platform::make_color_rgb(0, 128, 128);
constexpr double thunder_depth = -5, bolt_depth = 1000;
constexpr int first_thunder = 200, flash_frames = 2, bolt_frames = 4;
// A drop that passes these offsets from the view's corner is gone.
constexpr double drop_right = 965, drop_bottom = 545;

// What a drop splashes on besides the ground, the enemies and the water: the kinds still to come, by name.
const platform::KindName splash_targets_to_come[] = {platform::KindName("ob_npc_parent")};
const platform::SpriteName streak_picture{"sp_effect_chuva_particle"}, splash_picture{"sp_stage_1_gota"};

bool boss_forces_rain(const platform::World& w) {
    const platform::KindId boss = kinds_above().first_boss;
    return (boss != platform::no_kind && w.exists(boss)) ||
           (w.room() == "ro_stage_1_boss" && exists_named("ob_cena_riza_abreportal"));
}

}  // namespace

void ob_effect_chuva_control::on_create() {
    set_timer(0, static_cast<int>(global.chuva_forca));
    set_timer(1, first_thunder);
}

void ob_effect_chuva_control::arm_batch() {
    // on_step() calls this every frame, so a running timer is left alone; setting it again would
    // keep putting the batch off. A changed gota_time therefore counts from the next batch.
    if (!timer_running(0)) set_timer(0, static_cast<int>(round_nearest(global.gota_time)));
}

void ob_effect_chuva_control::on_step() {
    using R = RainRamps;
    // Drops start above it: never higher than the view's top, or in a tall room they would fall for a long
    // way out of sight, where the view culling puts them to sleep and they pile up.
    y = std::max(ystart, world().view().y);
    if (global.chuva == 1) {
        global.gota_time -= R::interval_fall;
        // The clamp comes before arm_batch() reads the interval, and it also catches what the boss
        // branch below took off in the previous step.
        if (global.gota_time < R::interval_min) global.gota_time = R::interval_min;
        arm_batch();
        if (global.chuva_forca < R::force_max) global.chuva_forca += R::force_rise;
        if (global.chuva_escuridao_fundo < R::darkening_max) global.chuva_escuridao_fundo += R::darkening_rise;
        // Entered only while the loop is silent, so the pollen controllers are cleared as the rain
        // sound starts and not on every step.
        if (global.chuva_forca > R::sound_on && !fx::playing(global.sfx_chuva)) {
            weather::loop_unless_playing(global.sfx_chuva);
            world().destroy_all(platform::kind<ob_effect_polem_control>());
        }
    } else {
        if (global.gota_time < R::interval_max) global.gota_time += R::interval_rise;
        if (global.chuva_forca > 0) global.chuva_forca -= R::force_fall;
        if (global.chuva_escuridao_fundo > 0) global.chuva_escuridao_fundo -= R::darkening_fall;
        // Batches go on after the rain is switched off and thin out as the force falls. Once the
        // force rounds to 0 or less, drop_batch() runs its loop zero times.
        arm_batch();
        if (global.chuva_forca < R::sound_off) weather::stop_if_playing(global.sfx_chuva);
    }
    if (boss_forces_rain(world())) {
        // Setting chuva makes the next step take the rising branch, so the boss increments come on
        // top of the normal ones and the rain builds faster.
        global.chuva = 1;
        if (global.chuva_forca < R::force_max) global.chuva_forca += R::boss_force;
        if (global.chuva_escuridao_fundo < R::darkening_max) global.chuva_escuridao_fundo += R::boss_darkening;
        global.gota_time -= R::boss_interval;
    }
}

void ob_effect_chuva_control::drop_batch() {
    if (weather::loading()) return;
    // Other versions than PC get a third of the drops: a force of 30 gives 30 drops on PC and 10
    // elsewhere.
    const double force = global.game_versao == "PC" ? global.chuva_forca : global.chuva_forca / 3;
    const int drops = static_cast<int>(round_nearest(force));
    platform::World& w = world();
    // Each drop starts between 80 left of the view's left edge and 980 right of it, and 10 to 200
    // above the controller, so a batch does not come down as one straight line.
    for (int i = 0; i < drops; ++i)
        w.create_depth<ob_effect_chuva_gota>(w.view().x + fx::uniform(-80, 980), y - fx::uniform(10, 200), 0);
}

void ob_effect_chuva_control::on_alarm(int n) {
    if (n == 0) {
        drop_batch();
    } else if (n == 1) {
        if (world().room() != "ro_stage_1_3" && global.chuva_forca > RainRamps::thunder_force)
            world().create_depth<ob_stage_1_chuva_raio>(x, y, thunder_depth);
        // Armed again whether or not it struck, so thunder can begin later once the force has
        // passed the threshold.
        set_timer(1, static_cast<int>(fx::pick(fx::any(100, 500, 800, 900))));
    }
}

void ob_effect_chuva_control::on_draw() {
    if (!weather::loading()) fill_view(darkening_colour, global.chuva_escuridao_fundo);
}

void ob_effect_chuva_gota::on_create() {
    sprite_index = streak_picture.get(world().sprites());
    image_xscale = 0.1;
    image_yscale = fx::pick(fx::any(1, 0.5, 0.2));
    color = fx::pick(fx::any(0, 1));
    image_blend = color == 0 ? drop_teal : platform::c_white;
    // Not a speed: on_step() hands it to wave() as the period with which the drop's speeds swing
    // between their limits.
    vel = fx::pick(fx::any(0.2, 0.5, 1, 2, 5));
    image_angle = 180;
    image_index = 0;
    image_speed = 0;
}

bool ob_effect_chuva_gota::touches_something() const {
    platform::World& w = world();
    platform::Rect box;  // read once for every kind it is tested against
    if (!w.bbox(*this, box)) return false;
    auto touches = [&](platform::KindId k) { return w.collision_rect(box, k, this) != nullptr; };
    // Some of these kinds may not exist in this game and are then no_kind, which has to be skipped
    // before the collision test. The same holds for the kinds looked up by name below.
    for (platform::KindId k : {platform::kind<ob_chao>(), platform::kind<ob_inimigo_parent>(), platform::kind<o_water>(),
                               kinds_above().living_hero, kinds_above().companion, kinds_above().first_boss_ball})
        if (k != platform::no_kind && touches(k)) return true;
    for (const platform::KindName& name : splash_targets_to_come) {
        const platform::KindId k = name.in(w.kinds());
        if (k != platform::no_kind && touches(k)) return true;
    }
    return false;
}

void ob_effect_chuva_gota::on_step() {
    if (!splash_) {
        hspeed = wave(velx_min, velx_max, vel, 0);
        vspeed = wave(vely_min, vely_max, vel, 0);
        if (touches_something()) {
            splash_ = true;
            const bool first_frame = image_index == 0;
            sprite_index = splash_picture.get(world().sprites());
            image_xscale = image_yscale = 0.6;
            // A falling drop rests on frame 0 with its animation stopped, so the splash begins at
            // frame 2 and then advances by 0.1 a step.
            if (first_frame) image_index = 2;
            image_speed = 0.1;
        }
    }
    // Stands outside the block above so that the drop halts in the very step it touches and stays
    // still for the rest of the splash.
    if (splash_) hspeed = vspeed = 0;
    const platform::View& v = world().view();
    // Only the right and bottom edges count, because drops are created above the view and up to 80
    // to its left and must live long enough to enter it.
    if (x > v.x + drop_right || y > v.y + drop_bottom) world().destroy(*this);
}

void ob_effect_chuva_gota::on_animation_end() {
    if (splash_) world().destroy(*this);
}

void ob_effect_chuva_gota::on_draw() {
    if (!splash_) {
        const double frame = image_index;
        // The streak is drawn with frame 0, and the index is put back afterwards so that drawing
        // leaves the drop's state unchanged.
        image_index = 0;
        fx::draw_like(*this, image_blend, image_alpha, platform::BlendMode::additive);
        image_index = frame;
        return;
    }
    draw_self();
    image_angle = 0;
}

void ob_effect_chuva_poca::on_create() {
    scala = 0.1;
    image_alpha = 0;
}

void ob_effect_chuva_poca::on_step() {
    image_xscale = image_yscale = scala;
    const auto drops = world().place_list(*this, x, y, platform::kind<ob_effect_chuva_gota>());
    for (size_t i = 0; i < drops.size(); ++i) {
        // Growth is per overlapping drop and per step, with the limits checked for each drop. From
        // 0.1 to full size takes about 9000 such contacts, and the alpha reaches 0.4 after about
        // 4000.
        if (scala < 1) scala += 0.0001;
        if (image_alpha < 0.4) image_alpha += 0.0001;
    }
}

void ob_stage_1_chuva_raio::on_create() {
    fx::play(global.sfx_trovao);
    set_timer(0, flash_frames);
}

void ob_stage_1_chuva_raio::on_alarm(int n) {
    if (n != 0) return;
    platform::World& w = world();
    // The bolt appears only as the two-frame flash ends. Its depth of 1000 puts it far behind the
    // flash's -5, and it removes itself after 4 frames.
    w.create_depth<ob_effect_chuva_raio>(w.view().x + fx::uniform(0, 1024), w.view().y + fx::uniform(0, 50),
                                         bolt_depth);
    w.destroy(*this);
}

void ob_stage_1_chuva_raio::on_draw() { fill_view(platform::c_white, 1); }

void ob_effect_chuva_raio::on_create() { set_timer(0, bolt_frames); }

void ob_effect_chuva_raio::on_alarm(int n) {
    if (n == 0) world().destroy(*this);
}

// The controller and the thunder flash have no sprite, since both draw by filling the view.
void register_rain_director_kinds(platform::KindRegistry& reg) {
    reg.add<ob_effect_chuva_control, ob_render>("ob_effect_chuva_control");
    reg.add<ob_effect_chuva_gota, ob_render>("ob_effect_chuva_gota").sprite("sp_effect_chuva_particle");
    reg.add<ob_effect_chuva_poca>("ob_effect_chuva_poca").sprite("sp_effect_chuva_poca");
    reg.add<ob_stage_1_chuva_raio>("ob_stage_1_chuva_raio");
    reg.add<ob_effect_chuva_raio>("ob_effect_chuva_raio").sprite("sp_effect_chuva_raio");
}

}  // namespace game
