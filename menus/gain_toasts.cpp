/*
 * Shows a running total for gold or crystal in a panel at the view's right edge. Both currencies
 * share the code of gain_toast and differ in icon and kind. gain_toast_new opens a panel and
 * gain_toast_add raises the target of a live one; gain_toast_new does not look for an existing
 * panel, so callers ask gain_toast_live first to avoid a second one.
 */
#include "menus/gain_toasts.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::World;

constexpr double open_width = 0.1, width_step = 0.1, full_width = -1;  // the panel grows leftwards
// The panel is see-through even when fully shown, and fades from 0.4 to nothing in about 20
// frames.
constexpr double panel_alpha = 0.4, fade_step = 0.02;
constexpr double icon_dx = -50, text_dx = -70, text_dy = 6;
constexpr double outline_size = 1.2;
constexpr platform::Color outline_colour = platform::make_color_rgb(33, 33, 50);

platform::KindId toast_kind(Currency c) {
    return c == Currency::gold ? platform::kind<ob_janela_colect_gold>() : platform::kind<ob_janela_colect_cristal>();
}

Currency other(Currency c) { return c == Currency::gold ? Currency::cristal : Currency::gold; }

gain_toast* first_toast(Currency c) {
    return static_cast<gain_toast*>(World::current().first(toast_kind(c)));
}

}  // namespace

// For an amount of 100 the count runs 0, 20, 36, 49. Rounding up keeps the last steps moving, 99
// to 100, and the minimum stops it from passing a fractional amount.
double gain_toast_next_count(double shown, double amount) {
    if (shown >= amount) return shown;
    // A fifth of the gap, divided rather than multiplied by 0.2 so whole numbers stay whole.
    return std::min(amount, std::ceil(shown + (amount - shown) / 5));
}

void gain_toast::on_create() {
    // The place is chosen once, at creation, and stays even if the other currency's toast goes
    // first.
    pos = gain_toast_live(other(currency_)) ? lower_place : upper_place;
    timer = hold_frames;
    image_xscale = open_width;
    image_alpha = panel_alpha;
    depth = draw_depth;
    sprite_index = fx::sprite("sp_janela_colect");
}

void gain_toast::on_draw_begin() {
    const World& w = world();
    x = w.view().x + w.view().w;
    if (voltar == 0) {
        if (image_xscale > full_width) image_xscale = std::max(full_width, image_xscale - width_step);
    } else {
        image_alpha -= fade_step;
        if (image_alpha < 0) {
            world().destroy(*this);
            return;
        }
    }
    y = w.view().y + pos;
    // The hold runs only once the count has caught up, so raising gain_max also delays the fade.
    if (gain_quant < gain_max) {
        gain_quant = gain_toast_next_count(gain_quant, gain_max);
        fx::play(global.sfx_bonus_xp);
    } else {
        timer -= 1;
    }
    if (timer < 0) voltar = 1;
}

void gain_toast::on_draw() {
    draw_self();
    // Rescales the panel's opacity for the icon and text: 0.4 becomes 1 and 0.2 becomes 0.5, so
    // they start opaque and fade with it.
    const double shown = std::clamp(image_alpha / panel_alpha, 0.0, 1.0);
    const char* icon = currency_ == Currency::gold ? "sp_icon_gold" : "sp_icon_cristal";
    draw_sprite_ext(fx::sprite(icon), 0, x + icon_dx, y, 1, 1, 0, platform::c_white, shown);
    fx::TextStyle style(static_cast<platform::FontId>(global.font_medium), platform::HAlign::right,
                        platform::VAlign::top);
    draw_set_colour(platform::c_white);
    draw_set_alpha(shown);
    draw_text_outline_ext(x + text_dx, y + text_dy, "+" + std::to_string(static_cast<long long>(gain_quant)),
                          outline_size, outline_colour);
    draw_set_alpha(1);
}

bool gain_toast_live(Currency currency) { return first_toast(currency) != nullptr; }

void gain_toast_new(Currency currency, double x, double y, double amount) {
    World::current().create(toast_kind(currency), x, y, "HUD", [amount](platform::Instance& i) {
        static_cast<gain_toast&>(i).gain_max = amount;
    });
}

// The amount adds to the target, while the hold replaces the time left. Without a live toast
// nothing happens.
void gain_toast_add(Currency currency, double amount, int hold) {
    if (gain_toast* t = first_toast(currency)) {
        t->gain_max += amount;
        t->timer = hold;
    }
}

void register_gain_toast_kinds(platform::KindRegistry& reg) {
    reg.add<ob_janela_colect_gold, ob_render>("ob_janela_colect_gold");
    reg.add<ob_janela_colect_cristal, ob_render>("ob_janela_colect_cristal");
}

}  // namespace game
