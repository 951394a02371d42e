/*
 * Draws the smith's offers and the board's hunts from the stock table and writes them to the
 * globals that the shops show. The draw functions return keys counted from 0 and change no shop
 * globals; the sc_ functions store them at 1 to 5 and reset the flags that go with them.
 */
#include "shops/stock_lists.hpp"

#include <string>

#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "items/bag.hpp"
#include "items/catalogue.hpp"
#include "items/drops_table.hpp"
#include "shops/stock_list_table.hpp"

namespace game {
namespace {

// Each chance is rolled only if those before it failed. With rows of 10 % and then 20 %, the
// second tier comes up in 18 % of draws (0.9 × 0.2) and tier 1 in 72 %.
int draw_tier() {
    for (const TierDraw& d : stock_list_table().tiers)
        if (chance(d.percent)) return d.tier;
    return 1;
}

platform::KindId draw_offer(const OfferKind& kind) {
    std::vector<std::string> pieces = kind.part_1;
    if (global.cena[2] != 0) pieces.insert(pieces.end(), kind.part_2.begin(), kind.part_2.end());
    // Rolled before the piece is picked; swapping the two would change what a seeded world stocks.
    const int tier = draw_tier();
    platform::Random& random = platform::World::current().random();
    // integer(n) includes n, hence size - 1. The list must not be empty, which the table's check
    // for a first part ensures.
    const auto pick = static_cast<std::size_t>(random.integer(static_cast<std::int64_t>(pieces.size()) - 1));
    return item_key_named(piece_definition_name(pieces[pick], tier));
}

}  // namespace

std::array<platform::KindId, shop_row_size> draw_equipment_offers() {
    std::vector<const OfferKind*> kinds;
    // Pointers are shuffled, not the kinds, so the table keeps its order for the next restock.
    for (const OfferKind& k : stock_list_table().kinds) kinds.push_back(&k);
    shuffle_uniform(kinds);
    std::array<platform::KindId, shop_row_size> offers{};
    offers.fill(platform::no_kind);
    // A table that failed to read is empty: the offers stay empty and the smith restocks again next time.
    for (std::size_t i = 0; i < offers.size() && i < kinds.size(); ++i) offers[i] = draw_offer(*kinds[i]);
    return offers;
}

std::array<platform::KindId, shop_row_size> draw_hunt_offers() {
    std::vector<platform::KindId> pool;
    for (const HuntOffer& h : stock_list_table().hunts)
        if (!h.after_first_boss || global.bos_s1_1_complete != 0) pool.push_back(item_key_named(h.mission));
    shuffle_uniform(pool);
    std::array<platform::KindId, shop_row_size> offers{};
    offers.fill(platform::no_kind);
    // A pool of fewer than five leaves the remaining places at no_kind, which the caller stores as
    // the empty item key.
    for (std::size_t i = 0; i < offers.size() && i < pool.size(); ++i) offers[i] = pool[i];
    return offers;
}

void sc_loja_equip_list() {
    const auto offers = draw_equipment_offers();
    for (std::size_t i = 0; i < offers.size(); ++i) {
        global.loja_equip_oferta[i + 1] = offers[i] == platform::no_kind ? empty_item_key() : offers[i];
        global.loja_equip_compra[i + 1] = 0;
    }
    // Starts the count towards the next restock; left at five, it would make the stock step
    // restock at every opening.
    global.craft_missao_complete = 0;
}

void sc_loja_equip_list(platform::Instance& caller) {
    sc_loja_equip_list();
    caller.set_timer(equip_list_timer, equip_list_frames);
}

void sc_loja_missao_list() {
    const auto offers = draw_hunt_offers();
    for (std::size_t i = 0; i < offers.size(); ++i) {
        global.loja_missao[i + 1] = offers[i] == platform::no_kind ? empty_item_key() : offers[i];
        global.loja_missao_compra[i + 1] = 0;
    }
}

void sc_loja_missao_list(platform::Instance& caller) {
    sc_loja_missao_list();
    caller.set_timer(mission_list_timer, mission_list_frames);
}

}  // namespace game
