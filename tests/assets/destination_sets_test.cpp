// What each loading room brings in, destination by destination and under each story state: the exact pictures
// every pack gives and the exact streams the sound step opens, against the groups the game's design lays down,
// and each of them found in the pack the manifest says holds it.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_manifest.hpp"
#include "assets/staged_loaders.hpp"
#include "core/globals.hpp"
#include "play/load_room.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::Destination;
using game::LoadFlags;

// Destinations in the order of the cells below: title, stage-1 camp, stage 1, stage-2 camp, stage 2, combat
// test, stage 3.
constexpr std::array<Destination, 7> destinations{Destination::title,         Destination::stage_1_lobby,
                                                  Destination::stage_1,       Destination::stage_2_lobby,
                                                  Destination::stage_2,       Destination::combat_test,
                                                  Destination::stage_3};
// Runs parallel to the destinations array above: the same index picks the loader's destination,
// the cell character and the name printed in a failure, so a destination added to one list has to
// go into both, at the same place, and into every cells string.
const char* const destination_names[] = {"title", "stage-1 camp", "stage 1", "stage-2 camp",
                                         "stage 2", "combat test", "stage 3"};

// A cell: y always, - never, p only in the prologue, a only after it, b only before the stage-2 briefing, o only
// on a portal arrival.
bool cell_holds(char cell, const LoadFlags& f) {
    // The default branch takes '-' and any other character as well, so a mistyped letter in a
    // cells string reads as "never" without a word here. It shows up only when a loader does bind
    // that group and the exact comparison fails.
    switch (cell) {
        case 'y': return true;
        case 'p': return f.prologue;
        case 'a': return !f.prologue;
        case 'b': return f.before_briefing;
        case 'o': return f.portal_arrival;
        default: return false;
    }
}

// One row of the expected picture table. The same pack may have many rows; the binding test merges
// the rows whose cell holds into one set per pack.
struct PictureGroup {
    const char* pack;
    // One character per destination, read as cells[i] with no length check, so the string needs
    // all seven. For "-ypybpp" in the prologue everything but the title holds; before the briefing
    // only the two camps and stage 2 hold, through 'y' and 'b'; in ordinary play the two camps
    // alone remain.
    const char* cells;
    // File names as the manifest spells them, since they are compared as whole strings. A group
    // whose cells are all '-' is still useful: its files must be in the pack and have the right
    // origin, and a loader that binds one of them fails the exact comparison.
    std::vector<const char*> files;
};

