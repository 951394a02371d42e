#pragma once
// A room with the game's kinds, the store and the video service scripted, and the purchase ledger of the
// working folder read as a start would read it. A plain struct, so that a forked child can build its own.
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "menus/menu_layers.hpp"
#include "menus/quick_toast.hpp"
#include "menus/reward_window.hpp"
#include "platform/services/rewarded_video.hpp"
#include "platform/services/store.hpp"
#include "save/clock_time.hpp"
#include "save/save_data.hpp"
#include "shops/purchase/purchase_ledger.hpp"
#include "shops/purchase/store_delivery.hpp"
#include "tests/menus/reward_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace purchase_test {

struct PurchaseRig {
    test_support::TestWorld tw{reward_test::register_standins};
    platform::World& w = *tw.world;
    platform::ScriptedStore store;
    platform::ScriptedRewardedVideo video;

    PurchaseRig() {
        platform::set_store(&store);
        platform::set_rewarded_video(&video);
        game::open_purchase_ledger(platform::working_directory());
        tw.memory_rooms["ro_purchase_test"] = test_support::TestWorld::empty_room("ro_purchase_test", 4096, 2048);
        w.start("ro_purchase_test");
        inventory_test::fill_bag({});
        inventory_test::fill_storage({});
        // The bag's shop holds the layer when a tile starts a purchase.
        game::global.menu_layer = game::menu_layer::top;
        // The featured pack's tile belongs to the shop screen; here its stand-in opens the chests.
        game::store_delivery_kinds().featured_pack = w.kinds().find("ob_menubag_special_pack");
    }
    ~PurchaseRig() {
        platform::set_store(nullptr);
        platform::set_rewarded_video(nullptr);
        game::store_delivery_kinds() = {};
    }
    PurchaseRig(const PurchaseRig&) = delete;
    PurchaseRig& operator=(const PurchaseRig&) = delete;

    void frames(int n) { tw.frames(n); }
    int count(const std::string& kind) const { return w.count(w.kinds().find(kind)); }
    platform::Instance* first(const std::string& kind) const { return w.first(w.kinds().find(kind)); }
    game::ob_janela_recompensa* reward_window() const { return w.first<game::ob_janela_recompensa>(); }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        w.for_each<game::ob_janela_aviso_rapido>([&](game::ob_janela_aviso_rapido& t) { out.push_back(t.texto); });
        return out;
    }
    // Waits until the open reward window may be closed, closes it with the confirm input and lets it go.
    void close_reward_window() {
        frames(game::ob_janela_recompensa_parent::closable_after + 1);
        game::global.b_hud_confirm = 1;
        frames(1);
        game::global.b_hud_confirm = 0;
        frames(1);
    }
    // A save as the game writes it, so that the ledger has one to compare with.
    void save() {
        platform::Instance* caller = w.create_depth(platform::kind<game::ob_render>(), 0, 0, 0);
        ASSERT_TRUE(game::sc_save_data(*caller));
        w.destroy(*caller);
    }
    static void set_clock(const std::string& now) {
        game::global.serve_time = now;
        game::sc_serve_date();
    }
};

}  // namespace purchase_test
