#pragma once
// A started room with the real catalogue, the shop items' buttons and a shop window of the name every shop
// shares, so that item windows open as they do beside a shop. Which camp shop is open is not known until the
// shops bring their windows, so the shop-specific rules are driven through the purchase rules themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag/item_icon_select.hpp"
#include "bag/item_window.hpp"
#include "core/globals.hpp"
#include "menus/collect_toast.hpp"
#include "menus/menu_layers.hpp"
#include "menus/quick_toast.hpp"
#include "shops/buy_button.hpp"
#include "shops/craft_button.hpp"
#include "shops/sold_marker.hpp"
#include "tests/items/icon_fixture.hpp"

namespace shop_test {

struct ShopFixture : icon_test::IconFixture {
    ShopFixture() {
        game::global.mostrar_botoes = game::layout_touch;
        game::global.menu_layer = game::menu_layer::top;
        game::global.gold = 0;
        game::global.ad_coin = 0;
        inventory_test::fill_bag({});
        game::global.item_missao_slot = 0;
        for (std::size_t i = 1; i <= game::mission_bag_size; ++i) game::global.item_missao[i] = game::empty_item_key();
    }

    // A shop window, then the icon's item window beside it, built.
    game::ob_item_icon_parent* show_in_shop(const std::string& item) {
        if (!first(icon_test::any_shop)) open_shop_window(icon_test::any_shop);
        game::ob_item_icon_parent* i = icon(item);
        game::open_item_description(*i);
        frames(game::ob_janela_item_desc::build_delay_frames + 1);
        return i;
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        w.for_each<game::ob_janela_aviso_rapido>([&](game::ob_janela_aviso_rapido& t) { out.push_back(t.texto); });
        return out;
    }
    int collect_toasts() const { return w.count(platform::kind<game::ob_janela_item_colect_draw>()); }
    void confirm() {
        game::global.b_hud_confirm = 1;
        frames(1);
        game::global.b_hud_confirm = 0;
    }
    void cancel() {
        game::global.b_hud_cancel = 1;
        frames(1);
        game::global.b_hud_cancel = 0;
    }
};

}  // namespace shop_test
