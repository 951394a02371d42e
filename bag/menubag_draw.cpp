// Drawing the bag: the crystals and gold, the input hints of the gamepad and keyboard layouts, and the tab
// buttons' labels and notice dot.
#include <array>

#include "bag/bag_drawing.hpp"
#include "bag/bag_tabs.hpp"
#include "bag/menubag.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/globals.hpp"
#include "core/input_hints.hpp"
#include "core/text_format.hpp"
#include "core/translation.hpp"

namespace game {
namespace {

constexpr double hint_y = 548;
// One hint: x is the picture's place from the bag's left edge, and the label starts hint_label_dx
// further right, so "Voltar" stands at 669 + 36 = 705.
struct Hint {
    double x;
    HintAction action;
    const char* label;
};
constexpr std::array<Hint, 3> hints{{{554, HintAction::confirm, "Selecionar"},
                                     {669, HintAction::cancel, "Voltar"},
                                     {781, HintAction::options, "Configurações"}}};
constexpr double hint_label_dx = 36;
constexpr double shoulder_left_x = 90, shoulder_right_x = 573, shoulder_y = 16;

// Narrow tab buttons centre their label at 32 instead of 55.
constexpr double label_x = 55, narrow_label_x = 32, label_y = 30, dot_x = 19, dot_y = 13;

const platform::SpriteName crystal_icon{"sp_menu_cristal_icon"}, gold_icon{"sp_menu_gold_icon"};
const platform::SpriteName key_buttons{"sp_keybord_botao_icon"};

// The picture of an action's key or button in the current layout.
void draw_hint_picture(bool pad, HintAction action, double x, double y) {
    // The keyboard layout takes its keys from one sprite, chosen by frame; the pad branch below
    // gets both sprite and frame from pad_hint, so its name is built at each draw.
    if (!pad) return bag_draw_picture(key_buttons, keyboard_hint_frame(action), x, y);
    const PadHint hint = pad_hint(action);
    bag_draw_picture(platform::SpriteName{hint.sprite}, hint.frame, x, y);
}

}  // namespace

void ob_menubag::on_draw() {
    // remove_content clears texto, so amounts and hints disappear together during a tab change.
    if (texto != 1) return;
    const BagText amount{.font = global.font_large, .halign = platform::HAlign::center,
                         .valign = platform::VAlign::middle, .colour = platform::c_white,
                         .outline = platform::c_black, .outline_size = 1};
    bag_draw_picture(crystal_icon, 0, x + 624, y + 12);
    bag_draw_text(x + 696, y + 12, string_thousands(global.cristal), amount);
    bag_draw_picture(gold_icon, 0, x + 753, y + 12);
    bag_draw_text(x + 824, y + 12, string_thousands(global.gold), amount);

    const bool pad = global.mostrar_botoes == layout_gamepad;
    // The touch layout, or any other value, ends here with no hints; past this line a false pad
    // means the keyboard.
    if (!pad && global.mostrar_botoes != layout_keyboard) return;
    const BagText hint{.font = global.font_small, .colour = panel_grey};
    for (const Hint& h : hints) {
        draw_hint_picture(pad, h.action, x + h.x, y + hint_y);
        bag_draw_text(x + h.x + hint_label_dx, y + hint_y + 6, text(h.label), hint);
    }
    // These two carry no label and stand at the height of the tab row, not on the hint line.
    draw_hint_picture(pad, HintAction::previous_tab, x + shoulder_left_x, y + shoulder_y);
    draw_hint_picture(pad, HintAction::next_tab, x + shoulder_right_x, y + shoulder_y);
}

void ob_menubag_botoes_principal::on_draw() {
    draw_self();
    // aba_id starts as mapa, so without this check a button whose creator set no tab would get the
    // map's label.
    if (!has_tab) return;
    const std::optional<BagTabButton>& button = bag_tab_row(aba_id).button;
    if (!button) return;
    const BagText look{.font = button->narrow ? global.font_small : global.font_medium,
                       .halign = platform::HAlign::center, .valign = platform::VAlign::middle,
                       .colour = platform::c_white, .outline = platform::c_black, .outline_size = 1};
    bag_draw_text(x + (button->narrow ? narrow_label_x : label_x), y + label_y, text(button->label), look);
    // notice is called at each draw, so the dot goes as soon as its condition does.
    if (button->notice()) draw_notification_icon(x + dot_x, y + dot_y);
}

}  // namespace game
