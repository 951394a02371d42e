/*
 * Registers the title screen's kinds in one call: the title, its buttons, and the backdrop and
 * loading kinds through their own functions.
 */
#include "frontend/title.hpp"
#include "frontend/title_backdrop.hpp"
#include "frontend/title_data_loading.hpp"
#include "menus/menu_kinds_above.hpp"

namespace game {

void register_title_kinds(platform::KindRegistry& reg) {
    // The id is kept in menu_kinds_above so that it can be reached there without the title's
    // class.
    menu_kinds_above().title = reg.add<ob_title, ob_render>("ob_title").sprite("sp_title").id();
    // The common parent of the five buttons below; the cloud load names this one kind to clear
    // them all.
    reg.add<ob_title_botao_parent, ob_render>("ob_title_botao_parent").sprite("sp_title_botaoes");
    reg.add<ob_title_botao_play, ob_title_botao_parent>("ob_title_botao_play").sprite("sp_title_botaoes");
    reg.add<ob_title_botao_load_game, ob_title_botao_parent>("ob_title_botao_load_game").sprite("sp_title_botaoes");
    reg.add<ob_title_botao_trans, ob_title_botao_parent>("ob_title_botao_trans").sprite("sp_title_botaoes");
    reg.add<ob_title_botao_options, ob_title_botao_parent>("ob_title_botao_options").sprite("sp_title_botaoes");
    reg.add<ob_title_botao_quit, ob_title_botao_parent>("ob_title_botao_quit").sprite("sp_title_botaoes");
    register_title_backdrop_kinds(reg);
    register_title_loading_kinds(reg);
}

}  // namespace game