// Every picture group of every pack that a loader could bind; a pack or group not listed is bound by no loader
// (the bag's pack, the second boss, the screens that bind their own).
const std::vector<PictureGroup> picture_groups = {
    {"hud", "y------",
     {"sp_title_strip64.png", "sp_title_botaoes_strip2.png", "sp_title_concept.png", "sp_title_fundo.png",
      "sp_title_fundo_2.png", "sp_credits.png", "sp_credits_fundo.png"}},
    // The back button of the play screen and of the options screen, which opens over the title too.
    {"hud", "yyyyyyy", {"sp_menu_botao_voltar_strip2.png"}},
    {"hud", "-yyyyyy",
     {"sp_botao_comando_analogico_strip2.png", "sp_botao_comando_skill_icon_strip9.png", "sp_botao_skill_ultra_effect.png", "sp_barra_hero_fundo.png",
      "sp_barra_hero_sp_strip2.png", "sp_barra_hero_hp_strip3.png", "sp_barra_hero_xp.png",
      "sp_menu_hero_face_strip3.png", "sp_barra_hero_effect_sp_max_strip4.png", "sp_barra_hero_lv.png",
      "sp_npc_icon_falar_strip4.png", "sp_npc_icon_gamepad_strip2.png", "sp_npc_icon_tap_strip2.png",
      "sp_botao_item_atalho.png", "sp_janela_recompensa.png", "sp_janela_recompensa_fundo.png",
      "sp_balao_tutorial.png"}},
    {"hud", "-yyyy-y",
     {"sp_menu_cristal_icon.png", "sp_menu_gold_icon.png", "sp_janela_item_desc.png",
      "sp_janela_item_desc_botao_1_strip2.png"}},
    {"hud", "-ypybpp", {"sp_balao_fala.png", "sp_balao_fala_enter.png", "sp_balao_comentario.png"}},
    {"hud", "-y-y---",
     {"sp_npc_icon_new_quest.png", "sp_janela_item_desc_botao_2_strip2.png",
      "sp_janela_item_desc_botao_3_strip2.png", "sp_janela_item_desc_icon_atk.png",
      "sp_janela_item_desc_icon_def.png", "sp_janela_item_desc_icon_tec.png", "sp_janela_item_desc_icon_vit.png",
      "sp_janela_item_desc_icon_crit.png", "sp_janela_item_desc_icon_cure.png",
      "sp_janela_item_desc_icon_red.png", "sp_janela_item_desc_icon_spup.png", "sp_janela_item_desc_lock.png"}},
    {"hud", "--y-yyy", {"sp_cutscene_botao_skip.png"}},
    {"hud", "--p---p", {"sp_tutorial_gamepad.png", "sp_tutorial_keybord.png"}},
    {"hud", "-----y-",
     {"sp_botao_comando_pulo_strip2.png", "sp_botao_comando_dash_strip2.png",
      "sp_botao_comando_ataque_strip2.png"}},
    {"hud", "-------",
     {"sp_tutorial_1.png", "sp_tutorial_vidio_1_strip50.png", "sp_tutorial_vidio_2_strip108.png",
      "sp_barra_quicktime.png", "sp_barra_quicktime_fundo.png", "sp_effect_quicktime_botao_strip4.png"}},
    {"effects", "-yyyyy-", {"sp_fumaca_1.png", "sp_fumaca_2.png"}},
    {"effects", "-yyyyyy",
     {"sp_efeito_brilho.png", "sp_effect_fumaca_run_strip10.png", "sp_effect_fumaca_run_strip7.png",
      "sp_efeito_dano_tela_hero.png", "sp_borboleta_strip84.png", "sp_star_dano.png", "sp_hit_strip5.png",
      "sp_hit_forte.png", "sp_hit_dash.png", "sp_effect_tela_hit.png", "sp_efeito_quebra_barra_especial.png",
      "bac_especial.png", "sp_hit_shash.png", "sp_effect_brilho_luz.png", "sp_effect_sp_up.png",
      "sp_efeito_brilho_hp_up.png", "sp_efeito_brilho_sp.png", "sp_effect_circle_especial.png",
      "sp_effect_levelup_brilho.png", "sp_effect_levelup.png", "sp_effect_cicle.png",
      "sp_effect_cristal_aura.png", "sp_effect_chuva_particle.png"}},
    {"effects", "--y-yyy", {"sp_efeito_morte_inimigo.png", "sp_explosao_inimigo_strip2.png"}},
    {"effects", "--yyyyy", {"sp_effect_dark.png", "sp_effect_light.png"}},
    {"heroskin00", "-yyyyyy",
     {"sp_hero_parado_arma_strip24.png", "sp_hero_correr_arma_strip31.png", "sp_hero_pulo_arma_strip8.png",
      "sp_hero_cair_arma_strip8.png", "sp_hero_dash_arma_strip8.png", "sp_hero_menubag_strip8.png",
      "sp_hero_dano_forte_strip72.png", "sp_hero_dano_strip35.png", "sp_hero_ataque_1_strip7.png",
      "sp_hero_ataque_2_strip5.png", "sp_hero_ataque_3_strip13.png", "sp_hero_ataque_1_aerio_strip7.png",
      "sp_hero_ataque_2_aerio_strip8.png", "sp_hero_ataque_3_aerio_strip9.png", "sp_hero_ataque_down_strip13.png",
      "sp_hero_ataque_down_aerio_strip32.png", "sp_hero_ataque_down_effect_strip5.png",
      "sp_hero_ataque_carregado_strip19.png", "sp_hero_ataque_carregado_effect_strip7.png",
      "sp_hero_dash_ataque_strip26.png", "sp_hero_especial_corte.png"}},
    {"heroskin00", "-yyyy-y",
     {"sp_hero_defesa_strip8.png", "sp_hero_defesa_hit_strip6.png", "sp_hero_skill_8_strip11.png"}},
    {"guiskin00", "-yyyyyy", {"sp_riza_parado_strip6.png", "sp_riza_correndo_strip7.png"}},
    {"guiskin00", "-ypybpp", {"sp_riza_foto_strip5.png"}},
    {"guiskin00", "--y-yyy",
     {"sp_riza_ataque_strip8.png", "sp_riza_vitory_strip4.png", "sp_riza_absorvendo_strip7.png"}},
    {"guiskin00", "--y--yy", {"sp_riza_dano_strip4.png"}},
    {"cenario", "-yyyyyy", {"sp_bau_strip4.png"}},
    {"cenario", "-yy--yy", {"sp_barril_strip2.png"}},
    {"cenario", "-yyy-yy", {"sp_stage_1_ped_chao_strip7.png"}},
    {"cenario", "----y--", {"sp_stage_2_ped_chao_strip7.png"}},
    {"cenario", "-yy-yyy", {"sp_stage_1_gota_strip5.png"}},
    {"cenario", "--y-y-y", {"sp_bau_ouro_strip3.png"}},
    {"cenario", "--y--yy",
     {"sp_stage_1_tronco_ped_strip2.png", "sp_barril_ped_strip6.png", "sp_stage_1_tocha_chao_strip8.png",
      "sp_stage_1_tocha_strip8.png", "sp_stage_1_trocha_chao_ped_strip5.png",
      "sp_stage_1_arbusto_ped_strip5.png"}},
    {"cenario", "--y-yyy",
     {"sp_cristal_base_quebrado.png", "sp_cristal_gate_brilho_strip2.png", "sp_gate_cristal_dano_strip6.png",
      "sp_gate_cristal_parado_strip16.png", "sp_gate_cristal_ped_strip5.png", "sp_gate_cristal_shild.png"}},
    {"cenario", "------y", {"sp_stage_3_ped_strip7.png"}},
    {"cenario", "-------",
     {"sp_gate_aberto_strip12.png", "sp_gate_abrindo_strip13.png", "sp_fogo_portao_strip3.png"}},
    {"npc_00", "-y-yb--", {"sp_npc_00_strip13.png", "sp_npc_00_foto_strip4.png"}},
    {"npc_01", "-y-yb--", {"sp_npc_01_strip8.png", "sp_npc_01_foto_strip4.png"}},
    {"npc_02", "-y-yb--", {"sp_npc_02_strip10.png", "sp_npc_02_foto_strip4.png"}},
    {"npc_03", "-ypy-pp", {"sp_npc_03_parado_strip9.png", "sp_npc_03_foto_strip4.png"}},
    {"npc_03", "-y-yb--", {"sp_npc_03_parado_sem_cap_strip9.png", "sp_npc_03_foto_2_strip4.png"}},
    {"npc_03", "--p--pp", {"sp_npc_03_parado_ataque_strip9.png", "sp_npc_03_ataque_strip9.png"}},
    {"mainmenu", "-y-y---",
     {"ob_aba_title_botrao_fechar.png", "sp_item_craft_icon_strip19.png", "sp_menuskill_up_fundo.png",
      "sp_login_carimbo.png"}},
    {"mainmenu", "-------",
     {"sp_menuskill_up_strip2.png", "sp_menuloja_skill_lvup_confirma_strip2.png", "sp_skill_icon_off_strip9.png",
      "sp_menuloja_skill_fundo.png", "sp_menuskill_1_vidio_strip29.png", "sp_menuskill_2_vidio_strip26.png",
      "sp_menuskill_3_vidio_strip46.png", "sp_menuskill_4_vidio_strip87.png", "sp_menuskill_5_vidio_strip79.png",
      "sp_menuskill_6_vidio_strip90.png", "sp_menuskill_7_vidio_strip28.png",
      "sp_menuskill_8_vidio_strip40.png"}},
    {"mainmenu", "-------", {"sp_armazem_botao_seta_strip2.png", "sp_menu_armazem_fundo.png"}},
    {"ini_00", "--y-byy",
     {"sp_ini_00_parado_strip31.png", "sp_ini_00_correndo_strip23.png", "sp_ini_00_ataque_strip9.png",
      "sp_ini_00_ataque_2_strip9.png", "sp_ini_00_ataque_3_strip24.png", "sp_ini_00_dano.png",
      "sp_ini_00_dano_2.png", "sp_ini_00_dano_chao.png"}},
    {"ini_01", "--a--ya",
     {"sp_ini_01_parado_strip46.png", "sp_ini_01_correndo_strip15.png", "sp_ini_01_dano.png",
      "sp_ini_01_dano_2.png", "sp_ini_01_dano_chao.png", "sp_ini_01_ataque_1_strip14.png",
      "sp_ini_01_ataque_2_strip13.png", "sp_ini_01_ataque_correndo_strip26.png"}},
    {"ini_02", "--a--y-",
     {"sp_ini_02_parado_strip31.png", "sp_ini_02_correndo_strip23.png", "sp_ini_02_ataque_strip9.png",
      "sp_ini_02_ataque_2_strip9.png", "sp_ini_02_dano.png", "sp_ini_02_dano_2.png", "sp_ini_02_dano_chao.png"}},
    {"ini_03", "--a--ya",
     {"sp_ini_03_parado_strip7.png", "sp_ini_03_correndo_strip12.png", "sp_ini_03_dano.png",
      "sp_ini_03_dano_2.png", "sp_ini_03_dano_chao.png", "sp_ini_03_ataque_2_strip6.png",
      "sp_ini_03_ataque_strip15.png", "sp_ini_03_pulando_strip16.png"}},
    {"ini_04", "--a---a",
     {"sp_ini_04_parado_strip2.png", "sp_ini_04_voando_strip6.png", "sp_ini_04_parado_2_strip2.png",
      "sp_ini_04_voando_2_strip6.png", "sp_ini_04_parado_3_strip2.png", "sp_ini_04_voando_3_strip6.png"}},
    {"ini_05", "----yy-",
     {"sp_ini_05_ataque_2_strip7.png", "sp_ini_05_ataque_strip6.png", "sp_ini_05_correndo_strip13.png",
      "sp_ini_05_dano.png", "sp_ini_05_dano_2.png", "sp_ini_05_parado_strip20.png",
      "sp_ini_05_pulando_strip19.png"}},
    {"ini_06", "----y-a",
     {"sp_ini_06_ataque_2_strip8.png", "sp_ini_06_ataque_3_strip17.png", "sp_ini_06_ataque_strip6.png",
      "sp_ini_06_correndo_strip6.png", "sp_ini_06_dano.png", "sp_ini_06_dano_2.png", "sp_ini_06_dano_chao.png",
      "sp_ini_06_dano_pulo.png", "sp_ini_06_cair.png", "sp_ini_06_parado_strip4.png"}},
    {"ini_07", "----y--",
     {"sp_ini_07_ataque_strip4.png", "sp_ini_07_cair_strip4.png", "sp_ini_07_correndo_strip4.png",
      "sp_ini_07_dano.png", "sp_ini_07_dano_2.png", "sp_ini_07_dano_chao.png", "sp_ini_07_parado_strip4.png",
      "sp_ini_07_pulo_strip2.png"}},
    {"ini_08", "----y--", {"sp_ini_08_ataque_strip11.png", "sp_ini_08_parado_strip6.png"}},
    {"ini_09", "----y--",
     {"sp_ini_09_ataque_strip10.png", "sp_ini_09_ataque_2_strip8.png", "sp_ini_09_dano.png",
      "sp_ini_09_dano_2.png", "sp_ini_09_parado_strip12.png"}},
    {"ini_10", "----y--", {"sp_ini_10_ataque_strip11.png", "sp_ini_10_parado_strip6.png"}},
    {"ini_11", "----y--", {"sp_ini_11_ataque_strip19.png", "sp_ini_11_parado_strip17.png"}},
    {"ini_12", "----y--",
     {"sp_ini_12_parado_strip23.png", "sp_ini_12_dash_strip34.png", "sp_ini_12_ataque_strip8.png",
      "sp_ini_12_dano.png", "sp_ini_12_dano_2.png", "sp_ini_12_effect_esfera.png",
      "sp_ini_12_effect_atk_strip9.png", "sp_ini_12_effect_frente_strip7.png"}},
    {"bos_01", "----b--",
     {"sp_bos_01_face.png", "sp_bos_01_parado_strip32.png", "sp_bos_01_andando_strip12.png",
      "sp_bos_01_ataque_pulo_caindo_strip7.png", "sp_bos_01_ataque_pulo_levantando_strip13.png"}},
};

