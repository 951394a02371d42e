// A recorded visit to the bag as a regression test: in the first camp, with the keyboard, the bag is opened, a
// sword worn and taken off again, stones sold, a second sword dismantled and the first one upgraded with
// fragments; then the hero walks to the storage chest, deposits potions and takes them back. The recording in
// tests/data/bag_visit.json replays headless to the end state stored beside it: the bag, the storage, what the
// hero wears, the equipment totals, gold and crystals. It starts from a save that holds what the hero carries
// into the visit, and counts from the moment play begins in the camp.
//
// To record it again after an intended change of play, run
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='RecordedBagVisit.DISABLED_Record*'
// which drives the menus with a small scripted player and writes the file.
#include <gtest/gtest.h>

#include <string>

#include "bag/dismantle_window.hpp"
#include "bag/item_buttons.hpp"
#include "bag/item_window.hpp"
#include "bag/items_tab.hpp"
#include "bag/menubag.hpp"
#include "bag/sell_window.hpp"
#include "bag/storage_chest.hpp"
#include "bag/storage_window.hpp"
#include "bag/upgrade_window.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "items/bag.hpp"
#include "items/bag_icons.hpp"
#include "items/equipment_slots.hpp"
#include "items/storage.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_layers.hpp"
#include "save/save_data.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/camp_visits.hpp"
#include "tests/support/recorded_runs.hpp"

using game::HeroState;

namespace {

using namespace platform;
using game::global;
namespace g = game;

const std::string recording_path = std::string(GAME_TEST_DIR) + "/data/bag_visit.json";
constexpr std::uint64_t seed = 31;

const std::string worn_sword = "ob_item_arma_06_icon", spare_sword = "ob_item_arma_01_icon";
const std::string stone = "ob_item_mate_02_icon", fragment = "ob_item_mate_37_icon";
const std::string potion = "ob_item_use_01_icon";

// Play begun in the camp, and what the hero carries into the visit, which the save the visit starts from holds.
void give_visit_items(g::Game& game) {
    test_support::wait_for_camp_play(game);
    inventory_test::fill_bag({{worn_sword, 1, 1}, {stone, 5}, {spare_sword, 1, 1}, {fragment, 3}, {potion, 4}});
    inventory_test::fill_storage({{stone, 2}});
    global.gold = 100;
    global.cristal = 1000;
}

nlohmann::json visit_end_state(World& w) {
    nlohmann::json s;
    s["room"] = w.room();
    s["bag"] = test_support::entries_json(inventory_test::bag_entries());
    s["storage"] = test_support::entries_json(inventory_test::storage_entries());
    nlohmann::json worn = nlohmann::json::object();
    for (const g::EquipmentSlot& slot : g::equipment_slots)
        worn[std::string(slot.type)] = {{"item", w.kinds().name(global.*slot.key)}, {"lv", global.*slot.lv}};
    s["worn"] = worn;
    s["totals"] = {global.equ_hp,   global.equ_atk,  global.equ_def, global.equ_tec,
                   global.equ_cure, global.equ_crit, global.equ_red, global.equ_spup};
    s["gold"] = global.gold;
    s["crystals"] = global.cristal;
    s["menu_layer"] = global.menu_layer;
    s["cutscene"] = global.cutscene;
    return s;
}

// ---- The scripted player ----

bool bag_holds(const std::string& name) {
    for (const inventory_test::Entry& e : inventory_test::bag_entries())
        if (e.name == name) return true;
    return false;
}
bool storage_holds(const std::string& name) {
    for (const inventory_test::Entry& e : inventory_test::storage_entries())
        if (e.name == name) return true;
    return false;
}
double bag_level_of(const std::string& name) {
    for (const inventory_test::Entry& e : inventory_test::bag_entries())
        if (e.name == name) return e.lv;
    return 0;
}

using test_support::icon_of;
using test_support::ready;

class VisitPlayer : public test_support::PressingPlayer {
public:
    explicit VisitPlayer(World& w) : PressingPlayer(w, answer_frames) {}
    std::string stage() const { return stages[stage_]; }

private:
    static constexpr int answer_frames = 5;
    static constexpr const char* stages[] = {"open bag", "items tab", "equip", "unequip", "sell", "dismantle",
                                             "upgrade", "close bag", "walk", "open chest", "deposit", "withdraw",
                                             "close storage", "done"};

    void next() { ++stage_; }

