/*
 * Draws the play screen's HUD from the global hero and stage values, placing sprites and text at
 * fixed offsets from the view's corner so that it follows the camera. The eased bar lengths, the
 * SP animation frames and the full-gauge sound latch live in the play controller and advance while
 * drawing, so a second call in one frame would run them twice as fast. The counters come after the
 * bars and rely on the colour, alpha and alignment set there. The low-health tint has its own
 * condition and goes last, over everything else.
 */
#include "play/hud.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/draw_text.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/rounding.hpp"
#include "enemies/collect_gate.hpp"
#include "platform/runtime/world.hpp"
#include "play/play_control.hpp"
#include "world/placed_kinds.hpp"

namespace game {

using platform::c_black;
using platform::c_white;
using platform::SpriteId;
using platform::World;

namespace {

constexpr double smoothing = 10;  // a bar closes a tenth of the distance each frame
// From here the rounded number would read 100, so the label switches to "Max" instead.
constexpr double sp_full = 99.5;
constexpr double sp_max = 100;
constexpr double full_gauge_speed = 0.4;
constexpr double low_health_alpha = 0.2;
constexpr double hp_outline = 1.5;
constexpr double small_outline = 1.2;

struct Spot {
    double x, y;  // from the view's top-left corner
};
constexpr Spot bar_frame_at{34, 10};
constexpr Spot hp_bar_at{55, 12};
constexpr Spot sp_bar_at{55, 31};
constexpr Spot sp_glow_at{42, -4};
constexpr Spot xp_bar_at{55, 46};
constexpr Spot level_badge_at{44, 38};
constexpr Spot face_at{-2, -8};
constexpr Spot hp_text_at{75, 2};
constexpr Spot sp_text_at{75, 24};
constexpr Spot level_text_at{57, 41};

// The stage's collection counters, indexed by the region.
struct Counter {
    int icon_frame;
    Spot icon_at, text_at;
    double (*done)(std::size_t region);
    double (*total)(std::size_t region);
};
// The functions read the globals when called, so this constant table still gives the current
// counts. Each row holds the icon's frame, the two positions, then the done and total readers.
const Counter counters[] = {
    {0, {597, 5}, {642, 10}, [](std::size_t r) { return global.cristal_gate_cont[r]; },
     [](std::size_t r) { return global.map_cristal_gate[r]; }},
    {1, {717, 5}, {762, 10}, [](std::size_t r) { return global.map_item_cont[r]; },
     [](std::size_t r) { return global.map_s1_item[r]; }},
    {2, {837, 5}, {882, 10}, [](std::size_t r) { return global.boneco_treino_cont[r]; },
     [](std::size_t r) { return global.map_boneco_treino[r]; }},
};
constexpr int collect_gate_frame = 3;
constexpr Spot collect_gate_icon_at{477, 5};
constexpr Spot collect_gate_text_at{522, 10};

// The pictures, found once per sprite registry.
const platform::SpriteName bar_frame_picture{"sp_barra_hero_fundo"};
const platform::SpriteName hp_bar_picture{"sp_barra_hero_hp"};
const platform::SpriteName sp_bar_picture{"sp_barra_hero_sp"};
const platform::SpriteName sp_glow_picture{"sp_barra_hero_effect_sp_max"};
const platform::SpriteName xp_bar_picture{"sp_barra_hero_xp"};
const platform::SpriteName level_badge_picture{"sp_barra_hero_lv"};
const platform::SpriteName face_picture{"sp_menu_hero_face"};
const platform::SpriteName counter_icons{"sp_menu_hero_coletaveis"};
const platform::SpriteName low_health_tint{"sp_efeito_dano_tela_hero"};

SpriteId sprite(const platform::SpriteName& name) { return name.find(World::current().sprites()); }

std::string whole(double v) {
    // A NaN or infinity would otherwise print as text such as "nan" on the HUD.
    if (!std::isfinite(v)) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", round_nearest(v) + 0.0);  // + 0.0 shows -0 as 0
    return buf;
}

// A bar's stretch: the shown part of the whole, never mirrored or longer than the bar.
double stretch(double value, double whole_value) {
    // 50 of 200 gives 0.25, 250 of 200 gives 1 and -5 gives 0; a maximum of zero gives an empty
    // bar instead of a division by zero.
    return whole_value > 0 ? std::clamp(value / whole_value, 0.0, 1.0) : 0;
}

void draw_at(SpriteId s, double frame, Spot at, double xscale = 1) {
    const platform::View& v = World::current().view();
    draw_sprite_ext(s, frame, v.x + at.x, v.y + at.y, xscale, 1, 0, c_white, 1);
}

void text_at(Spot at, const std::string& text, double outline) {
    const platform::View& v = World::current().view();
    draw_text_outline_ext(v.x + at.x, v.y + at.y, text, outline, c_black);
}

void draw_counter(int icon_frame, Spot icon_at, Spot text_at_spot, double done, double total) {
    const platform::View& v = World::current().view();
    draw_at(sprite(counter_icons), icon_frame, icon_at);
    draw_text(v.x + text_at_spot.x, v.y + text_at_spot.y, whole(done) + " / " + whole(total));
}

void draw_counters() {
    draw_set_font(global.font_medium);
    const double stage = global.map_stage;
    // The stage is a double used as an index, so it must be whole and in range: 0 or 2.5 draws no
    // counters. Only the first array's size is tested, so the other five the table reads must be
    // at least as long.
    if (stage >= 1 && stage < static_cast<double>(global.cristal_gate_cont.size()) && stage == std::floor(stage)) {
        const auto region = static_cast<std::size_t>(stage);
        for (const Counter& c : counters)
            draw_counter(c.icon_frame, c.icon_at, c.text_at, c.done(region), c.total(region));
    }
    // The gate's counter appears only once this flag is 1 and a gate instance exists; its numbers
    // come from that instance, not from the region arrays.
    if (global.cena[0] != 1) return;
    World& w = World::current();
    if (auto* gate = w.first<ob_cristal_gate_colect>())
        draw_counter(collect_gate_frame, collect_gate_icon_at, collect_gate_text_at, gate->ini_cont,
                     gate->ini_cont_max);
}

void draw_sp_bar(ob_partida_control& pc) {
    const SpriteId bar = sprite(sp_bar_picture);
    // The test uses the real SP while the bar's length uses the eased value, so the glow can start
    // before the bar has reached its end.
    if (global.hero_sp > sp_full) {
        // The latch lets the sound play once per filling, not on each frame the gauge stays full.
        if (!pc.som_sp_max && global.sfx_especial_sp_max != platform::no_sound)
            World::current().audio().play(global.sfx, global.sfx_especial_sp_max, false);
        pc.som_sp_max = true;
        const platform::View& v = World::current().view();
        // The returned frame is stored for the next draw; without that the animation would not
        // move on.
        pc.sp_bar_frame = draw_sprite_animate(bar, pc.sp_bar_frame, full_gauge_speed, v.x + sp_bar_at.x,
                                              v.y + sp_bar_at.y, stretch(pc.draw_sp, sp_max), 1, 0, c_white, 1);
        pc.sp_glow_frame = draw_sprite_animate(sprite(sp_glow_picture), pc.sp_glow_frame,
                                               full_gauge_speed, v.x + sp_glow_at.x, v.y + sp_glow_at.y, 1, 1, 0,
                                               c_white, 1);
        return;
    }
    // Dropping below full rearms the sound for the next filling.
    pc.som_sp_max = false;
    draw_at(bar, 0, sp_bar_at, stretch(pc.draw_sp, sp_max));
}

void draw_bars_and_numbers(ob_partida_control& pc) {
    // With 100 shown and 50 real, the next draws show 95, then 90.5. The printed numbers and the
    // XP bar skip this easing and show the real values at once.
    pc.draw_hp += (global.hero_hp - pc.draw_hp) / smoothing;
    pc.draw_sp += (global.hero_sp - pc.draw_sp) / smoothing;
    // Taken from the real hit points, so the bar's frame and the face change immediately while the
    // length is still sliding.
    const int band = health_band(global.hero_hp, global.hero_hp_max);
    draw_at(sprite(bar_frame_picture), 0, bar_frame_at);
    draw_at(sprite(hp_bar_picture), band, hp_bar_at, stretch(pc.draw_hp, global.hero_hp_max));
    draw_sp_bar(pc);
    draw_at(sprite(xp_bar_picture), 0, xp_bar_at, stretch(global.hero_xp, global.hero_xp_max));
    draw_at(sprite(level_badge_picture), 0, level_badge_at);
    draw_at(sprite(face_picture), band, face_at);

    draw_set_font(global.font_large);
    draw_set_colour(c_white);
    draw_set_alpha(1);
    draw_set_valign(platform::VAlign::top);
    draw_set_halign(platform::HAlign::left);
    text_at(hp_text_at, whole(global.hero_hp), hp_outline);
    text_at(sp_text_at, sp_label(global.hero_sp), small_outline);
    // Centred so that the level stays in the middle of its badge whatever its number of digits;
    // left alignment returns afterwards for the counters.
    draw_set_halign(platform::HAlign::center);
    text_at(level_text_at, whole(global.hero_lv), small_outline);
    draw_set_halign(platform::HAlign::left);
}

void draw_low_health_tint() {
    // Strictly below a third: with a maximum of 90, 30 shows no tint and 29 does. Nothing is
    // tinted while a room change or load is running.
    if (global.load != 0 || !(global.hero_hp < global.hero_hp_max / 3)) return;
    World& w = World::current();
    const SpriteId tint = sprite(low_health_tint);
    if (!w.sprites().valid(tint)) return;
    const platform::SpriteInfo& s = w.sprites().info(tint);
    const platform::View& v = w.view();
    // Scales the picture to cover the view. Drawing places the sprite's origin, so the scaled
    // origin is added to bring its top-left to the view's corner: a 320-wide picture with origin
    // 160 in a 640-wide view has scale 2 and is drawn 320 to the right.
    const double xs = v.w / s.width, ys = v.h / s.height;
    draw_sprite_ext(tint, 0, v.x + s.origin_x * xs, v.y + s.origin_y * ys, xs, ys, 0, c_white, low_health_alpha);
}

}  // namespace

// With a maximum of 90, 46 gives 0, 45 and 30 give 1, and 29 gives 2.
int health_band(double hp, double hp_max) {
    if (hp > hp_max / 2) return 0;
    if (hp >= hp_max / 3) return 1;
    return 2;
}

std::string sp_label(double sp) { return sp >= sp_full ? "Max" : whole(sp) + "%"; }

void draw_play_hud(ob_partida_control& pc) {
    if (the_hero() && global.menu_tela == 1) {
        draw_bars_and_numbers(pc);
        draw_counters();
    }
    draw_low_health_tint();
}

}  // namespace game
