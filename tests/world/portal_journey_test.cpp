// A whole save-portal journey in the real game, from the first region's ro_stage_1_16 to portal 7 in the
// second region: the walk-in and heal, the chapters window, the departure's timeline by frame, the carrier
// through ro_load_stage_2 and the arrival light at the destination's portal that gives play back. And a journey
// from the third region back to a stage of the first, which passes the first region's loading room.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/game/game.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "hero/hero.hpp"
#include "hero/status_effects.hpp"
#include "menus/chapters_window.hpp"
#include "play/load_room.hpp"
#include "tests/support/test_world.hpp"
#include "world/portal.hpp"
#include "world/portal_journey.hpp"
#include "world/portal_table.hpp"

using game::HeroState;

namespace {

using game::global;
using platform::kind;

// The working directory is set before the game starts in it.
struct JourneyFolder {
    test_support::ScopedWorkingDirectory workdir{"portal_journey"};
};
struct GameRun : JourneyFolder, test_support::HeadlessGame {
    explicit GameRun(const char* room) : HeadlessGame(9, room) {}
    platform::World& w() { return game->world(); }
    template <class Done>
    bool until(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            game->step();
        }
        return done();
    }
    // The marker of `portal` on the region map that the chapters window's `WorldButton` opens; null for none.
    template <class WorldButton>
    game::ob_portalmap_regiao_portais* marker_on_map(int portal) {
        auto* button = w().first<WorldButton>();
        if (!button || !button->press()) return nullptr;
        if (!until([&] { return w().exists<game::ob_portalmap_regiao_portais>(); }, 30)) return nullptr;
        game::ob_portalmap_regiao_portais* marker = nullptr;
        w().for_each<game::ob_portalmap_regiao_portais>([&](auto& m) {
            if (m.portal == portal) marker = &m;
        });
        return marker;
    }
};

TEST(PortalJourney, FromTheFirstRegionToPortal7ThroughItsLoadingRoomFrameByFrame) {
    GameRun run("ro_stage_1_16");
    ASSERT_TRUE(run.started) << run.game->start_error();
    platform::World& w = run.w();
    ASSERT_TRUE(run.until([&] { return w.room() == "ro_stage_1_16" && global.menu_tela == 1 && game::the_hero(); },
                          1500));
    global.cena[0] = global.cena[2] = 1;
    global.map_portalsave[7] = 1;
    auto* portal = w.first<game::ob_portal_save>();
    ASSERT_NE(portal, nullptr);
    game::HeroBody* hero = game::the_hero();
    hero->x = portal->x + 90;  // arriving from the right, on the portal's floor
    hero->y = game::portal_row(2)->arrival_y;
    run.until([] { return false; }, 30);
    global.hero_hp = 3;

    // The interaction: heal, walk-in to the portal's x, the chapters window 50 frames later.
    portal->set_timer(game::ob_interativo_parent::timer_interact, 1);
    run.game->step();
    EXPECT_EQ(global.hero_hp, global.hero_hp_max);
    EXPECT_EQ(global.cutscene, 1);
    EXPECT_LT(hero->xvel, 0) << "runs left toward the portal";
    EXPECT_EQ(hero->xvel, -static_cast<game::ob_hero*>(hero)->vel_run) << "at his running speed";
    auto* flash =
        static_cast<game::ob_effect_item_use_parent*>(w.first(game::item_use_kind(game::UseFlash::heal)));
    ASSERT_NE(flash, nullptr) << "the heal flash";
    EXPECT_EQ(flash->cura_tela, game::silent_amount) << "shows no amount";
    ASSERT_TRUE(run.until([&] { return w.exists<game::ob_menu_portalsave_janela>(); }, 60));
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(hero->state, HeroState::cutscene) << "frozen while the window is open";
    EXPECT_LE(hero->x, portal->x);
    EXPECT_GT(hero->x, portal->x - 10) << "stopped at the portal";

    run.until([] { return false; }, 12);
    game::ob_portalmap_regiao_portais* marker = run.marker_on_map<game::ob_portalmap_stage_2>(7);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->portal_load_room, "ro_load_stage_2");
    ASSERT_TRUE(marker->press());
    ASSERT_TRUE(run.until([] { return global.prox_room == "ro_stage_2_7"; }, 10));

    // Frame 0 is the frame the marker acted; each moment is the first frame it holds.
    std::map<std::string, int> seen;
    const auto note = [&](const std::string& what, bool holds, int frame) {
        if (holds && !seen.count(what)) seen[what] = frame;
    };
    const platform::InstanceId icon = portal->icon;
    double veil_at_arrival = 0;
    for (int frame = 0; frame < 900 && !seen.count("play back"); ++frame) {
        const bool in_destination = w.room() == "ro_stage_2_7";
        note("icon removed", !w.exists(icon), frame);
        note("departure light", w.exists<game::ob_portal_save_luz>() && !in_destination, frame);
        note("carrier", w.exists<game::ob_portal_save_muda_room>() && global.teleporte_room == 1, frame);
        note("dark fade", w.exists<game::ob_trans_room_in>(), frame);
        note("loading room", w.room() == "ro_load_stage_2" && global.load == 1, frame);
        note("destination", in_destination, frame);
        if (in_destination && !seen.count("arrival light") && w.exists<game::ob_portal_save_luz>()) {
            note("arrival light", true, frame);
            veil_at_arrival = w.first<game::ob_portal_save_muda_room>()->alpha;
        }
        note("play back", in_destination && global.teleporte_room == 0 && global.cutscene == 0, frame);
        run.game->step();
    }
    EXPECT_EQ(seen["icon removed"], 2);
    EXPECT_EQ(seen["departure light"], 12);
    EXPECT_EQ(seen["carrier"], 112);
    EXPECT_EQ(seen["dark fade"], 212);
    ASSERT_TRUE(seen.count("loading room"));
    ASSERT_TRUE(seen.count("destination"));
    EXPECT_EQ(seen["arrival light"], seen["destination"]) << "made at the destination's room start";
    EXPECT_GT(veil_at_arrival, 1) << "the veil kept rising unseen through the loading room";
    ASSERT_TRUE(seen.count("play back"));
    EXPECT_EQ(seen["play back"] - seen["arrival light"], 180) << "the arrival ends on its light's frame 180";

    EXPECT_FALSE(w.exists<game::ob_portal_save_muda_room>());
    EXPECT_FALSE(w.exists<game::ob_portal_save_luz>());
    EXPECT_EQ(global.menu_layer, 0);
    EXPECT_EQ(global.map_stage, 2);
    hero = game::the_hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->state, HeroState::move);
    const auto* arrival_portal = w.first<game::ob_portal_save>();
    ASSERT_NE(arrival_portal, nullptr);
    EXPECT_NEAR(hero->x, 1022, 1);
    EXPECT_EQ(arrival_portal->cena_teleporte, 0);
}

