// The chests: what each can give and how often, what the chest window promises of it and its sale, and the
// opening sequence, alone and twice in a row for a featured pack, with the page under its cover taking no input.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/effects_objects.hpp"
#include "core/translation.hpp"
#include "items/catalogue.hpp"
#include "items/drops_table.hpp"
#include "shops/bag_store/chest_shop.hpp"
#include "tests/shops/bag_store_fixture.hpp"

namespace {

using bag_store_test::BagStoreFixture;
using game::Chest;
using game::global;
using game::StorePage;

struct ChestLoot : BagStoreFixture {};

// Setting cena[2] from 0 to 1 adds 20 entries to the list of each band, 38 to 58, for both chests,
// while the material count stays at 5 for the special chest and 4 for the legendary one.
TEST_F(ChestLoot, EachChestDrawsFromItsOwnListsBeforeAndAfterTheBriefing) {
    struct Case {
        Chest chest;
        double briefing;
        std::size_t entries, materials;
    };
    for (const Case& c : {Case{Chest::special, 0, 38, 5}, Case{Chest::special, 1, 58, 5},
                          Case{Chest::legendary, 0, 38, 4}, Case{Chest::legendary, 1, 58, 4}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.chest) << " briefing " << c.briefing);
        global.cena[2] = c.briefing;
        EXPECT_EQ(game::chest_materials(c.chest).size(), c.materials);
        for (int band = 1; band <= 3; ++band) {
            const auto list = game::chest_equipment_list(c.chest, band);
            EXPECT_EQ(list.size(), c.entries);
            for (const game::ChestPiece& p : list) {
                const game::ItemDefinition* def = game::item_definition(p.key);
                // A failed ASSERT leaves the whole test, so def is not dereferenced when a key has
                // no definition, and the remaining bands and cases are not run.
                ASSERT_NE(def, nullptr);
                EXPECT_EQ(def->rank, game::chest_equipment_rank(c.chest, band));
                EXPECT_EQ(def->type, p.type);
            }
        }
    }
    // The size check above only fixes the number of legendary materials at 4; this one fixes that
    // mate_47 is not among them.
    const auto legendary = game::chest_materials(Chest::legendary);
    EXPECT_EQ(std::count(legendary.begin(), legendary.end(), inventory_test::key("ob_item_mate_47_icon")), 0);
}

// Seeded draws: bands 3, 2 and 1 come 5, 28.5 and 66.5 times in a hundred, each material alike, the weapon
// family listed twice twice as often as another piece.
TEST_F(ChestLoot, TheRollsFollowTheirOdds) {
    // Without the briefing each list has 38 entries, the divisor that the shares at the end of the
    // test are measured against.
    global.cena[2] = 0;
    constexpr int rolls = 20000;
    std::map<int, int> bands;
    std::map<platform::KindId, int> materials, pieces;
    for (int i = 0; i < rolls; ++i) {
        const game::ChestLoot loot = game::roll_chest_loot(Chest::special);
        ++bands[loot.rank_list];
        ++materials[loot.material];
        ++pieces[loot.equipment];
        EXPECT_EQ(loot.crystals, 500);
        EXPECT_EQ(loot.material_quant, 5);
    }
    // The tolerances are several standard deviations wide for 20000 rolls. For 0.05 one deviation
    // is about 0.0015, so 0.01 leaves ample room for chance and still catches a changed weight.
    EXPECT_NEAR(bands[3] / double(rolls), 0.05, 0.01);
    EXPECT_NEAR(bands[2] / double(rolls), 0.285, 0.015);
    EXPECT_NEAR(bands[1] / double(rolls), 0.665, 0.015);
    // The number of distinct materials needs its own check: one that never dropped has no entry in
    // the map, so the loop below would pass over it without failing.
    EXPECT_EQ(materials.size(), 5u);
    for (const auto& [m, n] : materials) EXPECT_NEAR(n / double(rolls), 0.2, 0.02);
    // A piece has one key per rank, so its draws are spread over three keys. Adding ranks 2 to 4
    // cancels the odds of the bands and leaves its share of a 38-entry list. A key that was never
    // drawn counts as 0.
    const auto share = [&](const char* name) {
        int n = 0;
        for (int r = 2; r <= 4; ++r) n += pieces[inventory_test::key(game::piece_definition_name(name, r))];
        return n / double(rolls);
    };
    // Two entries of 38 give about 0.053 and one gives about 0.026. With these tolerances the
    // accepted ranges, 0.041 to 0.065 and 0.018 to 0.034, do not overlap, so a family listed once
    // cannot pass for one listed twice.
    EXPECT_NEAR(share("ob_item_arma_01_icon"), 2.0 / 38, 0.012);
    EXPECT_NEAR(share("ob_item_bota_03_icon"), 1.0 / 38, 0.008);
}

