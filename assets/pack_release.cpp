#include "assets/pack_release.hpp"

#include <array>
#include <cmath>

#include "assets/pack_binding.hpp"
#include "assets/sound_globals.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

// The sprites of each step, named by the sprite that the loaders bind (the first picture that fills it).
// Step 1 also holds the bag's three stat bars, which come from menubag; step 17 the back button and the crystal
// and gold icons, which come from hud.
// Step 0: cenario (20)
constexpr std::string_view step_0[] = {
    "sp_barril_ped", "sp_barril", "sp_bau", "sp_bau_ouro", "sp_fogo_portao", "sp_gate_aberto", "sp_gate_abrindo",
    "sp_gate_cristal_dano", "sp_gate_cristal_parado", "sp_gate_cristal_ped", "sp_stage_1_arbusto_ped",
    "sp_stage_1_gota", "sp_stage_1_ped_chao", "sp_stage_1_tocha_chao", "sp_stage_1_tocha",
    "sp_stage_1_trocha_chao_ped", "sp_stage_1_tronco_ped", "sp_cristal_base_quebrado", "sp_cristal_gate_brilho",
    "sp_gate_cristal_shild",
};
// Step 1: hud (48)
constexpr std::string_view step_1[] = {
    "sp_title_botaoes", "sp_title_concept", "sp_title_fundo", "sp_title_fundo_2", "sp_credits", "sp_title",
    "sp_balao_fala", "sp_balao_fala_enter", "sp_barra_hero_effect_sp_max", "sp_barra_hero_fundo",
    "sp_barra_hero_hp", "sp_barra_hero_lv", "sp_barra_hero_sp", "sp_barra_hero_xp", "sp_botao_comando_skill_icon",
    "sp_botao_skill_ultra_effect", "sp_menu_hero_face", "sp_npc_icon_falar", "sp_npc_icon_new_quest",
    "sp_npc_icon_gamepad", "sp_npc_icon_tap", "sp_botao_item_atalho", "sp_janela_item_desc",
    "sp_janela_item_desc_botao_1", "sp_janela_item_desc_botao_2", "sp_janela_item_desc_botao_3",
    "sp_janela_item_desc_icon_atk", "sp_janela_item_desc_icon_def", "sp_janela_item_desc_icon_tec",
    "sp_janela_item_desc_icon_vit", "sp_janela_item_desc_icon_crit", "sp_janela_item_desc_icon_cure",
    "sp_janela_item_desc_icon_red", "sp_janela_item_desc_icon_spup", "sp_janela_item_desc_lock",
    "sp_menu_itens_barra_hp", "sp_menu_itens_barra_sp", "sp_menu_itens_barra_xp", "sp_janela_recompensa",
    "sp_janela_recompensa_fundo", "sp_balao_tutorial", "sp_barra_quicktime", "sp_barra_quicktime_fundo",
    "sp_effect_quicktime_botao", "sp_cutscene_botao_skip", "sp_tutorial_1", "sp_tutorial_vidio_1",
    "sp_tutorial_vidio_2",
};
// Step 2: effects (27)
constexpr std::string_view step_2[] = {
    "sp_fumaca_1", "sp_fumaca_2", "sp_star_dano", "sp_hit_shash", "sp_hit", "sp_hit_forte", "sp_hit_dash",
    "sp_efeito_quebra_barra_especial", "bac_especial", "sp_efeito_dano_tela_hero", "sp_efeito_morte_inimigo",
    "sp_explosao_inimigo", "sp_efeito_brilho", "sp_effect_dark", "sp_effect_tela_hit",
    "sp_effect_fumaca_run_strip10", "sp_effect_light", "sp_borboleta", "sp_effect_brilho_luz",
    "sp_efeito_brilho_hp_up", "sp_efeito_brilho_sp", "sp_effect_cicle", "sp_effect_circle_especial",
    "sp_effect_cristal_aura", "sp_effect_levelup", "sp_effect_levelup_brilho", "sp_effect_sp_up",
};
// Step 3: heroskin00 (24)
constexpr std::string_view step_3[] = {
    "sp_hero_ataque_1", "sp_hero_ataque_2", "sp_hero_ataque_3", "sp_hero_ataque_carregado",
    "sp_hero_ataque_carregado_effect", "sp_hero_especial_corte", "sp_hero_menubag", "sp_hero_dash_ataque",
    "sp_hero_pulo_arma", "sp_hero_cair_arma", "sp_hero_dash_arma", "sp_hero_correr_arma", "sp_hero_parado_arma",
    "sp_hero_ataque_down_effect", "sp_hero_ataque_1_aerio", "sp_hero_ataque_2_aerio", "sp_hero_ataque_3_aerio",
    "sp_hero_ataque_down", "sp_hero_ataque_down_aerio", "sp_hero_dano", "sp_hero_dano_forte", "sp_hero_defesa",
    "sp_hero_defesa_hit", "sp_hero_skill_8",
};
// Step 4: ini_00 (8)
constexpr std::string_view step_4[] = {
    "sp_ini_00_parado", "sp_ini_00_correndo", "sp_ini_00_ataque", "sp_ini_00_ataque_2", "sp_ini_00_ataque_3",
    "sp_ini_00_dano", "sp_ini_00_dano_2", "sp_ini_00_dano_chao",
};
// Step 5: ini_01 (8)
constexpr std::string_view step_5[] = {
    "sp_ini_01_parado", "sp_ini_01_correndo", "sp_ini_01_dano", "sp_ini_01_dano_2", "sp_ini_01_dano_chao",
    "sp_ini_01_ataque_1", "sp_ini_01_ataque_2", "sp_ini_01_ataque_correndo",
};
// Step 6: ini_02 (6)
constexpr std::string_view step_6[] = {
    "sp_ini_02_parado", "sp_ini_02_correndo", "sp_ini_02_ataque", "sp_ini_02_ataque_2", "sp_ini_02_dano",
    "sp_ini_02_dano_2",
};
// Step 7: ini_03 (8)
constexpr std::string_view step_7[] = {
    "sp_ini_03_parado", "sp_ini_03_correndo", "sp_ini_03_ataque", "sp_ini_03_ataque_2", "sp_ini_03_pulando",
    "sp_ini_03_dano", "sp_ini_03_dano_2", "sp_ini_03_dano_chao",
};
// Step 8: ini_04 (6)
constexpr std::string_view step_8[] = {
    "sp_ini_04_parado", "sp_ini_04_voando", "sp_ini_04_parado_2", "sp_ini_04_voando_2", "sp_ini_04_parado_3",
    "sp_ini_04_voando_3",
};
// Step 9: bos_01 (20)
constexpr std::string_view step_9[] = {
    "sp_bos_01_parado", "sp_bos_01_chifrada_cena", "sp_bos_01_andando", "sp_bos_01_correndo",
    "sp_bos_01_ataque_pulo_carregando", "sp_bos_01_carregando", "sp_bos_01_ataque_pulo",
    "sp_bos_01_ataque_pulo_caindo", "sp_bos_01_ataque_pulo_levantando", "sp_bos_01_jogando_pedra",
    "sp_bos_01_pedra", "sp_bos_01_pedra_ped", "sp_bos_01_face", "sp_bos_01_barra_face", "sp_bos_01_barra_fundo",
    "sp_bos_01_barra_hp", "sp_bos_01_barra_sp_max", "sp_bos_01_barra_sp", "sp_bos_01_bola_especial",
    "sp_bos_01_bola_especial_2",
};
// Step 10: npc_00 (2)
constexpr std::string_view step_10[] = {
    "sp_npc_00", "sp_npc_00_foto",
};
// Step 11: npc_01 (2)
constexpr std::string_view step_11[] = {
    "sp_npc_01", "sp_npc_01_foto",
};
// Step 12: npc_03 (5)
constexpr std::string_view step_12[] = {
    "sp_npc_03_ataque", "sp_npc_03_foto", "sp_npc_03_parado_ataque", "sp_npc_03_parado_sem_cap", "sp_npc_03_parado",
};
// Step 13: guiskin00 (7)
constexpr std::string_view step_13[] = {
    "sp_riza_ataque", "sp_riza_correndo", "sp_riza_dano", "sp_riza_parado", "sp_riza_vitory", "sp_riza_absorvendo",
    "sp_riza_foto",
};
// Step 15: mainmenu (11)
constexpr std::string_view step_15[] = {
    "ob_aba_title_botrao_fechar", "sp_item_craft_icon", "sp_menuskill_up_fundo", "sp_login_carimbo",
    "sp_menuskill_1_vidio", "sp_menuskill_2_vidio", "sp_menuskill_3_vidio", "sp_menuskill_4_vidio",
    "sp_menuskill_5_vidio", "sp_menuskill_6_vidio", "sp_skill_icon_off",
};
// Step 16: npc_02 (2)
constexpr std::string_view step_16[] = {
    "sp_npc_02", "sp_npc_02_foto",
};
// Step 17: menubag (32)
constexpr std::string_view step_17[] = {
    "sp_janela_item_desc", "sp_janela_item_desc_botao_1", "sp_janela_item_desc_botao_2",
    "sp_janela_item_desc_botao_3", "sp_janela_item_desc_desmontar", "sp_janela_item_desc_icon_atk",
    "sp_janela_item_desc_icon_crit", "sp_janela_item_desc_icon_cure", "sp_janela_item_desc_icon_def",
    "sp_janela_item_desc_icon_red", "sp_janela_item_desc_icon_spup", "sp_janela_item_desc_icon_tec",
    "sp_janela_item_desc_icon_vit", "sp_janela_item_desc_lock", "sp_janela_item_desc_venda",
    "sp_janela_item_venda_botao_mais", "sp_janela_item_venda_botao_menos", "sp_menu_itens_barra_hp",
    "sp_menu_itens_barra_sp", "sp_menu_itens_barra_xp", "sp_menubag_aba_itens_fundo",
    "sp_menubag_aba_status_botao_mais", "sp_menubag_aba_status_fundo", "sp_menubag_botao_inventario",
    "sp_menubag_botao_loja", "sp_menubag_botao_mapa", "sp_menubag_botao_options", "sp_menu_botao_voltar",
    "sp_menubag_botao_status", "sp_menu_cristal_icon", "sp_menubag_fundo", "sp_menu_gold_icon",
};
// Step 18: ini_05 (7)
constexpr std::string_view step_18[] = {
    "sp_ini_05_parado", "sp_ini_05_correndo", "sp_ini_05_pulando", "sp_ini_05_dano", "sp_ini_05_dano_2",
    "sp_ini_05_ataque", "sp_ini_05_ataque_2",
};
// Step 19: ini_06 (10)
constexpr std::string_view step_19[] = {
    "sp_ini_06_parado", "sp_ini_06_correndo", "sp_ini_06_ataque", "sp_ini_06_ataque_2", "sp_ini_06_ataque_3",
    "sp_ini_06_dano", "sp_ini_06_dano_2", "sp_ini_06_dano_chao", "sp_ini_06_dano_pulo", "sp_ini_06_cair",
};
// Step 20: ini_07 (8)
constexpr std::string_view step_20[] = {
    "sp_ini_07_parado", "sp_ini_07_correndo", "sp_ini_07_ataque", "sp_ini_07_dano", "sp_ini_07_dano_2",
    "sp_ini_07_dano_chao", "sp_ini_07_pulo", "sp_ini_07_cair",
};
// Step 21: ini_08 (2)
constexpr std::string_view step_21[] = {
    "sp_ini_08_parado", "sp_ini_08_ataque",
};
// Step 22: ini_09 (5)
constexpr std::string_view step_22[] = {
    "sp_ini_09_parado", "sp_ini_09_ataque", "sp_ini_09_ataque_2", "sp_ini_09_dano", "sp_ini_09_dano_2",
};
// Step 23: ini_10 (2)
constexpr std::string_view step_23[] = {
    "sp_ini_10_parado", "sp_ini_10_ataque",
};
// Step 24: ini_11 (2)
constexpr std::string_view step_24[] = {
    "sp_ini_11_parado", "sp_ini_11_ataque",
};
// Step 25: ini_12 (8)
constexpr std::string_view step_25[] = {
    "sp_ini_12_parado", "sp_ini_12_dash", "sp_ini_12_ataque", "sp_ini_12_dano", "sp_ini_12_dano_2",
    "sp_ini_12_effect_esfera", "sp_ini_12_effect_atk", "sp_ini_12_effect_frente",
};
// Step 26: bos_02 (12)
constexpr std::string_view step_26[] = {
    "sp_bos_02_barra_face", "sp_bos_02_alerta_espinhos", "sp_bos_02_espinho_chao", "sp_bos_02_espinho_giro_chao",
    "sp_bos_02_espinho_luz", "sp_bos_02_cristal", "sp_bos_02_bola_energia", "sp_bos_02_parado", "sp_bos_02_ataque",
    "sp_bos_02_ataque_2", "sp_bos_02_saindo", "sp_bos_02_cancada",
};

