/*
 * Supplies lists of names and start-up values that declare nothing by themselves. Each list takes
 * two macros, X for a single global and A for an array, and the same entries become struct
 * members, reset statements or dump entries depending on what is passed in. Entries expand in
 * order, so a start-up value may read a global placed earlier, in its own list or in an earlier
 * list, but not a later one. Kinds and sprites are given by name and stay neutral until the
 * start-up pass runs with a world.
 */
#pragma once
// Globals of the game core, the hero and the battles, with their start-up values.
#include "core/globals_values.hpp"

namespace game {

// Values of global.mostrar_botoes.
inline constexpr double layout_gamepad = 0;
// layout_for_build gives this value for "Android" and for any text it doesn't know, so a new build
// name starts with touch controls.
inline constexpr double layout_touch = 1;
// layout_for_build gives this value for "PC" alone. It has no case that yields 0, so the gamepad
// layout is never a start-up value.
inline constexpr double layout_keyboard = 2;

}  // namespace game

// game_versao is an input of the layout list, so this list has to stay ahead of it in
// GLOBALS_STARTUP_LISTS.
#define GLOBALS_BUILD(X, A)            \
    X(Text, versao_apk_info, "1.0.42") \
    X(Text, game_versao, "Android")    \
    X(Num, frame_rate, 60)

// The fonts are constants and need no world, so the reset puts them back to no_font. A font id
// stored before the start-up pass is dropped from these globals.
#define GLOBALS_LANGUAGE(X, A)                \
    X(Num, linguage, 0)                       \
    X(Num, locale, 0)                         \
    X(Font, font_large, platform::no_font)    \
    X(Font, font_medium, platform::no_font)   \
    X(Font, font_small, platform::no_font)    \
    X(Num, title_termos, -4)

// Worked out again at each reset from the current game_versao: "Android" gives 1, "PC" would give
// 2. If the build list were reset later, this would use the text left from before.
#define GLOBALS_LAYOUT(X, A) X(Num, mostrar_botoes, layout_for_build(game_versao))

#define GLOBALS_DISPLAY(X, A) \
    X(Num, resolucao, 4)      \
    X(Num, filtro, 1)

// hero_xp_max and the two adjustments are calculated from entries above them, so hero_lv and
// xp_drop must stay first. With the values here the threshold is level_threshold(1, 17). Changing
// the starting level changes all three without further edits.
#define GLOBALS_HERO(X, A)                                        \
    X(Kind, hero, "ob_hero")                                      \
    X(Num, hero_pos_x, 382)                                       \
    X(Num, hero_pos_y, 832)                                       \
    X(Num, hero_lv, 1)                                            \
    X(Num, hero_xp, 0)                                            \
    X(Num, xp_drop, 17)                                           \
    X(Num, xp_equip_drop, 20)                                     \
    X(Num, equip_price_drop, 40)                                  \
    X(Num, hero_xp_max, level_threshold(hero_lv, xp_drop))        \
    X(Num, hero_ajuste_lv, level_adjustment(hero_lv))             \
    X(Num, hero_ajuste_lv_hp, level_adjustment_hp(hero_lv))       \
    X(Num, hero_for, 6)                                           \
    X(Num, hero_res, 2)                                           \
    X(Num, hero_von, 1)                                           \
    X(Num, hero_vit, 3)                                           \
    X(Num, hero_status_point, 0)                                  \
    X(Text, status_negativo, "nenhum")

// Entries marked derived are set to 0 by the reset and hold real numbers once
// compute_startup_stats has run. Between the two, hero_hp and hero_hp_max are both 0, so code in
// that gap can't divide by the maximum or read 0 as a defeat.
#define GLOBALS_HERO_STATS(X, A)   \
    X(Num, skill_dano, 0)          \
    X(Num, hero_tec, derived)      \
    X(Num, hero_atk, derived)      \
    X(Num, hero_def, derived)      \
    X(Num, hero_hp_max, derived)   \
    X(Num, hero_hp, derived)       \
    X(Num, hero_sp, 0)             \
    X(Num, hero_sp_por, derived)

// hero_move is used at indexes 1 and 2, and the array has three elements because index 0 exists
// but is unused.
#define GLOBALS_HERO_ABILITIES(X, A) \
    A(Num, 1, 2, hero_move, 0)       \
    X(Num, hero_skill, 1)            \
    X(Num, hero_skinn_elmo, 0)       \
    X(Num, hero_dano_forte, 0)

