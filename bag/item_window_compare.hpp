#pragma once
// What the item window draws of an equipment piece's effect on the hero: the stat after the change at the end
// of the main attribute row, and one modifier row.
#include <string_view>

namespace game {

// The stat key's value after the change, right-aligned at (x, y), with its up or down mark.
void sc_janela_item_desc_atributo_draw(double x, double y, std::string_view stat, double atri_base,
                                       std::string_view type);
// One modifier row: its kind's picture, label and value, and for a stat other than the piece's main attribute
// (atri_tipo) that stat after the change, at the row's right end (right_x). A kind outside the table draws
// nothing.
void sc_janela_item_desc_draw_mod(double x, double y, double right_x, double value, std::string_view kind,
                                  std::string_view atri_tipo, std::string_view type);

}  // namespace game
