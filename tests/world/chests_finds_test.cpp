// The chance finds: the spot's table and the stone's material over many seeded draws, how many spots and
// stones stay in a room, what a struck spot gives, the spot behind a secret wall, and the stone's blow rhythm.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/globals.hpp"
#include "items/drops.hpp"
#include "items/pickups.hpp"
#include "tests/enemies/enemy_room.hpp"
#include "world/breakable_walls.hpp"
#include "world/chests_finds.hpp"

namespace {

using enemy_test::EnemyRoom;
using enemy_test::floor_y;

TEST(ChanceFinds, TheSpotsTableGivesEachEntryEvenlyWithinItsQuantities) {
    // A fixed seed makes the draws repeatable, so the tolerances below cannot fail by chance from
    // one run to the next.
    platform::Random random(7);
    constexpr int draws = 40000;
    std::map<int, int> per_entry;
    const auto table = game::spot_finds();
    for (int i = 0; i < draws; ++i) {
        const game::FindRoll roll = game::roll_spot_find(random);
        int entry = -1;
        // Finds the table entry a drop came from by its name. An entry may list several drops, and
        // its null slots are skipped.
        for (std::size_t e = 0; e < table.size(); ++e)
            for (const char* d : table[e].drops)
                if (d && std::string(d) == roll.drop) entry = static_cast<int>(e);
        ASSERT_GE(entry, 0) << roll.drop;
        ASSERT_GE(roll.quantity, 1);
        ASSERT_LE(roll.quantity, table[static_cast<std::size_t>(entry)].most) << roll.drop;
        ++per_entry[entry];
    }
    ASSERT_EQ(per_entry.size(), 8u);
    // Each of the eight entries is expected 5000 times in 40000 draws, give or take 500.
    for (const auto& [entry, n] : per_entry) EXPECT_NEAR(n, draws / 8, draws / 80) << "entry " << entry + 1;
    // The quantity ranges as written: 1 to 5, then 1 to 3 and 1 for the rarest.
    const int most[] = {5, 5, 5, 5, 5, 5, 3, 1};
    for (std::size_t e = 0; e < table.size(); ++e) EXPECT_EQ(table[e].most, most[e]) << "entry " << e + 1;
}

TEST(ChanceFinds, TheStonesMaterialComesAtItsOverallChances) {
    platform::Random random(11);
    constexpr int draws = 50000;
    std::map<std::string, int> seen;
    for (int i = 0; i < draws; ++i) ++seen[game::roll_stone_material(random)];
    // The shares add up to 1, so together with the size check no other material can turn up. The
    // tolerance is one hundredth of all draws: 5000 give or take 500 for the rarest.
    const std::map<std::string, double> expected = {
        {"ob_item_mate_24", 0.10}, {"ob_item_mate_22", 0.18}, {"ob_item_mate_23", 0.216}, {"ob_item_mate_25", 0.504}};
    ASSERT_EQ(seen.size(), expected.size());
    for (const auto& [material, share] : expected) EXPECT_NEAR(seen[material], draws * share, draws * 0.01) << material;
}

platform::Instance* place(EnemyRoom& r, const char* kind, double x) {
    return r.world().create(r.world().kinds().find(kind), x, floor_y - 40, "Instances");
}

// A spot that stays: spots are placed one by one until one does (one in ten stays).
game::ob_item_cenario_drop* staying_spot(EnemyRoom& r, double x) {
    // A spot may remove itself as it is created, so it is used only if still alive. With one in
    // ten staying, 500 tries practically cannot all miss; null is returned if they do.
    for (int i = 0; i < 500; ++i)
        if (auto* p = place(r, "ob_item_cenario_drop", x); p && p->alive())
            return static_cast<game::ob_item_cenario_drop*>(p);
    return nullptr;
}

TEST(ChanceFinds, NoMoreThanThreeSpotsStayAndAStoneBesideTwoSpotsGoes) {
    EnemyRoom r;
    // One in ten of 300 would leave about 30 spots, so a count of exactly 3 comes from the limit
    // and not from chance.
    for (int i = 0; i < 300; ++i) place(r, "ob_item_cenario_drop", 200 + 10 * i);
    EXPECT_EQ(r.world().count(platform::kind<game::ob_item_cenario_drop>()), 3);
    for (int i = 0; i < 200; ++i) place(r, "ob_pedra_mineiro_drop", 300 + 10 * i);
    EXPECT_EQ(r.world().count(platform::kind<game::ob_pedra_mineiro_drop>()), 0);

    EnemyRoom lone;
    // With no spots in the room about 40 of the 200 stones should stay, which puts the bounds of
    // 20 and 60 evenly on either side.
    for (int i = 0; i < 200; ++i) place(lone, "ob_pedra_mineiro_drop", 300 + 10 * i);
    const int stayed = lone.world().count(platform::kind<game::ob_pedra_mineiro_drop>());
    EXPECT_GT(stayed, 20) << "one in five stays with no spot around";
    EXPECT_LT(stayed, 60);
}

void strike(EnemyRoom& r, double x, double y, bool repeat) {
    // The point is copied, so a repeated blow keeps landing there even after its target has gone,
    // until the request is cleared.
    enemy_test::Striker::request = [=] {
        game::hit_mask_create(x - 44, y + 70, platform::kind<game::ob_hit_mask_hero>(),
                              game::hit_shape(game::HitShape::slash), 1, 0, 0, 10, 0, 0, 0);
        if (!repeat) enemy_test::Striker::request = nullptr;
    };
}

TEST(ChanceFinds, AStruckSpotGivesItsFindBesideIt) {
    EnemyRoom r;
    auto* spot = staying_spot(r, 1500);
    ASSERT_NE(spot, nullptr);
    // The find and the position are copied before the blow, because the spot is gone by the time
    // the drop is compared with them.
    const platform::KindId find = spot->item_escolha;
    const double quant = spot->item_quant, x = spot->x, y = spot->y;
    strike(r, x, y, false);
    r.frame();
    EXPECT_EQ(r.world().count(platform::kind<game::ob_item_cenario_drop>()), 0);
    const auto* drop = r.world().first<game::ob_item_drop_parent>();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->kind(), find);
    EXPECT_EQ(drop->quant, quant);
    // The start position is compared, as it keeps the place of creation even if the drop has moved
    // since.
    EXPECT_EQ(drop->xstart, x + 19);
    EXPECT_EQ(drop->ystart, y + 21);
}

