#include "assets/staged_loaders.hpp"

#include <array>
#include <cmath>

#include "assets/pack_binding.hpp"
#include "assets/pack_files.hpp"
#include "assets/pack_report.hpp"
#include "assets/sound_globals.hpp"
#include "core/globals.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using Names = std::span<const std::string_view>;

// When a part of a plan applies; never marks a destination that leaves a sound group out.
enum class When { never, always, prologue, after_prologue, before_briefing, portal_arrival };

bool holds(When when, const LoadFlags& f) {
    switch (when) {
        case When::never: return false;
        case When::always: return true;
        case When::prologue: return f.prologue;
        case When::after_prologue: return !f.prologue;
        case When::before_briefing: return f.before_briefing;
        case When::portal_arrival: return f.portal_arrival;
    }
    return false;
}

// ---------------------------------------------------------------- picture groups, by pack

namespace hud {
constexpr std::string_view title[] = {
    "sp_title_strip64.png", "sp_title_botaoes_strip2.png", "sp_title_concept.png", "sp_title_fundo.png",
    "sp_title_fundo_2.png", "sp_credits.png", "sp_credits_fundo.png",
};
constexpr std::string_view play_screen[] = {
    "sp_menu_botao_voltar_strip2.png", "sp_botao_comando_analogico_strip2.png",
    "sp_botao_comando_skill_icon_strip9.png", "sp_botao_skill_ultra_effect.png", "sp_barra_hero_fundo.png",
    "sp_barra_hero_sp_strip2.png", "sp_barra_hero_hp_strip3.png", "sp_barra_hero_xp.png",
    "sp_menu_hero_face_strip3.png", "sp_barra_hero_effect_sp_max_strip4.png", "sp_barra_hero_lv.png",
    "sp_npc_icon_falar_strip4.png", "sp_npc_icon_gamepad_strip2.png", "sp_npc_icon_tap_strip2.png",
    "sp_botao_item_atalho.png", "sp_janela_recompensa.png", "sp_janela_recompensa_fundo.png",
    "sp_balao_tutorial.png",
};
constexpr std::string_view currency_and_item_window[] = {
    "sp_menu_cristal_icon.png", "sp_menu_gold_icon.png", "sp_janela_item_desc.png",
    "sp_janela_item_desc_botao_1_strip2.png",
};
constexpr std::string_view dialogue_balloon[] = {"sp_balao_fala.png", "sp_balao_fala_enter.png"};
constexpr std::string_view camp_item_window[] = {
    "sp_npc_icon_new_quest.png", "sp_janela_item_desc_botao_2_strip2.png", "sp_janela_item_desc_botao_3_strip2.png",
    "sp_janela_item_desc_icon_atk.png", "sp_janela_item_desc_icon_def.png", "sp_janela_item_desc_icon_tec.png",
    "sp_janela_item_desc_icon_vit.png", "sp_janela_item_desc_icon_crit.png", "sp_janela_item_desc_icon_cure.png",
    "sp_janela_item_desc_icon_red.png", "sp_janela_item_desc_icon_spup.png", "sp_janela_item_desc_lock.png",
};
constexpr std::string_view skip_button[] = {"sp_cutscene_botao_skip.png"};
constexpr std::string_view controls_charts[] = {"sp_tutorial_gamepad.png", "sp_tutorial_keybord.png"};
constexpr std::string_view combat_test_buttons[] = {
    "sp_botao_comando_pulo_strip2.png", "sp_botao_comando_dash_strip2.png", "sp_botao_comando_ataque_strip2.png",
};
}  // namespace hud

