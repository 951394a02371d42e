// The save portal's travel windows: which loading room each journey passes through, how the region map's cursor
// walks the discovered portals of each region, and the windows' flow from a world button to a chosen marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/game/game.hpp"
#include "core/globals.hpp"
#include "menus/chapters_window.hpp"
#include "menus/exploration_map.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/test_world.hpp"
#include "world/portal.hpp"
#include "world/portal_table.hpp"

namespace {

using game::global;
using platform::Instance;
using test_support::TestWorld;

// An empty `loading` means that the journey goes straight to its destination. The choice depends
// on the destination's row, on map_stage and on the room the hero leaves.
TEST(PortalTable, EachJourneyPassesThroughTheLoadingRoomItsStartAsksFor) {
    struct Case {
        int portal;
        double map_stage;
        const char* from;
        const char* loading;
    };
    // Rows that differ in one value show what decides. Portal 3 from ro_stage_1_5 needs no loading
    // room, but from the camp ro_stage_1_lobby it does, although map_stage is 1 both times. Portal
    // 2 with map_stage 1 goes straight from ro_stage_1_20 but loads from ro_stage_3, so map_stage
    // alone is not enough and the room's name has to be looked at.
    const Case cases[] = {
        {3, 1, "ro_stage_1_lobby", "ro_load_stage_1"},  // from the first camp
        {3, 1, "ro_stage_1_5", ""},                     // between two stage rooms of one region
        {3, 2, "ro_stage_2_3", "ro_load_stage_1"},      // into the other region
        {2, 1, "ro_stage_1_20", ""},
        {5, 2, "ro_stage_2_lobby", "ro_load_stage_1"},
        {1, 1, "ro_stage_1_5", "ro_load_stage_1_lobby"},  // to a camp from anywhere
        {1, 2, "ro_stage_2_7", "ro_load_stage_1_lobby"},
        {8, 2, "ro_stage_2_lobby", "ro_load_stage_2"},
        {8, 2, "ro_stage_2_3", ""},
        {8, 1, "ro_stage_1_5", "ro_load_stage_2"},
        {9, 1, "ro_stage_1_lobby", "ro_load_stage_2"},
        {6, 2, "ro_stage_2_3", "ro_load_stage_2_lobby"},
        {10, 1, "ro_stage_1", "ro_load_stage_3"},
        // The third region's loader leaves map_stage at the region the hero came from; its sets are not those.
        {2, 1, "ro_stage_3", "ro_load_stage_1"},
        {5, 1, "ro_stage_3_2", "ro_load_stage_1"},
        {7, 2, "ro_stage_3", "ro_load_stage_2"},
        {1, 1, "ro_stage_3", "ro_load_stage_1_lobby"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("portal " + std::to_string(c.portal) + " from " + c.from);
        const game::PortalRow* row = game::portal_row(c.portal);
        // portal_row returns a pointer, which is checked here because the next line dereferences
        // it.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(game::portal_loading_room(*row, c.map_stage, c.from), c.loading);
    }
}

// The journey looks up the save portal of its destination, so each portal room holds exactly one, and the hero
// lands inside that room.
TEST(PortalTable, EveryPortalRoomHoldsOnePortalAndTheArrivalLiesInside) {
    std::set<std::string> rooms;
    for (const game::PortalRow& row : game::portal_rows()) {
        SCOPED_TRACE(std::string(row.room));
        // insert reports false for a room that is already in the set, so two rows that share a
        // room fail here.
        EXPECT_TRUE(rooms.insert(std::string(row.room)).second);
        // These are the shipped room files, so a portal moved or removed in the room data shows up
        // here as well as a wrong row.
        const auto data = game::load_room(GAME_DATA_DIR, std::string(row.room));
        ASSERT_TRUE(data.has_value());
        int portals = 0;
        for (const platform::LayerData& layer : data->layers)
            for (const platform::PlacedInstance& p : layer.instances) portals += p.kind == "ob_portal_save";
        // The count runs over all layers of the room. None would leave the journey without a
        // portal to find, and two would make it ambiguous which one is meant.
        EXPECT_EQ(portals, 1);
        EXPECT_GT(row.arrival_x, 0);
        // The limits are strict: an arrival exactly on the room's edge is refused.
        EXPECT_LT(row.arrival_x, data->width);
        EXPECT_GT(row.arrival_y, 0);
        EXPECT_LT(row.arrival_y, data->height);
    }
}

// A hero standing on the floor under a portal is close enough to use it: the portal's picture stands on that
// floor, where the light column rises 130 px below its origin.
TEST(PortalTable, AHeroOnTheFloorUnderEachPortalCanUseIt) {
    // No room is entered; the world is here for its sprite data, from which the boxes are worked
    // out.
    test_support::TestWorld tw;
    // Moves a sprite's collision box into room coordinates. The box is stored relative to the
    // picture's corner while an instance is placed by its origin, so the origin is taken off
    // first: with origin_y 60 and bbox.bottom 60, a sprite at y 800 ends at 800.
    auto box = [&](const char* sprite, double x, double y) {
        const platform::SpriteInfo& s = tw.sprites.info(tw.sprites.find(sprite));
        return platform::Rect{x - s.origin_x + s.bbox.left, y - s.origin_y + s.bbox.top,
                              x - s.origin_x + s.bbox.right, y - s.origin_y + s.bbox.bottom};
    };
    for (const game::PortalRow& row : game::portal_rows()) {
        SCOPED_TRACE(std::string(row.room));
        const auto data = game::load_room(GAME_DATA_DIR, std::string(row.room));
        ASSERT_TRUE(data.has_value());
        std::vector<platform::PlacedInstance> portals, ground;
        for (const platform::LayerData& layer : data->layers)
            for (const platform::PlacedInstance& p : layer.instances) {
                if (p.kind == "ob_portal_save") portals.push_back(p);
                if (p.kind == "ob_chao") ground.push_back(p);
            }
        // front() below needs at least one portal, so a room without one stops the test here.
        ASSERT_EQ(portals.size(), 1u);
        const platform::PlacedInstance& portal = portals.front();
        // With no ground under the portal the floor stays at the room's lower edge, and the 8 px
        // check below then judges the portal against that.
        double floor = data->height;
        // Picks the highest ground at or below the portal's origin whose span holds the portal's
        // x, left edge included and right edge not. For a portal at y 800 with ground at 700, 900
        // and 1100, the one at 700 is skipped as lying above, and 900 is the floor.
        for (const platform::PlacedInstance& g : ground)
            if (g.x <= portal.x && portal.x < g.x + g.width && g.y >= portal.y) floor = std::min(floor, g.y);
        const platform::Rect base = box("sp_portal_save", portal.x, portal.y);
        // The hero is put at the portal's own x, so only the vertical gap is left to measure.
        const platform::Rect hero = box("sp_hero_parado_arma", portal.x, floor);
        EXPECT_NEAR(base.y2, floor, 8) << "the portal stands on its floor";
        // The gap is zero when the boxes overlap. Otherwise it is the distance between the facing
        // edges, whichever box is higher: a base that ends at 690 over a hero whose box begins at
        // 740 gives 50.
        EXPECT_LT(std::max({0.0, base.y1 - hero.y2, hero.y1 - base.y2}), global.npc_distancia);
    }
}

// Handed to region_cursor_step as its test for a known portal. Portals are numbered from 1 and
// index the array directly.
bool discovered(int portal) { return global.map_portalsave[static_cast<std::size_t>(portal)] == 1; }

// The cursor after the input moved it to `position`, once the region's rule has settled (one step a frame).
game::RegionCursorStep settle(int region, double position, int at) {
    game::RegionCursorStep s{position, at};
    // Ten steps are a bound, so a rule that keeps moving the cursor back and forth ends the loop
    // instead of hanging the test.
    for (int frame = 0; frame < 10; ++frame) {
        const game::RegionCursorStep next = game::region_cursor_step(region, s.position, s.portal, discovered);
        // Settled means that neither value changed. The position can stand still while the portal
        // still changes, so both are compared.
        if (next.position == s.position && next.portal == s.portal) break;
        s = next;
    }
    return s;
}

TEST(RegionMapCursor, EachRegionWalksItsDiscoveredPortalsByItsOwnRule) {
    struct Case {
        const char* what;
        int region;
        std::vector<int> discovered;
        // Where the input put the cursor, before the region's rule has corrected it.
        double moved_to;
        int from_portal;
        double position;
        int portal;
    };
    // A position is not a portal number: in region 1 position 0 belongs to portal 1, position 2 to
    // portal 5 and position 3 to portal 3. With portals 1 and 3 known, a move right to 1 runs on
    // to 3, while a move left from 3 to 2 goes back to 3. Region 2 instead lets the position rest
    // on 1 while the chosen portal stays 6, until position 2 selects portal 8.
    const Case cases[] = {
        {"region 1: right skips the undiscovered to portal 3", 1, {1, 3}, 1, 1, 3, 3},
        {"region 1: right beyond the last comes back to portal 1", 1, {1, 3}, 4, 3, 0, 1},
        {"region 1: left onto an undiscovered one snaps back", 1, {1, 3}, 2, 3, 3, 3},
        {"region 1: every portal found, each position its own", 1, {1, 2, 3, 4, 5}, 2, 2, 2, 5},
        {"region 2: an undiscovered position keeps the cursor on its marker", 2, {6, 8}, 1, 6, 1, 6},
        {"region 2: the next discovered one takes it", 2, {6, 8}, 2, 6, 2, 8},
        {"region 3: the one marker holds it", 3, {10}, 3, 10, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global = game::Globals{};
        // Fresh globals already know some portals, so all are cleared before the case's own list
        // is entered.
        for (std::size_t p = 1; p <= game::portal_count; ++p) global.map_portalsave[p] = 0;
        for (int p : c.discovered) global.map_portalsave[static_cast<std::size_t>(p)] = 1;
        const game::RegionCursorStep s = settle(c.region, c.moved_to, c.from_portal);
        EXPECT_EQ(s.position, c.position);
        EXPECT_EQ(s.portal, c.portal);
    }
}

// A room of the first region's stages with its portal, and the chapters window opened over it.
struct PortalRoom {
    TestWorld tw;
    // The room is empty but for the portal, yet it carries the name of a real one, because loading
    // rooms and the marker of the current room are worked out from that name. It has to be in
    // memory_rooms before enter() asks for it.
    explicit PortalRoom(const std::string& room) {
        platform::RoomData r = TestWorld::empty_room(room);
        r.layers[0].instances.push_back(platform::PlacedInstance{"ob_portal_save", 1000, 800, 0, 0, {}, {}});
        tw.memory_rooms[room] = r;
        EXPECT_TRUE(tw.enter(room));
    }
    platform::World& w() { return *tw.world; }
    game::ob_portal_save* portal() { return w().first<game::ob_portal_save>(); }
    // Starts the portal's interaction timer directly, so no hero has to walk up and press a key.
    // The frames cover the timer, the scene before the window and the window's building, with one
    // to spare.
    void open() {
        portal()->set_timer(game::ob_interativo_parent::timer_interact, 1);
        tw.frames(1 + game::ob_portal_save::chapters_frames + game::ob_menu_portalsave_janela::build_frames + 1);
    }
    // Null when there is no such button, so callers check the result before they use it.
    template <class T>
    T* button() { return w().first<T>(); }
    // The input is held for one frame and then released. Left at 1, it would go on to cancel the
    // chapters window once the region map had closed.
    void cancel() {
        global.b_hud_cancel = 1;
        tw.frames(1);
        global.b_hud_cancel = 0;
    }
    // Returns null when the portal has no marker. The pointer is good only while the region map is
    // open, so the tests ask for it anew instead of keeping it.
    game::ob_portalmap_regiao_portais* marker(int portal) {
        game::ob_portalmap_regiao_portais* m = nullptr;
        w().for_each<game::ob_portalmap_regiao_portais>([&](auto& i) {
            if (i.portal == portal) m = &i;
        });
        return m;
    }
    // Lists the portals in the order the world visits the markers, and the tests compare that
    // order too.
    std::vector<int> markers() {
        std::vector<int> out;
        w().for_each<game::ob_portalmap_regiao_portais>([&](auto& i) { out.push_back(i.portal); });
        return out;
    }
};

TEST(ChaptersWindow, OpensAfterTheHealWithItsWorldsAndALockedSecondWorld) {
    PortalRoom r("ro_stage_1_5");
    // Hurt and poisoned beforehand, so that the heal is visible once the window is open.
    global.hero_hp = 1;
    global.status_negativo = "veneno";
    r.open();
    EXPECT_EQ(global.hero_hp, global.hero_hp_max);
    EXPECT_EQ(global.status_negativo, "nenhum");
    // The portal's scene is still running under the window, although the cutscene flag is already
    // back at 0.
    EXPECT_EQ(r.portal()->cena_teleporte, 1);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(global.menu_layer, 1);
    ASSERT_NE(r.button<game::ob_menu_portalsave_janela>(), nullptr);
    ASSERT_NE(r.button<game::ob_portalsave_sair>(), nullptr);
    auto* world_2 = r.button<game::ob_portalmap_stage_2>();
    ASSERT_NE(world_2, nullptr);
    EXPECT_TRUE(world_2->locked());
    // A locked button still accepts the press. The lock takes effect when the button acts,
    // act_delay frames later, so checking for the map any earlier would prove nothing.
    EXPECT_TRUE(world_2->press());
    r.tw.frames(game::menu_button::act_delay + 2);
    EXPECT_FALSE(r.w().exists<game::ob_portalmap_menu_regiao_map>()) << "a locked world opens nothing";
    EXPECT_EQ(world_2->image_index, 0);
    // Worlds 3 and 4 also accept the press and open nothing, but unlike the locked world 2, whose
    // picture goes back to 0, they stay at 1.
    for (auto* b : std::vector<game::ob_portalmap_stage_parent*>{r.button<game::ob_portalmap_stage_3>(),
                                                                 r.button<game::ob_portalmap_stage_4>()}) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->press());
        r.tw.frames(game::menu_button::act_delay + 1);
        EXPECT_FALSE(r.w().exists<game::ob_portalmap_menu_regiao_map>());
        EXPECT_EQ(b->image_index, 1) << "keeps its pressed look";
    }
    // Changed while the window is open: the button has to look at the flag when asked, not
    // remember what it was when it was built.
    global.cena[2] = 1;
    EXPECT_FALSE(world_2->locked());
    EXPECT_TRUE(world_2->press());
    r.tw.frames(game::menu_button::act_delay + 1);
    auto* map = r.button<game::ob_portalmap_menu_regiao_map>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->map_id, 2);
    // The window exists before its markers do; they are there once build_frames have passed.
    r.tw.frames(game::ob_portalmap_menu_regiao_map::build_frames + 1);
    EXPECT_EQ(r.markers(), std::vector<int>{6}) << "a new game knows only the second camp's portal";
}

