/*
 * Gives two shared window pieces their behaviour: the tab bar clears its tabs on destruction, and
 * a tab turns a press into a delayed timer.
 */
#include "menus/menu_spare_pieces.hpp"

#include "core/globals.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"

namespace game {

void ob_mainmenu_aba_superior::on_destroy() {
    world().destroy_all(platform::kind<ob_mainmenu_aba_superior_botao_parent>());
}

void ob_mainmenu_aba_superior_botao_parent::on_left_pressed() {
    // A press during the delay is dropped, so it cannot restart the 4 frames.
    if (global.menu_layer != menu_layer::top || timer_running(timer_act)) return;
    set_timer(timer_act, act_delay);
}

void register_menu_spare_piece_kinds(platform::KindRegistry& reg) {
    reg.add<ob_time_icon, ob_render>("ob_time_icon");
    reg.add<ob_mainmenu_aba_superior, ob_render>("ob_mainmenu_aba_superior");
    reg.add<ob_mainmenu_aba_superior_botao_parent, ob_render>("ob_mainmenu_aba_superior_botao_parent");
}

}  // namespace game
