#pragma once
// A started empty room with the real catalogue and the bag's own windows: an items tab made as the bag makes
// it, icons found by their slot number, item windows opened as a press on an icon opens them.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "bag/hero_menubag.hpp"
#include "bag/item_buttons.hpp"
#include "bag/item_window.hpp"
#include "bag/items_tab.hpp"
#include "core/globals.hpp"
#include "items/bag_icons.hpp"
#include "items/equipment_slots.hpp"
#include "bag/item_icon_select.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace bag_test {

using inventory_test::Entry;

// The eight equipment totals, to compare before and after.
using Totals = std::array<double, 8>;
inline Totals totals() {
    using game::global;
    return {global.equ_hp, global.equ_atk, global.equ_def, global.equ_tec,
            global.equ_cure, global.equ_crit, global.equ_red, global.equ_spup};
}

struct BagFixture : ::testing::Test {
    test_support::TestWorld tw;
    platform::World& w = *tw.world;

    BagFixture() {
        tw.memory_rooms["ro_bag_test"] = test_support::TestWorld::empty_room("ro_bag_test");
        w.start("ro_bag_test");
        game::global.mostrar_botoes = game::layout_touch;
    }

    void frames(int n) { tw.frames(n); }

    // The tab as the bag makes it, built.
    game::ob_menubag_aba_itens* open_tab() {
        game::global.menu_layer = game::menu_layer::top;
        auto* tab = w.create<game::ob_menubag_aba_itens>(94, 74, "MENU");
        frames(game::ob_janela_item_desc::build_delay_frames + 1);
        return tab;
    }
    game::ob_item_icon_parent* icon_with_slot(double slot) {
        game::ob_item_icon_parent* found = nullptr;
        game::for_each_item_icon([&](game::ob_item_icon_parent& i) {
            if (!found && i.slot == slot && i.icon_destroy == 0) found = &i;
        });
        return found;
    }
    int bag_icons() {
        int n = 0;
        game::for_each_item_icon([&](game::ob_item_icon_parent& i) { n += i.equipado == 0 ? 1 : 0; });
        return n;
    }
    // Opens the icon's window as a press does, and waits for its buttons.
    game::ob_janela_item_desc* open(double slot) {
        game::ob_item_icon_parent* icon = icon_with_slot(slot);
        EXPECT_NE(icon, nullptr) << "no icon with slot " << slot;
        if (!icon) return nullptr;
        game::open_item_description(*icon);
        frames(game::ob_janela_item_desc::build_delay_frames + 1);
        return w.first<game::ob_janela_item_desc>();
    }
    game::item_action_button* button(game::ItemAction a) {
        game::item_action_button* found = nullptr;
        w.for_each<game::item_action_button>([&](game::item_action_button& b) {
            if (!found && b.action() == a) found = &b;
        });
        return found;
    }
    // Presses the button and lets its action and the window's close run.
    bool press(game::ItemAction a) {
        game::item_action_button* b = button(a);
        if (!b) return false;
        const bool counted = b->press();
        frames(game::menu_button::act_delay + 8);
        return counted;
    }
};

}  // namespace bag_test
