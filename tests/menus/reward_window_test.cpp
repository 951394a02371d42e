// The reward window: rewards placed by count, stored on its first frame, closable from frame 61 by input at its
// own layer, the close order (icons, layer, continuation, follow-up); rewards that find no room are told, and a
// pseudo-item pays once. The mission reward window: the mission out on its first frame, four fixed places,
// layer 50 while open and 1 after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "items/bag.hpp"
#include "items/item_icon.hpp"
#include "items/pickups_rewards.hpp"
#include "menus/gain_toasts.hpp"
#include "menus/menu_layers.hpp"
#include "menus/quick_toast.hpp"
#include "story/dialogue_balloon.hpp"
#include "menus/reward_window.hpp"
#include "tests/menus/reward_fixture.hpp"

namespace {

using game::global;
using game::ob_janela_recompensa;
using inventory_test::bag_entries;
using inventory_test::Entry;
using inventory_test::fill_bag;
using inventory_test::fill_storage;
using inventory_test::repeated;
using inventory_test::storage_entries;
using reward_test::RewardFixture;

const std::string tooth = "ob_item_mate_02_icon", claw = "ob_item_mate_37_icon", potion = "ob_item_use_01_icon",
                  sword = "ob_item_arma_06_icon", glove = "ob_item_luva_04_icon";

struct RewardWindow : RewardFixture {
    // The window-relative x of the window's reward icons, in reward order.
    std::vector<double> icon_places(const game::ob_janela_recompensa_parent& win) {
        std::vector<double> out;
        for (platform::InstanceId id : win.icons)
            if (auto* icon = dynamic_cast<game::ob_item_icon_parent*>(w.find(id))) {
                EXPECT_EQ(icon->posy, 79);
                EXPECT_EQ(icon->alvo, win.id());
                out.push_back(icon->posx);
            }
        return out;
    }
};

TEST_F(RewardWindow, RewardsSitAtTheirPlacesByCount) {
    const struct {
        int count;
        std::vector<double> xs;
    } cases[] = {
        {1, {246}}, {2, {202, 290}}, {3, {158, 246, 334}}, {4, {114, 202, 290, 378}}, {0, {}}, {5, {}},
    };
    const std::vector<game::RewardEntry> all{item(tooth, 1, "mate"), item(claw, 1, "mate"), item(potion, 1, "use"),
                                             item(sword, 1, "arma"), item(glove, 1, "luva")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        fill_bag({});
        global.menu_layer = 0;
        ob_janela_recompensa* win = open({all.begin(), all.begin() + c.count});
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->x, reward_test::view_x + 266);
        EXPECT_EQ(win->y, reward_test::view_y + 197);
        frames(1);
        EXPECT_EQ(icon_places(*win), c.xs);
        EXPECT_EQ(bag_entries().size(), c.xs.size()) << "stored as placed";
        frames(60);
        EXPECT_EQ(win->pode_fechar, 1) << "closable whatever the count";
        w.destroy(*win);
        frames(1);
    }
}

// Nothing is stored in the creation frame; items on frame 1, experience on frame 2, gold only at the close,
// which a press on frame 61 brings on frame 62 (one on frame 60 does nothing); the layer found comes back.
TEST_F(RewardWindow, GrantTimingAndTheCloseFrame) {
    for (const int press_frame : {60, 61}) {
        SCOPED_TRACE(press_frame);
        fill_bag({});
        global.menu_layer = game::menu_layer::item_sub_window;
        global.gold = 100;
        global.hero_xp = 0;
        ob_janela_recompensa* win =
            open({pseudo("ob_item_rec_exp", 50), pseudo("ob_item_rec_gold", 2000), item(claw, 5, "mate")});
        const platform::InstanceId id = win->id();
        EXPECT_EQ(global.menu_layer, game::menu_layer::reward);
        EXPECT_EQ(global.menu_tela, 0);
        EXPECT_TRUE(bag_entries().empty()) << "the creator's fields are not set yet";
        frames(1);
        EXPECT_EQ(bag_entries(), (std::vector<Entry>{{claw, 5}}));
        EXPECT_EQ(global.hero_xp, 0);
        frames(1);
        EXPECT_EQ(global.hero_xp, 50) << "frame 2";
        frames(press_frame - 3);
        confirm_frame();  // frame press_frame
        EXPECT_TRUE(w.exists(id));
        frames(1);
        EXPECT_EQ(w.exists(id), press_frame == 60) << "frame " << press_frame + 1;
        if (w.exists(id)) {
            EXPECT_EQ(global.gold, 100);
            for (platform::InstanceId icon : win->icons) w.destroy(icon);
            w.destroy(id);
            frames(1);
            continue;
        }
        EXPECT_EQ(global.gold, 2100) << "granted as the icons go";
        EXPECT_EQ(global.hero_xp, 50) << "once";
        EXPECT_EQ(global.menu_layer, game::menu_layer::item_sub_window);
        auto* toast = w.first<game::ob_janela_colect_gold>();
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->gain_max, 2000);
        EXPECT_EQ(w.count(platform::kind<game::ob_item_rec_parent>()), 0);
        w.destroy_all(platform::kind<game::ob_janela_colect_gold>());
        frames(1);
    }
}

