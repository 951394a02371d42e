// The bag's tabs: the shoulders walk the tab row from where they last pointed, a press on a tab button leaves
// that place alone, and the items tab's sub-tabs switch between the bag and the held missions.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bag/bag_tabs.hpp"
#include "bag/menubag.hpp"
#include "bag/status_tab.hpp"
#include "menus/exploration_map.hpp"
#include "shops/bag_store/store_screen.hpp"
#include "tests/bag/bag_fixture.hpp"

namespace {

using bag_test::BagFixture;
using game::BagTab;
using game::global;
using platform::InputEvent;
using platform::Key;

struct BagTabs : BagFixture {
    game::ob_menubag* bag = nullptr;

    BagTabs() {
        global.mostrar_botoes = game::layout_keyboard;
        global.menu_layer = game::menu_layer::top;  // as the transition leaves it
        bag = w.create<game::ob_menubag>(0, 0, "MENU");
        frames(3);
    }
    void tap(Key k) {
        w.input().push(InputEvent{.type = InputEvent::Type::key_down, .key = k});
        frames(1);
        w.input().push(InputEvent{.type = InputEvent::Type::key_up, .key = k});
        frames(12);  // the switch: removal after 2 frames of the button's own delay, build after 4
    }
    BagTab shown() const {
        for (BagTab t : {BagTab::status, BagTab::itens, BagTab::mapa, BagTab::missao, BagTab::loja})
            if (bag->shows(t)) return t;
        return BagTab::loja;
    }
};

TEST_F(BagTabs, TheShouldersWalkTheTabRowAndStopAtItsEnds) {
    EXPECT_EQ(shown(), BagTab::mapa);
    EXPECT_EQ(game::bag_tab_button(BagTab::mapa)->image_index, 1);
    struct Step {
        Key key;
        BagTab shown;
    };
    const Step steps[] = {{Key::e, BagTab::missao}, {Key::e, BagTab::loja},   {Key::e, BagTab::loja},
                          {Key::q, BagTab::missao}, {Key::q, BagTab::mapa},   {Key::q, BagTab::itens},
                          {Key::q, BagTab::status}, {Key::q, BagTab::status}, {Key::e, BagTab::itens}};
    for (const Step& s : steps) {
        tap(s.key);
        EXPECT_EQ(shown(), s.shown) << platform::key_name(s.key);
    }
    EXPECT_TRUE(w.exists<game::ob_menubag_aba_itens>());
}

// Each tab's button builds that tab's content at its place below the tab row and takes the shown one down.
TEST_F(BagTabs, EachTabBuildsItsContentAtItsPlaceAndTakesThePreviousDown) {
    struct Case {
        BagTab tab;
        platform::KindId content;
        double x, y;
    };
    const Case cases[] = {
        {BagTab::status, platform::kind<game::ob_menubag_aba_status>(), 0, 52},
        {BagTab::itens, platform::kind<game::ob_menubag_aba_itens>(), 94, 74},
        {BagTab::missao, platform::kind<game::ob_menubag_aba_missao>(), 29, 70},
        {BagTab::mapa, platform::kind<game::ob_menu_mapa>(), 100, 105},
        {BagTab::loja, platform::kind<game::ob_menubag_aba_loja>(), 0, 52},
    };
    // The items tab closes itself over a few frames once told to.
    const auto open_contents = [&](platform::KindId k) {
        int n = 0;
        w.for_each(k, [&](platform::Instance& i) {
            auto* items = dynamic_cast<game::ob_menubag_aba_itens*>(&i);
            n += items && items->fechar != 0 ? 0 : 1;
        });
        return n;
    };
    platform::KindId before = platform::kind<game::ob_menu_mapa>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        game::bag_tab_button(c.tab)->on_left_pressed();
        frames(8);
        ASSERT_TRUE(bag->shows(c.tab));
        EXPECT_EQ(open_contents(before), 0);
        ASSERT_EQ(open_contents(c.content), 1);
        const platform::Instance* content = w.first(c.content);
        EXPECT_EQ(content->x, bag->x + c.x);
        EXPECT_EQ(content->y, bag->y + c.y);
        before = c.content;
    }
}

TEST_F(BagTabs, APressOnATabLeavesTheShoulderWhereItWas) {
    game::bag_tab_button(BagTab::itens)->on_left_pressed();
    frames(8);
    EXPECT_EQ(shown(), BagTab::itens);
    EXPECT_EQ(bag->gamepad_aba_pos, 2);
    tap(Key::e);
    EXPECT_EQ(shown(), BagTab::missao);
    EXPECT_FALSE(w.exists<game::ob_menubag_aba_itens>() && w.first<game::ob_menubag_aba_itens>()->fechar == 0);
}

// The top bar's buttons and the money icons each keep their own place: the store's tab once stood over the
// crystal icon, leaving its count without it.
TEST_F(BagTabs, TheTopBarsButtonsCoverNeitherEachOtherNorTheMoneyIcons) {
    struct Place {
        std::string what;
        platform::Rect box;
    };
    std::vector<Place> places;
    auto add = [&](const std::string& what, const platform::Instance* i) {
        platform::Rect box;
        ASSERT_TRUE(i && w.bbox(*i, box)) << what;
        places.push_back({what, box});
    };
    for (BagTab t : game::bag_row_tabs()) add("tab " + std::to_string(int(t)), game::bag_tab_button(t));
    add("close", w.first<game::ob_menubag_botao_fechar>());
    add("options", w.first<game::ob_menubag_botao_options>());
    // The icons stand at the bar's places before their counts.
    const std::pair<const char*, double> icons[] = {{"sp_menu_cristal_icon", 624}, {"sp_menu_gold_icon", 753}};
    for (const auto& [sprite, dx] : icons) {
        const platform::SpriteInfo& icon = w.sprites().info(w.sprites().get(sprite));
        places.push_back({sprite, {bag->x + dx, bag->y + 12, bag->x + dx + icon.width, bag->y + 12 + icon.height}});
    }
    for (std::size_t a = 0; a < places.size(); ++a)
        for (std::size_t b = a + 1; b < places.size(); ++b) {
            const platform::Rect& p = places[a].box;
            const platform::Rect& q = places[b].box;
            EXPECT_FALSE(p.x1 < q.x2 && q.x1 < p.x2 && p.y1 < q.y2 && q.y1 < p.y2)
                << places[a].what << " covers " << places[b].what;
        }
    for (const Place& p : places) EXPECT_LE(p.box.x2, bag->x + 1024) << p.what << " leaves the view";
}

TEST_F(BagTabs, TheMissionsSubTabShowsTheHeldMissionsAndClearsTheirNotice) {
    inventory_test::fill_bag({{"ob_item_mate_02_icon", 4}, {"ob_item_use_01_icon", 2}});
    global.item_missao[1] = inventory_test::key("ob_item_missao_11");
    global.item_missao_slot = 1;
    global.item_missao_aviso = 1;
    game::bag_tab_button(BagTab::itens)->on_left_pressed();
    frames(20);
    ASSERT_TRUE(w.exists<game::ob_menubag_aba_itens>());
    EXPECT_EQ(bag_icons(), 2);
    w.first<game::ob_menubag_missoes>()->on_left_pressed();
    EXPECT_EQ(global.menu_layer, game::menu_layer::item_window);  // nothing else reacts until the switch
    frames(game::menu_button::act_delay + 2);
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    EXPECT_EQ(global.item_missao_aviso, 0);
    EXPECT_EQ(bag_icons(), 1);
    EXPECT_EQ(w.first<game::ob_menubag_aba_itens>()->aba_missoes, 1);
}

}  // namespace
