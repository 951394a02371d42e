/*
 * Draws the layers around the title logo and the effects that go with them. The objects build one
 * another: the first background creates the second, which creates the concept picture between
 * them, and each fades in at its own rate. The shake moves the world's view for a short time and
 * then resets it. Particles pick random values once at creation, then grow, drift and fade until
 * they destroy themselves.
 */
#include "frontend/title_backdrop.hpp"

#include <algorithm>
#include <array>

#include "core/draw_text.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::World;

constexpr double fundo_step = 0.01, fundo_2_step = 0.008, concept_step = 0.008, scroll_step = 0.4;
constexpr double concept_x = 526, concept_y = 14, concept_depth_step = 0.4;
constexpr double shake_low = -3, shake_high = 4;
constexpr std::array<double, 3> particle_scales{0.1, 0.5, 1};
constexpr platform::Color light_green = platform::make_color_rgb(144, 238, 144);
constexpr platform::Color dark_green = platform::make_color_rgb(0, 100, 0);
constexpr double drift_period = 120;
constexpr double version_right = 20, version_top = 10;
// A light grey: the label stands on the night sky of the title's backdrop.
constexpr platform::Color version_grey = platform::make_color_rgb(200, 200, 200);

// Stops exactly at top. The first background takes about 100 steps to reach 1, the second about
// 100 to reach 0.8, and the concept picture about 125 to reach 1.
double faded_in(double alpha, double step, double top) { return std::min(top, alpha + step); }

}  // namespace

void ob_title_fundo::on_create() {
    image_alpha = 0;
    // Lower depth is nearer the viewer. With this object at 500 the second background stands at
    // 499 and the concept picture at 499 + 1 - 0.4 = 499.6, between the two.
    world().create_depth<ob_title_fundo_2>(0, 0, depth - 1);
}

void ob_title_fundo::on_step() {
    image_alpha = faded_in(image_alpha, fundo_step, 1);
    scroll += scroll_step;
}

void ob_title_fundo::on_draw() {
    const platform::View& v = world().view();
    // Drawn at the view's corner and not at the object's own x and y, so this background stays
    // still on screen while the shake moves the view.
    draw_sprite_ext(sprite_index, 0, v.x, v.y, 1, 1, 0, platform::c_white, image_alpha);
    draw_set_alpha(image_alpha);
    // A second, scrolling copy goes over the still one. This call has no opacity argument, so the
    // shared draw opacity is set around it and then put back to 1.
    draw_sprite_tiled_horizontal(sprite_index, 0, v.x + scroll, v.y);
    draw_set_alpha(1);
}

void ob_title_fundo_2::on_create() {
    image_alpha = 0;
    // Between the two backgrounds: 0.4 in front of the first, which stands one behind this one.
    world().create_depth<ob_title_concept>(concept_x, concept_y, depth + 1 - concept_depth_step);
}

void ob_title_fundo_2::on_step() { image_alpha = faded_in(image_alpha, fundo_2_step, max_alpha); }

void ob_title_concept::on_create() { image_alpha = 0; }

void ob_title_concept::on_step() { image_alpha = faded_in(image_alpha, concept_step, 1); }

void ob_effect_tremor_title::on_step() {
    World& w = world();
    // The count is tested before it drops, so 20 steps shake and the 21st restores the view and
    // ends the object.
    if (left-- > 0) {
        w.view().x = w.random().range(shake_low, shake_high);
        w.view().y = w.random().range(shake_low, shake_high);
        return;
    }
    // The view returns to 0, 0 and not to a remembered position, so the effect suits a room whose
    // view rests at the corner.
    w.view().x = 0;
    w.view().y = 0;
    w.destroy(*this);
}

void ob_effect_title::on_create() {
    platform::Random& r = world().random();
    // The cast cuts the random number down to index 0, 1 or 2, which relies on real(3) staying
    // below 3.
    image_xscale = image_yscale = particle_scales[static_cast<std::size_t>(r.real(particle_scales.size()))];
    growth = r.range(0.001, 0.0025);
    image_alpha = r.range(0.2, 0.8);
    // Together with the starting opacity this sets the lifetime: from about 20 steps (0.2 at 0.01)
    // to about 400 (0.8 at 0.002).
    fade = r.range(0.002, 0.01);
    vspeed = -r.range(0.5, 1.5);
    drift = r.real(2);
    tint = r.real(1) < 0.5 ? light_green : dark_green;
    image_speed = 0;
}

void ob_effect_title::on_step() {
    image_xscale += growth;
    image_yscale += growth;
    // The two ends given to wave add up to -2 and neither is above zero: a drift of 0.5 gives -0.5
    // and -1.5, a drift of 1 gives -1 at both. Particles therefore lean to the left, each with its
    // own swing.
    hspeed = wave(-drift, drift - 2, drift_period, 0);
    image_alpha -= fade;
    if (image_alpha < 0) world().destroy(*this);
}

void ob_effect_title::on_draw() {
    platform::Renderer& r = world().renderer();
    // Additive blending makes overlapping particles brighter. The mode belongs to the renderer, so
    // it must return to normal or later drawing would glow too.
    r.set_blend_mode(platform::BlendMode::additive);
    draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, tint, image_alpha);
    r.set_blend_mode(platform::BlendMode::normal);
}

void ob_info_versao::on_draw_gui() {
    draw_set_font(static_cast<platform::FontId>(global.font_small));
    draw_set_halign(platform::HAlign::right);
    draw_set_valign(platform::VAlign::top);
    draw_set_colour(version_grey);
    draw_set_alpha(1);
    // With right alignment the text ends 20 pixels from the view's right edge, however long the
    // version is.
    draw_text(world().view().w - version_right, version_top, "Ver." + global.versao_apk_info);
    draw_set_halign(platform::HAlign::left);
}

void register_title_backdrop_kinds(platform::KindRegistry& reg) {
    reg.add<ob_title_fundo, ob_render>("ob_title_fundo").sprite("sp_title_fundo");
    reg.add<ob_title_fundo_2, ob_render>("ob_title_fundo_2").sprite("sp_title_fundo_2");
    reg.add<ob_title_concept, ob_render>("ob_title_concept").sprite("sp_title_concept");
    reg.add<ob_effect_tremor_title, ob_render>("ob_effect_tremor_title");
    reg.add<ob_effect_title, ob_render>("ob_effect_title").sprite("sp_title_particle");
    reg.add<ob_info_versao, ob_render>("ob_info_versao");
}

}  // namespace game
