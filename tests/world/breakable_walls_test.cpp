// The scenery that stays broken: the blow rhythm of the secret wall and the breakable wall, the cave floor
// that only the air-smash breaks, whole, the fallen trunk, the passage blocks they open and the entries that
// keep them broken on later visits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/ground.hpp"
#include "tests/enemies/enemy_room.hpp"
#include "tests/support/test_world.hpp"
#include "world/breakable_walls.hpp"

namespace {

using enemy_test::EnemyRoom;
using enemy_test::floor_y;
using game::global;

constexpr double wall_x = 1500;

// A piece standing on the floor, its entry given as an instance value or by creation code.
platform::PlacedInstance piece(const char* kind, double x, double w, double h, double entry, bool by_creation_code) {
    // The y given is the top edge: a piece 320 high starts at floor_y - 320, so that its foot
    // meets the floor.
    platform::PlacedInstance p{kind, x, floor_y - h, w, h, {}, {}};
    (by_creation_code ? p.creation_values : p.values).push_back({"map_event_id", entry});
    return p;
}
// Hands its entry over by creation code, while the secret wall and the trunk use instance values,
// so the tests cover both ways.
platform::PlacedInstance breakable_wall(double x, double entry) {
    return piece("ob_stage_1_parede_quebra", x, 416, 388, entry, true);
}
platform::PlacedInstance secret_wall(double x, double entry) {
    return piece("ob_cenario_parede_secret", x, 416, 320, entry, false);
}
platform::PlacedInstance cave_floor(double x, double entry) {
    return piece("ob_stage_1_chao_quebra_cave", x, 128, 32, entry, true);
}
platform::PlacedInstance trunk(double x, double entry) {
    return piece("ob_stage_1_tronco_quebra", x, 256, 64, entry, false);
}
platform::PlacedInstance block(double x) {
    return platform::PlacedInstance{"ob_mask_chao_quebra", x, floor_y - 32, 128, 32, {}, {}};
}

// The hero, with the striker after him in the frame's order, so that the air-smash picture the striker gives
// him holds until the frame's end.
void spawn_hero(EnemyRoom& r, double x) {
    r.spawn_hero(x);
    // A striker made before the hero would act before him, so it is replaced by one created after
    // him.
    r.world().destroy_all(enemy_test::kinds.striker);
    r.world().create(enemy_test::kinds.striker, 0, 0, "Instances");
}

// A slash of the hero over the middle of the target's box (the slash reaches up from where it is made).
void request_strike(platform::World& w, const platform::Instance& target, bool air_smash, bool repeat) {
    platform::Rect box{};
    ASSERT_TRUE(w.bbox(target, box));
    // A slash does not centre on the point it is made at; going 44 left and 70 down from the
    // target's middle brings it over the target.
    const double x = (box.x1 + box.x2) / 2 - 44, y = (box.y1 + box.y2) / 2 + 70;
    // Coordinates and flags are copied, but the world is held by reference, so a repeating request
    // has to be cleared before that world goes.
    enemy_test::Striker::request = [=, &w] {
        game::hit_mask_create(x, y, platform::kind<game::ob_hit_mask_hero>(), game::hit_shape(game::HitShape::slash),
                              1, 0, 0, 10, 0, 0, 0);
        // The hit box is the same for both attacks; the hero's picture alone marks the air-smash.
        // Without a hero in the room the blow stays a plain one.
        if (air_smash)
            if (auto* hero = w.first<game::ob_hero>())
                hero->sprite_index = w.sprites().get("sp_hero_ataque_down_aerio");
        if (!repeat) enemy_test::Striker::request = nullptr;
    };
}

void strike_once(EnemyRoom& r, const platform::Instance& target, bool air_smash) {
    request_strike(r.world(), target, air_smash, false);
}

// Strikes the instance every frame, with the hero's picture set to the air-smash when asked, and gives the
// frames on which its counter moved; stops when it is gone.
template <class T>
std::vector<int> strike_every_frame(platform::World& w, T& target, bool air_smash, int frames, int* gone_at) {
    // The id is taken first because the target may vanish during a step; after that only the id
    // may be used, not the reference.
    const platform::InstanceId id = target.id();
    std::vector<int> counted;
    int last = 0;
    *gone_at = -1;
    for (int f = 0; f < frames; ++f) {
        // Asked for anew each frame, so that the blow is aimed at the target's present box.
        request_strike(w, target, air_smash, true);
        w.step_frame();
        // Existence is checked before the counter, so a blow that removes the target in its own
        // frame shows up in gone_at and not in the list. gone_at stays -1 if the target outlives
        // the run.
        if (!w.exists(id)) {
            *gone_at = f;
            break;
        }
        if (target.cont != last) {
            counted.push_back(f);
            last = target.cont;
        }
    }
    // The request is shared by all rooms and would go on striking in the next test.
    enemy_test::Striker::request = nullptr;
    return counted;
}

// One gap fewer than there are frames: {0, 20, 40} gives {20, 20}, and a list of one or none gives
// an empty result.
std::vector<int> gaps(const std::vector<int>& frames) {
    std::vector<int> g;
    for (std::size_t i = 1; i < frames.size(); ++i) g.push_back(frames[i] - frames[i - 1]);
    return g;
}

TEST(BreakableWalls, TheSecretWallCountsABlowEveryTwentyFramesAndFallsOnTheEighth) {
    // Globals outlive a room, and a set entry would keep the wall from standing, so each test
    // clears the entry it uses.
    global.map_event[3] = 0;
    EnemyRoom r("ro_enemy_test", {secret_wall(wall_x, 3)});
    auto* wall = r.world().first<game::ob_cenario_parede_secret>();
    ASSERT_NE(wall, nullptr);
    int gone = -1;
    const std::vector<int> counted = strike_every_frame(r.world(), *wall, false, 400, &gone);
    ASSERT_EQ(counted.size(), 7u) << "the eighth count is its fall";
    EXPECT_EQ(gaps(counted), std::vector<int>(6, 20));
    // Seven counts have six gaps, 120 frames, and the fall comes 20 later: 140 frames from the
    // first blow to the last, well within the 400 allowed.
    EXPECT_EQ(gone - counted.back(), 20);
    EXPECT_EQ(global.map_event[3], 1);
    r.world().goto_room("ro_enemy_test");
    r.frame();
    EXPECT_EQ(r.world().first<game::ob_cenario_parede_secret>(), nullptr) << "it stays broken";
}

// The first region's room whose secret wall (entry 1) stands in front of its false-wall layer.
TEST(BreakableWalls, TheFalseWallLayerGoesWithTheSecretWallAtOnceAndOnEveryLaterEntry) {
    test_support::TestWorld tw(enemy_test::register_test_kinds);
    platform::World& w = *tw.world;
    ASSERT_TRUE(w.start("ro_stage_1_3"));
    game::global.menu_tela = 1;
    w.create(enemy_test::kinds.striker, 0, 0, "Instances");
    auto* wall = w.first<game::ob_cenario_parede_secret>();
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(w.layer("PAREDE_SECRET"), nullptr);
    ASSERT_TRUE(w.layer("PAREDE_SECRET")->visible);
    int gone = -1;
    strike_every_frame(w, *wall, false, 400, &gone);
    ASSERT_GE(gone, 0);
    // The striking loop returns right after the step in which the wall went, with no frame in
    // between, so this sees the layer in that very frame.
    EXPECT_FALSE(w.layer("PAREDE_SECRET")->visible) << "gone in the frame the wall falls";
    EXPECT_EQ(global.map_event[1], 1);
    ASSERT_TRUE(tw.enter("ro_stage_1_3"));
    EXPECT_EQ(w.first<game::ob_cenario_parede_secret>(), nullptr);
    EXPECT_FALSE(w.layer("PAREDE_SECRET")->visible) << "gone from the start of a later entry";
}

TEST(BreakableWalls, TheBreakableWallCountsABlowEveryTenFramesThenOpensItsPassage) {
    global.map_event[5] = 0;
    // Two blocks, 300 and 2000 to the right of the wall's x, show which one the fall opens.
    EnemyRoom r("ro_enemy_test", {block(wall_x + 300), block(wall_x + 2000),
                                  breakable_wall(wall_x, 5)});
    spawn_hero(r, wall_x - 200);
    auto* wall = r.world().first<game::ob_stage_1_parede_quebra>();
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->map_event_id, 5) << "creation code gives the entry";
    int gone = -1;
    const std::vector<int> counted = strike_every_frame(r.world(), *wall, false, 200, &gone);
    ASSERT_EQ(counted.size(), 8u);
    EXPECT_EQ(gaps(counted), std::vector<int>(7, 10));
    // Unlike the secret wall, this one still stands in the frame of its eighth count, hence eight
    // entries in the list here and seven there.
    EXPECT_EQ(gone - counted.back(), 1) << "it falls in the frame after its eighth blow";
    EXPECT_EQ(global.map_event[5], 1);
    ASSERT_EQ(r.world().count(platform::kind<game::ob_mask_chao_quebra>()), 1) << "only the nearest block goes";
    // The block left over must be the far one at 3500; the near one at 1800 would fail against the
    // limit of 2500.
    EXPECT_GT(r.world().first<game::ob_mask_chao_quebra>()->x, wall_x + 1000);
}

