#pragma once
// A started room with the real catalogue and the game's own hooks, the inventory's windows recorded (the test
// says which are open) and a shop that only stands there; the daily offer tile the icons look for is the game's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/base_kinds.hpp"
#include "core/globals.hpp"
#include "core/script_caller.hpp"
#include "items/icon_creators.hpp"
#include "shops/shop_window.hpp"
#include "platform/runtime/world.hpp"
#include "tests/items/inventory_fixture.hpp"

namespace icon_test {

// A shop the icons see as open, with nothing in it and no cursor of its own: the test makes the cursor.
class IdleShop : public game::ob_menu_loja_parent {
public:
    void on_create() override {}
    void on_step() override {}
    void on_draw_begin() override {}
    void on_draw() override {}
};
inline const std::string any_shop = "icon_test_shop", daily_offer = "ob_menubag_loja_oferta";

inline void register_shop_stand_ins(platform::KindRegistry& reg) {
    reg.add<IdleShop, game::ob_menu_loja_parent>(any_shop);
}

struct IconFixture : inventory_test::InventoryFixture {
    platform::World& w = *tw.world;
    platform::Instance* owner = nullptr;

    IconFixture() : InventoryFixture(register_shop_stand_ins) {
        tw.memory_rooms["ro_icon_test"] = test_support::TestWorld::empty_room("ro_icon_test");
        w.start("ro_icon_test");
        owner = w.create_depth(platform::kind<game::ob_render>(), 300, 200, -100);
    }

    game::ob_item_icon_parent* icon(const std::string& name, double quant = 1, double lv = 1, double xp = 0,
                                    double slot = 0) {
        return game::item_create_icon(10, 20, inventory_test::key(name), quant, lv, xp, *owner, slot);
    }
    platform::Instance* open_shop_window(const std::string& name) {
        return w.create_depth(w.kinds().find(name), 0, 0, -3000);
    }
    int count(const std::string& kind) const { return w.count(w.kinds().find(kind)); }
    platform::Instance* first(const std::string& kind) const { return w.first(w.kinds().find(kind)); }
    void frames(int n) { tw.frames(n); }
};

// Runs a use script as a plain caller standing for the named item.
inline void use_as(platform::World& w, game::Script script, const std::string& item) {
    platform::Instance* caller = w.create_depth(platform::kind<game::ob_render>(), 400, 300, -50);
    game::run_script_for(script, *caller, inventory_test::key(item));
}

}  // namespace icon_test
