#pragma once
// What the store sells: six gold packs and the featured chest packs; the two regular prices (7, 11) are shown
// struck through and never bought.
#include <optional>

namespace game {

inline constexpr int first_store_product = 1, last_store_product = 14;
inline constexpr double gold_cap = 999999;  // what the play controller lets the gold reach

enum class StoreProductKind { gold_pack, featured_pack };

struct StoreProduct {
    int id;
    StoreProductKind kind;
    double gold;  // a gold pack's amount; 0 for a featured pack
};

// The product of that store id, or nothing for an id the store does not sell.
std::optional<StoreProduct> store_product(int id);

}  // namespace game
