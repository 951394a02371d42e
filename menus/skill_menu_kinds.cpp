// The skill menu's kinds.
#include <string>

#include "menus/skill_menu.hpp"

namespace game {

// Ties each class of the skill menu to its kind name, its parent kind and, where it has one, its
// default picture. The buttons drawn through draw_button take both their image and the centre of
// their label from the picture given here.
void register_skill_menu_kinds(platform::KindRegistry& reg) {
    reg.add<ob_menu_loja_skill, ob_render>("ob_menu_loja_skill").sprite("sp_menuloja_skill_fundo");
    // The menu's close button wears the title-bar close button's picture.
    const platform::KindId title_close = reg.find("ob_aba_title_botao_fechar");
    // The picture is looked up at this moment, so the title-bar button has to be registered before
    // this function runs; otherwise the close button gets no picture name.
    reg.add<ob_menu_loja_skill_fechar, ob_render>("ob_menu_loja_skill_fechar")
        .sprite(title_close == platform::no_kind ? std::string() : reg.info(title_close).sprite);
    reg.add<ob_menuskill_cursor, ob_render>("ob_menuskill_cursor").sprite("sp_menuskill_cursor");
    reg.add<ob_menuskill_skill, ob_render>("ob_menuskill_skill").sprite("sp_menuskill_skill");
    reg.add<ob_menuskill_skill_info, ob_render>("ob_menuskill_skill_info");
    reg.add<ob_menuskill_botoes_parent, ob_render>("ob_menuskill_botoes_parent");
    // Buy and equip sit under ob_menuskill_botoes_parent instead of ob_render, matching the shared
    // alarm code the buy button calls.
    reg.add<ob_menuskill_botao_compra, ob_menuskill_botoes_parent>("ob_menuskill_botao_compra")
        .sprite("sp_menuskill_botao_compra");
    reg.add<ob_menuskill_botao_equip, ob_menuskill_botoes_parent>("ob_menuskill_botao_equip")
        .sprite("sp_menuskill_botao");
    // No picture of its own: on_draw puts the scene together from sprites it names itself.
    reg.add<ob_menuskill_newskill_ani, ob_render>("ob_menuskill_newskill_ani");
    reg.add<ob_menuskill_botao_skill_select, ob_render>("ob_menuskill_botao_skill_select").sprite("sp_menuskill_skill");
    reg.add<ob_menuskill_botao_ultra_select, ob_render>("ob_menuskill_botao_ultra_select").sprite("sp_menuskill_skill");
    reg.add<ob_menuskill_botao_select_fundo, ob_render>("ob_menuskill_botao_select_fundo");
    reg.add<ob_menuskill_botao_lvup, ob_render>("ob_menuskill_botao_lvup").sprite("sp_menuskill_botao");
    reg.add<ob_menuloja_skill_levelup_control, ob_render>("ob_menuloja_skill_levelup_control");
    reg.add<ob_menuskill_botao_up, ob_render>("ob_menuskill_botao_up").sprite("sp_menuskill_botao_livro");
    reg.add<ob_menuskill_botao_lv_apply, ob_render>("ob_menuskill_botao_lv_apply")
        .sprite("sp_menuloja_skill_lvup_confirma");
    reg.add<ob_menuskill_botao_lv_close, ob_render>("ob_menuskill_botao_lv_close").sprite("sp_menuskill_botao_fechar");
    reg.add<ob_menuskill_skill_up_ani, ob_render>("ob_menuskill_skill_up_ani").sprite("sp_menuskill_skill_up_ani");
    // Draws nothing but outlined text, so it needs no picture either.
    reg.add<ob_menuskill_skilllvup_effect, ob_render>("ob_menuskill_skilllvup_effect");
}

}  // namespace game
