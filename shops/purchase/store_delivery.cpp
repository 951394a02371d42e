#include "shops/purchase/store_delivery.hpp"

#include <array>

#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "items/pickups_rewards.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/reward_window.hpp"
#include "platform/runtime/world.hpp"
#include "shops/purchase/purchase_ledger.hpp"
#include "shops/purchase/store_products.hpp"

namespace game {
namespace {

constexpr const char* reward_word = "rec";

// Gold comes as the gold pseudo-item, credited when the window closes; a featured pack's window holds nothing
// itself, its follow-up opens the two chests.
void open_delivery_window(const StoreProduct& p) {
    if (p.kind == StoreProductKind::gold_pack) {
        const std::array<RewardEntry, 1> gold{{{platform::kind<ob_item_rec_gold>(), p.gold, reward_word}}};
        open_reward_window(menu_kinds_above().store_overlay, gold);
    } else {
        open_reward_window(store_delivery_kinds().featured_pack, std::span<const RewardEntry>{});
    }
}

// A featured pack is granted only where its tile's follow-up exists to open the chests.
bool grantable(const StoreProduct& p) {
    return p.kind == StoreProductKind::gold_pack || store_delivery_kinds().featured_pack != platform::no_kind;
}

}  // namespace

StoreDeliveryKinds& store_delivery_kinds() {
    static StoreDeliveryKinds kinds;
    return kinds;
}

bool deliver_paid_purchase(const std::string& transaction, int product) {
    const std::optional<StoreProduct> p = store_product(product);
    // Purchases start only for what can be granted (start_store_purchase), so nothing paid is refused here.
    if (!p || !grantable(*p) || !purchase_ledger().record_payment(transaction, product)) return false;
    open_delivery_window(*p);
    return true;
}

bool store_product_grantable(int product) {
    const std::optional<StoreProduct> p = store_product(product);
    return p && grantable(*p);
}

bool deliver_due_purchase() {
    if (platform::World::current().exists<ob_janela_recompensa_parent>()) return false;
    PurchaseLedger& ledger = purchase_ledger();
    for (const LedgerEntry& e : ledger.due()) {
        const std::optional<StoreProduct> p = store_product(e.product);
        if (!p || !grantable(*p)) continue;
        ledger.grant_begins(e.transaction);
        open_delivery_window(*p);
        return true;
    }
    return false;
}

}  // namespace game
