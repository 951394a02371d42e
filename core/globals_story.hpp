/*
 * Lists the start-up values of story progress and dialogue, all constants that need no world.
 */
#pragma once
// Globals of the story flags and the dialogue.
#include "core/globals_values.hpp"

// cena counts from 0 and so has six usable entries, while story_event has just index 1.
#define GLOBALS_STORY(X, A)               \
    A(Num, 0, 5, cena, 0)                 \
    A(Num, 1, 1, story_event, 0)          \
    X(Num, bos_s1_1_complete, 0)          \
    X(Num, npc_00_cena, 1)                \
    X(Num, npc_01_cena, 1)                \
    X(Num, npc_02_cena, 1)                \
    X(Num, npc_03_cena, 1)                \
    X(Num, npc_distancia, 30)             \
    X(Text, texto, "")                    \
    X(Text, fala, "")                     \
    X(Num, t_cont, 1)                     \
    X(Text, npc_select, "")
