/*
 * Draws the updater's band, track, bar and caption from the fields that its timer steps and
 * transfers keep up to date. verificando_arquivos decides between the progress of the check and
 * that of the download, for the bar and the caption alike. Nothing here changes the updater's
 * state.
 */
#include <cmath>
#include <string>

#include "core/draw_text.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/globals.hpp"
#include "frontend/updater.hpp"
#include "frontend/updater_texts.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

constexpr platform::Color grey = platform::make_color_rgb(128, 128, 128);
constexpr platform::Color cyan = platform::make_color_rgb(0, 255, 255);
constexpr double band_top = 438, band_alpha = 0.2;
constexpr double track_left = 130, track_top = 475, track_right = 830, track_bottom = 488;
// The track is 830 - 130 = 700 pixels wide, so 100 percent at 7 pixels each fills it, and 488 -
// 475 gives the height of 13. Change these together.
constexpr double bar_height = 13, px_per_percent = 7;
constexpr double text_x = 480, text_y = 500;

const platform::SpriteName bar_sprite{"sp_update_barra"};

// The bar picture stretched to `percent` of the track.
void draw_bar(double x, double y, double percent) {
    platform::World& w = platform::World::current();
    const platform::SpriteId bar = bar_sprite.find(w.sprites());
    if (bar == platform::no_sprite) return;
    const platform::SpriteInfo& s = w.sprites().info(bar);
    // Both sizes are divisors below. At 50 percent the bar is 350 pixels wide, whatever the width
    // of the picture.
    if (s.width <= 0 || s.height <= 0) return;
    draw_sprite_ext(bar, 0, x, y, percent * px_per_percent / s.width, bar_height / s.height, 0, platform::c_white,
                    1);
}

void draw_caption(const std::string& caption) {
    draw_set_font(global.font_medium);
    draw_set_halign(platform::HAlign::center);
    draw_set_valign(platform::VAlign::top);
    draw_set_colour(platform::c_white);
    draw_set_alpha(1);
    draw_text(text_x, text_y, caption);
    draw_set_halign(platform::HAlign::left);
}

}  // namespace

// Also guards the divisions by size, which is 0 before each download and may stay so while no
// length is known.
bool ob_update_download::progress_known() const { return size > 0 && progresso > 0; }

std::string ob_update_download::caption() const {
    if (verificando_arquivos == 1) return updater_text(UpdaterText::checking);
    // n counts the queued packs plus one, as the counter always has.
    const std::string counter =
        " (" + std::to_string(file_download_concluido + 1) + "/" + std::to_string(file_download_quant + 1) + ")";
    if (!progress_known()) return updater_text(UpdaterText::no_progress) + counter;
    // Rounded up, so 1 byte of 1000 already shows as 1%.
    const long percent = static_cast<long>(std::ceil(progresso * 100 / size));
    return updater_text(UpdaterText::downloading) + counter + " " + std::to_string(percent) + "%";
}

void ob_update_download::on_draw_gui() {
    if (waiting_for_retry) return;  // a failed run shows only its notice
    platform::World& w = world();
    const double bottom = w.renderer().logical_height();
    w.renderer().draw_rect(0, band_top, w.renderer().logical_width(), bottom, grey, band_alpha, false);
    w.renderer().draw_rect(track_left, track_top, track_right, track_bottom, grey, 1, false);
    // With no known progress the picture is drawn at its own size and tinted cyan, instead of as a
    // bar of zero width.
    if (verificando_arquivos == 1) draw_bar(x, y, progresso_barra_arquivos);
    else if (progress_known()) draw_bar(x, y, progresso * 100 / size);
    else if (const platform::SpriteId bar = bar_sprite.find(w.sprites()); bar != platform::no_sprite)
        draw_sprite_ext(bar, 0, x, y, 1, 1, 0, cyan, 1);
    draw_caption(caption());
}

}  // namespace game