// ro_load_stage_3 leaves map_stage at 1, so the first region's rule alone would skip a loading room here and
// open ro_stage_1_16 with the third region's sets.
TEST(PortalJourney, FromTheThirdRegionToAFirstRegionStageThroughItsLoadingRoom) {
    GameRun run("ro_stage_3");
    ASSERT_TRUE(run.started) << run.game->start_error();
    platform::World& w = run.w();
    ASSERT_TRUE(
        run.until([&] { return w.room() == "ro_stage_3" && global.menu_tela == 1 && game::the_hero(); }, 1500));
    EXPECT_EQ(global.map_stage, 1);
    global.map_portalsave[2] = 1;
    auto* portal = w.first<game::ob_portal_save>();
    ASSERT_NE(portal, nullptr);
    game::HeroBody* hero = game::the_hero();
    hero->x = portal->x + 90;
    hero->y = game::portal_row(10)->arrival_y;
    run.until([] { return false; }, 30);

    portal->set_timer(game::ob_interativo_parent::timer_interact, 1);
    ASSERT_TRUE(run.until([&] { return w.exists<game::ob_menu_portalsave_janela>(); }, 60));
    run.until([] { return false; }, 12);
    game::ob_portalmap_regiao_portais* marker = run.marker_on_map<game::ob_portalmap_stage_1>(2);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->portal_load_room, "ro_load_stage_1");
    ASSERT_TRUE(marker->press());

    std::vector<std::string> rooms{w.room()};
    ASSERT_TRUE(run.until(
        [&] {
            if (w.room() != rooms.back()) rooms.push_back(w.room());
            return w.room() == "ro_stage_1_16" && global.teleporte_room == 0 && global.cutscene == 0;
        },
        1500));
    EXPECT_EQ(rooms, (std::vector<std::string>{"ro_stage_3", "ro_load_stage_1", "ro_stage_1_16"}));
    EXPECT_EQ(global.map_stage, 1);
}

}  // namespace
