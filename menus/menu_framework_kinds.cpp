#include "menus/menu_framework_kinds.hpp"

#include <string>
#include <string_view>

#include "menus/menu_load_transitions.hpp"
#include "menus/menu_spare_pieces.hpp"
#include "menus/menu_window.hpp"
#include "menus/store_shortcut.hpp"

namespace game {
namespace {

// The title-bar close button's picture. A single picture's sprite is its file's name without ".png"; this one's
// reads like a kind's name, so it is spelled as the file.
constexpr std::string_view close_button_picture = "ob_aba_title_botrao_fechar.png";

}  // namespace

void register_menu_framework_kinds(platform::KindRegistry& reg) {
    reg.add<ob_aba_title_botao_fechar, ob_render>("ob_aba_title_botao_fechar")
        .sprite(std::string(close_button_picture.substr(0, close_button_picture.size() - 4)));
    reg.add<ob_loja_fundo, ob_render>("ob_loja_fundo");
    reg.add<ob_botao_loja_atalho, ob_render>("ob_botao_loja_atalho");
    register_menu_spare_piece_kinds(reg);
    register_menu_transition_kinds(reg);
}

}  // namespace game
