// What a hunt's icon promises and what its claim and its abandoning leave: the table's rewards and their lines,
// the skill book's odds and its fixed "15%" line, the achievement, and a hunt given up and taken again.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/globals.hpp"
#include "core/translation.hpp"
#include "items/bag.hpp"
#include "items/catalogue.hpp"
#include "items/hunt_mission.hpp"
#include "items/item_data.hpp"
#include "items/pickups_rewards.hpp"
#include "menus/reward_window.hpp"
#include "platform/runtime/world.hpp"
#include "tests/items/icon_fixture.hpp"

namespace {

using game::global;
using game::ob_item_missao_icon;
using icon_test::IconFixture;
using inventory_test::key;

// The language has to be set before the texts are loaded, and icons whose lines are to be checked
// are made after this call.
void speak(double language) {
    global.linguage = language;
    game::inittranslations();
}

struct HuntMission : IconFixture {
    // Returns null when the icon is not a hunt's. The failure is only noted here, so callers that
    // go on to use the icon assert on it first.
    ob_item_missao_icon* hunt(const std::string& name) {
        auto* h = dynamic_cast<ob_item_missao_icon*>(icon(name));
        EXPECT_NE(h, nullptr) << name;
        return h;
    }
    // Puts a hunt in the mission bag with its kills already counted. The whole kill table is wiped
    // first, so calling this for a second hunt would lose the first one's kills. The name must be
    // in the catalogue, since its definition is used unchecked.
    void carry(const std::string& name, double kills) {
        global.item_missao_hunt.assign(16, 0);
        const int entry = game::item_definition(key(name))->item_id;
        global.item_missao_hunt[static_cast<std::size_t>(entry)] = kills;
        game::sc_inv_add_missao(key(name));
    }
    // The cast is to a reference, so a world with another kind of achievements throws here rather
    // than giving a null to check.
    const platform::LocalAchievements& achievements() {
        return dynamic_cast<const platform::LocalAchievements&>(w.achievements());
    }
};

TEST_F(HuntMission, EveryHuntPromisesWhatItsRowPays) {
    struct Row {
        const char* name;
        double kills, xp, crystals, gold;
        const char* counted;
    };
    const Row rows[] = {
        {"ob_item_missao_11", 30, 60, 40, 300, "ob_ini_00"},     {"ob_item_missao_12", 15, 180, 100, 600, "ob_ini_01"},
        {"ob_item_missao_13", 5, 123, 194, 2000, "ob_ini_03"},   {"ob_item_missao_14", 25, 110, 60, 400, "ob_ini_02"},
        {"ob_item_missao_15", 50, 25, 30, 200, "ob_ini_04"},     {"ob_item_missao_16", 30, 2100, 700, 300, "ob_ini_07"},
        {"ob_item_missao_17", 12, 2000, 1000, 800, "ob_ini_05"}, {"ob_item_missao_18", 5, 800, 1200, 2000, "ob_ini_06"},
        {"ob_item_missao_19", 15, 700, 300, 600, "ob_ini_09"},   {"ob_item_missao_20", 50, 25, 30, 200, "ob_ini_08"},
        {"ob_item_missao_21", 10, 500, 800, 1000, "ob_ini_10"},  {"ob_item_missao_22", 10, 900, 500, 1000, "ob_comeia"},
        {"ob_item_missao_23", 50, 900, 500, 200, "ob_ini_11"},   {"ob_item_missao_24", 10, 980, 540, 1000, "ob_ini_12"},
    };
    // Sixteen entries cover the fourteen hunts below, whose entries run from 2 to 15.
    global.item_missao_hunt.assign(16, 0);
    // The entry counts up with the rows, so they must stay in the order of their item ids. The
    // mission table is read one lower than the entry: ob_item_missao_11 has entry 2 and its row is
    // missions[1]. The kill table is indexed by the entry itself.
    int entry = 2;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ob_item_missao_icon* h = hunt(r.name);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->def().item_id, entry);
        EXPECT_EQ(h->missao_tipo, "cacada");
        EXPECT_EQ(h->missao_hunt_max, r.kills);
        EXPECT_EQ(game::item_data().missions[static_cast<std::size_t>(entry) - 1].counted, r.counted);
        EXPECT_EQ(h->item_rec[0].item, platform::kind<game::ob_item_rec_exp>());
        EXPECT_EQ(h->item_rec[0].quant, r.xp);
        EXPECT_EQ(h->item_rec[1].item, platform::kind<game::ob_item_rec_cristal>());
        EXPECT_EQ(h->item_rec[1].quant, r.crystals);
        EXPECT_EQ(h->item_rec_4_quant, r.gold);
        EXPECT_EQ(h->item_rec[0].tipo, "rec");
        // Only the type of the third reward is fixed, because the book and its count are rolled
        // for each icon.
        EXPECT_EQ(h->item_rec[2].tipo, "mate");
        for (const game::RewardEntry& e : h->item_rec) {
            EXPECT_TRUE(w.sprites().valid(e.sp));
            EXPECT_TRUE(w.sprites().valid(e.fundo));
        }
        ++entry;
    }
}

