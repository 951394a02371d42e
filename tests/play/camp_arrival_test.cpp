// The camp arrival: the 90-frame hold, the level threshold of a loaded game, the once-per-run equipment rebuild,
// the mission-board marker and the first boss's floor, the migration of older saves, the kill records, the
// scene end (not while the hero gets up) and the save at the end.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "play/camp_arrival.hpp"
#include "items/catalogue.hpp"
#include "core/globals.hpp"
#include "people/npc_base.hpp"
#include "play/play_control.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/play_test_kinds.hpp"
#include "tests/support/test_world.hpp"

using game::HeroState;

namespace {

using game::global;
using game::ob_mainmenu_control;
using platform::Instance;
using platform::KindId;
using platform::World;
using play_test::add_stand_in;
using play_test::TestHero;

void register_camp_test_kinds(platform::KindRegistry& reg) {
    // TestHero is a class of its own because the tests read and set its state; the four items lend
    // just their kind ids to the mission lists.
    reg.add<TestHero>("test_hero");
    for (const char* item : {"test_manual", "test_hunt_a", "test_hunt_b", "test_other_mission"})
        add_stand_in(reg, item);
}

// Drives arrivals in a headless world: arrive() enters the camp, hold() runs out the controller's
// hold, and leave() goes to an empty room so that a second arrive() is a real room change. What
// the controller does on creation is checked right after arrive(), what it does at the end after
// hold().
struct CampArrival : ::testing::Test {
    test_support::TestWorld tw{register_camp_test_kinds};
    World& w = *tw.world;

