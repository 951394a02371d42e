#pragma once
// Globals that the start-up pass leaves alone: each gets its value when its owner first writes it (the
// per-frame confirm and cancel, the translation loader, the skill and item tables, the play controller, the
// hero, the camera's users, the store, the shop and story scripts, the save routines, the settings check).
// Until then they hold neutral values.
#include "core/globals_values.hpp"

#define GLOBALS_ITEM_NAME_TABLE(X, kind)        \
    X(TextList, item_##kind##_name, empty)      \
    X(TextList, item_##kind##_desc, empty)

#define GLOBALS_OWNED_ELSEWHERE(X, A)                 \
    X(Num, b_hud_confirm, 0)                          \
    X(Num, b_hud_cancel, 0)                           \
    X(Grid, locdata, empty)                           \
    X(RowIndex, translations, empty)                  \
    A(Skill, 0, 8, skill, empty)                      \
    A(Text, 1, 8, skill_name, "")                     \
    A(Text, 1, 8, skill_desc, "")                     \
    GLOBALS_ITEM_NAME_TABLE(X, use)                   \
    GLOBALS_ITEM_NAME_TABLE(X, mate)                  \
    GLOBALS_ITEM_NAME_TABLE(X, arma)                  \
    GLOBALS_ITEM_NAME_TABLE(X, elmo)                  \
    GLOBALS_ITEM_NAME_TABLE(X, armadura)              \
    GLOBALS_ITEM_NAME_TABLE(X, luva)                  \
    GLOBALS_ITEM_NAME_TABLE(X, ace)                   \
    GLOBALS_ITEM_NAME_TABLE(X, bota)                  \
    X(TextList, item_missao_name, empty)              \
    X(TextList, item_missao_desc, empty)              \
    X(TextList, item_missao_tipo, empty)              \
    X(TextList, item_missao_objetivo, empty)          \
    X(NumList, item_missao_hunt, empty)               \
    X(NumList, item_missao_hunt_max, empty)           \
    X(KindList, item_missao_hunt_item, empty)         \
    X(NumList, item_craft, empty)                     \
    X(Num, item_select_slot, 0)                       \
    X(Num, analogico_movx, 0)                         \
    X(Num, analogico_movy, 0)                         \
    X(Num, dash_time, 0)                              \
    X(Num, apertou_left, 0)                           \
    X(Num, apertou_right, 0)                          \
    X(Num, hero_dash_aerio, 0)                        \
    X(Num, hero_color, 0)                             \
    X(Num, cont_combo, 0)                             \
    X(Camera, camera_alvo, empty)                     \
    X(Num, hero_noar, 0)                              \
    X(Num, hero_hit_time, 0)                          \
    X(Num, hero_cair, 0)                              \
    A(TextList, 1, 14, IAP_ProductData, empty)        \
    A(Kind, 1, 4, item_loja, none)                    \
    X(NumList, npc_icon, empty)                       \
    X(Num, cont, 0)                                   \
    X(Text, file_mode, "")                            \
    X(Num, title_janela_linguage, 0)