namespace effects {
constexpr std::string_view smoke_puffs[] = {"sp_fumaca_1.png", "sp_fumaca_2.png"};
constexpr std::string_view common[] = {
    "sp_efeito_brilho.png", "sp_effect_fumaca_run_strip10.png", "sp_effect_fumaca_run_strip7.png",
    "sp_efeito_dano_tela_hero.png", "sp_borboleta_strip84.png", "sp_star_dano.png", "sp_hit_strip5.png",
    "sp_hit_forte.png", "sp_hit_dash.png", "sp_effect_tela_hit.png", "sp_efeito_quebra_barra_especial.png",
    "bac_especial.png", "sp_hit_shash.png", "sp_effect_brilho_luz.png", "sp_effect_sp_up.png",
    "sp_efeito_brilho_hp_up.png", "sp_efeito_brilho_sp.png", "sp_effect_circle_especial.png",
    "sp_effect_levelup_brilho.png", "sp_effect_levelup.png", "sp_effect_cicle.png", "sp_effect_cristal_aura.png",
    "sp_effect_chuva_particle.png",
};
constexpr std::string_view enemy_death[] = {"sp_efeito_morte_inimigo.png", "sp_explosao_inimigo_strip2.png"};
constexpr std::string_view light_and_dark[] = {"sp_effect_dark.png", "sp_effect_light.png"};
}  // namespace effects

namespace heroskin {
constexpr std::string_view moves_and_attacks[] = {
    "sp_hero_parado_arma_strip24.png", "sp_hero_correr_arma_strip31.png", "sp_hero_pulo_arma_strip8.png",
    "sp_hero_cair_arma_strip8.png", "sp_hero_dash_arma_strip8.png", "sp_hero_menubag_strip8.png",
    "sp_hero_dano_forte_strip72.png", "sp_hero_dano_strip35.png", "sp_hero_ataque_1_strip7.png",
    "sp_hero_ataque_2_strip5.png", "sp_hero_ataque_3_strip13.png", "sp_hero_ataque_1_aerio_strip7.png",
    "sp_hero_ataque_2_aerio_strip8.png", "sp_hero_ataque_3_aerio_strip9.png", "sp_hero_ataque_down_strip13.png",
    "sp_hero_ataque_down_aerio_strip32.png", "sp_hero_ataque_down_effect_strip5.png",
    "sp_hero_ataque_carregado_strip19.png", "sp_hero_ataque_carregado_effect_strip7.png",
    "sp_hero_dash_ataque_strip26.png", "sp_hero_especial_corte.png",
};
constexpr std::string_view block_and_skill_8[] = {
    "sp_hero_defesa_strip8.png", "sp_hero_defesa_hit_strip6.png", "sp_hero_skill_8_strip11.png",
};
}  // namespace heroskin

namespace companion {
constexpr std::string_view idle_and_run[] = {"sp_riza_parado_strip6.png", "sp_riza_correndo_strip7.png"};
constexpr std::string_view portrait[] = {"sp_riza_foto_strip5.png"};
constexpr std::string_view attack_victory_absorb[] = {
    "sp_riza_ataque_strip8.png", "sp_riza_vitory_strip4.png", "sp_riza_absorvendo_strip7.png",
};
constexpr std::string_view hurt[] = {"sp_riza_dano_strip4.png"};
}  // namespace companion

namespace scenery {
constexpr std::string_view chest[] = {"sp_bau_strip4.png"};
constexpr std::string_view barrel[] = {"sp_barril_strip2.png"};
constexpr std::string_view stage_1_debris[] = {"sp_stage_1_ped_chao_strip7.png"};
constexpr std::string_view stage_2_debris[] = {"sp_stage_2_ped_chao_strip7.png"};
constexpr std::string_view cave_drip[] = {"sp_stage_1_gota_strip5.png"};
constexpr std::string_view golden_chest[] = {"sp_bau_ouro_strip3.png"};
constexpr std::string_view stage_1_props[] = {
    "sp_stage_1_tronco_ped_strip2.png", "sp_barril_ped_strip6.png", "sp_stage_1_tocha_chao_strip8.png",
    "sp_stage_1_tocha_strip8.png", "sp_stage_1_trocha_chao_ped_strip5.png", "sp_stage_1_arbusto_ped_strip5.png",
};
constexpr std::string_view crystal_gate[] = {
    "sp_cristal_base_quebrado.png", "sp_cristal_gate_brilho_strip2.png", "sp_gate_cristal_dano_strip6.png",
    "sp_gate_cristal_parado_strip16.png", "sp_gate_cristal_ped_strip5.png", "sp_gate_cristal_shild.png",
};
constexpr std::string_view stage_3_debris[] = {"sp_stage_3_ped_strip7.png"};
}  // namespace scenery