TEST_F(HuntMission, TheRewardLinesGroupThousandsAndFollowTheLanguage) {
    struct Case {
        double language;
        const char* name;
        std::string xp_line, money_line;
    };
    // Amounts of a thousand or more get a point after the thousands, so 2100 reads "2.100", while
    // 700 stays as it is. The second line joins two rewards, the crystals and the gold.
    const Case cases[] = {
        {game::language_portuguese, "ob_item_missao_16", "+2.100 Experiência", "+700 Fragmentos / +300 Gold"},
        {game::language_portuguese, "ob_item_missao_17", "+2.000 Experiência", "+1.000 Fragmentos / +800 Gold"},
        {game::language_english, "ob_item_missao_11", "+60 Experience", "+40 Crystals / +300 Gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The language is switched before the icon is made, because the lines are read from the
        // icon straight after.
        speak(c.language);
        ob_item_missao_icon* h = hunt(c.name);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->item_rec_name[0], c.xp_line);
        EXPECT_EQ(h->item_rec_name[1], c.money_line);
    }
    speak(game::language_portuguese);
}

// One distribution table: the chance of every book and count.
TEST_F(HuntMission, TheBookRollsAtItsOddsAndItsLineAlwaysSaysFifteenPercent) {
    const std::string r1 = "ob_item_mate_67_icon", r2 = "ob_item_mate_68_icon", r3 = "ob_item_mate_69_icon";
    // The chances add up to 100: 15 for the one r3 outcome, 2 x 12.75 = 25.5 for r2 and 5 x 11.9 =
    // 59.5 for r1. Within a book each count is equally likely.
    const std::map<std::pair<std::string, double>, double> want{
        {{r3, 1}, 15},     {{r2, 1}, 12.75},  {{r2, 2}, 12.75},  {{r1, 1}, 11.9},
        {{r1, 2}, 11.9},   {{r1, 3}, 11.9},   {{r1, 4}, 11.9},   {{r1, 5}, 11.9},
    };
    // A fixed seed makes the counts the same on every run, so the tolerance below cannot fail by
    // chance now and then.
    w.random().seed(77);
    constexpr int rolls = 100000;
    std::map<std::pair<std::string, double>, int> got;
    for (int i = 0; i < rolls; ++i) {
        const game::HuntBook b = game::roll_hunt_book(w.random());
        // A key without a definition is counted under an empty name, so it turns up as an outcome
        // that is not wanted instead of crashing the test.
        ++got[{game::item_definition(b.book) ? game::item_definition(b.book)->name : "", b.quant}];
    }
    // This has to come before the loop, because reading got[book] adds a missing outcome with a
    // count of zero and would hide the difference in size.
    ASSERT_EQ(got.size(), want.size());
    for (const auto& [book, percent] : want) {
        SCOPED_TRACE(book.first + " x" + std::to_string(book.second));
        // For a 15% chance the standard deviation over 100000 rolls is about 0.11 points, so 0.4
        // leaves room for chance but still catches a shift of half a point.
        EXPECT_NEAR(100.0 * got[book] / rolls, percent, 0.4);
    }

    // Every icon rolls its own book, and all show the same line, picture and frame.
    speak(game::language_portuguese);
    std::set<std::string> books;
    // Forty icons are enough to see all three books: the rarest has a chance of about 0.85 to the
    // 40th, or 0.15%, of never coming up, and the seed above keeps the outcome the same from run
    // to run.
    for (int i = 0; i < 40; ++i) {
        ob_item_missao_icon* h = hunt("ob_item_missao_12");
        ASSERT_NE(h, nullptr);
        books.insert(game::item_definition(h->item_rec[2].item)->name);
        EXPECT_EQ(h->item_rec_name[2], "15% chance de obter Livro de habilidades");
        EXPECT_EQ(h->item_rec[2].sp, w.sprites().find("sp_item_mate_67_icon"));
        EXPECT_EQ(h->item_rec[2].fundo, w.sprites().find("sp_item_icon_fundo_r3"));
        w.destroy(*h);
    }
    EXPECT_EQ(books, (std::set<std::string>{r1, r2, r3}));
    speak(game::language_english);
    EXPECT_EQ(hunt("ob_item_missao_12")->item_rec_name[2], "15% chance to get Skill Book");
    speak(game::language_portuguese);
}

