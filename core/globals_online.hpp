/*
 * Lists the globals for saving, sign-in, the clock and the server data, with constant start-up
 * values that need no world. The clock is kept as text and starts at the same fixed moment as the
 * shop timers, so the difference between them is zero until one of them is set.
 */
#pragma once
// Globals of the save bookkeeping, the signed-in player, the clock and the server data.
#include "core/globals_values.hpp"

// conexao alone starts at 1; the other three start at 0.
#define GLOBALS_SAVE_BOOKKEEPING(X, A) \
    X(Num, savedata_ver, 0)            \
    X(Num, googleservice, 0)           \
    X(Num, save_cloud, 0)              \
    X(Num, conexao, 1)

// The player's name and id are texts once someone signs in; empty means nobody is signed in.
#define GLOBALS_PLAYER_AND_CLOCK(X, A)              \
    X(Num, servidor_teste, 0)                       \
    X(Text, PlayerName, "")                         \
    X(Text, PlayerID, "")                           \
    X(Num, user_id, 0)                              \
    X(Text, serve_time, start_clock_text)           \
    X(Text, serve_date, start_clock_text)

// vidio_1 to vidio_18 are separate members, not an array, so they can't be indexed by number, and
// another one needs its own entry here.
#define GLOBALS_SERVER_DATA(X, A)                                                                   \
    X(Num, serve_ajustesave, 0)                                                                     \
    X(Num, vidio_login, 0)                                                                          \
    X(Num, vidio_escolido, 0)                                                                       \
    X(Num, serve_ajuste_id, 0)                                                                      \
    X(Num, vidio_test, 0)                                                                           \
    X(Num, vidio_1, 0) X(Num, vidio_2, 0) X(Num, vidio_3, 0) X(Num, vidio_4, 0) X(Num, vidio_5, 0)  \
    X(Num, vidio_6, 0) X(Num, vidio_7, 0) X(Num, vidio_8, 0) X(Num, vidio_9, 0) X(Num, vidio_10, 0) \
    X(Num, vidio_11, 0) X(Num, vidio_12, 0) X(Num, vidio_13, 0) X(Num, vidio_14, 0)                 \
    X(Num, vidio_15, 0) X(Num, vidio_16, 0) X(Num, vidio_17, 0) X(Num, vidio_18, 0)