TEST(BreakableWalls, AWallLeftAtSevenBlowsIsWholeOnTheNextVisit) {
    global.map_event[5] = 0;
    EnemyRoom r("ro_enemy_test", {breakable_wall(wall_x, 5)});
    spawn_hero(r, wall_x - 200);
    auto* wall = r.world().first<game::ob_stage_1_parede_quebra>();
    int gone = -1;
    // Blows count ten frames apart, so the seventh comes 60 frames after the first and fits into
    // 65, while the eighth would need 70.
    strike_every_frame(r.world(), *wall, false, 65, &gone);
    ASSERT_EQ(wall->cont, 7);
    r.world().goto_room("ro_enemy_test");
    r.frame();
    // The wall has to be looked up again, as the old pointer belongs to the visit that has ended.
    wall = r.world().first<game::ob_stage_1_parede_quebra>();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->cont, 0);
    EXPECT_EQ(global.map_event[5], 0);
}

TEST(BreakableWalls, OnlyTheAirSmashCountsOnACaveFloorAndEveryPieceCountsIt) {
    struct Case {
        bool air_smash;
        bool breaks;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.air_smash ? "air-smash" : "plain attack");
        global.map_event[5] = 0;
        EnemyRoom r("ro_enemy_test", {block(wall_x), block(wall_x + 128),
                                      cave_floor(wall_x, 5), cave_floor(wall_x + 128, 5)});
        // The hero is needed even though the striker deals the blow: his picture is what turns it
        // into an air-smash.
        spawn_hero(r, wall_x - 300);
        std::vector<game::ob_stage_1_chao_quebra_cave*> pieces;
        r.world().for_each<game::ob_stage_1_chao_quebra_cave>(
            [&](game::ob_stage_1_chao_quebra_cave& p) { pieces.push_back(&p); });
        ASSERT_EQ(pieces.size(), 2u);
        // Only the first piece is struck; the second is followed by its id, taken now because the
        // piece itself may be gone after the blows.
        const platform::InstanceId other = pieces[1]->id();
        int gone = -1;
        strike_every_frame(r.world(), *pieces[0], c.air_smash, 200, &gone);
        EXPECT_EQ(gone >= 0, c.breaks);
        EXPECT_EQ(r.world().exists(other), !c.breaks) << "the floor breaks whole";
        EXPECT_EQ(global.map_event[5], c.breaks ? 1 : 0);
        // The second piece's counter may be read only in the plain case, where it still stands.
        if (!c.breaks) {
            EXPECT_EQ(pieces[1]->cont, 0);
        }
    }
}