constexpr std::array<ReleaseStep, release_step_count> steps{{
    {"cenario", step_0},     {"hud", step_1},       {"effects", step_2},   {"heroskin00", step_3},
    {"ini_00", step_4},      {"ini_01", step_5},    {"ini_02", step_6},    {"ini_03", step_7},
    {"ini_04", step_8},      {"bos_01", step_9},    {"npc_00", step_10},   {"npc_01", step_11},
    {"npc_03", step_12},     {"guiskin00", step_13}, {"sound", {}, true},  {"mainmenu", step_15},
    {"npc_02", step_16},     {"menubag", step_17},  {"ini_05", step_18},   {"ini_06", step_19},
    {"ini_07", step_20},     {"ini_08", step_21},   {"ini_09", step_22},   {"ini_10", step_23},
    {"ini_11", step_24},     {"ini_12", step_25},   {"bos_02", step_26},
}};

// The bag menu's two sounds and the storage chest's.
constexpr std::string_view kept_sounds[] = {"sfx_item_broken", "sfx_menubag_bau_rise", "sfx_bau_armazem"};

bool kept(std::string_view name) {
    for (std::string_view k : kept_sounds)
        if (k == name) return true;
    return false;
}

void destroy_streams() {
    platform::Audio* audio = platform::World::has_current() ? &platform::World::current().audio() : nullptr;
    for (const SoundGlobal& g : sound_globals()) {
        if (kept(g.name)) continue;
        if (audio != nullptr && *g.slot != platform::no_sound) audio->stream_destroy(*g.slot);
        *g.slot = platform::no_sound;
    }
}

}  // namespace

std::span<const ReleaseStep> pack_release_steps() { return steps; }

std::span<const std::string_view> sound_globals_kept_by_release() { return kept_sounds; }

void sc_load_null(double& cont) {
    if (!(cont >= 0 && cont < release_step_count) || cont != std::floor(cont)) return;
    const ReleaseStep& step = steps[static_cast<std::size_t>(cont)];
    if (step.streams) destroy_streams();
    for (std::string_view sprite : step.sprites) load_file_sprite_null(sprite);
    cont += 1;
}

}  // namespace game
