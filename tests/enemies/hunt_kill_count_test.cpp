// A hunt counts the kills of the enemy kind its row names: the real kinds, as the mission table and the enemy
// table pair them, and the deaths that count (gate battles) or not (scenes, pits and water, a full counter, a
// hunt not carried).
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

#include "core/globals.hpp"
#include "enemies/enemy_rewards.hpp"
#include "enemies/enemy_table.hpp"
#include "items/bag.hpp"
#include "items/catalogue.hpp"
#include "items/item_data.hpp"
#include "menus/mission_hud.hpp"
#include "tests/enemies/enemy_room.hpp"

namespace {

using enemy_test::EnemyRoom;
using enemy_test::floor_y;
using game::global;

const game::MissionRow& hunt_row(int entry) { return game::item_data().missions[static_cast<std::size_t>(entry) - 1]; }

void carry_hunt(int entry) { game::sc_inv_add_missao(game::item_key_named(hunt_row(entry).hunt_item)); }

void reset_hunts() {
    global.item_missao_hunt.assign(16, 0);
    for (std::size_t i = 1; i < global.item_missao.size(); ++i) global.item_missao[i] = platform::no_kind;
    global.item_missao_slot = 0;
    global.cutscene = global.gate_batle = 0;
}

// Kills one enemy of the kind where the room's floor is.
void kill(EnemyRoom& r, const std::string& kind, double pit = 0) {
    platform::Instance* e = r.world().create(r.world().kinds().find(kind), 900, floor_y - 40, "Instances");
    ASSERT_NE(e, nullptr) << kind;
    auto* body = dynamic_cast<game::enemy_body*>(e);
    ASSERT_NE(body, nullptr) << kind << " is an enemy";
    body->morte_abismo = pit;
    game::sc_ini_morrendo_fim(*body);
}

// The two tables agree: the counted kind carries the hunt's entry and definition, and no other kind does.
TEST(HuntKillCount, EachHuntsCountedKindCarriesItInTheEnemyTable) {
    for (int entry = 2; entry <= 15; ++entry) {
        const game::MissionRow& m = hunt_row(entry);
        SCOPED_TRACE(m.hunt_item);
        const game::EnemyKindRow* row = game::enemy_table().row(m.counted);
        ASSERT_NE(row, nullptr) << m.counted << " has no enemy row";
        EXPECT_EQ(row->ini_id, entry);
        EXPECT_EQ(row->item_missao.name, m.hunt_item);
    }
    for (const game::EnemyKindRow& row : game::enemy_table().kinds) {
        if (row.ini_id < 2 || row.ini_id > 15) continue;
        EXPECT_EQ(hunt_row(row.ini_id).counted, row.kind) << row.kind << " counts for a hunt that names another";
    }
}

TEST(HuntKillCount, AKillOfTheCountedKindCountsForItsHuntAlone) {
    EnemyRoom r;
    r.spawn_hero(200);
    for (int entry = 2; entry <= 15; ++entry) {
        SCOPED_TRACE(hunt_row(entry).counted);
        reset_hunts();
        for (int held = 2; held <= 15; ++held) carry_hunt(held);
        kill(r, hunt_row(entry).counted);
        for (std::size_t i = 2; i <= 15; ++i)
            EXPECT_EQ(global.item_missao_hunt[i], static_cast<int>(i) == entry ? 1 : 0) << i;
        r.world().destroy_all(platform::kind<game::ob_janela_missao_hud>());
    }
}

TEST(HuntKillCount, OnlyTheDeathsThatCountRaiseTheCounter) {
    struct Case {
        const char* what;
        double cutscene = 0, battle = 0, pit = 0, kills = 3;
        bool carried = true;
        double after;
    };
    const Case cases[] = {
        {.what = "an ordinary kill", .after = 4},
        {.what = "in a gate battle", .battle = 1, .after = 4},
        {.what = "during a scene", .cutscene = 1, .after = 3},
        {.what = "by a pit, thorns or water", .pit = 1, .after = 3},
        {.what = "the last one needed", .kills = 4, .after = 5},
        {.what = "past the kills needed", .kills = 5, .after = 5},
        {.what = "a hunt not carried", .carried = false, .after = 3},
    };
    EnemyRoom r;
    r.spawn_hero(200);
    const int entry = 4;  // "Punhos perigosos!": five of ob_ini_03
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_hunts();
        if (c.carried) carry_hunt(entry);
        global.item_missao_hunt[entry] = c.kills;
        global.cutscene = c.cutscene;
        global.gate_batle = c.battle;
        kill(r, hunt_row(entry).counted, c.pit);
        EXPECT_EQ(global.item_missao_hunt[entry], c.after);
        r.world().destroy_all(platform::kind<game::ob_janela_missao_hud>());
    }
    reset_hunts();
}

// With no panel up, a counted kill brings up one for each running hunt carried, five at most.
TEST(HuntKillCount, ACountedKillShowsAtMostFivePanels) {
    EnemyRoom r;
    r.spawn_hero(200);
    reset_hunts();
    for (int held = 2; held <= 8; ++held) carry_hunt(held);
    global.item_missao_hunt[3] = hunt_row(3).hunt_max;  // done: no panel
    kill(r, hunt_row(2).counted);
    std::set<double> shown;
    r.world().for_each<game::ob_janela_missao_hud>([&](game::ob_janela_missao_hud& h) { shown.insert(h.missao_id); });
    EXPECT_EQ(shown, (std::set<double>{2, 4, 5, 6, 7}));
    reset_hunts();
}

}  // namespace
