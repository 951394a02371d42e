#include "menus/menu_framework_kinds.hpp"

#include "menus/menu_load_transitions.hpp"
#include "menus/menu_spare_pieces.hpp"
#include "menus/menu_window.hpp"

namespace game {

void register_menu_framework_kinds(platform::KindRegistry& reg) {
    reg.add<ob_aba_title_botao_fechar, ob_render>("ob_aba_title_botao_fechar").sprite("ob_aba_title_botrao_fechar");
    reg.add<ob_loja_fundo, ob_render>("ob_loja_fundo");
    register_menu_spare_piece_kinds(reg);
    register_menu_transition_kinds(reg);
}

}  // namespace game
