// What a claim leaves for the board once its window is open: the count, the request for a new set from the
// fifth claim on, and the captain's new-quest mark then.
#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "items/hunt_mission.hpp"
#include "tests/menus/reward_fixture.hpp"

namespace {

using game::global;
using HuntClaimBoard = reward_test::RewardFixture;

TEST_F(HuntClaimBoard, AClaimCountsForTheBoardAndTheFifthMarksTheCaptain) {
    struct Case {
        double claimed_before;
        double renew_after;
        bool marked;
    };
    const Case cases[] = {{0, 0, false}, {3, 0, false}, {4, 1, true}, {6, 1, true}};
    constexpr int entry = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimed_before);
        platform::Instance* captain = make("ob_npc_03_icon");
        global.item_missao_hunt.assign(16, 0);
        global.item_missao_hunt[entry] = 30;
        global.loja_missao_complete = c.claimed_before;
        global.loja_missao_renew = 0;
        game::finish_hunt_claim(entry);
        EXPECT_EQ(global.item_missao_hunt[entry], 0);
        EXPECT_EQ(global.loja_missao_complete, c.claimed_before + 1);
        EXPECT_EQ(global.loja_missao_renew, c.renew_after);
        EXPECT_EQ(captain->number_field("sp_default") == w.sprites().find("sp_npc_icon_new_quest"), c.marked);
        w.destroy(*captain);
    }
}

}  // namespace
