#include "world/platforms_creatures.hpp"

#include <array>
#include <cmath>
#include <memory>

#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/ground.hpp"
#include "core/helpers_math.hpp"
#include "core/helpers_motion.hpp"
#include "core/hero_body.hpp"
#include "platform/runtime/world.hpp"
#include "world/water_effects.hpp"
#include "world/water_zones.hpp"

namespace game {
namespace {

// One of the values, each as likely.
template <class T, std::size_t N>
T pick(const std::array<T, N>& values) {
    return values[static_cast<std::size_t>(platform::World::current().random().integer(N - 1))];
}
double pick_span(std::span<const double> values) {
    return values[static_cast<std::size_t>(platform::World::current().random().integer(values.size() - 1))];
}

constexpr std::array<platform::Color, 8> glow_tints{
    platform::make_color_rgb(128, 128, 0), platform::make_color_rgb(255, 160, 64), platform::make_color_rgb(128, 0, 128),
    platform::make_color_rgb(0, 255, 255), platform::make_color_rgb(255, 255, 0), platform::make_color_rgb(0, 128, 0),
    platform::make_color_rgb(255, 0, 0),   platform::c_white};
constexpr double glow_alpha = 0.4;

constexpr std::array<int, 5> drift_turns{20, 24, 30, 40, 60};
constexpr double butterfly_speeds[] = {0.5, 1, 0.4, 0.25};
constexpr double butterfly_image_speeds[] = {0.5, 0.1, 0.2};
constexpr double insect_speeds[] = {0.5, 1};
const DrifterKind butterfly{359, true, butterfly_speeds, 0.15, butterfly_image_speeds, true};
const DrifterKind insect{380, false, insect_speeds, 0.8, {}, false};
const platform::SpriteName light_particle{"sp_efeito_light_particle"};
constexpr double light_alpha = 0.5;

constexpr std::array<int, 5> hop_waits{20, 40, 100, 160, 200};
constexpr double bird_gravity = 0.35;
constexpr double hop_up = -1.5, hop_side = 3;
constexpr double flight_speed = 7;
const platform::SpriteName bird_flying{"sp_stage_2_passaro_voa"};

constexpr std::array<int, 3> fish_dirs{0, 1, 2};
constexpr std::array<double, 3> fish_speeds{0.25, 0.3, 0.35};
constexpr std::array<int, 6> fish_waits{10, 60, 100, 160, 200, 400};
constexpr int bubble_frames = 100;

constexpr std::array<int, 5> first_drip{10, 40, 60, 120, 200};
constexpr std::array<int, 5> next_drip{30, 120, 180, 360, 600};

bool ground_at(const platform::Instance& self, double px, double py) {
    return self.world().place_meeting(self, px, py, platform::kind<ob_chao>()) != nullptr;
}

void draw_glow(const platform::Instance& self, platform::Color tint) {
    fx::draw_silhouette(self.sprite_index, self.image_index, self.x, self.y, self.image_xscale, self.image_yscale,
                        tint, glow_alpha);
}

}  // namespace

// ---------------------------------------------------------------- butterflies and glowing insects

void drifter::on_create() {
    depth = 0.2;
    image_speed = kind_.first_image_speed;
    if (kind_.tinted_glow) tint = pick(glow_tints);
    set_timer(0, 1);
}

void drifter::on_alarm(int n) {
    if (n != 0) return;
    platform::World& w = world();
    const platform::Instance* ground = w.nearest(x, y, platform::kind<ob_chao>());
    const bool near_ground = ground && fx::box_gap(*this, *ground) <= ground_reach;
    double heading = 90;
    if (!near_ground)
        heading = kind_.whole_degrees ? static_cast<double>(w.random().integer(static_cast<int>(kind_.heading_max)))
                                      : w.random().real(kind_.heading_max);
    set_motion(pick_span(kind_.speeds), heading);
    image_xscale = heading >= 90 ? 1 : -1;
    if (!kind_.image_speeds.empty()) image_speed = pick_span(kind_.image_speeds);
    set_timer(0, pick(drift_turns));
}

void drifter::on_draw() {
    draw_self();
    if (kind_.tinted_glow) {
        draw_glow(*this, tint);
        return;
    }
    draw_sprite_ext(light_particle.get(world().sprites()), 0, x, y, image_xscale, image_yscale, 0, platform::c_white,
                    light_alpha);
}

// ---------------------------------------------------------------- ground bird

void ob_stage_2_bird::on_create() {
    xvel = yvel = 0;
    set_timer(0, 10);
}

void ob_stage_2_bird::on_alarm(int n) {
    if (n != 0 || voar == 1) return;
    yvel = hop_up;
    xvel = world().random().integer(1) == 0 ? hop_side : -hop_side;
    set_timer(0, pick(hop_waits));
}

void ob_stage_2_bird::on_step() {
    platform::World& w = world();
    if (voar == 0) hop_about();
    if (const HeroBody* hero = the_hero(); hero && fx::box_gap(*this, *hero) <= scare_gap) take_off();
    if (voar == 1 && ++cont >= flight_frames) {
        w.destroy(*this);
        return;
    }
    const platform::KindId deep_water = platform::kind<ob_water_letidao>();
    if (deep_water != platform::no_kind && w.place_meeting(*this, x, y, deep_water)) w.destroy(*this);
}

void ob_stage_2_bird::hop_about() {
    if (xvel < 0) image_xscale = 1;
    if (xvel > 1) image_xscale = -1;
    if (!ground_at(*this, x, y + 1)) yvel += bird_gravity;
    horizontal_collision(*this, xvel, yvel);
    if (ground_at(*this, x, y + yvel)) {
        const double step = yvel > 0 ? 1 : -1;
        for (int i = 0; i <= static_cast<int>(std::fabs(yvel)) && !ground_at(*this, x, y + step); ++i) y += step;
        xvel = yvel = 0;
    }
    y += yvel;
}

// Every frame the hero stays that close it picks a new way up.
void ob_stage_2_bird::take_off() {
    platform::World& w = world();
    if (voar == 0) {
        fx::play_one_of({global.sfx_bird, global.sfx_bird_2});
        sprite_index = bird_flying.get(w.sprites());
    }
    image_speed = 0.5;
    const double heading = static_cast<double>(w.random().integer(180));
    image_xscale = heading < 90 ? -1 : 1;
    set_motion(flight_speed, heading);
    voar = 1;
    mask_index = w.sprites().find("sp_mask_none");
}

// ---------------------------------------------------------------- fish

void ob_stage_2_peixe::on_create() {
    tint = pick(glow_tints);
    image_speed = 0.2;
    set_timer(0, 20);
}

void ob_stage_2_peixe::on_alarm(int n) {
    if (n == 0) {
        dir = pick(fish_dirs);
        vel = pick(fish_speeds);
        set_timer(0, pick(fish_waits));
    } else if (n == 1) {
        fx::create(platform::kind<ob_effect_water_bolha>(), x, y, depth - 0.5);
    }
}

void ob_stage_2_peixe::on_step() {
    const double swim = wave(0, vel, 8, 0);
    if (dir == 0) {
        hspeed = 0;
        image_speed = 0;
        image_index = 0;
    } else {
        hspeed = dir == 1 ? swim : -swim;
        image_xscale = dir == 1 ? -1 : 1;
        image_speed = 0.25;
    }
    y = wave(y - 0.4, y + 0.4, 5, 0);
    if (!timer_running(1)) set_timer(1, bubble_frames);
}

void ob_stage_2_peixe::on_draw() {
    draw_self();
    draw_glow(*this, tint);
}

// ---------------------------------------------------------------- cave drips

void ob_stage_1_cria_gota_cave::on_create() {
    e = pick(first_drip);
    set_timer(0, e);
}

void ob_stage_1_cria_gota_cave::on_alarm(int n) {
    if (n != 0) return;
    world().create_depth<ob_stage_1_gota_cave>(x, y, depth);
    e = pick(next_drip);
    set_timer(0, e);
}

void ob_stage_1_gota_cave::on_create() {
    vspeed = fall;
    image_speed = 0;
}

void ob_stage_1_gota_cave::on_step() {
    if (vspeed == 0) return;
    const HeroBody* hero = the_hero();
    if (ground_at(*this, x, y) || (hero && world().overlaps(*this, *hero))) {
        vspeed = 0;
        image_speed = 0.15;
    }
}

void ob_stage_1_gota_cave::on_animation_end() {
    const HeroBody* hero = the_hero();
    if (hero && fx::box_gap(*this, *hero) <= hearing_range)
        fx::play_one_of({global.sfx_cave_gota, global.sfx_cave_gota_2});
    world().destroy(*this);
}

void register_creature_kinds(platform::KindRegistry& reg) {
    platform::KindRegistry::Builder(reg, reg.add_raw("ob_borboleta", platform::kind<ob_render>(),
                                                     [] { return std::make_unique<drifter>(butterfly); }))
        .sprite("sp_borboleta");
    platform::KindRegistry::Builder(reg, reg.add_raw("ob_insetinho", platform::kind<ob_render>(),
                                                     [] { return std::make_unique<drifter>(insect); }))
        .sprite("sp_insetinho");
    reg.add<ob_stage_2_bird, ob_render>("ob_stage_2_bird").sprite("sp_stage_2_passaro");
    reg.add<ob_stage_2_peixe, ob_render>("ob_stage_2_peixe").sprite("sp_stage_2_peixe");
    reg.add<ob_stage_1_cria_gota_cave>("ob_stage_1_cria_gota_cave");
    reg.add<ob_stage_1_gota_cave, ob_render>("ob_stage_1_gota_cave").sprite("sp_stage_1_gota").not_nameable();
}

}  // namespace game
