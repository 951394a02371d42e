// A continued game keeps what its worn pieces give: pieces equipped through the bag in every slot, saved, and the
// game continued from that save in a new run, whose camp arrival rebuilds the totals from nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/globals.hpp"
#include "items/catalogue.hpp"
#include "items/equipment.hpp"
#include "play/camp_arrival.hpp"
#include "save/save_keys.hpp"
#include "save/save_overlay.hpp"
#include "tests/items/inventory_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;

// Steps a continued run until its camp arrival has handed play back.
void play_until_settled_in_camp(test_support::HeadlessGame& run) {
    platform::World& w = run.game->world();
    for (int f = 0; f < 4000; ++f) {
        if (w.room() == "ro_stage_1_lobby" && global.menubag_verificacao == 1 &&
            !w.exists<game::ob_mainmenu_control>())
            return;
        run.game->step();
    }
    FAIL() << "the continued game never settled in the camp; it stands in " << w.room();
}

// The first piece of the slot's kind at the given rank.
const game::ItemDefinition* piece_for(const game::EquipmentSlot& slot, int rank) {
    for (const game::ItemDefinition& def : game::item_catalogue())
        if (def.type == slot.type && def.rank == rank) return &def;
    return nullptr;
}

std::map<std::string, nlohmann::json> saved_equipment_values() {
    std::map<std::string, nlohmann::json> values;
    for (const game::SaveKey& k : game::save_keys())
        if (k.key.rfind("equ", 0) == 0) values[k.key] = k.read();
    return values;
}

TEST(ContinuedGame, KeepsEveryTotalOfThePiecesWornInEverySlot) {
    test_support::ScopedWorkingDirectory workdir("continued_equipment");
    std::map<std::string, nlohmann::json> worn;
    {
        test_support::HeadlessGame first(test_support::HeadlessGame::continued(3));
        ASSERT_TRUE(first.started) << first.game->start_error();
        play_until_settled_in_camp(first);
        int rank = 2;
        for (const game::EquipmentSlot& slot : game::equipment_slots) {
            const game::ItemDefinition* def = piece_for(slot, rank);
            ASSERT_NE(def, nullptr) << slot.type;
            const double lv = rank + 1;
            inventory_test::fill_bag({{def->name, 1, lv, 7}});
            global.item_select = def->key;
            global.item_select_slot = 1;
            game::sc_inv_equip_item();
            ASSERT_EQ(global.*slot.key, def->key) << def->name;
            rank = rank % 5 + 1;
        }
        ASSERT_GT(global.equ_atk, 0);
        ASSERT_GT(global.equ_def, 0);
        worn = saved_equipment_values();
        platform::World& w = first.game->world();
        auto* save = w.create<game::ob_save>(w.view().x, w.view().y, "MENU_3");
        ASSERT_NE(save, nullptr);
        ASSERT_TRUE(save->saved());
    }
    // Whatever the first run left in the globals, the new run starts from the start-up values.
    test_support::HeadlessGame continued(test_support::HeadlessGame::continued(4));
    ASSERT_TRUE(continued.started) << continued.game->start_error();
    play_until_settled_in_camp(continued);
    const std::map<std::string, nlohmann::json> now = saved_equipment_values();
    for (const auto& [key, value] : worn) {
        ASSERT_TRUE(now.count(key)) << key;
        EXPECT_EQ(now.at(key), value) << key;
    }
}

}  // namespace
