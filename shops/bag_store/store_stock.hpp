#pragma once
// What the bag's store puts on sale when its clock says a stock is due: six video-shop items (ad coins), six
// daily offers drawn from the equipment and material rows the player can nearly afford, the first always a
// 500-gold gift, and the featured chest pack. Every draw uses the world's seeded random source.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/globals_types.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

inline constexpr std::size_t store_slots = 6;

// The definition of an equipment family's piece at a rank ("arma", 1, 3: weapon family 01 at rank 3).
std::string equipment_piece_name(std::string_view kind, int family, int rank);
inline constexpr double free_gift_gold = 500;
// A row may be dearer than the gold held by less than this.
inline constexpr double offer_reach = 2000;

// The 21 items the video shop draws its six from: the books, the fragments and one rank 3 to 5 piece of each
// equipment kind (more families once the second region's briefing is done). No two are the same.
std::vector<platform::KindId> video_shop_pool();
// Six different items of the pool.
std::array<platform::KindId, store_slots> draw_video_shop();

// Every row an offer may be drawn from: each equipment piece at ranks 1 to 3 (the dearer families only after the
// briefing) at its own gold price, and five material rows drawn anew.
std::vector<ShopOffer> offer_table();
// Six offers from the rows priced below the gold held + offer_reach; the first replaced by the free gift.
std::array<ShopOffer, store_slots> draw_daily_offers();
// A record that sells nothing: the start-up records and anything whose item the catalogue lacks. A tile shows
// such a record empty, never as a free gift.
bool offer_is_empty(const ShopOffer& offer);
bool offer_is_free_gift(const ShopOffer& offer);
// The picture and the rank frame a tile shows for a record, from its item: what the save keeps of them is not
// trusted (an old save holds a picture number, and no rank).
platform::SpriteId offer_picture(const ShopOffer& offer);
double offer_rank(const ShopOffer& offer);

// The featured packs' store products: 8 to 10 open legendary chests, 12 to 14 special ones.
inline constexpr std::array<int, 6> featured_pack_ids{8, 9, 10, 12, 13, 14};
bool is_featured_pack(double id);
bool featured_pack_is_legendary(double id);
int draw_featured_pack();

}  // namespace game