// The window's lines say, in every language, the crystals and the material count the opening then gives: the
// material line once promised one where the opening gives five or ten.
TEST_F(ChestLoot, TheWindowPromisesWhatTheOpeningGivesInEveryLanguage) {
    // Reads the first unbroken run of digits, so "x5 of 10" gives 5. A text without digits gives
    // -1, which matches no count; that case is tested before std::stod, which throws on an empty
    // string.
    const auto first_number = [](const std::string& s) {
        const auto digit = std::find_if(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
        const auto end = std::find_if(digit, s.end(), [](char c) { return c < '0' || c > '9'; });
        return digit == s.end() ? -1.0 : std::stod(std::string(digit, end));
    };
    // The language is global state, so it is put back at the end. The checks in between are
    // EXPECTs, which do not leave the test, so a wrong line in one language still reaches the
    // restore.
    const double kept = global.linguage;
    for (Chest c : {Chest::special, Chest::legendary}) {
        const game::ChestLoot loot = game::roll_chest_loot(c);
        const game::ChestPromise promise = game::chest_promise(c);
        for (int language = 0; language < game::language_count; ++language) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c) << " language " << language);
            global.linguage = language;
            // The text is looked up again in each pass, after the language is set; the promise
            // itself is taken once per chest.
            EXPECT_EQ(first_number(game::text(promise.crystals)), loot.crystals);
            EXPECT_EQ(first_number(game::text(promise.material)), loot.material_quant);
        }
    }
    global.linguage = kept;
}

struct ChestPage : BagStoreFixture {
    // Set by open_window and not cleared when the window is destroyed, so it may be used only
    // between the two.
    game::ob_menubag_loja_janela_bau* window = nullptr;
    // open_store has to come first, because show works on the screen it creates.
    void SetUp() override {
        open_store();
        show(StorePage::chests);
        frames(2);
    }
    void open_window(bool legendary) {
        // The two tile classes have no common pointer type of their own, so one side is cast to
        // the shared base for the conditional to compile.
        game::store_chest_tile* t = legendary ? static_cast<game::store_chest_tile*>(w.first<game::ob_menubag_loja_bau_gold>())
                                              : w.first<game::ob_menubag_loja_bau_normal>();
        t->on_left_pressed();
        // The wait covers the tile's delay between press and action, then the window's delay
        // before its buttons, with three frames to spare, so that buy() finds a button which
        // already takes presses.
        frames(game::ob_menubag_ofertas_parent::act_delay + game::ob_menubag_loja_janela_bau::buttons_after + 3);
        window = w.first<game::ob_menubag_loja_janela_bau>();
    }
    void buy() {
        w.first<game::ob_menubag_bau_botao_compra>()->on_left_pressed();
        frames(game::store_chest_button::act_delay + 1);
    }
    // Runs one opening to its reward window, closes it and waits for the closing fade.
    void through_one_opening() {
        // The limit of 200 frames turns an opening that never reaches its reward into a failed
        // check instead of an endless loop.
        for (int i = 0; i < 200 && !reward_open(); ++i) frames(1);
        // Inside a helper this ASSERT returns from the helper only; the calling test goes on with
        // its own checks.
        ASSERT_TRUE(reward_open());
        close_reward();
        frames(game::ob_menubag_bau_open_control::close_after + 40);
    }
};

// Each price is tried at its edge: 2000 and 5000 sell and leave exactly 0 gold, 1999 and 4999 are
// refused.
TEST_F(ChestPage, TheWindowSellsAChestForExactlyItsPriceAndStaysOpen) {
    struct Case {
        bool legendary;
        double gold;
        bool sold;
    };
    for (const Case& c : {Case{false, 2000, true}, Case{false, 1999, false}, Case{true, 5000, true}, Case{true, 4999, false}}) {
        SCOPED_TRACE(testing::Message() << "legendary " << c.legendary << " gold " << c.gold);
        global.gold = c.gold;
        open_window(c.legendary);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(global.menu_layer, game::menu_layer::second);
        buy();
        if (!c.sold) {
            EXPECT_EQ(toasts(), std::vector<std::string>{"Gold insuficiente."});
            EXPECT_EQ(global.menu_layer, game::menu_layer::second);
            EXPECT_FALSE(w.exists<game::ob_menubag_bau_open_control>());
        } else {
            EXPECT_EQ(global.gold, 0);
            ASSERT_TRUE(w.exists<game::ob_menubag_bau_open_control>());
            through_one_opening();
            EXPECT_FALSE(w.exists<game::ob_menubag_bau_open_control>());
            EXPECT_TRUE(w.exists<game::ob_menubag_loja_janela_bau>());
            EXPECT_EQ(global.menu_layer, game::menu_layer::second) << "back to the window";
        }
        // All cases run in one world. The window, its buttons and the toasts go, and the layer
        // returns to top, so that the next tile press is taken and toasts() does not still hold an
        // earlier refusal.
        w.destroy_all(platform::kind<game::ob_menubag_loja_janela_bau>());
        w.destroy_all(platform::kind<game::ob_menubag_bau_botao_compra>());
        w.destroy_all(platform::kind<game::ob_menubag_bau_botao_cancel>());
        w.destroy_all(platform::kind<game::ob_janela_aviso_rapido>());
        global.menu_layer = game::menu_layer::top;
        frames(2);
    }
}

