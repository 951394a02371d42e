#pragma once
// What a craft order or hunt adds to its icon once the shops bring its values: the order's two materials and
// their bag counts, the hunt's rewards. Such a definition derives from ob_item_missao_icon and from this; the
// icon's timers 8 and 9 read it through a cast, and do nothing for an icon without it.
#include <array>
#include <string>

#include "items/item_services.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

struct ItemMissionFields {
    virtual ~ItemMissionFields() = default;
    platform::KindId item_mate_1 = platform::no_kind, item_mate_2 = platform::no_kind;
    double item_mate_1_quant = 0, item_mate_2_quant = 0;
    std::array<RewardEntry, 3> item_rec{};  // the first three rewards: key, quantity, kind, picture, frame
    std::array<std::string, 3> item_rec_name{};  // their lines in the description window, already translated
    double item_rec_4_quant = 0;                 // the gold
};

}  // namespace game
