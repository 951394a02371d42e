// The "Manual" tab holds no pages yet: one line says so, in the middle of the bag below its tab row.
#include "bag/bag_drawing.hpp"
#include "bag/menubag.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"

namespace game {
namespace {

// From the content's place (bag + (29, 70)) to the middle of the view.
constexpr double line_dx = 483, line_dy = 218;

}  // namespace

void ob_menubag_aba_missao::on_draw() {
    const BagText line{.font = global.font_medium, .halign = platform::HAlign::center,
                       .valign = platform::VAlign::middle, .colour = platform::c_white,
                       .outline = window_text_colour, .outline_size = 1};
    bag_draw_text(x + line_dx, y + line_dy, text("O manual ainda está vazio."), line);
}

}  // namespace game