// A press or confirm meant for a window above it (another layer) leaves it open.
TEST_F(RewardWindow, ClosesOnlyOnInputAtItsOwnLayer) {
    ob_janela_recompensa* win = open({item(claw, 1, "mate")});
    const platform::InstanceId id = win->id();
    frames(61);
    global.menu_layer = game::menu_layer::blocking;  // a notice over it
    confirm_frame();
    win->on_global_left_pressed();
    frames(2);
    EXPECT_TRUE(w.exists(id));
    global.menu_layer = game::menu_layer::reward;
    win->on_global_left_pressed();
    frames(1);
    EXPECT_FALSE(w.exists(id));
}

// The back key closes it too, but not while an item description window shows or a press is still held.
TEST_F(RewardWindow, TheBackKeyClosesUnlessAnItemWindowShowsOrAPressIsHeld) {
    using platform::InputEvent;
    const struct {
        const char* what;
        bool item_window, held;
        bool closes;
    } cases[] = {{"nothing in the way", false, false, true},
                 {"an item window", true, false, false},
                 {"a held press", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ob_janela_recompensa* win = open({item(claw, 1, "mate")});
        const platform::InstanceId id = win->id();
        frames(30);
        if (c.held) w.input().push(InputEvent{.type = InputEvent::Type::touch_down, .point = 0, .x = 5, .y = 5});
        frames(31);
        platform::Instance* desc = c.item_window ? make("ob_janela_item_desc") : nullptr;
        global.menu_layer = game::menu_layer::reward;
        w.input().push(InputEvent{.type = InputEvent::Type::key_down, .key = platform::Key::backspace});
        frames(1);
        w.input().push(InputEvent{.type = InputEvent::Type::key_up, .key = platform::Key::backspace});
        w.input().push(InputEvent{.type = InputEvent::Type::touch_up, .point = 0, .x = 5, .y = 5});
        frames(1);
        EXPECT_EQ(w.exists(id), !c.closes);
        if (desc) w.destroy(*desc);
        if (w.exists(id)) {
            for (platform::InstanceId icon : win->icons) w.destroy(icon);
            w.destroy(id);
        }
        frames(1);
    }
}

// Every entry's place is known before any is stored: a full bag stacks what it holds and sends the rest to the
// storage; what finds no room anywhere is told, and the others are still stored.
TEST_F(RewardWindow, RoomIsFoundForEveryEntryOrTheLossIsTold) {
    struct Case {
        const char* what;
        std::vector<Entry> bag, storage;
        std::vector<Entry> bag_after, storage_after;
        bool told;
    };
    const std::vector<Entry> full_of_swords = repeated({sword, 1}, game::bag_table_size);
    std::vector<Entry> bag_with_claws = full_of_swords;
    bag_with_claws[4] = {claw, 2};
    std::vector<Entry> bag_with_claws_after = bag_with_claws;
    bag_with_claws_after[4] = {claw, 7};
    std::vector<Entry> one_free = full_of_swords;
    one_free.pop_back();
    std::vector<Entry> one_free_after = one_free;
    one_free_after.push_back({claw, 5});
    const std::vector<Entry> full_storage = repeated({glove, 1}, game::storage_table_size);
    const Case cases[] = {
        {"room in the bag", {}, {}, {{claw, 5}, {sword, 1}}, {}, false},
        {"a full bag stacks", bag_with_claws, {}, bag_with_claws_after, {{sword, 1}}, false},
        {"a full bag sends to the storage", full_of_swords, {}, full_of_swords, {{claw, 5}, {sword, 1}}, false},
        {"the last bag entry goes to the first", one_free, full_storage, one_free_after, full_storage, true},
        {"nowhere", full_of_swords, full_storage, full_of_swords, full_storage, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_bag(c.bag);
        fill_storage(c.storage);
        w.destroy_all(platform::kind<game::ob_janela_aviso_rapido>());
        ob_janela_recompensa* win = open({item(claw, 5, "mate"), item(sword, 1, "arma")});
        frames(1);
        EXPECT_EQ(bag_entries(), c.bag_after);
        EXPECT_EQ(storage_entries(), c.storage_after);
        auto* toast = w.first<game::ob_janela_aviso_rapido>();
        EXPECT_EQ(toast != nullptr, c.told);
        if (toast) {
            EXPECT_EQ(toast->texto, "Mochila cheia.");
        }
        EXPECT_EQ(win->icons.size(), 2u) << "every reward is still shown";
        w.destroy(*win);
        frames(1);
    }
}

// The items tab open: the layer goes to 1 and the bag is compacted, and the opener's follow-up still runs
// after that (here the daily offer's, which marks the offer bought).
TEST_F(RewardWindow, TheItemsTabWayOnAndTheFollowUpBothRun) {
    windows.shown.insert(game::InventoryWindow::bag_tab);
    global.loja_shop_oferta_select = 2;
    open_and_close({item(claw, 1, "mate")}, "ob_menubag_loja_oferta");
    EXPECT_EQ(global.menu_layer, 1);
    EXPECT_TRUE(windows.asked(game::InventoryRequest::rebuild_bag_tab));
    EXPECT_EQ(global.loja_shop_oferta[2].bought, 1);
}

// The camp arrival talk takes the close: the prologue ends and the lobby arrival starts; neither the video
// gift's nor the items tab's way on runs.
TEST_F(RewardWindow, TheCampArrivalTakesTheCloseAlone) {
    windows.shown.insert(game::InventoryWindow::bag_tab);
    platform::Instance* talk = make("ob_cena_intro_3");
    talk->set_timer(game::timer_dialogue_step, -1);  // its talk is over: only its close is tested here
    make("ob_presente_vidio_recompensa");
    global.pausa = 1;
    global.menu_layer = 0;
    global.npc_03_cena = 1;
    game::ob_janela_recompensa_parent* win = nullptr;
    open({pseudo("ob_item_rec_exp", 50), pseudo("ob_item_rec_cristal", 2000), pseudo("ob_item_rec_gold", 2000)});
    win = w.first<game::ob_janela_recompensa_parent>();
    ASSERT_NE(win, nullptr);
    frames(61);
    confirm_frame();
    const platform::InstanceId talk_id = talk->id();
    frames(1);
    EXPECT_FALSE(w.exists(talk_id));
    EXPECT_EQ(global.npc_03_cena, 2);
    EXPECT_EQ(global.t_cont, 1);
    EXPECT_EQ(global.cena[0], 1);
    EXPECT_EQ(global.pausa, 0);
    EXPECT_TRUE(w.exists(kind("ob_mainmenu_control")));
    EXPECT_EQ(count("ob_presente_vidio_recompensa"), 1) << "the video gift's way on did not run";
    EXPECT_FALSE(windows.asked(game::InventoryRequest::rebuild_bag_tab)) << "nor the items tab's";
}

TEST_F(RewardWindow, TheVideoGiftReturnsToPlayAndSaves) {
    make("ob_presente_vidio_recompensa");
    global.pausa = 1;
    global.menu_layer = 2;
    open_and_close({pseudo("ob_item_rec_ad_coin", 5)}, "reward_test_standin");
    EXPECT_EQ(count("ob_presente_vidio_recompensa"), 0);
    EXPECT_EQ(global.menu_layer, 0);
    EXPECT_EQ(global.menu_tela, 1);
    EXPECT_EQ(global.pausa, 0);
    EXPECT_EQ(count("ob_save"), 1);
}

// The mission reward window: layer 50 while open; the mission leaves the mission bag on its first frame; the
// experience, crystals, book and gold left to right, the gold always fourth; layer 1 and a compacted bag after.
TEST_F(RewardWindow, TheMissionWindowPaysOutAHunt) {
    const platform::KindId hunt = inventory_test::key("ob_item_missao_11");
    global.item_missao[1] = hunt;
    global.item_missao_slot = 1;
    global.item_select = hunt;
    global.gold = 0;
    global.cristal = 0;
    global.menu_layer = 1;
    game::open_mission_reward_window({pseudo("ob_item_rec_exp", 30), pseudo("ob_item_rec_cristal", 40),
                                      item(potion, 2, "use"), game::RewardEntry{platform::no_kind, 500, "rec"}});
    auto* win = w.first<game::ob_janela_recompensa_missao>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(global.menu_layer, game::menu_layer::blocking);
    EXPECT_EQ(count("ob_missao_complete_title"), 1);
    EXPECT_EQ(global.item_missao_slot, 1);
    frames(1);
    EXPECT_EQ(global.item_missao_slot, 0) << "the mission is out";
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{potion, 2}}));
    std::vector<std::string> shown;
    std::vector<double> xs;
    for (platform::InstanceId id : win->icons) {
        auto* icon = dynamic_cast<game::ob_item_icon_parent*>(w.find(id));
        ASSERT_NE(icon, nullptr);
        shown.push_back(w.kinds().name(icon->kind()));
        xs.push_back(icon->posx);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"ob_item_rec_exp", "ob_item_rec_cristal", potion, "ob_item_rec_gold"}));
    EXPECT_EQ(xs, (std::vector<double>{114, 202, 290, 378}));
    frames(60);
    confirm_frame();
    frames(1);
    EXPECT_FALSE(w.exists<game::ob_janela_recompensa_missao>());
    EXPECT_EQ(count("ob_missao_complete_title"), 0);
    EXPECT_EQ(global.menu_layer, 1);
    EXPECT_EQ(global.gold, 500);
    EXPECT_EQ(global.cristal, 40);
    EXPECT_TRUE(windows.asked(game::InventoryRequest::rebuild_bag_tab));
}

}  // namespace