namespace captain {
constexpr std::string_view with_cap[] = {"sp_npc_03_parado_strip9.png", "sp_npc_03_foto_strip4.png"};
constexpr std::string_view without_cap[] = {"sp_npc_03_parado_sem_cap_strip9.png", "sp_npc_03_foto_2_strip4.png"};
constexpr std::string_view fighting[] = {"sp_npc_03_parado_ataque_strip9.png", "sp_npc_03_ataque_strip9.png"};
}  // namespace captain

constexpr std::string_view camp_menu_pictures[] = {
    "ob_aba_title_botrao_fechar.png", "sp_item_craft_icon_strip19.png", "sp_menuskill_up_fundo.png",
    "sp_login_carimbo.png",
};
// Boss 1 shows up in the second region's arrival scene.
constexpr std::string_view boss_1_arrival[] = {
    "sp_bos_01_face.png", "sp_bos_01_parado_strip32.png", "sp_bos_01_andando_strip12.png",
    "sp_bos_01_ataque_pulo_caindo_strip7.png", "sp_bos_01_ataque_pulo_levantando_strip13.png",
};

// ---------------------------------------------------------------- step plans

struct Pictures {
    When when;
    Names files;  // empty: every picture of the pack
};
struct PackVisit {
    std::string_view pack;
    When when;
    std::vector<Pictures> pictures;
};
struct Step {
    When exists;
    std::vector<PackVisit> packs;  // empty: the sound step
};

constexpr When always = When::always;
constexpr When prologue = When::prologue;
constexpr When after_prologue = When::after_prologue;
constexpr When before_briefing = When::before_briefing;

const Step sound_step{always, {}};
Step whole_pack(std::string_view pack, When exists = always) { return {exists, {{pack, always, {{always, {}}}}}}; }
Step one_pack(std::string_view pack, std::vector<Pictures> pictures) { return {always, {{pack, always, pictures}}}; }

// The two camps differ only in their effects and their scenery.
std::vector<Step> camp_plan(std::vector<Pictures> fx, std::vector<Pictures> scenery) {
    return {
        sound_step,
        one_pack("hud", {{always, hud::play_screen},
                         {always, hud::currency_and_item_window},
                         {always, hud::dialogue_balloon},
                         {always, hud::camp_item_window}}),
        one_pack("effects", fx),
        one_pack("heroskin00", {{always, heroskin::moves_and_attacks}, {always, heroskin::block_and_skill_8}}),
        one_pack("guiskin00", {{always, companion::idle_and_run}, {always, companion::portrait}}),
        one_pack("cenario", scenery),
        whole_pack("npc_00"),
        whole_pack("npc_01"),
        one_pack("npc_03", {{always, captain::with_cap}, {always, captain::without_cap}}),
        one_pack("mainmenu", {{always, camp_menu_pictures}}),
        whole_pack("npc_02"),
    };
}

// The prologue's scenery step also brings the captain and the companion's portrait for the opening scene.
PackVisit prologue_captain() {
    return {"npc_03", prologue, {{always, captain::with_cap}, {always, captain::fighting}}};
}
PackVisit prologue_portrait() { return {"guiskin00", prologue, {{always, companion::portrait}}}; }

