/*
 * Resolves a store id by walking a fixed table; an id without a row comes back empty.
 */
#include "shops/purchase/store_products.hpp"

#include <array>

namespace game {
namespace {

using enum StoreProductKind;
// The size must match the rows: a spare entry would be zero-filled and answer to id 0.
constexpr std::array<StoreProduct, 12> products{{
    {1, gold_pack, 2000}, {2, gold_pack, 5000}, {3, gold_pack, 9500}, {4, gold_pack, 18500},
    {5, gold_pack, 35000}, {6, gold_pack, 50000},
    {8, featured_pack, 0}, {9, featured_pack, 0}, {10, featured_pack, 0},
    {12, featured_pack, 0}, {13, featured_pack, 0}, {14, featured_pack, 0},
}};

}  // namespace

std::optional<StoreProduct> store_product(int id) {
    for (const StoreProduct& p : products)
        if (p.id == id) return p;
    return std::nullopt;
}

}  // namespace game
