// A recorded visit to the bag's store as a regression test: from a continued game at the first camp the player
// opens the bag, walks its tabs to the store, waits for its restock, takes the day's free offer, buys a gold
// pack through the desktop's stand-in store, buys a chest and takes what its opening gives, and closes the bag.
// The recording in tests/data/shop_visit.json replays headless to the end state stored beside it.
//
// To record it again after an intended change of play, run
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='RecordedShopVisit.DISABLED_Record*'
// which drives the game with a small scripted player and writes the file.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "bag/menubag.hpp"
#include "core/globals.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/menu_layers.hpp"
#include "menus/reward_window.hpp"
#include "shops/bag_store/chest_opening.hpp"
#include "shops/bag_store/chest_shop.hpp"
#include "shops/bag_store/store_offer_tiles.hpp"
#include "shops/bag_store/store_pack_tiles.hpp"
#include "shops/bag_store/store_screen.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/camp_visits.hpp"
#include "tests/support/recorded_runs.hpp"

namespace {

using namespace platform;
using game::global;
namespace g = game;

const std::string recording_path = std::string(GAME_TEST_DIR) + "/data/shop_visit.json";
constexpr std::uint64_t seed = 41;
constexpr double gold_in_save = 10000, crystals_in_save = 300;
constexpr double free_offer_gold = 500, first_gold_pack = 1;

void give_visit_start(g::Game& game) {
    test_support::wait_for_camp_play(game);
    inventory_test::fill_bag({});
    inventory_test::fill_storage({});
    global.gold = gold_in_save;
    global.cristal = crystals_in_save;
}

nlohmann::json visit_end_state(World& w) {
    nlohmann::json s;
    s["room"] = w.room();
    s["bag"] = test_support::entries_json(inventory_test::bag_entries());
    s["storage"] = test_support::entries_json(inventory_test::storage_entries());
    s["gold"] = global.gold;
    s["crystals"] = global.cristal;
    s["menu_layer"] = global.menu_layer;
    s["cutscene"] = global.cutscene;
    return s;
}

// ---- The scripted player ----

class ShopPlayer : public test_support::PressingPlayer {
public:
    explicit ShopPlayer(World& w) : PressingPlayer(w, answer_frames) {}
    std::string stage() const { return stage_ < stages.size() ? stages[stage_].name : "done"; }
    double gold_pack_gold = 0;  // what the bought pack held

private:
    static constexpr int answer_frames = 6;
    struct Stage {
        const char* name;
        bool (ShopPlayer::*run)();
    };
    static const std::array<Stage, 12> stages;

    bool act() override {
        if (touching_) {
            InputEvent up;
            up.type = InputEvent::Type::touch_up;
            w_.input().push(up);
            touching_ = false;
            return false;
        }
        if (stage_ >= stages.size()) return true;
        if ((this->*stages[stage_].run)()) ++stage_;
        return false;
    }

    // A touch at the middle of the instance, let go on the next frame; the store answers a few frames later.
    void tap(const Instance& target, int answer = 20) {
        Rect box;
        if (!w_.bbox(target, box)) return;
        InputEvent down;
        down.type = InputEvent::Type::touch_down;
        down.x = (box.x1 + box.x2) / 2 - w_.view().x;
        down.y = (box.y1 + box.y2) / 2 - w_.view().y;
        w_.input().push(down);
        touching_ = true;
        press_wait(answer);
    }
    void press_wait(int frames) { wait_frames_ = frames; }
    bool waiting() {
        if (wait_frames_ <= 0) return false;
        --wait_frames_;
        return true;
    }

    g::ob_menubag_aba_loja* store() {
        auto* s = w_.first<g::ob_menubag_aba_loja>();
        return s && s->texto == 1 ? s : nullptr;
    }
    bool on_page(g::StorePage page) {
        g::ob_menubag_aba_loja* s = store();
        return s && s->page() == page && global.menu_layer == g::menu_layer::top;
    }
    bool to_page(g::StorePage page) {
        if (waiting()) return false;
        if (on_page(page)) return true;
        if (!store() || global.menu_layer != g::menu_layer::top) return false;
        auto* tab = test_support::button_where<g::ob_menubag_loja_botao_lateral>(
            w_, [page](const g::ob_menubag_loja_botao_lateral& b) { return b.botao_id == page; });
        if (tab) tap(*tab);
        return false;
    }
    // Dismisses a reward window once it lets go; true once none is left.
    bool reward_taken() {
        if (!w_.exists<g::ob_janela_recompensa_parent>()) return true;
        press(Key::c, 20);
        return false;
    }

