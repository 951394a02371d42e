// The bag opens on its map tab, which shows the exploration map of the region the hero is in; another tab
// removes it.
#include <gtest/gtest.h>

#include "bag/menubag.hpp"
#include "menus/exploration_map.hpp"
#include "tests/bag/bag_fixture.hpp"

namespace {

using game::global;

struct BagMap : bag_test::BagFixture {};

TEST_F(BagMap, TheMapTabShowsTheCurrentRegionUntilAnotherTabIsChosen) {
    global.mostrar_botoes = game::layout_keyboard;
    global.menu_layer = game::menu_layer::top;
    global.map_stage = 2;
    auto* bag = w.create<game::ob_menubag>(0, 0, "MENU");
    frames(3);
    ASSERT_TRUE(bag->shows(game::BagTab::mapa));
    const auto* map = w.first<game::ob_menu_mapa>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->map_id, 2);
    EXPECT_EQ(map->x, bag->x + 100);
    EXPECT_EQ(map->y, bag->y + 105);
    w.input().push(platform::InputEvent{.type = platform::InputEvent::Type::key_down, .key = platform::Key::e});
    frames(1);
    w.input().push(platform::InputEvent{.type = platform::InputEvent::Type::key_up, .key = platform::Key::e});
    frames(12);
    EXPECT_FALSE(bag->shows(game::BagTab::mapa));
    EXPECT_FALSE(w.exists<game::ob_menu_mapa>());
}

}  // namespace