// Behind a standing secret wall a spot cannot be struck and stops glittering at its first check for good,
// while its ring goes on.
TEST(ChanceFinds, ASpotBehindASecretWallIgnoresBlowsAndStopsGlittering) {
    // The wall reaches from 1300 to 1716, so the spot at 1500 lies behind it.
    EnemyRoom r("ro_enemy_test", {platform::PlacedInstance{"ob_cenario_parede_secret", 1300, floor_y - 320, 416, 320,
                                                           {}, {}}});
    auto* spot = staying_spot(r, 1500);
    ASSERT_NE(spot, nullptr);
    const platform::InstanceId id = spot->id();
    strike(r, spot->x, spot->y, true);
    r.frames(12);
    // The blows must end before the wall is taken away, or the uncovered spot could be struck and
    // the timer checks would have nothing to look at.
    enemy_test::Striker::request = nullptr;
    EXPECT_TRUE(r.world().exists(id));
    EXPECT_FALSE(spot->timer_running(game::ob_item_cenario_drop::timer_sparkle));
    r.world().destroy_all(platform::kind<game::ob_cenario_parede_secret>());
    // Time enough without the wall for the sparkles to come back, if anything were to start them
    // again.
    r.frames(130);
    EXPECT_FALSE(spot->timer_running(game::ob_item_cenario_drop::timer_sparkle)) << "the sparkles stop for good";
    EXPECT_TRUE(spot->timer_running(game::ob_item_cenario_drop::timer_ring));
}

TEST(ChanceFinds, TheStoneCountsBlowsTwentyFramesApartAndBreaksAfterTheThird) {
    EnemyRoom r;
    game::ob_pedra_mineiro_drop* stone = nullptr;
    for (int i = 0; i < 200 && !stone; ++i)
        if (auto* p = place(r, "ob_pedra_mineiro_drop", 1500); p && p->alive())
            stone = static_cast<game::ob_pedra_mineiro_drop*>(p);
    ASSERT_NE(stone, nullptr);
    const platform::InstanceId id = stone->id();
    // Kept now, since the stone is gone when its drop is checked.
    const int quant = stone->quant;
    std::vector<int> counted;
    int gone = -1, last = 0;
    strike(r, stone->x, stone->y, true);
    for (int f = 0; f < 100 && gone < 0; ++f) {
        r.frame();
        // The stone's counter is read only while its id still exists; the loop ends in the frame
        // it breaks, so the drop and the crystals are checked in that same frame.
        if (!r.world().exists(id)) {
            gone = f;
        } else if (stone->hit != last) {
            counted.push_back(f);
            last = stone->hit;
        }
    }
    enemy_test::Striker::request = nullptr;
    EXPECT_EQ(counted, (std::vector<int>{0, 20, 40}));
    // The third blow counts on frame 40, the stone cracks on 41 and is gone on 42, without waiting
    // out another twenty frames.
    EXPECT_EQ(gone, 42) << "it cracks the frame after the third blow and breaks one frame later";
    const auto* drop = r.world().first<game::ob_item_drop_parent>();
    ASSERT_NE(drop, nullptr);
    const std::set<std::string> materials = {"ob_item_mate_22", "ob_item_mate_23", "ob_item_mate_24",
                                             "ob_item_mate_25"};
    EXPECT_TRUE(materials.count(r.world().kinds().name(drop->kind())));
    EXPECT_EQ(drop->quant, quant);
    EXPECT_EQ(r.world().count(platform::kind<game::ob_cristal_20>()), 5);
}

}  // namespace
