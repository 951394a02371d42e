/*
 * Lists the stock, purchase marks and timers of the shops. Kinds for sale and their purchase marks
 * sit in parallel arrays, so the same index in both means the same offer, while loja_shop_oferta
 * keeps these together in one record. Several timers pair a start time, kept as text, with a wait
 * kept as a number.
 */
#pragma once
// Globals of the gift, the shops, the offers and their timers. Waits are in seconds.
#include "core/globals_values.hpp"

// 900 is 15 minutes. The longer waits each fall 24 seconds short of a round time: 21576 is 6 hours
// less 24 (21600 - 24), 75576 is 21 hours less 24, and 345576 is 4 days less 24. An array and its
// _compra partner need the same bounds. An offer starts with quantity 1, price 0 and no picture,
// and its parentheses keep the braces one macro argument.
#define GLOBALS_SHOPS(X, A)                                                      \
    X(Text, presente_time, start_clock_text)                                     \
    X(Num, presente_time_espera, 900)                                            \
    X(Num, presente_limit, 0)                                                    \
    A(Kind, 1, 5, loja_equip_oferta, "ob_null")                                  \
    A(Num, 1, 5, loja_equip_compra, 0)                                           \
    A(Kind, 1, 5, loja_equip_missao, "ob_null")                                  \
    A(Num, 1, 5, loja_equip_missao_compra, 0)                                    \
    A(Kind, 1, 5, loja_equip_mate, "ob_null")                                    \
    X(Num, craft_missao_complete, 0)                                             \
    A(Kind, 1, 5, loja_missao, "ob_null")                                        \
    A(Num, 1, 5, loja_missao_compra, 0)                                          \
    X(Num, loja_missao_complete, 0)                                              \
    X(Num, loja_missao_renew, 0)                                                 \
    A(Num, 1, 14, iap_compra, 0)                                                 \
    X(Text, vidio_shop_time, start_clock_text)                                   \
    X(Num, vidio_shop_time_espera, 21576)                                        \
    A(Kind, 1, 6, vidio_shop, "ob_null")                                         \
    A(Num, 1, 6, vidio_shop_compra, 0)                                           \
    X(Text, loja_oferta_time, start_clock_text)                                  \
    X(Num, loja_oferta_time_espera, 75576)                                       \
    A(Offer, 1, 6, loja_shop_oferta, (OfferValue{"ob_null", 1, 0, 0, none, 0}))  \
    X(Num, loja_oferta_not, 0)                                                   \
    X(Text, oferta_especial_time, start_clock_text)                              \
    X(Num, oferta_especial_time_espera, 345576)                                  \
    X(Num, loja_specialpack_id, 0)                                               \
    X(Num, loja_specialpack_compra, 0)                                           \
    X(Text, loja_equip_time, start_clock_text)                                   \
    X(Num, loja_equip_vidio, 0)                                                  \
    X(Num, loja_equip_renew, 0)                                                  \
    X(Num, loja_equip_renew_cont, 0)                                             \
    X(Num, loja_shop_oferta_select, 0)