    void SetUp() override {
        tw.memory_rooms["ro_stage_1_3"] = test_support::TestWorld::empty_room("ro_stage_1_3");
        tw.boot();
        global.hero = platform::kind<TestHero>();
        // Marks the prologue as past; with 0 here the camp gets its play controller but no arrival
        // controller, and arrive() would fail.
        global.cena[0] = 1;
    }
    KindId kind(const char* name) { return w.kinds().find(name); }
    int count(const char* name) { return w.count(kind(name)); }
    int controllers() { return w.count(platform::kind<ob_mainmenu_control>()); }
    void arrive() {
        ASSERT_TRUE(tw.enter("ro_stage_1_lobby"));
        ASSERT_EQ(controllers(), 1);
    }
    void leave() { ASSERT_TRUE(tw.enter("ro_stage_1_3")); }
    void hold() { tw.frames(ob_mainmenu_control::hold_frames); }
    // Where the culling leaves it awake.
    Instance* in_view(const char* name) {
        return w.create(kind(name), w.view().x + 100, w.view().y + 100, "Instances");
    }
};

TEST_F(CampArrival, NoArrivalControllerDuringThePrologue) {
    global.cena[0] = 0;
    ASSERT_TRUE(tw.enter("ro_stage_1_lobby"));
    EXPECT_NE(game::play_control(), nullptr);
    EXPECT_EQ(controllers(), 0);
}

// Checks both sides of the boundary: after 89 frames the controller still blocks the menus and
// nothing is saved; the 90th frame hands back, saves and removes the controller together.
TEST_F(CampArrival, HoldsEverythingFor90FramesThenHandsBackAndSaves) {
    global.cutscene = 1;
    global.bgm_stage_1_modo = 2;
    arrive();  // the play controller is made here too: still one arrival controller
    EXPECT_EQ(global.bgm_stage_1_modo, 1);
    w.first<TestHero>()->state = HeroState::cutscene;
    tw.frames(ob_mainmenu_control::hold_frames - 1);
    EXPECT_EQ(controllers(), 1);
    EXPECT_EQ(global.menu_tela, 0);
    EXPECT_EQ(global.menu_layer, ob_mainmenu_control::blocking_menu_layer);
    EXPECT_EQ(count("ob_save"), 0);
    tw.frames(1);
    EXPECT_EQ(controllers(), 0);
    EXPECT_EQ(count("ob_save"), 1);
    EXPECT_EQ(global.menu_layer, 0);
    EXPECT_EQ(global.menu_tela, 1);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(w.first<TestHero>()->state, HeroState::move);
    EXPECT_EQ(global.camera_alvo.kind, platform::kind<TestHero>());
    EXPECT_EQ(game::play_control()->alarm[game::ob_partida_control::timer_touch_controls], 5);
}

TEST_F(CampArrival, ALoadedLevelGetsItsThresholdBeforeAnyLevelUp) {
    global.hero_lv = 12;
    // 100 experience would pass the stale threshold of 17 and give a level, but it is below the
    // right one for level 12, 12 x 12 x 17 = 2448. The threshold must therefore be set before the
    // first level check.
    global.hero_xp = 100;
    global.hero_xp_max = 17;
    arrive();
    EXPECT_EQ(global.hero_xp_max, 12 * 12 * 17);
    hold();
    EXPECT_EQ(global.hero_lv, 12);
    // Made without a new play controller, as at the end of the prologue's welcome.
    global.hero_xp_max = 17;
    w.create<ob_mainmenu_control>(w.view().x, w.view().y, "MENU_3");
    // No frame has run since the controller was made, so the threshold is set during its creation.
    EXPECT_EQ(global.hero_xp_max, 12 * 12 * 17);
    tw.frames(5);
    EXPECT_EQ(global.hero_lv, 12);
}

// The catalogue's own pieces: a rank-2 sword (atri_cp 2, "crit" 2) at level 3 and a rank-3 helmet (atri_cp 10,
// "def" 4 and "hp" 4) at level 2.
TEST_F(CampArrival, EquipmentTotalsAreRebuiltFromTheWornPiecesDefinitions) {
    global.equip_arma = game::item_key_named("ob_item_arma_06_icon2");
    global.equ_arma_lv = 3;
    global.equip_elmo = game::item_key_named("ob_item_elmo_03_icon3");
    global.equ_elmo_lv = 2;
    global.equ_elmo_xp = 30;
    global.equ_cure = 7;  // stale values of an older run
    global.equ_armadura_tec = 5;
    global.equ_tec = 5;
    arrive();
    hold();
    struct Row {
        const char* what;
        double value, expected;
    };
    // The rows copy the globals when the table is made, so it has to come after hold(). The
    // helmet's 38 is 10 x 3 + 2 x 2 = 34 plus its modifier of 4, and it is the whole defence total
    // because the sword gives none.
    const Row rows[] = {
        {"weapon's attack: 2 x rank 2 + 2 x level 3", global.equ_arma_atk, 10},
        {"weapon's other stats", global.equ_arma_hp + global.equ_arma_def + global.equ_arma_tec, 0},
        {"helmet's defence: 10 x rank 3 + 2 x level 2, plus its defence modifier", global.equ_elmo_def, 38},
        {"helmet's hit-point modifier", global.equ_elmo_hp, 4},
        {"empty slot", global.equ_armadura_tec, 0},
        {"total hp", global.equ_hp, 4},
        {"total attack", global.equ_atk, 10},
        {"total defence", global.equ_def, 38},
        {"total technique", global.equ_tec, 0},
        {"critical", global.equ_crit, 2},
        {"gauge gain", global.equ_spup, 0},
        {"healing", global.equ_cure, 0},
        {"reduction", global.equ_red, 0},
        {"slot level kept", global.equ_elmo_lv, 2},
        {"slot xp kept", global.equ_elmo_xp, 30},
    };
    for (const Row& r : rows) EXPECT_EQ(r.value, r.expected) << r.what;
    EXPECT_EQ(count("ob_item_icon_parent"), 0);
    // Reads 1 once the rebuild is over; the continued-game test waits for the same value before it
    // looks at the totals.
    EXPECT_EQ(global.menubag_verificacao, 1);
}

TEST_F(CampArrival, ASecondArrivalSkipsTheEquipmentButRepeatsTheRest) {
    global.equip_arma = game::item_key_named("ob_item_arma_06_icon2");
    arrive();
    hold();
    EXPECT_EQ(global.equ_atk, 4);  // level 0: 2 x rank 2
    // A rebuild would give 4 for this sword, so finding 99 after the second hold proves that the
    // totals were not worked out again.
    global.equ_atk = 99;
    global.map_event[7] = 1;
    game::play_control()->record_kill(12);
    leave();
    EXPECT_TRUE(game::play_control()->killed(12));
    arrive();
    // Stepped singly instead of through hold(), so that a kill record dropped early, or an item
    // icon made for a few frames, is caught when it happens. The record has to last until the 90th
    // step.
    for (int i = 0; i < ob_mainmenu_control::hold_frames; ++i) {
        EXPECT_TRUE(game::play_control()->killed(12)) << i;
        tw.frames(1);
        EXPECT_EQ(count("ob_item_icon_parent"), 0);
    }
    EXPECT_EQ(global.equ_atk, 99);
    EXPECT_EQ(global.map_event[7], 0);
    EXPECT_FALSE(game::play_control()->killed(12));
    // One and not two: the save object of the first arrival is no longer in the world.
    EXPECT_EQ(count("ob_save"), 1);
    EXPECT_EQ(global.menu_tela, 1);
}

TEST_F(CampArrival, TheBossFloorAndTheMissionMarkerFollowTheStory) {
    struct Row {
        const char* what;
        double boss_beaten, briefing_done, hunts_claimed;
        double floor_after, npc_scene_after;
        bool attention;
    };
    // The floor event goes back to 0 while the boss stands and stays 1 once it is beaten. The
    // scene becomes 7 for a beaten boss whose briefing is not done; the marker calls for attention
    // then, or when five hunts are claimed.
    const Row rows[] = {
        {"boss standing: floor whole again", 0, 0, 0, 0, 1, false},
        {"boss beaten, briefing due", 1, 0, 0, 1, 7, true},
        {"boss beaten, briefing done", 1, 1, 0, 1, 1, false},
        {"five hunts claimed", 0, 0, 5, 0, 1, true},
    };
    for (const Row& r : rows) {
        global.bos_s1_1_complete = r.boss_beaten;
        global.cena[2] = r.briefing_done;
        global.loja_missao_complete = r.hunts_claimed;
        global.map_event[7] = 1;
        global.npc_03_cena = 1;
        // At 3.2 the migration would set loja_missao_complete back to 0, and the row with five
        // hunts would lose its marker.
        global.savedata_ver = 3.3;
        arrive();
        // Made after arriving and before the hold runs out, so that the arrival has a marker to
        // set.
        auto* marker = dynamic_cast<game::ob_npc_03_icon*>(in_view("ob_npc_03_icon"));
        ASSERT_NE(marker, nullptr);
        hold();
        EXPECT_EQ(global.map_event[7], r.floor_after) << r.what;
        EXPECT_EQ(global.npc_03_cena, r.npc_scene_after) << r.what;
        EXPECT_EQ(marker->sp_default == w.sprites().find("sp_npc_icon_new_quest"), r.attention) << r.what;
        leave();
    }
}

TEST_F(CampArrival, OlderSavesStartTheirHuntsAndPurchasesAfresh) {
    const KindId empty = kind("ob_null");
    const KindId manual = kind("test_manual"), hunt_a = kind("test_hunt_a"), hunt_b = kind("test_hunt_b"),
                 other = kind("test_other_mission");
    global.savedata_ver = 3.2;
    // All 16 entries start at 7, so a cleared one can be told from one left alone.
    global.item_missao_hunt.assign(16, 7);
    global.item_missao_hunt_item.assign(16, empty);
    // Entry 1 holds the manual, which is kept. The hunts at entries 2 and 9 are the kinds the
    // migration also takes out of the bag.
    global.item_missao_hunt_item[1] = manual;
    global.item_missao_hunt_item[2] = hunt_a;
    global.item_missao_hunt_item[9] = hunt_b;
    global.item_missao.fill(empty);
    global.item_missao[1] = manual;
    global.item_missao[2] = hunt_a;
    global.item_missao[3] = other;
    global.item_missao[4] = hunt_b;
    global.item_missao_slot = 4;
    global.loja_missao_complete = 3;
    global.craft_missao_complete = 2;
    global.loja_missao_compra.fill(1);
    global.loja_equip_compra.fill(1);
    global.loja_equip_missao_compra.fill(1);
    arrive();
    hold();
    EXPECT_EQ(global.savedata_ver, 3.3);
    EXPECT_EQ(global.item_missao_hunt[1], 7);  // the crafting manual stays
    for (std::size_t i = 2; i < 16; ++i) EXPECT_EQ(global.item_missao_hunt[i], 0) << i;
    // The bag closes up behind the removed hunts: manual, hunt_a, other, hunt_b becomes manual,
    // other, and the slot count drops from 4 to 2. Position 0 is filler, since the check starts at
    // 1.
    const std::array<KindId, 5> bag_after{empty, manual, other, empty, empty};
    for (std::size_t i = 1; i < bag_after.size(); ++i) EXPECT_EQ(global.item_missao[i], bag_after[i]) << i;
    EXPECT_EQ(global.item_missao.back(), empty);
    EXPECT_EQ(global.item_missao_slot, 2);
    EXPECT_EQ(global.loja_missao_complete, 0);
    EXPECT_EQ(global.craft_missao_complete, 0);
    for (std::size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(global.loja_missao_compra[i], 0) << i;
        EXPECT_EQ(global.loja_equip_compra[i], 0) << i;
        EXPECT_EQ(global.loja_equip_missao_compra[i], 0) << i;
    }

    global.item_missao_hunt[2] = 5;  // already migrated: left alone
    global.loja_missao_complete = 1;
    leave();
    arrive();
    hold();
    EXPECT_EQ(global.item_missao_hunt[2], 5);
    EXPECT_EQ(global.loja_missao_complete, 1);
}

TEST_F(CampArrival, AHeroGettingUpAfterADeathEndsTheSceneHimself) {
    global.cutscene = 1;
    arrive();
    // With this instance in the camp the hand-back still frees the menu layer and saves, but
    // leaves the cutscene flag at 1 and menu_tela at 0.
    in_view("ob_hero_morte_levantando");
    hold();
    EXPECT_EQ(controllers(), 0);
    EXPECT_EQ(global.cutscene, 1);
    EXPECT_EQ(global.menu_tela, 0);
    EXPECT_EQ(global.menu_layer, 0);
    EXPECT_EQ(count("ob_save"), 1);
}

}  // namespace