    bool act() override {
        const std::string s = stage();
        auto* tab = ready<g::ob_menubag_aba_itens>(w_, g::menu_layer::top);
        auto* any_tab = w_.first<g::ob_menubag_aba_itens>();
        auto* storage = w_.first<g::ob_menu_armazem>();
        if (s == "open bag") {
            if (w_.exists<g::ob_menubag>()) return next(), false;
            if (test_support::hero_in_play()) press(Key::enter);
        } else if (s == "items tab") {
            if (tab) return next(), false;
            if (auto* bag = ready<g::ob_menubag>(w_, g::menu_layer::top); bag && !any_tab) press(Key::q);
        } else if (s == "equip") {
            if (global.equip_arma == inventory_test::key(worn_sword) && tab) return next(), false;
            if (any_tab) use_item<g::ob_janela_item_desc_botao_equipe>(g::menu_layer::top, *any_tab, icon_of(worn_sword, false));
        } else if (s == "unequip") {
            if (bag_holds(worn_sword) && tab) return next(), false;
            if (any_tab)
                use_item<g::ob_janela_item_desc_botao_desequipe>(g::menu_layer::top, *any_tab, icon_of(worn_sword, true));
        } else if (s == "sell") {
            if (!bag_holds(stone) && tab) return next(), false;
            if (auto* sell = ready<g::ob_janela_item_venda>(w_, g::menu_layer::item_sub_window)) {
                // All of them: the quantity up to the stack, then the sale.
                if (sell->cursor_posy == 0 && sell->quant < sell->quant_max) return press(Key::right), false;
                press_in<g::sell_window_button>(*sell, [](const g::sell_window_button& b) {
                    return b.role() == g::SellButton::sell;
                });
            } else if (any_tab) {
                use_item<g::ob_janela_item_desc_botao_reciclar>(g::menu_layer::top, *any_tab, icon_of(stone, false));
            }
        } else if (s == "dismantle") {
            if (!bag_holds(spare_sword) && tab) return next(), false;
            if (auto* d = ready<g::ob_janela_item_desmontar>(w_, g::menu_layer::item_sub_window))
                press_in<g::dismantle_window_button>(*d, [](const g::dismantle_window_button& b) {
                    return b.confirms();
                });
            else if (any_tab)
                use_item<g::ob_janela_item_desc_botao_desmontar>(g::menu_layer::top, *any_tab, icon_of(spare_sword, false));
        } else if (s == "upgrade") {
            if (bag_level_of(worn_sword) > 1 && tab && !w_.exists<g::ob_janela_item_melhorar>()) return next(), false;
            if (auto* up = ready<g::ob_janela_item_melhorar>(w_, g::menu_layer::item_sub_window)) {
                // Two fragments of the first rank, then the upgrade.
                const bool enough = up->preview.used[0] >= 2;
                press_in<g::upgrade_window_button>(*up, [enough](const g::upgrade_window_button& b) {
                    return enough ? b.role() == g::UpgradeButton::apply
                                  : b.role() == g::UpgradeButton::add && b._id == 1;
                });
            } else if (any_tab && !w_.exists<g::ob_janela_item_melhorar>()) {
                use_item<g::ob_janela_item_desc_botao_melhorar>(g::menu_layer::top, *any_tab, icon_of(worn_sword, false));
            }
        } else if (s == "close bag") {
            if (test_support::hero_in_play() && !w_.exists<g::ob_menubag>()) return next(), false;
            if (tab && !w_.exists<g::ob_janela_item_desc>()) press(Key::x, 60);
        } else if (s == "walk") {
            g::HeroBody* hero = g::the_hero();
            auto* chest = w_.first<g::ob_bau_armazem>();
            if (!hero || !chest) return false;
            if (g::fx::box_gap(*hero, *chest) < global.npc_distancia / 2) {
                if (walking_) keys_.hold(*walking_, false), walking_.reset();
                if (hero->xvel == 0) next();
                return false;
            }
            if (!walking_) {
                walking_ = chest->x < hero->x ? Key::left : Key::right;
                keys_.hold(*walking_, true);
            }
        } else if (s == "open chest") {
            if (storage) return next(), false;
            if (test_support::hero_in_play()) press(Key::c, 60);
        } else if (s == "deposit") {
            if (storage_holds(potion) && !bag_holds(potion) && ready<g::ob_menu_armazem>(w_, g::menu_layer::top))
                return next(), false;
            if (storage) use_item<g::ob_janela_item_desc_botao_depositar>(g::menu_layer::top, *storage, icon_of(potion, false));
        } else if (s == "withdraw") {
            if (bag_holds(potion) && ready<g::ob_menu_armazem>(w_, g::menu_layer::top)) return next(), false;
            if (storage)
                use_item<g::ob_janela_item_desc_botao_retirar>(g::menu_layer::top, *storage, icon_of(potion, false, true));
        } else if (s == "close storage") {
            if (test_support::hero_in_play() && !storage) return next(), false;
            if (ready<g::ob_menu_armazem>(w_, g::menu_layer::top)) press(Key::x, 60);
        } else {
            return true;
        }
        return false;
    }

    std::optional<Key> walking_;
    std::size_t stage_ = 0;
};

// The save the visit starts from: the continued game's start-up values with what the hero carries into it.
TEST(RecordedBagVisit, DISABLED_RecordBagVisit) {
    test_support::record_camp_visit<VisitPlayer>(
        {"recorded_bag_visit", recording_path, seed, give_visit_items, 20000, visit_end_state});
}

TEST(RecordedBagVisit, ReplaysToTheRecordedEndState) {
    const auto stored = test_support::read_recording(recording_path);
    ASSERT_TRUE(stored);
    const nlohmann::json expect = stored->expect();
    // The stored end state itself must show the visit done: the sword worn off and upgraded, the stones sold,
    // the spare sword dismantled into fragments, the potions back in the bag and play given back.
    const nlohmann::json bag = expect.value("bag", nlohmann::json::array());
    auto bag_entry = [&](const std::string& name) {
        for (const nlohmann::json& e : bag)
            if (e.value("item", "") == name) return e;
        return nlohmann::json();
    };
    ASSERT_GT(bag_entry(worn_sword).value("lv", 0.0), 1);
    ASSERT_TRUE(bag_entry(stone).is_null());
    ASSERT_TRUE(bag_entry(spare_sword).is_null());
    ASSERT_EQ(bag_entry(potion).value("quant", 0.0), 4);
    ASSERT_GT(expect.value("gold", 0.0), 100);
    ASSERT_LT(expect.value("crystals", 1000.0), 1000);
    ASSERT_EQ(expect.value("menu_layer", 1.0), 0);
    ASSERT_EQ(expect.value("cutscene", 1.0), 0);

    EXPECT_EQ(test_support::replayed_end_state(*stored, "recorded_bag_visit_replay", visit_end_state), expect);
}

}  // namespace
