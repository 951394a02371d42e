#pragma once
// What the item window draws of an equipment piece's effect on the hero: the stat after the change at the end
// of the main attribute row, and one modifier row.
#include <string_view>

namespace game {

// Stub: the comparison of the hero's stat before and after the change comes with the stat comparison; until
// then the row's end stays empty.
void sc_janela_item_desc_atributo_draw(double x, double y, std::string_view stat, double atri_base,
                                       std::string_view type);
// Stub: until the stat comparison brings its after-values and arrows, a modifier row shows its kind's picture
// and its value.
void sc_janela_item_desc_draw_mod(double x, double y, double value, std::string_view kind);

}  // namespace game