// One row of the expected stream table, read with the same cell letters as the pictures. It has no
// pack field because all these files are looked up in the one "sound" pack.
struct SoundGroup {
    const char* cells;
    // A name here stands for two things at once: the global that is filled and, with ".ogg" added,
    // the file it opens. A global that opens a file of another name cannot be listed here and
    // belongs in region_tracks.
    std::vector<const char*> globals;  // each opens the file of its own name
};

// Each global should stand in one group only. The stream test keys its expectations by name, so a
// repeat would vanish there, yet it would still raise the total that the last test checks. The
// groups hold 177 names.
const std::vector<SoundGroup> sound_groups = {
    {"y------", {"bgm_title", "bgm_credits"}},  // 1
    {"-yyyyyy",
     {"sfx_jump", "sfx_dash", "sfx_dash_2", "sfx_dash_3", "sfx_cair_chao", "sfx_especial_sp_max",
      "sfx_colect_item", "sfx_menubag_open", "sfx_item_equip", "sfx_item_unequip", "sfx_menubag_close",
      "sfx_lvup", "sfx_hero_step", "sfx_hero_step_2", "sfx_item_use", "sfx_item_venda", "sfx_bonus_xp",
      "sfx_status_up", "sfx_janela_recompensa", "sfx_item_secret_voando", "sfx_cristal", "sfx_cristal_2",
      "sfx_cristal_3", "sfx_cristal_4", "sfx_item_create", "sfx_golpe", "sfx_golpe_2", "sfx_golpe_3", "sfx_hit",
      "sfx_hit_2", "sfx_hit_3", "sfx_hit_4", "sfx_hit_crit", "sfx_hero_magia", "sfx_ataque_carregado",
      "sfx_voice_hero_atack_1", "sfx_voice_hero_atack_2", "sfx_voice_hero_atack_3", "sfx_voice_especial",
      "sfx_ativar_especial", "sfx_especial_quebrabarra", "sfx_voice_hero_dash_atack",
      "sfx_voice_hero_dash_atack_2", "sfx_dash_atack", "sfx_ataque_down_aerio", "sfx_ataque_down_aerio_chao",
      "sfx_boneco_voice", "sfx_boneco_voice_2", "sfx_boneco_voice_3", "sfx_parede_quebra", "sfx_parede_hit",
      "sfx_gate_batalha_fim", "sfx_effect_poison", "sfx_bau_open"}},  // 2
    {"-y-y---",
     {"bgm_stage_1_lobby", "sfx_item_craft", "sfx_skill_up", "sfx_skill_equip", "sfx_card_flip",
      "sfx_login_carimbo"}},  // 3
    {"-yyyy-y",
     {"sfx_presente", "sfx_login_title", "sfx_hero_guard", "sfx_hero_skill_8", "sfx_portal_save_open"}},  // 4
    {"-yyy-yy", {"sfx_trovao", "sfx_chuva"}},  // 5
    {"--yyyyy", {"sfx_cristal_chao"}},  // 6
    {"---yy--", {"sfx_bird", "sfx_bird_2"}},  // 7
    {"--y-yyy",
     {"sfx_barreira_start", "sfx_dano", "sfx_dano_2", "sfx_voice_hero_morte", "sfx_voice_hero_dano",
      "sfx_voice_hero_dano_2", "sfx_barril_1", "sfx_barril_2", "sfx_bau_hit", "sfx_cristal_complete",
      "sfx_item_secret", "sfx_cave_gota", "sfx_cave_gota_2", "sfx_gate_tremor", "sfx_gate_cristal_hit",
      "sfx_gate_cristal_hit_2", "sfx_cristal_carregando_raio", "sfx_ini_explosao", "sfx_madeira_quebra",
      "sfx_mission_hunt_complete", "sfx_arbusto_cut", "sfx_riza_ataque", "sfx_riza_ataque_2", "sfx_riza_ataque_3",
      "sfx_riza_vitory", "sfx_riza_absorve", "sfx_absorcao", "sfx_riza_coment"}},  // 8
    {"--y-y-y", {"sfx_block"}},  // 9
    {"--y--yy",
     {"sfx_tutorial", "sfx_ini_01_dano", "sfx_ini_01_dano_2", "sfx_ini_01_dano_3", "sfx_ini_01_morte",
      "sfx_ini_03_dano", "sfx_ini_03_dano_2", "sfx_ini_03_dano_3", "sfx_ini_03_morte", "sfx_ini_04_ataque",
      "sfx_ini_04_ataque_2", "sfx_ini_04_morte"}},  // 10
    {"----yy-",
     {"sfx_ini_05_dano", "sfx_ini_05_dano_2", "sfx_ini_05_dano_3", "sfx_ini_05_morte", "sfx_ini_05_ataque",
      "sfx_ini_05_ataque_2", "sfx_ini_06_dano", "sfx_ini_06_dano_2", "sfx_ini_06_dano_3", "sfx_ini_06_morte",
      "sfx_ini_06_effect_1", "sfx_ini_06_effect_2", "sfx_ini_06_effect_3", "sfx_ini_06_effect_4",
      "sfx_ini_07_ataque_1", "sfx_ini_07_ataque_2", "sfx_ini_07_ataque_3", "sfx_ini_07_dano", "sfx_ini_07_dano_2",
      "sfx_ini_07_dano_3", "sfx_ini_07_morte", "sfx_ini_07_move", "sfx_ini_07_move_2", "sfx_ini_07_salto",
      "sfx_ini_07_salto_2", "sfx_ini_07_salto_3"}},  // 11
    {"----y--",
     {"sfx_water_splash", "sfx_water_run", "sfx_water_run_2", "sfx_water_fundo", "sfx_planta_nevoa",
      "sfx_ini_08_voando", "sfx_ini_08_ataque", "sfx_ini_08_morte", "sfx_ini_09_ataque_1", "sfx_ini_09_ataque_2",
      "sfx_ini_09_ataque_3", "sfx_ini_09_ataque_4", "sfx_ini_09_effect_1", "sfx_ini_09_effect_2",
      "sfx_ini_09_effect_3", "sfx_ini_09_dano", "sfx_ini_09_dano_2", "sfx_ini_09_morte", "sfx_ini_11_atk",
      "sfx_ini_11_atk_2", "sfx_ini_11_atk_3"}},  // 12
    {"------y", {"sfx_stage_3_area_vento"}},  // 13
    {"--y-byy", {"sfx_ini_00_dano", "sfx_ini_00_dano_2", "sfx_ini_00_dano_3", "sfx_ini_00_morte"}},  // 14
    {"--p--pp",
     {"bgm_intro", "sfx_npc_03_especial", "sfx_npc_03_voice_atack_1", "sfx_npc_03_voice_atack_2"}},  // 15
    {"----b--",
     {"sfx_bos_01_step", "sfx_bos_01_step_2", "sfx_bos_01_ataque_pulo", "sfx_gate_voice", "sfx_gate_voice_2",
      "sfx_gate_voice_3"}},  // 16
    {"-ypybpp", {"sfx_fala"}},  // 17
    {"-oooooo", {"sfx_gate_tremor_open"}},  // 18
};