TEST(ChaptersWindow, TheRegionMapShowsTheDiscoveredPortalsAndCancelStepsBackOutOfBothWindows) {
    PortalRoom r("ro_stage_1_5");
    // Portal 1 is not set here, yet its marker is expected below, because a new game knows it
    // already.
    global.map_portalsave[3] = 1;
    r.open();
    ASSERT_TRUE(r.button<game::ob_portalmap_stage_1>()->press());
    r.tw.frames(game::menu_button::act_delay + 1 + game::ob_portalmap_menu_regiao_map::build_frames + 1);
    const auto* map = r.button<game::ob_menu_mapa>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->map_id, 1);
    EXPECT_EQ(r.markers(), (std::vector<int>{1, 3}));
    // Portal 1 is a camp, which has a loading room even when the hero comes from the same region.
    EXPECT_EQ(r.marker(1)->portal_load_room, "ro_load_stage_1_lobby");
    EXPECT_EQ(r.marker(3)->portal_load_room, "") << "between two stage rooms of the first region";

    EXPECT_FALSE(r.button<game::ob_portalsave_sair>()->press()) << "the chapters window waits under the region map";
    r.cancel();
    r.tw.frames(6);
    EXPECT_FALSE(r.w().exists<game::ob_portalmap_menu_regiao_map>());
    EXPECT_FALSE(r.w().exists<game::ob_menu_mapa>());
    EXPECT_TRUE(r.markers().empty());
    ASSERT_TRUE(r.w().exists<game::ob_menu_portalsave_janela>());
    // Closing the region map gives up its own layer only; the chapters window gets its layer back,
    // so the next cancel reaches it.
    EXPECT_EQ(global.menu_layer, 1);

    // This second cancel closes the chapters window and releases the portal: its scene ends and
    // the menu layer returns to 0.
    r.cancel();
    r.tw.frames(8);
    EXPECT_FALSE(r.w().exists<game::ob_menu_portalsave_janela>());
    EXPECT_EQ(r.portal()->cena_teleporte, 0);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(global.menu_layer, 0);
    EXPECT_EQ(global.menu_tela, 1);
    // Leaving by cancel must not start a journey, so the first departure timer stays off. The test
    // below expects it to run after a marker is chosen.
    EXPECT_FALSE(r.portal()->timer_running(game::ob_portal_save::timer_departure_1));
}

