#pragma once
// Kinds of the layers above the menus that the menus' notices and reward windows meet: each owner fills its slot
// as it registers the kind (core/kinds_above.hpp does the same for the layers below the menus). A slot stays
// no_kind in a registry without that owner; the menus treat that as "none exists".
#include "platform/runtime/kinds.hpp"

namespace game {

struct MenuKindsAbove {
    platform::KindId update_check = platform::no_kind;     // frontend: the update check, which a retry re-arms
    platform::KindId update_download = platform::no_kind;  // frontend: the pack download
    platform::KindId title = platform::no_kind;            // frontend: the title screen
    platform::KindId repair = platform::no_kind;           // frontend: the save repair overlay
    platform::KindId reset_save = platform::no_kind;       // frontend: the delete-save overlay
    platform::KindId bag = platform::no_kind;              // bag: the bag's menu, which the menu transition opens
    platform::KindId item_window = platform::no_kind;      // bag: the item description window
    platform::KindId sold_marker = platform::no_kind;      // shops: the sold marker a smith's restock removes
    platform::KindId shop = platform::no_kind;             // shops: the parent of every camp shop window
    platform::KindId smith_shop = platform::no_kind;       // shops: the smith's window
    platform::KindId mission_board = platform::no_kind;    // shops: the mission board
    platform::KindId board_prize = platform::no_kind;      // shops: the board's stock step, the prize's opener
    platform::KindId bag_store = platform::no_kind;        // shops: the bag's store screen, also a shop window
    platform::KindId store_offer_tile = platform::no_kind; // shops: a daily offer's tile, which takes its icon's press
    platform::KindId store_offer_button = platform::no_kind;  // shops: a daily offer's buy button in the item window
    platform::KindId gift_button = platform::no_kind;      // shops: the video gift's button, its notice's opener
    platform::KindId gift_marker = platform::no_kind;      // shops: the video gift under way
    platform::KindId store_overlay = platform::no_kind;    // shops: the purchase overlay, a gold pack's opener
};

MenuKindsAbove& menu_kinds_above();

}  // namespace game
