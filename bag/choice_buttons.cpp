/*
 * A button with one of two pictures, chosen by whether it confirms, and a translated label centred
 * over it. The picture is settled at creation and drawing only reads it.
 */
#include "bag/choice_buttons.hpp"

#include "bag/bag_drawing.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"

namespace game {

void choice_button::on_create() {
    menu_button::on_create();
    static const platform::SpriteName confirm{"sp_janela_item_desc_botao_1"}, back{"sp_janela_item_desc_botao_3"};
    sprite_index = (confirms_ ? confirm : back).find(world().sprites());
    silent = true;
}

void choice_button::on_draw() {
    draw_self();
    draw_overlay();
    // Half the width is added to x to centre the label: at x 100 a picture 80 wide puts it at 140.
    // Without a valid sprite the width is 0 and the label centres on x.
    const double width = world().sprites().valid(sprite_index) ? world().sprites().info(sprite_index).width : 0;
    bag_draw_text(x + width / 2, y + label_dy, text(std::string(label_)),
                  BagText{.font = global.font_medium, .halign = platform::HAlign::center,
                          .colour = platform::c_white, .outline = button_outline, .outline_size = 1});
}

}  // namespace game