TEST(ChaptersWindow, AChosenMarkerFillsTheJourneyAndTheCurrentRoomsMarkerIsInert) {
    PortalRoom r("ro_stage_1_20");  // portal 3's room
    global.map_portalsave[3] = 1;
    r.open();
    ASSERT_TRUE(r.button<game::ob_portalmap_stage_1>()->press());
    r.tw.frames(game::menu_button::act_delay + 1 + game::ob_portalmap_menu_regiao_map::build_frames + 1);
    ASSERT_NE(r.marker(3), nullptr);
    EXPECT_FALSE(r.marker(3)->press()) << "a journey never targets the room it starts from";
    ASSERT_NE(r.marker(1), nullptr);
    EXPECT_TRUE(r.marker(1)->press());
    EXPECT_FALSE(r.marker(1)->press()) << "a second press while the first is pending";
    // The press only marks the button; the journey's globals are written when it acts, exactly
    // this many frames later.
    r.tw.frames(game::menu_button::act_delay);
    EXPECT_EQ(global.prox_room, "ro_stage_1_lobby");
    EXPECT_EQ(global.prox_load_room, "ro_load_stage_1_lobby");
    // The arrival point comes from the destination's row, not from where the portal stands in the
    // current room.
    EXPECT_EQ(global.hero_pos_x, 2378);
    EXPECT_EQ(global.hero_pos_y, 669);
    EXPECT_EQ(global.cutscene, 1);
    EXPECT_EQ(global.teleporte_room, 0) << "the carrier sets it later";
    EXPECT_EQ(r.portal()->cena_teleporte, 1);
    EXPECT_TRUE(r.portal()->timer_running(game::ob_portal_save::timer_departure_1));
    // Time for both windows to close. The portal's scene goes on without them, which is why the
    // layer stays at 1 here but falls to 0 after a cancel.
    r.tw.frames(8);
    EXPECT_FALSE(r.w().exists<game::ob_menu_portalsave_janela>());
    EXPECT_FALSE(r.w().exists<game::ob_portalmap_menu_regiao_map>());
    EXPECT_EQ(global.menu_layer, 1) << "the scene keeps the layer through the departure";
    EXPECT_EQ(global.cutscene, 1);
}

}  // namespace
