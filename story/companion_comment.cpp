/*
 * Puts up a balloon that plays a sound, flashes white and shows its text until its timer or a
 * cutscene sets time to 1. From then on on_draw fades it and finally destroys it. Flash and fade
 * advance inside on_draw, so they count draws, not steps.
 */
#include "story/companion_comment.hpp"

#include "core/draw_text.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "platform/runtime/world.hpp"
#include "story/box_text.hpp"

namespace game {
namespace {

constexpr platform::Color ink = platform::make_color_rgb(97, 57, 19);

}  // namespace

void sc_balao_comentario(const std::string& text) {
    platform::World& w = platform::World::current();
    w.create<ob_balao_comentario>(w.view().x + ob_balao_comentario::view_x,
                                  w.view().y + ob_balao_comentario::view_y, "HUD");
    // An older balloon that is already fading takes the new text too, but its fade goes on.
    w.for_each<ob_balao_comentario>([&text](ob_balao_comentario& b) { b._text = text; });
}

void ob_balao_comentario::on_create() {
    fx::play(global.sfx_riza_coment);
    set_timer(timer_fade, show_frames);
}

void ob_balao_comentario::on_alarm(int n) {
    if (n != timer_fade) return;
    // The text vanishes at once and only the empty balloon fades; a cutscene leaves draw_texto at
    // 1.
    time = 1;
    draw_texto = 0;
}

// It stays put on the screen while the camera moves.
void ob_balao_comentario::on_draw_begin() {
    x = world().view().x + view_x;
    y = world().view().y + view_y;
}

// The mode is looked at only here, so a comment raised in the same step as a scene's end shows in full.
void ob_balao_comentario::on_draw() {
    draw_self();
    if (draw_texto == 1) {
        const auto font = static_cast<platform::FontId>(global.font_small);
        fx::TextStyle style(font, platform::HAlign::left, platform::VAlign::top);
        TextLook look = text_look(ink, 1);
        look.line_sep = line_sep;
        draw_text_look(x + text_x, y + text_y, box_text(font, _text, wrap_width), look);
    }
    if (alpha > 0) {
        alpha -= flash_per_frame;
        fx::draw_silhouette(sprite_index, image_index, x, y, image_xscale, image_yscale, platform::c_white, alpha);
    }
    if (global.cutscene == 1) time = 1;
    if (time == 1) {
        // From full opacity, 16 draws leave 0.04 and the 17th falls below zero, which removes the
        // balloon.
        image_alpha -= fade_per_frame;
        if (image_alpha < 0) world().destroy(*this);
    }
}

void register_companion_comment_kinds(platform::KindRegistry& reg) {
    reg.add<ob_balao_comentario, ob_render>("ob_balao_comentario").sprite("sp_balao_comentario");
}

}  // namespace game