// The music and ambience slots take the region's own files.
struct RegionTrack {
    // The global keeps this name whichever region is loaded; only the file behind it changes. In
    // stage 2, for instance, bgm_stage_1 is expected to open bgm_stage_2.ogg, which is why the
    // name-plus-".ogg" rule of the sound groups cannot describe it.
    const char* global;
    std::array<const char*, 7> files;  // nullptr where it is not opened
};
// The columns follow the destinations array. The two camps have nullptr in the first row and a
// file in the second, so they open an ambience but no stage music through these slots, and the
// title opens neither.
const RegionTrack region_tracks[] = {
    {"bgm_stage_1",
     {nullptr, nullptr, "bgm_stage_1.ogg", nullptr, "bgm_stage_2.ogg", "bgm_stage_1.ogg", "bgm_stage_3.ogg"}},
    {"bgm_stage_1_amb",
     {nullptr, "bgm_stage_1_amb.ogg", "bgm_stage_1_amb.ogg", "bgm_stage_2_amb.ogg", "bgm_stage_2_amb.ogg",
      "bgm_stage_1_amb.ogg", "bgm_stage_3_amb.ogg"}},
};

// A story state to run every destination through. The name goes into the failure trace only; the
// flags drive both the cell lookup and the loader calls, so expectation and result are always
// built from the same state.
struct Condition {
    const char* name;
    // The three values are, in order, prologue, before_briefing and portal_arrival.
    LoadFlags flags;
};
// The prologue row sets before_briefing too, since that point of the story also lies before the
// briefing. So of these four states a 'p' cell holds in one, 'b' in two, 'a' in three and 'o' in
// one. With seven destinations, the tests that walk this table make 28 comparisons.
const Condition conditions[] = {
    {"in play", {false, false, false}},
    {"in the prologue", {true, true, false}},
    {"before the briefing", {false, true, false}},
    {"on a portal arrival", {false, false, true}},
};