    bool open_bag() {
        if (w_.exists<g::ob_menubag>()) return true;
        if (test_support::hero_in_play()) press(Key::enter);
        return false;
    }
    // The shoulders walk the tab row to the store, whose restock run then fills its first page.
    bool store_tab() {
        auto* bag = w_.first<g::ob_menubag>();
        if (!bag || global.menu_layer != g::menu_layer::top) return false;
        if (bag->shows(g::BagTab::loja)) return store() != nullptr;
        press(Key::e, 20);
        return false;
    }
    // The day's first offer is a gift: its tile hands it over at once.
    bool free_offer() {
        if (waiting()) return false;
        if (w_.exists<g::ob_janela_recompensa_parent>()) return true;
        if (!on_page(g::StorePage::offers)) return false;
        auto* tile = test_support::button_where<g::ob_menubag_loja_oferta>(
            w_, [](const g::ob_menubag_loja_oferta& t) { return t._id == 1; });
        if (tile) tap(*tile);
        return false;
    }
    bool take_offer() { return reward_taken(); }
    bool refill_page() { return to_page(g::StorePage::refill); }
    // The first gold pack goes to the store, which answers after its frames; its gold comes in a reward window.
    bool buy_gold_pack() {
        if (waiting()) return false;
        if (w_.exists<g::ob_janela_recompensa_parent>()) return true;
        if (w_.exists(g::menu_kinds_above().store_overlay) || !on_page(g::StorePage::refill)) return false;
        auto* pack = test_support::button_where<g::ob_menubag_loja_iap_gold>(
            w_, [](const g::ob_menubag_loja_iap_gold& p) { return p._id == first_gold_pack; });
        if (!pack) return false;
        gold_pack_gold = pack->gold();
        tap(*pack);
        return false;
    }
    bool take_gold() { return reward_taken() && global.menu_layer == g::menu_layer::top; }
    bool chests_page() { return to_page(g::StorePage::chests); }
    // The chest's window, then its buy button: the opening runs under its cover and ends in a reward window.
    bool buy_chest() {
        if (waiting()) return false;
        if (w_.exists<g::ob_menubag_bau_open_control>()) return true;
        if (auto* window = w_.first<g::ob_menubag_loja_janela_bau>(); window && window->texto == 1) {
            if (auto* buy = w_.first<g::ob_menubag_bau_botao_compra>(); buy && buy->pode_apertar == 1) tap(*buy);
            return false;
        }
        if (!on_page(g::StorePage::chests)) return false;
        if (auto* tile = w_.first<g::ob_menubag_loja_bau_normal>()) tap(*tile);
        return false;
    }
    bool take_loot() {
        if (w_.exists<g::ob_janela_recompensa_parent>()) return reward_taken(), false;
        return !w_.exists<g::ob_menubag_bau_open_control>() && w_.exists<g::ob_menubag_loja_janela_bau>() &&
               global.menu_layer == g::menu_layer::second;
    }
    bool close_chest_window() {
        if (waiting()) return false;
        if (!w_.exists<g::ob_menubag_loja_janela_bau>()) return global.menu_layer == g::menu_layer::top;
        if (auto* cancel = w_.first<g::ob_menubag_bau_botao_cancel>(); cancel && cancel->pode_apertar == 1)
            tap(*cancel);
        return false;
    }
    bool close_bag() {
        if (test_support::hero_in_play() && !w_.exists<g::ob_menubag>()) return true;
        if (global.menu_layer == g::menu_layer::top && w_.exists<g::ob_menubag>()) press(Key::x, 60);
        return false;
    }

    std::size_t stage_ = 0;
    bool touching_ = false;
    int wait_frames_ = 0;
};

const std::array<ShopPlayer::Stage, 12> ShopPlayer::stages{{
    {"open bag", &ShopPlayer::open_bag},
    {"store tab", &ShopPlayer::store_tab},
    {"free offer", &ShopPlayer::free_offer},
    {"take offer", &ShopPlayer::take_offer},
    {"refill page", &ShopPlayer::refill_page},
    {"buy gold pack", &ShopPlayer::buy_gold_pack},
    {"take gold", &ShopPlayer::take_gold},
    {"chests page", &ShopPlayer::chests_page},
    {"buy chest", &ShopPlayer::buy_chest},
    {"take loot", &ShopPlayer::take_loot},
    {"close chest window", &ShopPlayer::close_chest_window},
    {"close bag", &ShopPlayer::close_bag},
}};

TEST(RecordedShopVisit, DISABLED_RecordShopVisit) {
    // The chest's price and the two golds are known; what the chest gives is the seed's.
    test_support::record_camp_visit<ShopPlayer>(
        {"recorded_shop_visit", recording_path, seed, give_visit_start, 20000, visit_end_state},
        [](const ShopPlayer& player, const nlohmann::json& end) {
            EXPECT_EQ(end.value("gold", 0.0), gold_in_save + free_offer_gold + player.gold_pack_gold -
                                                  g::chest_price(g::Chest::special));
        });
}

TEST(RecordedShopVisit, ReplaysTwiceToTheRecordedEndState) {
    const auto stored = test_support::read_recording(recording_path);
    ASSERT_TRUE(stored);
    const nlohmann::json expect = stored->expect();
    // The stored end state itself shows the visit done: more gold than the save held (the gift and the pack
    // outweigh the chest), the chest's crystals, its material and its piece in the bag, and play given back.
    EXPECT_GT(expect.value("gold", 0.0), gold_in_save);
    EXPECT_GT(expect.value("crystals", 0.0), crystals_in_save);
    EXPECT_GE(expect.value("bag", nlohmann::json::array()).size(), 2u) << "the chest's material and piece";
    EXPECT_EQ(expect.value("room", ""), "ro_stage_1_lobby");
    EXPECT_EQ(expect.value("menu_layer", 1.0), 0);
    EXPECT_EQ(expect.value("cutscene", 1.0), 0);

    const nlohmann::json first =
        test_support::replayed_end_state(*stored, "recorded_shop_visit_replay_1", visit_end_state);
    const nlohmann::json second =
        test_support::replayed_end_state(*stored, "recorded_shop_visit_replay_2", visit_end_state);
    EXPECT_EQ(first, expect);
    EXPECT_EQ(second, first);
}

}  // namespace