const std::vector<Step>& plan(Destination d) {
    static const std::array<std::vector<Step>, destination_count> plans = [] {
        std::array<std::vector<Step>, destination_count> p;
        p[static_cast<int>(Destination::title)] = {sound_step, one_pack("hud", {{always, hud::title}})};

        p[static_cast<int>(Destination::stage_1_lobby)] = camp_plan(
            {{always, effects::smoke_puffs}, {always, effects::common}},
            {{always, scenery::chest}, {always, scenery::barrel}, {always, scenery::stage_1_debris},
             {always, scenery::cave_drip}});
        p[static_cast<int>(Destination::stage_2_lobby)] = camp_plan(
            {{always, effects::smoke_puffs}, {always, effects::common}, {always, effects::light_and_dark}},
            {{always, scenery::chest}, {always, scenery::stage_1_debris}});

        // The first and third regions open with a scene and the controls charts.
        const Step stage_hud = one_pack("hud", {{always, hud::play_screen},
                                                {always, hud::currency_and_item_window},
                                                {always, hud::skip_button},
                                                {prologue, hud::dialogue_balloon},
                                                {prologue, hud::controls_charts}});
        const Step stage_effects = one_pack("effects", {{always, effects::smoke_puffs},
                                                        {always, effects::common},
                                                        {always, effects::enemy_death},
                                                        {always, effects::light_and_dark}});
        const Step full_hero = one_pack("heroskin00",
                                        {{always, heroskin::moves_and_attacks}, {always, heroskin::block_and_skill_8}});
        const Step fighting_companion = one_pack("guiskin00", {{always, companion::idle_and_run},
                                                               {always, companion::attack_victory_absorb},
                                                               {always, companion::hurt}});
        const std::vector<Pictures> stage_1_scenery{
            {always, scenery::chest},         {always, scenery::barrel},        {always, scenery::stage_1_debris},
            {always, scenery::cave_drip},     {always, scenery::golden_chest},  {always, scenery::stage_1_props},
            {always, scenery::crystal_gate},
        };

        p[static_cast<int>(Destination::stage_1)] = {
            sound_step,
            stage_hud,
            stage_effects,
            full_hero,
            fighting_companion,
            {always, {{"cenario", always, stage_1_scenery}, prologue_captain(), prologue_portrait()}},
            whole_pack("ini_00"),
            whole_pack("ini_01", after_prologue),
            whole_pack("ini_02", after_prologue),
            whole_pack("ini_03", after_prologue),
            whole_pack("ini_04", after_prologue),
        };

        std::vector<Pictures> stage_3_scenery = stage_1_scenery;
        stage_3_scenery.push_back({always, scenery::stage_3_debris});
        p[static_cast<int>(Destination::stage_3)] = {
            sound_step,
            stage_hud,
            // The stage-3 debris strip fills the smoke-puff sprites here, so the effects step leaves them out.
            one_pack("effects",
                     {{always, effects::common}, {always, effects::enemy_death}, {always, effects::light_and_dark}}),
            full_hero,
            fighting_companion,
            {always, {{"cenario", always, stage_3_scenery}, prologue_captain(), prologue_portrait()}},
            whole_pack("ini_00"),
            whole_pack("ini_01", after_prologue),
            whole_pack("ini_06", after_prologue),
            whole_pack("ini_03", after_prologue),
            whole_pack("ini_04", after_prologue),
        };

        p[static_cast<int>(Destination::combat_test)] = {
            sound_step,
            one_pack("hud", {{always, hud::play_screen},
                             {always, hud::skip_button},
                             {always, hud::combat_test_buttons},
                             {prologue, hud::dialogue_balloon}}),
            stage_effects,
            one_pack("heroskin00", {{always, heroskin::moves_and_attacks}}),
            fighting_companion,
            {always,
             {{"cenario", always,
               {{always, scenery::chest},
                {always, scenery::barrel},
                {always, scenery::stage_1_debris},
                {always, scenery::cave_drip},
                {always, scenery::stage_1_props},
                {always, scenery::crystal_gate}}},
              prologue_captain(),
              prologue_portrait()}},
            whole_pack("ini_00"),
            whole_pack("ini_01"),
            whole_pack("ini_02"),
            whole_pack("ini_03"),
            whole_pack("ini_05"),
        };

        // Steps 14 to 19 bring the camp people, the first enemy and boss 1 for the arrival scenes; the loading
        // room asks for them only before the briefing.
        p[static_cast<int>(Destination::stage_2)] = {
            sound_step,
            one_pack("hud", {{always, hud::play_screen},
                             {always, hud::currency_and_item_window},
                             {always, hud::skip_button},
                             {before_briefing, hud::dialogue_balloon}}),
            stage_effects,
            full_hero,
            one_pack("guiskin00", {{always, companion::idle_and_run},
                                   {always, companion::attack_victory_absorb},
                                   {before_briefing, companion::portrait}}),
            one_pack("cenario", {{always, scenery::chest},
                                 {always, scenery::stage_2_debris},
                                 {always, scenery::cave_drip},
                                 {always, scenery::golden_chest},
                                 {always, scenery::crystal_gate}}),
            whole_pack("ini_05"),
            whole_pack("ini_06"),
            whole_pack("ini_07"),
            whole_pack("ini_08"),
            whole_pack("ini_09"),
            whole_pack("ini_10"),
            whole_pack("ini_11"),
            whole_pack("ini_12"),
            whole_pack("npc_00"),
            whole_pack("npc_01"),
            one_pack("npc_03", {{always, captain::without_cap}}),
            whole_pack("npc_02"),
            whole_pack("ini_00"),
            one_pack("bos_01", {{always, boss_1_arrival}}),
        };
        return p;
    }();
    return plans[static_cast<std::size_t>(d)];
}

