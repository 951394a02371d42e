/*
 * Lists what the hero wears, carries and stores, and the currencies. Equipment is spread over
 * separately named numbers, while bag and storage slots are records in arrays that count from 1.
 * Item kinds are given by name and resolved when the start-up pass runs.
 */
#pragma once
// Globals of equipment, the bag, the item shortcut, the mission bag, storage and the currencies.
#include "core/globals_values.hpp"

// What one equipment slot adds to the statistics, and the level and experience of the piece in it.
#define GLOBALS_EQUIPMENT_SLOT(X, slot) \
    X(Num, equ_##slot##_hp, 0)          \
    X(Num, equ_##slot##_atk, 0)         \
    X(Num, equ_##slot##_def, 0)         \
    X(Num, equ_##slot##_tec, 0)         \
    X(Num, equ_##slot##_lv, 0)          \
    X(Num, equ_##slot##_xp, 0)

// Each slot word is pasted into six names, so arma yields equ_arma_hp to equ_arma_xp. A new slot
// also needs its own entry in GLOBALS_EQUIPMENT_KEYS, which is written out by hand.
#define GLOBALS_EQUIPMENT(X, A)              \
    GLOBALS_EQUIPMENT_SLOT(X, arma)          \
    GLOBALS_EQUIPMENT_SLOT(X, elmo)          \
    GLOBALS_EQUIPMENT_SLOT(X, armadura)      \
    GLOBALS_EQUIPMENT_SLOT(X, luva)          \
    GLOBALS_EQUIPMENT_SLOT(X, ace)           \
    GLOBALS_EQUIPMENT_SLOT(X, bota)          \
    X(Num, equ_hp, 0)                        \
    X(Num, equ_atk, 0)                       \
    X(Num, equ_def, 0)                       \
    X(Num, equ_tec, 0)                       \
    X(Num, equ_cure, 0)                      \
    X(Num, equ_crit, 0)                      \
    X(Num, equ_red, 0)                       \
    X(Num, equ_spup, 0)

// item_select starts as no kind at all, whereas item_drop starts as the kind named "ob_null", so a
// test for one doesn't cover the other. The item_select_equ_ entries are texts, not numbers.
#define GLOBALS_ITEM_SELECTION(X, A)      \
    X(Kind, item_select, none)            \
    X(Text, item_select_tipo, "")         \
    X(Text, item_select_desc_tipo, "")    \
    X(Text, item_desc_title, "")          \
    X(Text, item_desc_desc_text, "")      \
    X(Kind, item_drop, "ob_null")         \
    X(Text, item_select_equ_hp, "")       \
    X(Text, item_select_equ_atk, "")      \
    X(Text, item_select_equ_def, "")      \
    X(Text, item_select_equ_tec, "")      \
    X(Num, item_price, 0)

// Each slot stores its own index, so item[3].slot starts as 3. The outer parentheses keep the
// commas inside the braces from splitting the macro arguments. item_slot_max repeats the array's
// last index, so change both together.
#define GLOBALS_BAG(X, A)                                               \
    A(Bag, 1, 20, item, (BagValue{"ob_null", 0, 0, 0, double(i)}))      \
    X(Num, item_slot, 0)                                                \
    X(Num, item_slot_max, 20)

#define GLOBALS_EQUIPMENT_KEYS(X, A)   \
    X(Kind, equip_arma, "ob_null")     \
    X(Kind, equip_elmo, "ob_null")     \
    X(Kind, equip_armadura, "ob_null") \
    X(Kind, equip_luva, "ob_null")     \
    X(Kind, equip_ace, "ob_null")      \
    X(Kind, equip_bota, "ob_null")

// One usable entry, at index 1. The script starts as sc_null instead of a null pointer.
#define GLOBALS_ITEM_SHORTCUT(X, A)           \
    A(Kind, 1, 1, item_atalho, "ob_null")     \
    A(Sprite, 1, 1, item_atalho_sp, none)     \
    A(ScriptSlot, 1, 1, item_atalho_sc, &sc_null)

#define GLOBALS_MISSION_BAG(X, A)             \
    A(Kind, 1, 20, item_missao, "ob_null")    \
    X(Num, item_missao_slot, 0)               \
    X(Num, item_missao_aviso, 0)

// Indexes 1 to 60 are used, and item_bau_slot_max has to match. Unlike bag slots, these records
// hold no slot number.
#define GLOBALS_STORAGE(X, A)                                      \
    A(Storage, 1, 60, item_bau, (StorageValue{"ob_null", 0, 0, 0})) \
    X(Num, item_bau_slot, 0)                                       \
    X(Num, item_bau_slot_max, 60)

#define GLOBALS_CURRENCIES(X, A) \
    X(Num, gold, 0)              \
    X(Num, cristal, 0)           \
    X(Num, ad_coin, 0)