// The sprite names are plain strings, so the compiler can't catch a misspelt one. Until the reset
// resolves them, the members hold no_sprite.
#define GLOBALS_HERO_SPRITES(X, A)                                   \
    X(Sprite, hero_sp_parado_arma, "sp_hero_parado_arma")            \
    X(Sprite, hero_sp_correr_arma, "sp_hero_correr_arma")            \
    X(Sprite, hero_sp_pulo_arma, "sp_hero_pulo_arma")                \
    X(Sprite, hero_sp_cair_arma, "sp_hero_cair_arma")                \
    X(Sprite, hero_sp_dash_arma, "sp_hero_dash_arma")                \
    X(Sprite, hero_sp_dano, "sp_hero_dano")                          \
    X(Sprite, hero_sp_dano_forte, "sp_hero_dano_forte")              \
    X(Sprite, hero_sp_ataque_1, "sp_hero_ataque_1")                  \
    X(Sprite, hero_sp_ataque_2, "sp_hero_ataque_2")                  \
    X(Sprite, hero_sp_ataque_3, "sp_hero_ataque_3")                  \
    X(Sprite, hero_sp_ataque_1_aerio, "sp_hero_ataque_1_aerio")      \
    X(Sprite, hero_sp_ataque_2_aerio, "sp_hero_ataque_2_aerio")      \
    X(Sprite, hero_sp_ataque_3_aerio, "sp_hero_ataque_3_aerio")      \
    X(Sprite, hero_sp_ataque_carregado, "sp_hero_ataque_carregado")  \
    X(Sprite, hero_sp_dash_ataque, "sp_hero_dash_ataque")            \
    X(Sprite, hero_sp_ataque_down, "sp_hero_ataque_down")            \
    X(Sprite, hero_sp_ataque_down_aerio, "sp_hero_ataque_down_aerio")

#define GLOBALS_SKILL_SLOTS(X, A) \
    X(Num, hero_skill_1, 0)       \
    X(Num, hero_skill_2, 0)       \
    X(Num, hero_skill_3, 0)       \
    X(Num, hero_skill_ultra, 0)

// The i in an array's start-up value is the loop variable of the macro that expands it. For
// map_cristal_gate, from_list gives 0 at index 0, 7 at index 1 and 6 at index 2. The commas in {7,
// 6} don't split the macro arguments because the call's parentheses enclose them.
#define GLOBALS_BATTLE(X, A)                                  \
    X(Num, hero_especial, 0)                                  \
    X(Num, gate_batle, 0)                                     \
    X(Num, cristal_gate_ini, 0)                               \
    X(Num, gate_batle_limitx, 0)                              \
    X(Num, gate_batle_limitx2, 0)                             \
    A(Num, 1, 13, cristal_gate, 0)                            \
    A(Num, 1, 2, cristal_gate_cont, 0)                        \
    A(Num, 1, 2, map_cristal_gate, from_list(i, {7, 6}))

#define GLOBALS_MENU(X, A) \
    X(Num, menu_tela, 0)   \
    X(Num, menu_layer, 0)

#define GLOBALS_COOLDOWNS(X, A)    \
    X(Num, hero_skill_1_time, 0)   \
    X(Num, hero_skill_2_time, 0)   \
    X(Num, hero_skill_3_time, 0)   \
    X(Num, hero_skill_4_time, 0)   \
    X(Num, hero_skill_time_max, 8)

#define GLOBALS_PADS_AND_BAG_MENU(X, A) \
    X(Num, maxpads, 0)                  \
    X(Num, menubag_shop_open, 0)        \
    X(Num, menubag_loja_not, 0)         \
    X(Num, menubag_verificacao, 0)      \
    X(Num, scroll_quant_list, 0)

// 1024 by 576 is a 16:9 shape, 64 units to each part, so changing one number alone alters the
// proportions.
#define GLOBALS_SCREEN(X, A) \
    X(Num, wscreen, 1024)    \
    X(Num, hscreen, 576)

// Rooms are named; the empty name is "no room".
#define GLOBALS_ROOM_CHANGE(X, A)         \
    X(Text, prox_room, "")                \
    X(Text, prox_load_room, "")           \
    X(Text, load_room_end, "ro_title")    \
    X(Num, teleporte_room, 0)             \
    X(Num, load, 0)                       \
    X(Num, cutscene_warp_load, 0)         \
    X(Num, cutscene_dir, 0)               \
    X(Num, cutscene, 0)                   \
    X(Num, cutscene_skip, 0)

#define GLOBALS_PAUSE(X, A) \
    X(Num, pausa, 0)        \
    X(Num, efreeze, 0)