// ---------------------------------------------------------------- sound groups

// One cell per destination, in the order of Destination: title, stage-1 camp, stage 1, stage-2 camp, stage 2,
// combat test, stage 3.
using Cells = std::array<When, destination_count>;
constexpr When no = When::never;

struct SoundGroup {
    Cells cells;
    Names globals;
};

namespace sounds {
constexpr std::string_view title[] = {"bgm_title", "bgm_credits"};
constexpr std::string_view everywhere_in_play[] = {
    "sfx_jump", "sfx_dash", "sfx_dash_2", "sfx_dash_3", "sfx_cair_chao", "sfx_especial_sp_max", "sfx_colect_item",
    "sfx_menubag_open", "sfx_item_equip", "sfx_item_unequip", "sfx_menubag_close", "sfx_lvup", "sfx_hero_step",
    "sfx_hero_step_2", "sfx_item_use", "sfx_item_venda", "sfx_bonus_xp", "sfx_status_up", "sfx_janela_recompensa",
    "sfx_item_secret_voando", "sfx_cristal", "sfx_cristal_2", "sfx_cristal_3", "sfx_cristal_4", "sfx_item_create",
    "sfx_golpe", "sfx_golpe_2", "sfx_golpe_3", "sfx_hit", "sfx_hit_2", "sfx_hit_3", "sfx_hit_4", "sfx_hit_crit",
    "sfx_hero_magia", "sfx_ataque_carregado", "sfx_voice_hero_atack_1", "sfx_voice_hero_atack_2",
    "sfx_voice_hero_atack_3", "sfx_voice_especial", "sfx_ativar_especial", "sfx_especial_quebrabarra",
    "sfx_voice_hero_dash_atack", "sfx_voice_hero_dash_atack_2", "sfx_dash_atack", "sfx_ataque_down_aerio",
    "sfx_ataque_down_aerio_chao", "sfx_boneco_voice", "sfx_boneco_voice_2", "sfx_boneco_voice_3", "sfx_parede_quebra",
    "sfx_parede_hit", "sfx_gate_batalha_fim", "sfx_effect_poison", "sfx_bau_open",
};
constexpr std::string_view camps[] = {"bgm_stage_1_lobby", "sfx_item_craft",  "sfx_skill_up",
                                      "sfx_skill_equip",   "sfx_card_flip",   "sfx_login_carimbo"};
constexpr std::string_view camps_and_stages[] = {"sfx_presente", "sfx_login_title", "sfx_hero_guard",
                                                 "sfx_hero_skill_8", "sfx_portal_save_open"};
constexpr std::string_view weather[] = {"sfx_trovao", "sfx_chuva"};
constexpr std::string_view crystal_floor[] = {"sfx_cristal_chao"};
constexpr std::string_view birds[] = {"sfx_bird", "sfx_bird_2"};
constexpr std::string_view fighting[] = {
    "sfx_barreira_start", "sfx_dano", "sfx_dano_2", "sfx_voice_hero_morte", "sfx_voice_hero_dano",
    "sfx_voice_hero_dano_2", "sfx_barril_1", "sfx_barril_2", "sfx_bau_hit", "sfx_cristal_complete", "sfx_item_secret",
    "sfx_cave_gota", "sfx_cave_gota_2", "sfx_gate_tremor", "sfx_gate_cristal_hit", "sfx_gate_cristal_hit_2",
    "sfx_cristal_carregando_raio", "sfx_ini_explosao", "sfx_madeira_quebra", "sfx_mission_hunt_complete",
    "sfx_arbusto_cut", "sfx_riza_ataque", "sfx_riza_ataque_2", "sfx_riza_ataque_3", "sfx_riza_vitory",
    "sfx_riza_absorve", "sfx_absorcao", "sfx_riza_coment",
};
constexpr std::string_view guard[] = {"sfx_block"};
constexpr std::string_view first_region_enemies[] = {
    "sfx_tutorial", "sfx_ini_01_dano", "sfx_ini_01_dano_2", "sfx_ini_01_dano_3", "sfx_ini_01_morte",
    "sfx_ini_03_dano", "sfx_ini_03_dano_2", "sfx_ini_03_dano_3", "sfx_ini_03_morte", "sfx_ini_04_ataque",
    "sfx_ini_04_ataque_2", "sfx_ini_04_morte",
};
constexpr std::string_view second_region_enemies[] = {
    "sfx_ini_05_dano", "sfx_ini_05_dano_2", "sfx_ini_05_dano_3", "sfx_ini_05_morte", "sfx_ini_05_ataque",
    "sfx_ini_05_ataque_2", "sfx_ini_06_dano", "sfx_ini_06_dano_2", "sfx_ini_06_dano_3", "sfx_ini_06_morte",
    "sfx_ini_06_effect_1", "sfx_ini_06_effect_2", "sfx_ini_06_effect_3", "sfx_ini_06_effect_4",
    "sfx_ini_07_ataque_1", "sfx_ini_07_ataque_2", "sfx_ini_07_ataque_3", "sfx_ini_07_dano", "sfx_ini_07_dano_2",
    "sfx_ini_07_dano_3", "sfx_ini_07_morte", "sfx_ini_07_move", "sfx_ini_07_move_2", "sfx_ini_07_salto",
    "sfx_ini_07_salto_2", "sfx_ini_07_salto_3",
};
constexpr std::string_view water_and_swamp[] = {
    "sfx_water_splash", "sfx_water_run", "sfx_water_run_2", "sfx_water_fundo", "sfx_planta_nevoa",
    "sfx_ini_08_voando", "sfx_ini_08_ataque", "sfx_ini_08_morte", "sfx_ini_09_ataque_1", "sfx_ini_09_ataque_2",
    "sfx_ini_09_ataque_3", "sfx_ini_09_ataque_4", "sfx_ini_09_effect_1", "sfx_ini_09_effect_2",
    "sfx_ini_09_effect_3", "sfx_ini_09_dano", "sfx_ini_09_dano_2", "sfx_ini_09_morte", "sfx_ini_11_atk",
    "sfx_ini_11_atk_2", "sfx_ini_11_atk_3",
};
constexpr std::string_view sandstorm[] = {"sfx_stage_3_area_vento"};
constexpr std::string_view first_enemy[] = {"sfx_ini_00_dano", "sfx_ini_00_dano_2", "sfx_ini_00_dano_3",
                                            "sfx_ini_00_morte"};
constexpr std::string_view opening_scene[] = {"bgm_intro", "sfx_npc_03_especial", "sfx_npc_03_voice_atack_1",
                                              "sfx_npc_03_voice_atack_2"};
constexpr std::string_view arrival_scene[] = {"sfx_bos_01_step",  "sfx_bos_01_step_2", "sfx_bos_01_ataque_pulo",
                                              "sfx_gate_voice",   "sfx_gate_voice_2",  "sfx_gate_voice_3"};
constexpr std::string_view dialogue[] = {"sfx_fala"};
constexpr std::string_view portal_light[] = {"sfx_gate_tremor_open"};
}  // namespace sounds

