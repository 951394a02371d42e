#pragma once
// What a purchase through the buy button checks and does, by the shop it is made in: the refusals in the
// order they are tested, the payment, where the item goes, and the slot it marks bought.
#include <string>

#include "platform/runtime/kinds.hpp"

namespace game {

// none: no shop window (the smith's or potion shop's rules, marking nothing). store: the video-shop page of the
// bag's store screen, which sells for ad coins.
enum class ShopKind { none, smith, potion, board, store };

// The camp shop open now (the board first); none when no camp shop is.
ShopKind open_camp_shop();

struct Purchase {
    ShopKind shop = ShopKind::none;
    platform::KindId item = platform::no_kind;
    double price = 0;
};

// The toast that refuses the purchase (a Portuguese source), or "" when it may go ahead. A hunt taken at the
// board needs a free entry of the mission bag, never one of the bag.
std::string purchase_refusal(const Purchase& p);
// Carries out a purchase that purchase_refusal let through: the board's mission panels and mission bag, the
// payment, the collect toast, the item into the bag (not for the board), the sale sound and the marks. True
// when a slot was marked bought, so the sold marker is due.
bool complete_purchase(const Purchase& p);
// Marks bought every slot of the shop that offers the item, and the item's icons. The potion shop and the
// smith's materials match no slot: they stay on sale. True when a slot was marked.
bool mark_bought(ShopKind shop, platform::KindId item);
// Marks crafted every slot of the smith's order row that holds the order, and the order's icons; true when one
// was.
bool mark_crafted(platform::KindId order);

}  // namespace game