using PackFiles = std::map<std::string, std::set<std::string>>;

// These are looked up by name and then matched on their destination, so their order does not
// matter here, unlike that of the arrays indexed by position.
const char* const loading_rooms[] = {"ro_load_title",         "ro_load_stage_1_lobby", "ro_load_stage_1",
                                     "ro_load_stage_2_lobby", "ro_load_stage_2",       "ro_load_combat_test",
                                     "ro_load_stage_3"};

// The steps the destination's loading room asks for under the story state the flags stand for.
int steps_asked(Destination d, const LoadFlags& flags) {
    // The step count is asked without passing the flags, so the story state has to be put into the
    // globals first, where 0 stands for "not yet past this point". Both entries are written on
    // every call, which keeps one combination's state from leaking into the next. The portal flag
    // has no counterpart here and reaches the loader only as an argument.
    game::global.cena[0] = flags.prologue ? 0 : 1;
    game::global.cena[2] = flags.before_briefing ? 0 : 1;
    for (const char* room : loading_rooms) {
        const game::LoadingRoom* r = game::loading_room_named(room);
        // The null check lets an unknown room name be passed over, and the search goes on with the
        // next name.
        if (r && r->destination == d) return game::loading_room_steps(*r);
    }
    // No room leads to this destination. Zero makes the EXPECT_GT in bound_by_loader report it,
    // rather than letting an empty result look like a loader that binds nothing.
    return 0;
}

// What the destination's loading room binds under the flags, pack by pack, over every step it asks for.
PackFiles bound_by_loader(Destination d, const LoadFlags& flags) {
    // Sets, so a picture bound in two steps or on two visits to the same pack counts once. The
    // result says what is bound by the end of loading, not how often or in which order.
    PackFiles out;
    // The number of steps comes from the loading room and not from the loader's own table. Work
    // placed in a step beyond what the room asks for is therefore never collected, and its
    // pictures show up as missing in the comparison.
    const int asked = steps_asked(d, flags);
    // This check is not fatal, as a fatal one cannot be used in a function that returns a value.
    // With zero steps the loop is skipped and the empty map is returned.
    EXPECT_GT(asked, 0);
    for (int step = 0; step < asked; ++step) {
        const game::StepWork work = game::loader_step(d, step, flags);
        // A step number within the asked range may have no work behind it. That is allowed and
        // skipped, not counted as a failure.
        if (!work.exists) continue;
        // One step may visit several packs, and the same pack may come back in a later step;
        // indexing out by pack name joins all of these visits into one set.
        for (const game::PackBinding& visit : work.packs)
            for (const game::PictureRecord* p : visit.pictures) out[visit.pack].insert(p->file);
    }
    return out;
}