const std::vector<SoundGroup>& sound_groups() {
    constexpr When A = When::always, P = When::prologue, B = When::before_briefing, S = When::portal_arrival;
    //                                     title camp1 stage1 camp2 stage2 test stage3
    static const std::vector<SoundGroup> groups{
        {{A, no, no, no, no, no, no}, sounds::title},
        {{no, A, A, A, A, A, A}, sounds::everywhere_in_play},
        {{no, A, no, A, no, no, no}, sounds::camps},
        {{no, A, A, A, A, no, A}, sounds::camps_and_stages},
        {{no, A, A, A, no, A, A}, sounds::weather},
        {{no, no, A, A, A, A, A}, sounds::crystal_floor},
        {{no, no, no, A, A, no, no}, sounds::birds},
        {{no, no, A, no, A, A, A}, sounds::fighting},
        {{no, no, A, no, A, no, A}, sounds::guard},
        {{no, no, A, no, no, A, A}, sounds::first_region_enemies},
        {{no, no, no, no, A, A, no}, sounds::second_region_enemies},
        {{no, no, no, no, A, no, no}, sounds::water_and_swamp},
        {{no, no, no, no, no, no, A}, sounds::sandstorm},
        {{no, no, A, no, B, A, A}, sounds::first_enemy},
        {{no, no, P, no, no, P, P}, sounds::opening_scene},
        {{no, no, no, no, B, no, no}, sounds::arrival_scene},
        {{no, A, P, A, B, P, P}, sounds::dialogue},
        {{no, S, S, S, S, S, S}, sounds::portal_light},
    };
    return groups;
}