TEST(BreakableWalls, OneAirSmashOnAFallenTrunkBreaksEveryTrunkAndOpensEveryBlock) {
    for (const bool air_smash : {false, true}) {
        SCOPED_TRACE(air_smash ? "air-smash" : "plain attack");
        global.map_event[17] = 0;
        EnemyRoom r("ro_enemy_test", {block(wall_x), block(wall_x + 900),
                                      trunk(wall_x, 17), trunk(wall_x + 900, 17)});
        spawn_hero(r, wall_x - 300);
        auto* trunk = r.world().first<game::ob_stage_1_tronco_quebra>();
        ASSERT_NE(trunk, nullptr);
        strike_once(r, *trunk, air_smash);
        r.frames(2);
        // Trunks and blocks share one expected count, since a single blow on the first trunk
        // either clears both pairs or leaves both whole.
        const int left = air_smash ? 0 : 2;
        EXPECT_EQ(r.world().count(platform::kind<game::ob_stage_1_tronco_quebra>()), left);
        EXPECT_EQ(r.world().count(platform::kind<game::ob_mask_chao_quebra>()), left);
        EXPECT_EQ(global.map_event[17], air_smash ? 1 : 0);
        // A plain attack leaves the entry at 0, so there is no lasting break to look for on a
        // second visit.
        if (!air_smash) continue;
        r.world().goto_room("ro_enemy_test");
        r.frame();
        EXPECT_EQ(r.world().count(platform::kind<game::ob_stage_1_tronco_quebra>()), 0) << "gone on the next visit";
        EXPECT_EQ(r.world().count(platform::kind<game::ob_mask_chao_quebra>()), 0);
    }
}

}  // namespace