TEST_F(ChestPage, ABuyPressInTheButtonsFirstFrameIsIgnored) {
    // More than the price of 2000, so a press that was wrongly accepted would show as missing
    // gold.
    global.gold = 9000;
    w.first<game::ob_menubag_loja_bau_normal>()->on_left_pressed();
    // Stepping one frame at a time stops on the first frame the button exists; open_window would
    // wait past the moment under test.
    for (int i = 0; i < 30 && !w.exists<game::ob_menubag_bau_botao_compra>(); ++i) frames(1);
    auto* b = w.first<game::ob_menubag_bau_botao_compra>();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->pode_apertar, 0);
    b->on_left_pressed();
    // Waits out the full delay of a press, so a sale that was merely postponed would be seen too.
    frames(game::store_chest_button::act_delay + 1);
    EXPECT_EQ(global.gold, 9000);
}

// A featured pack's two openings: two rolls and two reward windows, and nothing under the cover takes a press.
TEST_F(ChestPage, TheFeaturedPacksTwoOpeningsBlockThePageUntilTheLast) {
    global.gold = 10000;
    global.menu_layer = game::menu_layer::top;
    // Started directly and not from the chest window, so nothing is charged here and the layer
    // ends at top, where the sale test ends at the window's layer.
    game::start_chest_opening(Chest::legendary, 2);
    frames(5);
    EXPECT_NE(global.menu_layer, game::menu_layer::top);
    w.first<game::ob_menubag_loja_bau_normal>()->on_left_pressed();
    frames(game::ob_menubag_ofertas_parent::act_delay + 2);
    EXPECT_FALSE(w.exists<game::ob_menubag_loja_janela_bau>()) << "the tile under the cover took a press";
    // Read before the first reward is closed, so the growth measured at the end covers both
    // openings.
    const std::size_t bag_before = static_cast<std::size_t>(global.item_slot);
    through_one_opening();
    EXPECT_TRUE(w.exists<game::ob_menubag_bau_open_control>()) << "the second opening runs";
    EXPECT_NE(global.menu_layer, game::menu_layer::top);
    through_one_opening();
    EXPECT_FALSE(w.exists<game::ob_menubag_bau_open_control>());
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    // Two pieces and the material (twice the same one stacks).
    EXPECT_GE(static_cast<std::size_t>(global.item_slot), bag_before + 3);
    EXPECT_EQ(global.cristal, 4000);
    EXPECT_EQ(global.gold, 10000);
}

// The chest come to rest turns its light behind it, which sheds sparkles and goes with the chest.
TEST_F(ChestPage, ARestingChestTurnsItsLightUntilItGoes) {
    game::start_chest_opening(Chest::special, 1);
    // Returns on the first frame the chest exists, while it is still moving, which the check for a
    // missing light needs. After 60 frames without one it gives up and the ASSERT reports it.
    const auto* chest = [&]() -> game::ob_bau_ani_bau_parent* {
        for (int i = 0; i < 60 && !w.exists<game::ob_bau_ani_bau_parent>(); ++i) frames(1);
        return w.first<game::ob_bau_ani_bau_parent>();
    }();
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(w.exists<game::ob_menubag_bau_light>()) << "not while the chest still comes down";
    for (int i = 0; i < 20 && chest->moving == 1; ++i) frames(1);
    // One more frame after the chest stops lets its light appear before it is counted.
    frames(1);
    ASSERT_EQ(w.count(platform::kind<game::ob_menubag_bau_light>()), 1);
    const auto* light = w.first<game::ob_menubag_bau_light>();
    EXPECT_EQ(light->x, chest->x);
    EXPECT_EQ(light->y, chest->y);
    EXPECT_GT(light->depth, chest->depth) << "behind the chest";
    const double angle = light->image_angle;
    const int sparkles = w.count(platform::kind<game::ob_efeito_brilho>());
    // Running exactly one sparkle interval makes a new sparkle due and gives the angle a known
    // change, one turn step per frame.
    frames(game::ob_menubag_bau_light::sparkle_every);
    EXPECT_EQ(light->image_angle, angle + game::ob_menubag_bau_light::sparkle_every * game::ob_menubag_bau_light::turn);
    EXPECT_GT(w.count(platform::kind<game::ob_efeito_brilho>()), sparkles);
    through_one_opening();
    // The chest and light pointers are no longer valid after the opening, so both are looked for
    // by kind.
    EXPECT_FALSE(w.exists<game::ob_bau_ani_bau_parent>());
    EXPECT_FALSE(w.exists<game::ob_menubag_bau_light>());
}

}  // namespace
