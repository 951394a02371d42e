/*
 * Draws the store's stock and answers questions about stored offers. The draws return their
 * results and leave saving them to the caller; they read the player's gold, the price factor and
 * cena[2] from the globals, so the same call can give other candidates later in the game. Video
 * items and daily offers both work by building a candidate list, shuffling it and taking the
 * front. The offer queries go back to the item's definition, so a record's picture and rank do not
 * depend on its stored copies.
 */
#include "shops/bag_store/store_stock.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "items/bag.hpp"
#include "items/catalogue.hpp"
#include "items/drops_table.hpp"
#include "items/item_data.hpp"
#include "items/pickups_rewards.hpp"
#include "platform/runtime/world.hpp"
#include "shops/stock_lists.hpp"

namespace game {
namespace {

using platform::KindId;

platform::Random& random_source() { return platform::World::current().random(); }

// Passes the last index as the upper bound, so pick(3) asks for 0 to 2. count must be at least 1,
// because 0 would ask for a bound of -1.
std::size_t pick(std::size_t count) {
    return static_cast<std::size_t>(random_source().integer(static_cast<std::int64_t>(count) - 1));
}

constexpr std::array<std::string_view, 15> video_fixed{
    "ob_item_mate_67_icon", "ob_item_mate_68_icon", "ob_item_mate_69_icon", "ob_item_mate_36_icon",
    "ob_item_mate_37_icon", "ob_item_mate_38_icon", "ob_item_mate_39_icon", "ob_item_mate_40_icon",
    "ob_item_mate_41_icon", "ob_item_mate_42_icon", "ob_item_mate_43_icon", "ob_item_mate_44_icon",
    "ob_item_mate_45_icon", "ob_item_mate_46_icon", "ob_item_mate_47_icon"};

// always lists the families on sale from the start, after_briefing those added once cena[2] is not
// 0. An empty second list, as for "ace", means the choice does not widen.
struct VideoKind {
    std::string_view kind;
    std::vector<int> always, after_briefing;
};
const std::array<VideoKind, 6> video_kinds{{
    {"arma", {1, 2, 3, 4, 5}, {8, 9, 10}},
    {"elmo", {1, 2, 3, 5}, {6, 7, 8}},
    {"armadura", {2, 3, 4, 5}, {7, 8, 9}},
    {"luva", {2, 3, 4, 5, 6, 7, 8}, {10, 11, 12}},
    {"ace", {2, 3, 4, 5, 6, 7, 8}, {}},
    {"bota", {2, 3, 4, 5}, {7, 8, 9}},
}};
constexpr int video_first_rank = 3, video_last_rank = 5;

// Lists each allowed family at ranks 3, 4 and 5, then picks once, so each piece has the same
// chance. "arma" has 5 families and 15 pieces at first, then 8 families and 24 pieces.
KindId draw_video_piece(const VideoKind& k) {
    std::vector<int> families = k.always;
    if (global.cena[2] != 0) families.insert(families.end(), k.after_briefing.begin(), k.after_briefing.end());
    std::vector<std::string> pieces;
    for (int f : families)
        for (int r = video_first_rank; r <= video_last_rank; ++r)
            pieces.push_back(equipment_piece_name(k.kind, f, r));
    return item_key_named(pieces[pick(pieces.size())]);
}

// Families this dear join the offers only once the second region's briefing is done.
constexpr double late_family_cp = 42;
constexpr int offer_last_rank = 3;

bool is_equipment(const std::string& type) {
    constexpr std::array<std::string_view, 6> kinds{"arma", "elmo", "armadura", "luva", "ace", "bota"};
    for (std::string_view k : kinds)
        if (k == type) return true;
    return false;
}

// items and material_unit_price share one index: entry 0 is rank 1. Both must keep three entries
// in rank order, or a material would sell at another rank's price.
struct MaterialLine {
    std::array<std::string_view, 3> items;  // ranks 1, 2, 3
    std::vector<double> quantities;
};
const std::array<MaterialLine, 5> material_lines{{
    {{"ob_item_mate_36_icon", "ob_item_mate_40_icon", "ob_item_mate_44_icon"}, {5, 10}},
    {{"ob_item_mate_37_icon", "ob_item_mate_41_icon", "ob_item_mate_45_icon"}, {5, 10}},
    {{"ob_item_mate_38_icon", "ob_item_mate_42_icon", "ob_item_mate_46_icon"}, {5, 10}},
    {{"ob_item_mate_39_icon", "ob_item_mate_43_icon", "ob_item_mate_47_icon"}, {5, 10}},
    {{"ob_item_mate_67_icon", "ob_item_mate_68_icon", "ob_item_mate_69_icon"}, {5, 10, 20, 30}},
}};
constexpr std::array<double, 3> material_unit_price{60, 100, 200};

// A catalogue item or a reward (the gift's gold).
const ItemDefinition* definition_of(KindId key) {
    // The catalogue comes first; the reward table is asked for keys it does not hold. Without that
    // second look the gold gift would count as an empty offer.
    if (const ItemDefinition* def = item_definition(key)) return def;
    return reward_item_definition(key);
}

// The key is checked before kinds.info() is asked, since a saved record may hold a key that is not
// a registered kind. Items without a definition or sprite name get no_sprite.
platform::SpriteId picture_of(KindId key) {
    const platform::KindRegistry& kinds = platform::World::current().kinds();
    if (!kinds.valid(key) || !definition_of(key)) return platform::no_sprite;
    const std::string& sprite = kinds.info(key).sprite;
    return sprite.empty() ? platform::no_sprite : fx::sprite(sprite);
}

ShopOffer offer_of(KindId item, double quant, double price, double rank) {
    return ShopOffer{item, quant, price, 0, picture_of(item), rank};
}

}  // namespace

// Builds the name in two steps: the family's rank 1 name from kind and number, then that name
// turned into the wanted rank.
std::string equipment_piece_name(std::string_view kind, int family, int rank) {
    EquipmentRow piece;
    piece.kind = std::string(kind);
    piece.number = family;
    return piece_definition_name(first_rank_name(piece), rank);
}

std::vector<KindId> video_shop_pool() {
    std::vector<KindId> pool;
    for (std::string_view name : video_fixed) pool.push_back(item_key_named(name));
    for (const VideoKind& k : video_kinds) pool.push_back(draw_video_piece(k));
    return pool;
}

// Takes the front of the shuffled pool, so the six differ as long as the pool has no repeats.
// There is no size check: the pool's 15 fixed items and 6 pieces must stay at store_slots or more.
std::array<KindId, store_slots> draw_video_shop() {
    std::vector<KindId> pool = video_shop_pool();
    shuffle_uniform(pool);
    std::array<KindId, store_slots> items{};
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = pool[i];
    return items;
}

// Equipment is sold singly at equip_price_drop * cp * rank, rounded: cp 10 at rank 3 costs 30
// times the factor. Each call draws the material rows again, so two calls can return different
// tables.
std::vector<ShopOffer> offer_table() {
    std::vector<ShopOffer> rows;
    for (const ItemDefinition& def : item_catalogue()) {
        if (!is_equipment(def.type) || def.rank > offer_last_rank) continue;
        if (def.cp >= late_family_cp && global.cena[2] == 0) continue;
        rows.push_back(offer_of(def.key, 1, std::round(global.equip_price_drop * def.cp * def.rank), def.rank));
    }
    for (const MaterialLine& line : material_lines) {
        // Quantity is drawn before rank, and swapping the two would change what a given seed
        // yields. Index 1 with quantity 10 becomes a rank 2 row at 100 * 10 = 1000 gold.
        const double q = line.quantities[pick(line.quantities.size())];
        const std::size_t r = pick(line.items.size());
        rows.push_back(offer_of(item_key_named(line.items[r]), q, material_unit_price[r] * q, double(r + 1)));
    }
    return rows;
}

// With 500 gold the limit is 2500: a row at 2499 may appear, one at 2500 may not. If fewer than
// six rows pass, the remaining places keep default records.
std::array<ShopOffer, store_slots> draw_daily_offers() {
    std::vector<ShopOffer> within;
    for (const ShopOffer& row : offer_table())
        if (row.price < global.gold + offer_reach) within.push_back(row);
    shuffle_uniform(within);
    std::array<ShopOffer, store_slots> offers{};
    for (std::size_t i = 0; i < offers.size() && i < within.size(); ++i) offers[i] = within[i];
    // Written after the copy, so the gift replaces whatever was drawn for place 0 and at most five
    // drawn rows are shown. Price 0 is what offer_is_free_gift() recognises.
    offers[0] = offer_of(platform::kind<ob_item_rec_gold>(), free_gift_gold, 0, 1);
    return offers;
}

bool offer_is_empty(const ShopOffer& offer) { return definition_of(offer.item) == nullptr; }

bool offer_is_free_gift(const ShopOffer& offer) { return !offer_is_empty(offer) && offer.price == 0; }

platform::SpriteId offer_picture(const ShopOffer& offer) { return picture_of(offer.item); }

// An offer without a definition counts as rank 1, so a tile still has a rank to work with.
double offer_rank(const ShopOffer& offer) {
    const ItemDefinition* def = definition_of(offer.item);
    return def ? def->rank : 1;
}

// Compares exactly, so 11, which lies between the two groups, and fractions such as 8.5 are
// refused.
bool is_featured_pack(double id) {
    for (int p : featured_pack_ids)
        if (p == id) return true;
    return false;
}

bool featured_pack_is_legendary(double id) { return id >= 8 && id <= 10; }

int draw_featured_pack() { return featured_pack_ids[pick(featured_pack_ids.size())]; }

}  // namespace game
