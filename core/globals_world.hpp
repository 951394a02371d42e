/*
 * Lists globals as macros that declare nothing by themselves: whoever expands a list passes X for
 * a single value (type, name, start value) and A for an array (type, two bounds, name, start value
 * written in terms of i). The same list can be expanded several times with different X and A, and
 * an entry added to it reaches each expansion. GLOBALS_WORLD_PROGRESS pulls in both region lists,
 * so expanding one of those beside it would repeat its names.
 */
#pragma once
// Globals of world and map progress and of the weather.
#include "core/globals_values.hpp"

// With map_s1_lobby and map_s1_boss these 22 areas make 24 entries, the number map_s1_total starts
// at. Each line but the last ends in a backslash, so a // comment inside would swallow the rest of
// the list.
#define GLOBALS_REGION_1_AREAS(X)                                                                   \
    X(Num, map_s1_a1, 0) X(Num, map_s1_a2, 0) X(Num, map_s1_a3, 0) X(Num, map_s1_a4, 0)             \
    X(Num, map_s1_a5, 0) X(Num, map_s1_a6, 0) X(Num, map_s1_a7, 0) X(Num, map_s1_a8, 0)             \
    X(Num, map_s1_a9, 0) X(Num, map_s1_a10, 0) X(Num, map_s1_a11, 0) X(Num, map_s1_a12, 0)          \
    X(Num, map_s1_a13, 0) X(Num, map_s1_a14, 0) X(Num, map_s1_a15, 0) X(Num, map_s1_a16, 0)         \
    X(Num, map_s1_a17, 0) X(Num, map_s1_a18, 0) X(Num, map_s1_a19, 0) X(Num, map_s1_a20, 0)         \
    X(Num, map_s1_a21, 0) X(Num, map_s1_a22, 0)

// These 24 areas and map_s2_lobby make 25, the number map_s2_total starts at;
// GLOBALS_WORLD_PROGRESS has no boss entry to count for this region.
#define GLOBALS_REGION_2_AREAS(X)                                                                   \
    X(Num, map_s2_a1, 0) X(Num, map_s2_a2, 0) X(Num, map_s2_a3, 0) X(Num, map_s2_a4, 0)             \
    X(Num, map_s2_a5, 0) X(Num, map_s2_a6, 0) X(Num, map_s2_a7, 0) X(Num, map_s2_a8, 0)             \
    X(Num, map_s2_a9, 0) X(Num, map_s2_a10, 0) X(Num, map_s2_a11, 0) X(Num, map_s2_a12, 0)          \
    X(Num, map_s2_a13, 0) X(Num, map_s2_a14, 0) X(Num, map_s2_a15, 0) X(Num, map_s2_a16, 0)         \
    X(Num, map_s2_a17, 0) X(Num, map_s2_a18, 0) X(Num, map_s2_a19, 0) X(Num, map_s2_a20, 0)         \
    X(Num, map_s2_a21, 0) X(Num, map_s2_a22, 0) X(Num, map_s2_a23, 0) X(Num, map_s2_a24, 0)

// Save portals 1 and 6 stand in the two camps, portal 10 in the third region: those are open from the start.
#define GLOBALS_WORLD_PROGRESS(X, A)                              \
    X(Num, map_stage, 1)                                          \
    A(Num, 1, 10, map_portalsave, one_of(i, {1, 6, 10}))          \
    X(Num, map_s1_on, 0)                                          \
    X(Num, map_s2_on, 0)                                          \
    X(Num, map_s1_total, 24)                                      \
    X(Num, map_s2_total, 25)                                      \
    X(Num, map_s1_lobby, 0)                                       \
    X(Num, map_s1_boss, 0)                                        \
    GLOBALS_REGION_1_AREAS(X)                                     \
    X(Num, map_s2_lobby, 0)                                       \
    GLOBALS_REGION_2_AREAS(X)                                     \
    A(Num, 0, 64, map_item, 0)                                    \
    A(Num, 1, 2, map_item_cont, 0)                                \
    A(Num, 1, 2, map_s1_item, from_list(i, {25, 40}))             \
    A(Num, 0, 28, map_event, 0)                                   \
    A(Num, 1, 2, boneco_treino_cont, 0)                           \
    A(Num, 1, 2, map_boneco_treino, from_list(i, {6, 11}))        \
    A(Num, 1, 2, map_on, 0)                                       \
    A(Num, 1, 2, map_total, 66)                                   \
    X(Num, map_hero, 0)                                           \
    A(Num, 1, 299, map_stage_1, 0)

// Takes A although it holds no arrays, so it expands with the same arguments as
// GLOBALS_WORLD_PROGRESS. X must accept Text with a string start value as well as Num.
#define GLOBALS_WEATHER(X, A)              \
    X(Num, chuva, 0)                       \
    X(Num, chuva_forca, 0)                 \
    X(Num, gota_time, 50)                  \
    X(Num, chuva_escuridao_fundo, 0)       \
    X(Num, vento, 0.3)                     \
    X(Text, vento_areia_dir, "right")
