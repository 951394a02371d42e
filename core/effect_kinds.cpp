/*
 * Registers effect kinds in two groups: one kind per row of the effects table, then the kinds
 * whose classes are added directly. The name given in effect_classes is what joins a class to its
 * row, so the two must be spelled alike.
 */
#include "core/effect_kinds.hpp"

#include "core/effect_row_table.hpp"
#include "core/effects_objects.hpp"

namespace game {

namespace {

// The effects of data/effects/effects.json with a rule of their own beyond their numbers.
constexpr EffectClass effect_classes[] = {
    effect_class<ob_efeito_hit_dano>("ob_efeito_hit_dano"),
    effect_class<ob_efeito_hit_slash>("ob_efeito_hit_slash"),
    effect_class<ob_effect_tela_hit_effect>("ob_effect_tela_hit_effect"),
    effect_class<ob_explosao_inimigo>("ob_explosao_inimigo"),
    effect_class<ob_effect_tap>("ob_effect_tap"),
    effect_class<ob_efeito_brilho>("ob_efeito_brilho"),
    effect_class<ob_efeito_brilho_3>("ob_efeito_brilho_3"),
    effect_class<ob_efeito_hit_dano_2>("ob_efeito_hit_dano_2"),
    effect_class<ob_efeito_hit_final>("ob_efeito_hit_final"),
    effect_class<ob_fumaca_1>("ob_fumaca_1"),
    effect_class<ob_fumaca_2>("ob_fumaca_2"),
    effect_class<ob_effect_fumaca_run>("ob_effect_fumaca_run"),
};

}  // namespace

void register_effect_kinds(platform::KindRegistry& reg) {
    // This reads the table, from the default data folder if nothing has loaded it yet, so another
    // folder has to be loaded before. The id of ob_short_lived is used here too, so that kind must
    // be registered earlier.
    add_effect_row_kinds(reg, effect_row_table(), effect_classes);
    reg.add<ob_effect_hit_tela_branca>("ob_effect_hit_tela_branca");
    reg.add<ob_effect_dano_hero>("ob_effect_dano_hero");
    reg.add<ob_effect_hit_time>("ob_effect_hit_time");
    reg.add<ob_stage_1_ped_chao, ob_short_lived>("ob_stage_1_ped_chao").sprite("sp_stage_1_ped_chao");
    reg.add<ob_effect_brilho_luz>("ob_effect_brilho_luz").sprite("sp_effect_brilho_luz");
    reg.add<ob_effect_tela_pisca_color>("ob_effect_tela_pisca_color");
    reg.add<ob_effect_pisca_tela>("ob_effect_pisca_tela");
    reg.add<ob_efeito_fogo, ob_short_lived>("ob_efeito_fogo").sprite("sp_efeito_light_particle");
}

}  // namespace game
