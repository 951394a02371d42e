#include "bag/item_window_compare.hpp"

#include <array>
#include <string>

#include "bag/bag_drawing.hpp"
#include "core/globals.hpp"

namespace game {
namespace {

struct ModLook {
    std::string_view kind;
    platform::SpriteName picture;
};
const std::array<ModLook, 8> mod_looks{{
    {"hp", platform::SpriteName{"sp_janela_item_desc_icon_vit"}},
    {"atk", platform::SpriteName{"sp_janela_item_desc_icon_atk"}},
    {"def", platform::SpriteName{"sp_janela_item_desc_icon_def"}},
    {"tec", platform::SpriteName{"sp_janela_item_desc_icon_tec"}},
    {"crit", platform::SpriteName{"sp_janela_item_desc_icon_crit"}},
    {"red", platform::SpriteName{"sp_janela_item_desc_icon_red"}},
    {"cure", platform::SpriteName{"sp_janela_item_desc_icon_cure"}},
    {"spup", platform::SpriteName{"sp_janela_item_desc_icon_spup"}},
}};

}  // namespace

void sc_janela_item_desc_atributo_draw(double, double, std::string_view, double, std::string_view) {}

void sc_janela_item_desc_draw_mod(double x, double y, double value, std::string_view kind) {
    const BagText look{.font = global.font_small, .colour = window_text_colour};
    for (const ModLook& m : mod_looks) {
        if (m.kind != kind) continue;
        bag_draw_picture(m.picture, 0, x, y);
        break;
    }
    bag_draw_text(x + 30, y + 4, "+" + whole(value), look);
}

}  // namespace game
