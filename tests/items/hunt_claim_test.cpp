// Claiming a hunt's reward through its icon's timer 9: refused with the quick toast while the third reward finds
// no room, else the mission reward window grants the rewards, the kill counter starts again, the fifth claim
// renews the board and the hunt's HUD panel goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "items/bag.hpp"
#include "items/item_mission.hpp"
#include "items/item_mission_fields.hpp"
#include "menus/mission_hud.hpp"
#include "menus/quick_toast.hpp"
#include "menus/reward_window.hpp"
#include "tests/items/icon_fixture.hpp"

namespace {

using game::global;
using game::ob_item_icon_parent;
using icon_test::IconFixture;
using inventory_test::bag_entries;
using inventory_test::Entry;
using inventory_test::fill_bag;
using inventory_test::key;
using inventory_test::repeated;

const std::string hunt = "ob_item_missao_11";  // hunt entry 2
// This one number is both the index into global.item_missao_hunt and the id the HUD panel is
// opened with, so the kill checks and the panel checks speak of the same hunt.
constexpr int hunt_entry = 2;
const std::string sword = "ob_item_arma_06_icon", tooth = "ob_item_mate_02_icon", potion = "ob_item_use_01_icon";

// The tests prepare the globals first, then take an icon from icon_of_hunt and hand it to claim.
// What the claim left is read back from the toasts, the windows and the globals.
struct HuntClaim : IconFixture {
    // The icon's own rewards are overwritten with three known ones, so what a claim must put in
    // the bag is fixed. The sword is placed third because a full bag is tested against that
    // reward. A failed cast is reported here, and the icon is still returned untouched.
    ob_item_icon_parent* icon_of_hunt() {
        ob_item_icon_parent* i = icon(hunt);
        auto* fields = dynamic_cast<game::ItemMissionFields*>(i);
        EXPECT_NE(fields, nullptr) << "a hunt's icon carries its rewards";
        if (!fields) return i;
        fields->item_rec = {game::RewardEntry{key(tooth), 3, "mate"}, game::RewardEntry{key(potion), 2, "use"},
                            game::RewardEntry{key(sword), 1, "arma"}};
        fields->item_rec_4_quant = 500;
        return i;
    }
    // The timer is set to run out on the next frame, and exactly that frame is run. The icon may
    // be gone afterwards, so a caller must not use the pointer again without asking the world by
    // id.
    void claim(ob_item_icon_parent* i) {
        i->set_timer(ob_item_icon_parent::timer_claim_hunt, 1);
        frames(1);
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        w.for_each<game::ob_janela_aviso_rapido>([&](game::ob_janela_aviso_rapido& t) { out.push_back(t.texto); });
        return out;
    }
    // The id is compared, so a panel that belongs to another hunt does not count.
    bool hud_of_hunt() const {
        bool found = false;
        w.for_each<game::ob_janela_missao_hud>(
            [&](game::ob_janela_missao_hud& h) { found = found || h.missao_id == hunt_entry; });
        return found;
    }
};

TEST_F(HuntClaim, ABagWithoutRoomForTheThirdRewardRefusesAndChangesNothing) {
    // Each entry of the bag holds one sword. The third reward is a sword too, and the refusal
    // shows that holding the same piece already does not make room for another.
    fill_bag(repeated({sword, 1}, game::bag_table_size));
    global.item_missao[1] = key(hunt);
    global.item_missao_slot = 1;
    global.item_select = key(hunt);
    global.item_missao_hunt.assign(16, 0);
    global.item_missao_hunt[hunt_entry] = 30;
    // With four claims counted the next one would be the fifth, so a refused claim that was
    // counted by mistake would change this number and could set the renewal as well.
    global.loja_missao_complete = 4;
    game::open_mission_hud(hunt_entry);
    claim(icon_of_hunt());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Mochila cheia."});
    EXPECT_FALSE(w.exists<game::ob_janela_recompensa_missao>());
    EXPECT_TRUE(hud_of_hunt());
    EXPECT_EQ(global.item_missao_hunt[hunt_entry], 30);
    EXPECT_EQ(global.loja_missao_complete, 4);
    EXPECT_EQ(global.loja_missao_renew, 0);
    EXPECT_EQ(global.item_missao[1], key(hunt));
}

struct ClaimCase {
    double complete_before;
    double renew_after;
};

TEST_F(HuntClaim, AClaimGrantsTheRewardsAndTheFifthRenewsTheBoard) {
    // The count after the claim decides: 3 becomes 4 and renews nothing, 4 becomes 5 and renews. 7
    // becomes 8 and still renews, so the rule is five or more, not exactly five.
    const ClaimCase cases[] = {{0, 0}, {3, 0}, {4, 1}, {7, 1}};
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.complete_before);
        fill_bag({});
        global.item_missao[1] = key(hunt);
        global.item_missao_slot = 1;
        global.item_select = key(hunt);
        global.item_missao_hunt.assign(16, 0);
        global.item_missao_hunt[hunt_entry] = 30;
        global.loja_missao_complete = c.complete_before;
        // The cases share one world, so the flag set by the case before has to be cleared or the
        // last case would prove nothing.
        global.loja_missao_renew = 0;
        game::open_mission_hud(hunt_entry);
        ob_item_icon_parent* i = icon_of_hunt();
        const platform::InstanceId id = i->id();
        claim(i);  // the mission leaving the bag may take its icon with it
        EXPECT_TRUE(w.exists<game::ob_janela_recompensa_missao>());
        frames(1);  // the window stores on its first frame
        EXPECT_TRUE(toasts().empty());
        EXPECT_EQ(global.item_missao_hunt[hunt_entry], 0);
        EXPECT_EQ(global.loja_missao_complete, c.complete_before + 1);
        EXPECT_EQ(global.loja_missao_renew, c.renew_after);
        EXPECT_FALSE(hud_of_hunt());
        EXPECT_EQ(global.item_missao_slot, 0) << "the mission leaves the mission bag";
        EXPECT_EQ(bag_entries(), (std::vector<Entry>{{tooth, 3}, {potion, 2}, {sword, 1}}))
            << "the gold is shown, never put in the bag";
        if (w.exists(id)) w.destroy(id);
        // A window left open would satisfy the next case's check for a reward window even if its
        // claim opened none.
        w.destroy_all(platform::kind<game::ob_janela_recompensa_parent>());
        w.destroy_all(platform::kind<game::ob_janela_aviso_rapido>());
        frames(1);
    }
}

// A kill table shorter than the hunt's entry grows to it rather than being written past.
TEST_F(HuntClaim, AShortKillTableGrowsToTheHuntsEntry) {
    fill_bag({});
    // Entry 2 needs a table of at least three entries, and this one has none. The size is asserted
    // before the entry is read, so a table that did not grow ends the test there instead of being
    // read past its end.
    global.item_missao_hunt.clear();
    global.item_select = key(hunt);
    claim(icon_of_hunt());
    ASSERT_GT(global.item_missao_hunt.size(), std::size_t{hunt_entry});
    EXPECT_EQ(global.item_missao_hunt[hunt_entry], 0);
}

}  // namespace
