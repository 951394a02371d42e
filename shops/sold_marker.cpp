/*
 * Draws a grey frame with one outlined word in it, chosen anew at each draw from the globally
 * selected item. The marker keeps no item of its own, so a change of selection changes its word at
 * once.
 */
#include "shops/sold_marker.hpp"

#include <algorithm>
#include <array>

#include "core/draw_text_outline.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "items/catalogue.hpp"

namespace game {
namespace {

constexpr platform::Color frame_grey = platform::make_color_rgb(150, 150, 150);
constexpr platform::Color text_outline = platform::make_color_rgb(40, 30, 46);

struct MissionLabel {
    const char* mission_kind;
    const char* label;
};
constexpr MissionLabel mission_labels[] = {{"coleta", "Completa"}, {"cacada", "Adquirido"}};

}  // namespace

// Gives the untranslated word; on_draw passes it through text(). An item without a definition, or
// one that is no mission, counts as plainly sold.
std::string ob_botao_item_vendido::label() {
    const ItemDefinition* def = item_definition(global.item_select);
    if (!def || def->type != "missao") return "Vendido";
    const auto& kinds = global.item_missao_tipo;
    // A negative id is raised to 0 before the cast, which would otherwise make it a huge index.
    const std::size_t entry = static_cast<std::size_t>(std::max(def->item_id, 0));
    // An id past the end gives an empty kind, which matches no label and falls through to
    // "Vendido".
    const std::string kind = entry < kinds.size() ? kinds[entry] : std::string();
    for (const MissionLabel& m : mission_labels)
        if (kind == m.mission_kind) return m.label;
    return "Vendido";
}

void ob_botao_item_vendido::on_draw() {
    const double cx = x + centre_dx, cy = y + centre_dy;
    const double left = cx - width / 2, top = cy - height / 2;
    // Four filled strips one unit thick, all inside the 230 by 40 box: with the marker at (0, 0)
    // the centre is (75, 24) and the box runs from (-40, 4) to (190, 44).
    for (const auto& [x1, y1, x2, y2] : {std::array{left, top, left + width, top + 1},
                                         std::array{left, top + height - 1, left + width, top + height},
                                         std::array{left, top, left + 1, top + height},
                                         std::array{left + width - 1, top, left + width, top + height}})
        fx::draw_rect(x1, y1, x2, y2, frame_grey, 1);
    fx::TextStyle style(global.font_large, platform::HAlign::center, platform::VAlign::middle);
    draw_text_outline(cx, cy, text(label()), platform::c_white, text_outline, 1);
}

}  // namespace game