// GoogleTest builds a new fixture object for each test, so every test below starts with its own
// TestWorld, in place before the body runs.
struct DestinationSets : testing::Test {
    test_support::TestWorld tw;  // the game's manifest and loader tables
};

// Equality is checked in two halves so that a failure names the pack: first each expected pack
// must hold exactly its files, then no other pack may be bound. On the title, for example, only
// the first two hud rows hold, so the loader must bind their 7 + 1 = 8 pictures and touch no other
// pack.
TEST_F(DestinationSets, EveryDestinationBindsExactlyItsGroupsPictures) {
    for (std::size_t i = 0; i < destinations.size(); ++i)
        for (const Condition& c : conditions) {
            // The trace lasts for one pass of the inner loop, so each failure, including one
            // raised inside bound_by_loader, carries the destination and the story state it came
            // from.
            SCOPED_TRACE(std::string(destination_names[i]) + " " + c.name);
            PackFiles expected;
            for (const PictureGroup& g : picture_groups)
                if (cell_holds(g.cells[i], c.flags)) expected[g.pack].insert(g.files.begin(), g.files.end());
            // The expected map above has an entry only for packs with at least one group that
            // holds. A pack with none is left out altogether, which is what the second loop below
            // relies on.
            const PackFiles bound = bound_by_loader(destinations[i], c.flags);
            for (const auto& [pack, files] : expected) {
                // A pack that was never bound is compared as an empty set. Since an expected set
                // is not empty, this fails and prints the missing files, where reading through the
                // end iterator would be undefined.
                const auto found = bound.find(pack);
                EXPECT_EQ(found == bound.end() ? std::set<std::string>{} : found->second, files) << pack;
            }
            // The other direction: a pack that the loader binds and no group expects would be
            // passed over by the loop above, which walks the expected packs only.
            for (const auto& [pack, files] : bound)
                EXPECT_TRUE(expected.count(pack)) << pack << " binds " << files.size() << " pictures here";
        }
}

// Checks the table itself against the manifest. It ignores the cells, so groups that no
// destination binds are covered as well.
TEST_F(DestinationSets, EveryGroupPictureStandsInItsPack) {
    // Kept per pack, because the same file name may stand in two packs; only a repeat within one
    // pack counts as a duplicate.
    std::map<std::string, std::set<std::string>> listed;
    for (const PictureGroup& g : picture_groups) {
        const game::PackRecord* pack = game::asset_manifest().find_pack(g.pack);
        // Fatal, since the loop below reads through the pointer. It ends this test at the first
        // unknown pack, while the checks on single files further down let the rest go on.
        ASSERT_NE(pack, nullptr) << g.pack;
        for (const char* file : g.files) {
            bool held = false;
            for (const game::PictureRecord& p : pack->pictures) held = held || p.file == file;
            EXPECT_TRUE(held) << g.pack << " lacks " << file;
            // The second value returned by insert is false when the file was already there. The
            // duplicate has to be caught here, because the binding test merges its groups into
            // sets, where a file listed twice with different cells would pass as the union of both
            // rows.
            EXPECT_TRUE(listed[g.pack].insert(file).second) << file << " is in two groups";
        }
    }
}

// Three pictures fill sprites of other names: both debris strips go into the ground-debris sprite, and the
// stage-3 strip fills both smoke puffs.
TEST_F(DestinationSets, DebrisPicturesFillTheSpritesTheyStandFor) {
    // A picture file together with all the sprites it must fill and the geometry it must carry,
    // for files whose name does not tell which sprite they end up in.
    struct Case {
        const char* file;
        std::set<std::string> sprites;
        int frames, origin_x, origin_y;
    };
    // The first two rows name the same sprite with the same 7 frames and the same origin 17, 17,
    // so either region's strip can fill it without a change in how it is cut or placed. The third
    // gives both of its sprites one shared origin, 42, 35.
    const Case cases[] = {
        {"sp_stage_1_ped_chao_strip7.png", {"sp_stage_1_ped_chao"}, 7, 17, 17},
        {"sp_stage_2_ped_chao_strip7.png", {"sp_stage_1_ped_chao"}, 7, 17, 17},
        {"sp_stage_3_ped_strip7.png", {"sp_fumaca_1", "sp_fumaca_2"}, 7, 42, 35},
    };
    const game::PackRecord* cenario = game::asset_manifest().find_pack("cenario");
    ASSERT_NE(cenario, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const game::PictureRecord* found = nullptr;
        for (const game::PictureRecord& p : cenario->pictures)
            if (p.file == c.file) found = &p;
        ASSERT_NE(found, nullptr);
        // The manifest keeps one main sprite and a list of further ones. Joining them into a set
        // checks which sprites are filled without caring which is the main one; for the stage-3
        // strip both puff names must be there and nothing else.
        std::set<std::string> sprites{found->sprite};
        sprites.insert(found->also_sprites.begin(), found->also_sprites.end());
        EXPECT_EQ(sprites, c.sprites);
        EXPECT_EQ(found->frames, c.frames);
        EXPECT_EQ(found->origin_x, c.origin_x);
        EXPECT_EQ(found->origin_y, c.origin_y);
    }
}