// The current music and ambience slots hold the region's own files.
struct RegionTrack {
    std::string_view global;
    std::array<std::string_view, destination_count> file;  // empty: not opened there
};
constexpr RegionTrack region_tracks[] = {
    {"bgm_stage_1", {"", "", "bgm_stage_1.ogg", "", "bgm_stage_2.ogg", "bgm_stage_1.ogg", "bgm_stage_3.ogg"}},
    {"bgm_stage_1_amb",
     {"", "bgm_stage_1_amb.ogg", "bgm_stage_1_amb.ogg", "bgm_stage_2_amb.ogg", "bgm_stage_2_amb.ogg",
      "bgm_stage_1_amb.ogg", "bgm_stage_3_amb.ogg"}},
};

const PackRecord* sound_pack() { return asset_manifest().find_pack("sound"); }

const SoundRecord* sound_named(std::string_view stem) {
    const PackRecord* pack = sound_pack();
    if (pack == nullptr) return nullptr;
    for (const SoundRecord& s : pack->sounds)
        if (s.stem == stem) return &s;
    return nullptr;
}

bool manifest_has_sound_file(std::string_view file) {
    const PackRecord* pack = sound_pack();
    if (pack == nullptr) return false;
    for (const SoundRecord& s : pack->sounds)
        if (s.file == file) return true;
    return false;
}

const PictureRecord* picture_in(const PackRecord& pack, std::string_view file) {
    for (const PictureRecord& p : pack.pictures)
        if (p.file == file) return &p;
    return nullptr;
}

// ---------------------------------------------------------------- running a step

bool first_sound_step() { return global.sound_file_open == 0; }

void run_sound_step(Destination d) {
    const bool extract = first_sound_step();
    if (extract) load_file_open("sound");
    platform::Audio* audio = platform::World::has_current() ? &platform::World::current().audio() : nullptr;
    for (const StreamOpen& s : loader_streams(d, current_load_flags())) {
        platform::SoundId* slot = find_sound_global(s.global);
        if (slot == nullptr) {
            report_pack_problem_once("global " + s.global, "sound global " + s.global + " does not exist");
            continue;
        }
        const std::filesystem::path path = platform::working_directory().path_of(s.file);
        *slot = audio != nullptr && !path.empty() ? audio->stream_create(path.string()) : platform::no_sound;
    }
    if (extract) {
        load_file_close("sound");
        global.sound_file_open = 1;
    }
}

void run_pack_visit(const PackBinding& visit) {
    load_file_open(visit.pack);
    for (const PictureRecord* picture : visit.pictures) bind_picture(*picture);
    load_file_close(visit.pack);
}

void run_loader(Destination d, double& cont_file) {
    if (!(cont_file >= 0) || cont_file != std::floor(cont_file) || cont_file >= loader_plan_length(d)) return;
    const StepWork work = loader_step(d, static_cast<int>(cont_file), current_load_flags());
    if (!work.exists) return;
    if (work.sound) run_sound_step(d);
    for (const PackBinding& visit : work.packs) run_pack_visit(visit);
    cont_file += 1;
}

}  // namespace

LoadFlags current_load_flags() {
    return {global.cena[0] == 0, global.cena[2] == 0, global.teleporte_room == 1};
}

int loader_plan_length(Destination d) { return static_cast<int>(plan(d).size()); }