TEST_F(HuntMission, AClaimPaysTheTableAndSetsTheAchievementOnce) {
    const std::string name = "ob_item_missao_17";  // 2000 xp, 1000 crystals, 800 gold
    // The second round repeats the claim in the same world. The rewards must be paid again, while
    // the list of achievements must still hold a single entry.
    for (int claim = 1; claim <= 2; ++claim) {
        SCOPED_TRACE(claim);
        // The bag is emptied in each round, so the count of the book checked below comes from this
        // claim alone.
        inventory_test::fill_bag({});
        carry(name, 12);
        global.item_select = key(name);
        global.hero_xp = global.cristal = global.gold = 0;
        ob_item_missao_icon* h = hunt(name);
        ASSERT_NE(h, nullptr);
        // The entry is copied before the claim, because the icon may not outlive it and another
        // icon would roll its own book.
        const game::RewardEntry book = h->item_rec[2];
        h->set_timer(game::ob_item_icon_parent::timer_claim_hunt, 1);
        frames(3);  // the window opens, stores a frame later, and the experience comes a frame after its icon
        ASSERT_TRUE(w.exists<game::ob_janela_recompensa_missao>());
        EXPECT_EQ(global.hero_xp, 2000);
        EXPECT_EQ(game::sc_inv_item_quant_check(book.item), book.quant);
        EXPECT_EQ(global.item_missao_slot, 0);
        // The hunts start with ob_item_missao_11 at entry 2, so ob_item_missao_17 is entry 8.
        EXPECT_EQ(global.item_missao_hunt[8], 0);
        // The window and the reward items are removed before the crystals and the gold are read.
        // By then the totals must hold the full 1000 and 800, no matter how much had been paid
        // while they were on screen.
        w.destroy_all(platform::kind<game::ob_janela_recompensa_parent>());
        w.destroy_all(platform::kind<game::ob_item_rec_parent>());
        EXPECT_EQ(global.cristal, 1000);
        EXPECT_EQ(global.gold, 800);
        EXPECT_EQ(achievements().set_ids(), std::vector<std::string>{"A safe kingdom"});
        frames(1);
    }
}

// Two hunts are carried and both stand on the board as taken, so the test can tell the abandoned
// one being reset from everything being reset. The first is entry 4, the other entry 5.
TEST_F(HuntMission, AnAbandonedHuntLosesItsKillsAndIsOfferedAgain) {
    const std::string name = "ob_item_missao_13", other = "ob_item_missao_14";
    carry(name, 4);
    // Written directly, since a second call of carry would wipe the four kills set just above.
    global.item_missao_hunt[5] = 9;
    game::sc_inv_add_missao(key(other));
    global.loja_missao[2] = key(other);
    global.loja_missao[3] = key(name);
    // Both offers are marked as taken. Giving up the hunt at board place 3 must clear that mark
    // and leave place 2 alone, so the place has to be found by the hunt's key.
    global.loja_missao_compra[2] = global.loja_missao_compra[3] = 1;
    game::abandon_hunt(key(name));
    EXPECT_EQ(global.item_missao_hunt[4], 0);
    EXPECT_EQ(global.item_missao_hunt[5], 9) << "another hunt keeps its kills";
    EXPECT_EQ(global.loja_missao_compra[3], 0);
    EXPECT_EQ(global.loja_missao_compra[2], 1);
    EXPECT_FALSE(game::sc_inv_missao_check(key(name)));
    EXPECT_TRUE(game::sc_inv_missao_check(key(other)));
    // A fresh icon reads the kill table again, so a count left behind by the abandoned hunt would
    // show here.
    game::sc_inv_add_missao(key(name));
    EXPECT_EQ(hunt(name)->missao_hunt, 0) << "taken again, it starts from no kills";
}

}  // namespace
