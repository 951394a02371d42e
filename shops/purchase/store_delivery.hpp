#pragma once
// Handing over what the store was paid for, exactly once: the payment goes into the ledger before its reward
// window opens, and the ledger learns of the save that holds it when that window's follow-up saves.
#include <string>

#include "platform/runtime/kinds.hpp"

namespace game {

// Kinds of the bag's shop screen a delivery opens its window for; the screen fills them as it registers.
struct StoreDeliveryKinds {
    platform::KindId featured_pack = platform::no_kind;  // the featured pack's tile, whose window opens the chests
};
StoreDeliveryKinds& store_delivery_kinds();

// A finished payment: noted in the ledger, then granted through its reward window. False, and nothing
// granted, for a transaction the ledger knows already or a product the store does not sell.
bool deliver_paid_purchase(const std::string& transaction, int product);

// A product the store sells and this game can hand over.
bool store_product_grantable(int product);

// Grants the ledger's deliveries due from an earlier run, one window at a time; true when one was opened.
bool deliver_due_purchase();

}  // namespace game