// The origins the design gives, pack by pack: a pack's own (where it has one) for every picture the groups above
// list, and the pictures with origins of their own; the effects and scenery packs only the latter, the rest of
// theirs following the art. A body drawn from a wrong origin stands off its feet or jumps between animations.
TEST_F(DestinationSets, EveryGivenOriginIsTheManifests) {
    // The origin shared by a pack's pictures. When has_own is false, x and y are not read, and the
    // zeros beside it are not an expectation.
    struct PackOrigin {
        const char* pack;
        bool has_own;
        int x, y;
    };
    // Effects and scenery are marked false, so their pictures do not enter the check through this
    // table. Two effects pictures come in through the table below, but no scenery picture does;
    // the origins of the debris strips are checked by the test before this one.
    const PackOrigin pack_origins[] = {
        {"hud", true, 0, 0},          {"heroskin00", true, 100, 126}, {"guiskin00", true, 74, 80},
        {"npc_00", true, 0, 0},       {"npc_01", true, 0, 0},         {"npc_02", true, 0, 0},
        {"npc_03", true, 0, 0},       {"mainmenu", true, 0, 0},       {"effects", false, 0, 0},
        {"cenario", false, 0, 0},     {"ini_00", true, 52, 104},      {"ini_01", true, 98, 159},
        {"ini_02", true, 52, 104},    {"ini_03", true, 86, 165},      {"ini_04", true, 31, 21},
        {"ini_05", true, 76, 122},    {"ini_06", true, 253, 151},     {"ini_07", true, 80, 108},
        {"ini_08", true, 62, 102},    {"ini_09", true, 80, 160},      {"ini_10", true, 62, 102},
        {"ini_11", true, 36, 52},     {"ini_12", true, 70, 55},       {"bos_01", false, 0, 0},
        {"bos_02", false, 0, 0},
    };
    // An exception to the pack's origin, or the only origin given where the pack has none. All
    // files in a row share the one pair.
    struct OwnOrigin {
        const char* pack;
        std::vector<const char*> files;
        int x, y;
    };
    // Files here need not appear in picture_groups. Most of the bos_01 rows and all of the bos_02
    // ones name pictures that no group lists, and they are checked against the manifest all the
    // same.
    const OwnOrigin own_origins[] = {
        {"hud", {"sp_title_strip64.png"}, 185, 122},
        {"hud", {"sp_botao_comando_analogico_strip2.png"}, 81, 81},
        {"hud", {"sp_botao_comando_skill_icon_strip9.png"}, 31, 31},
        {"hud", {"sp_botao_skill_ultra_effect.png"}, 43, 43},
        {"hud", {"sp_botao_item_atalho.png"}, 39, 39},
        {"hud", {"sp_effect_quicktime_botao_strip4.png"}, 101, 100},
        {"heroskin00", {"sp_hero_menubag_strip8.png"}, 0, 0},
        {"heroskin00", {"sp_hero_ataque_down_effect_strip5.png"}, 0, 203},
        {"heroskin00", {"sp_hero_ataque_carregado_effect_strip7.png"}, 110, 126},
        {"heroskin00", {"sp_hero_especial_corte.png"}, 136, 292},
        {"heroskin00", {"sp_hero_skill_8_strip11.png"}, 270, 216},
        {"guiskin00", {"sp_riza_foto_strip5.png"}, 0, 0},
        {"npc_00", {"sp_npc_00_strip13.png"}, 38, 123},
        {"npc_01", {"sp_npc_01_strip8.png"}, 64, 115},
        {"npc_02", {"sp_npc_02_strip10.png"}, 82, 180},
        {"npc_03",
         {"sp_npc_03_parado_strip9.png", "sp_npc_03_parado_sem_cap_strip9.png", "sp_npc_03_parado_ataque_strip9.png",
          "sp_npc_03_ataque_strip9.png"},
         75,
         146},
        {"mainmenu", {"sp_item_craft_icon_strip19.png"}, 70, 92},
        {"mainmenu", {"sp_login_carimbo.png"}, 39, 39},
        {"mainmenu", {"sp_skill_icon_off_strip9.png"}, 31, 31},
        {"effects", {"sp_fumaca_1.png"}, 13, 10},
        {"effects", {"sp_fumaca_2.png"}, 13, 13},
        {"ini_12", {"sp_ini_12_effect_esfera.png"}, 57, 57},
        {"ini_12", {"sp_ini_12_effect_atk_strip9.png"}, 134, 142},
        {"bos_01",
         {"sp_bos_01_parado_strip32.png", "sp_bos_01_andando_strip12.png", "sp_bos_01_correndo_strip29.png",
          "sp_bos_01_carregando_strip12.png", "sp_bos_01_cancado_strip21.png", "sp_bos_01_chifrada_cena_strip6.png",
          "sp_bos_01_ataque_pulo_strip6.png", "sp_bos_01_ataque_pulo_carregando_strip20.png",
          "sp_bos_01_ataque_pulo_caindo_strip7.png", "sp_bos_01_ataque_pulo_levantando_strip13.png"},
         215,
         230},
        {"bos_01", {"sp_bos_01_jogando_pedra_strip26.png"}, 215, 277},
        {"bos_01", {"sp_bos_01_pedra.png"}, 78, 63},
        {"bos_01", {"sp_bos_01_pedra_ped_strip5.png"}, 40, 34},
        {"bos_01", {"sp_bos_01_bola_especial.png"}, 118, 118},
        {"bos_01", {"sp_bos_01_bola_especial_2.png"}, 147, 147},
        {"bos_01",
         {"sp_bos_01_face.png", "sp_bos_01_barra_face.png", "sp_bos_01_barra_fundo.png", "sp_bos_01_barra_hp_strip2.png",
          "sp_bos_01_barra_sp.png", "sp_bos_01_barra_sp_max_strip2.png"},
         0,
         0},
        {"bos_02",
         {"sp_bos_02_parado_strip29.png", "sp_bos_02_ataque_strip20.png", "sp_bos_02_ataque_2_strip21.png",
          "sp_bos_02_saindo_strip17.png", "sp_bos_02_cancada_strip21.png"},
         184,
         435},
        {"bos_02", {"sp_bos_02_alerta_espinhos_strip5.png"}, 54, 27},
        {"bos_02", {"sp_bos_02_espinho_chao_strip5.png"}, 54, 240},
        {"bos_02", {"sp_bos_02_espinho_giro_chao_strip3.png"}, 65, 555},
        {"bos_02", {"sp_bos_02_espinho_luz.png"}, 73, 550},
        {"bos_02", {"sp_bos_02_cristal_strip3.png"}, 32, 44},
        {"bos_02", {"sp_bos_02_bola_energia_strip4.png"}, 108, 115},
        {"bos_02",
         {"sp_bos_02_face_strip2.png", "sp_bos_02_barra_face.png", "sp_bos_01_barra_fundo.png",
          "sp_bos_01_barra_hp_strip2.png", "sp_bos_01_barra_sp.png", "sp_bos_01_barra_sp_max_strip2.png"},
         0,
         0},
    };
    // pack -> file -> the origin it must have
    std::map<std::string, std::map<std::string, std::pair<int, int>>> expected;
    // The pack's origin is laid under every listed file first. Names are compared as std::string
    // because two const char* would compare by address, not by text.
    for (const PictureGroup& g : picture_groups)
        for (const PackOrigin& p : pack_origins)
            if (p.has_own && std::string(p.pack) == g.pack)
                for (const char* file : g.files) expected[g.pack][file] = {p.x, p.y};
    // This has to run after the loop above, because it overwrites. In hud, sp_title_strip64.png
    // first gets 0, 0 and then 185, 122; in npc_03 the four body strips change to 75, 146 while
    // the portraits keep 0, 0. The other way round, the pack's origin would wipe out the
    // exceptions.
    for (const OwnOrigin& o : own_origins)
        for (const char* file : o.files) expected[o.pack][file] = {o.x, o.y};
    // Keyed by pack and then by file, so bars such as sp_bos_01_barra_fundo.png, which are listed
    // for both bos_01 and bos_02, are checked once in each pack.
    for (const auto& [pack_name, files] : expected) {
        const game::PackRecord* pack = game::asset_manifest().find_pack(pack_name);
        ASSERT_NE(pack, nullptr) << pack_name;
        for (const auto& [file, origin] : files) {
            SCOPED_TRACE(pack_name + "/" + file);
            const game::PictureRecord* found = nullptr;
            for (const game::PictureRecord& p : pack->pictures)
                if (p.file == file) found = &p;
            // Fatal, since the origin is read through this pointer next. The trace set above names
            // the pack and the file that was not found.
            ASSERT_NE(found, nullptr);
            // Comparing the pair as a whole prints both coordinates in one failure.
            EXPECT_EQ(std::make_pair(found->origin_x, found->origin_y), origin);
        }
    }
}