StepWork loader_step(Destination d, int step, const LoadFlags& flags) {
    StepWork work;
    const std::vector<Step>& steps = plan(d);
    if (step < 0 || step >= static_cast<int>(steps.size()) || !holds(steps[step].exists, flags)) return work;
    work.exists = true;
    work.sound = steps[step].packs.empty();
    for (const PackVisit& visit : steps[step].packs) {
        if (!holds(visit.when, flags)) continue;
        PackBinding binding{std::string(visit.pack), {}};
        const PackRecord* pack = asset_manifest().find_pack(visit.pack);
        for (const Pictures& group : visit.pictures) {
            if (!holds(group.when, flags) || pack == nullptr) continue;
            if (group.files.empty()) {
                for (const PictureRecord& p : pack->pictures) binding.pictures.push_back(&p);
                continue;
            }
            for (std::string_view file : group.files)
                if (const PictureRecord* p = picture_in(*pack, file)) binding.pictures.push_back(p);
                else
                    report_pack_problem_once("plan " + binding.pack + "/" + std::string(file),
                                             "picture " + std::string(file) + " is not in pack " + binding.pack);
        }
        work.packs.push_back(std::move(binding));
    }
    return work;
}

std::vector<StreamOpen> loader_streams(Destination d, const LoadFlags& flags) {
    const auto at = static_cast<std::size_t>(d);
    std::vector<StreamOpen> out;
    for (const SoundGroup& group : sound_groups()) {
        if (!holds(group.cells[at], flags)) continue;
        for (std::string_view name : group.globals) {
            const SoundRecord* record = sound_named(name);
            out.push_back({std::string(name), record != nullptr ? record->file : std::string(name) + ".ogg"});
        }
    }
    for (const RegionTrack& track : region_tracks)
        if (!track.file[at].empty()) out.push_back({std::string(track.global), std::string(track.file[at])});
    return out;
}

std::vector<std::string> loader_plan_problems() {
    std::vector<std::string> problems;
    for (int d = 0; d < destination_count; ++d)
        for (const Step& step : plan(static_cast<Destination>(d)))
            for (const PackVisit& visit : step.packs) {
                const PackRecord* pack = asset_manifest().find_pack(visit.pack);
                for (const Pictures& group : visit.pictures)
                    for (std::string_view file : group.files)
                        if (pack == nullptr || picture_in(*pack, file) == nullptr)
                            problems.push_back(std::string(visit.pack) + "/" + std::string(file));
                if (pack == nullptr) problems.push_back(std::string(visit.pack) + "/");
            }
    for (const SoundGroup& group : sound_groups())
        for (std::string_view name : group.globals)
            if (sound_named(name) == nullptr || find_sound_global(name) == nullptr)
                problems.push_back("sound/" + std::string(name));
    for (const RegionTrack& track : region_tracks) {
        if (find_sound_global(track.global) == nullptr) problems.push_back("sound/" + std::string(track.global));
        for (std::string_view file : track.file)
            if (!file.empty() && !manifest_has_sound_file(file)) problems.push_back("sound/" + std::string(file));
    }
    return problems;
}

StagedLoader staged_loader_of(Destination d) {
    static constexpr StagedLoader loaders[destination_count] = {
        sc_load_title, sc_load_stage_1_lobby, sc_load_stage_1, sc_load_stage_2_lobby,
        sc_load_stage_2, sc_load_combat_test, sc_load_stage_3,
    };
    return loaders[static_cast<std::size_t>(d)];
}

void sc_load_title(double& cont_file) { run_loader(Destination::title, cont_file); }
void sc_load_stage_1_lobby(double& cont_file) { run_loader(Destination::stage_1_lobby, cont_file); }
void sc_load_stage_1(double& cont_file) { run_loader(Destination::stage_1, cont_file); }
void sc_load_stage_2_lobby(double& cont_file) { run_loader(Destination::stage_2_lobby, cont_file); }
void sc_load_stage_2(double& cont_file) { run_loader(Destination::stage_2, cont_file); }
void sc_load_combat_test(double& cont_file) { run_loader(Destination::combat_test, cont_file); }
void sc_load_stage_3(double& cont_file) { run_loader(Destination::stage_3, cont_file); }

}  // namespace game