// Maps each global to the file it opens and compares the whole maps, so a missing stream, an extra
// one and a right global with a wrong file all fail. The title is the smallest case: its two music
// tracks and nothing else, in all four states.
TEST_F(DestinationSets, EveryDestinationOpensExactlyItsGroupsStreams) {
    for (std::size_t i = 0; i < destinations.size(); ++i)
        for (const Condition& c : conditions) {
            SCOPED_TRACE(std::string(destination_names[i]) + " " + c.name);
            std::map<std::string, std::string> expected;
            for (const SoundGroup& g : sound_groups)
                if (cell_holds(g.cells[i], c.flags))
                    for (const char* name : g.globals) expected[name] = std::string(name) + ".ogg";
            // The region's files join the same map under their own global names. A nullptr adds no
            // entry, so a loader that opens the slot there anyway fails as an extra stream.
            for (const RegionTrack& t : region_tracks)
                if (t.files[i]) expected[t.global] = t.files[i];
            std::map<std::string, std::string> opened;
            // The map would hide a global opened a second time, because emplace keeps the first
            // entry. Its second value tells, so the repeat is reported here and not lost in the
            // comparison below.
            for (const game::StreamOpen& s : game::loader_streams(destinations[i], c.flags))
                EXPECT_TRUE(opened.emplace(s.global, s.file).second) << s.global << " opened twice";
            EXPECT_EQ(opened, expected);
        }
}

// Ties the stream tables to the manifest's sound records. Cells are ignored here, so a file that
// is needed in one story state only is checked like the rest.
TEST_F(DestinationSets, EveryStreamsFileShipsInTheSoundPack) {
    const game::PackRecord* sound = game::asset_manifest().find_pack("sound");
    ASSERT_NE(sound, nullptr);
    std::set<std::string> shipped;
    for (const game::SoundRecord& s : sound->sounds) shipped.insert(s.file);
    std::size_t globals = 0;
    for (const SoundGroup& g : sound_groups) {
        // Adds up entries, not distinct names, so a global listed twice changes the total.
        globals += g.globals.size();
        for (const char* name : g.globals) EXPECT_TRUE(shipped.count(std::string(name) + ".ogg")) << name;
    }
    for (const RegionTrack& t : region_tracks)
        for (const char* file : t.files) {
            // A nullptr marks a destination where the slot stays closed. It must be skipped, as
            // making a std::string from a null pointer is undefined.
            if (!file) continue;
            EXPECT_TRUE(shipped.count(file)) << file;
        }
    // Guards the tables against a row lost or added by mistake: 177 names in the groups plus the 2
    // region slots make 179. Each slot counts once, however many files it can open. Adding or
    // removing a stream global means changing this number as well.
    EXPECT_EQ(globals + std::size(region_tracks), 179u);
}

}  // namespace
