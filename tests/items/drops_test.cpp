// Drops: the kinds and what each carries, the fragment and equipment-rank rolls against their odds, the fall
// and two bounces, collection into the bag and the full bag.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "items/catalogue.hpp"
#include "items/drops.hpp"
#include "items/drops_table.hpp"
#include "platform/runtime/random.hpp"
#include "tests/items/world_items_fixture.hpp"

namespace {

using game::ob_item_drop_parent;
using inventory_test::Entry;
using world_items_test::recorded;

// Counts over n draws against the expected percentages, within four standard deviations.
template <std::size_t N>
void expect_odds(const std::array<int, N>& counts, const std::array<double, N>& percent, int n,
                 const std::string& what) {
    for (std::size_t i = 0; i < N; ++i) {
        const double p = percent[i] / 100;
        const double spread = 4 * std::sqrt(n * p * (1 - p));
        EXPECT_NEAR(counts[i], n * p, spread) << what << " outcome " << i;
    }
}

// The equipment drops of data/items/drops.json follow the numbered drops, in the order the game registers them.
TEST(DropTable, HoldsTheGamesEquipmentDrops) {
    const std::vector<game::DropKind>& drops = game::drop_kinds();
    ASSERT_EQ(drops.size(), 83u);
    struct Row {
        std::size_t at;
        const char* kind;
        const char* piece;
        int rank;
    };
    const Row rows[] = {
        {0, "ob_item_use_01", "ob_item_use_01_icon", 1},  // first 9 consumables, then 47 + 1 materials
        {56, "ob_item_mate_66", "ob_item_mate_66_icon", 1},
        {57, "ob_item_arma_06", "ob_item_arma_06_icon", 0},
        {58, "ob_item_arma_06r5", "ob_item_arma_06_icon", 5},
        {76, "ob_item_ace_02", "ob_item_ace_06_icon", 0},  // carries accessory 06
        {77, "ob_item_ace_03r3", "ob_item_ace_03_icon", 3},
        {82, "ob_item_bota_09r5", "ob_item_bota_09_icon", 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        const game::DropKind& d = drops[r.at];
        EXPECT_EQ(d.kind, r.kind);
        EXPECT_EQ(d.piece, r.piece);
        EXPECT_EQ(d.rank, r.rank);
    }
}

TEST(DropRolls, EquipmentRanksComeAtTheirOdds) {
    platform::Random random(11);
    constexpr int n = 400000;
    std::array<int, 5> counts{};  // ranks 1..5
    for (int i = 0; i < n; ++i) {
        const int rank = game::roll_equipment_rank(random);
        ASSERT_GE(rank, 1);
        ASSERT_LE(rank, 5);
        ++counts[static_cast<std::size_t>(rank - 1)];
    }
    expect_odds(counts, {68.743422, 14.079978, 10.2366, 5.94, 1}, n, "rank");
}

TEST(DropRolls, FragmentRanksAndAttributesComeAtTheirOdds) {
    platform::Random random(12);
    constexpr int n = 200000;
    std::array<int, 3> ranks{};
    std::array<int, 4> attributes{};
    for (int i = 0; i < n; ++i) {
        const game::FragmentRoll r = game::roll_fragment(random);
        ASSERT_GE(r.rank, 1);
        ASSERT_LE(r.rank, 3);
        ASSERT_GE(r.attribute, 0);
        ASSERT_LE(r.attribute, 3);
        ++ranks[static_cast<std::size_t>(r.rank - 1)];
        ++attributes[static_cast<std::size_t>(r.attribute)];
    }
    expect_odds(ranks, {59.5, 25.5, 15}, n, "fragment rank");
    expect_odds(attributes, {25, 25, 25, 25}, n, "attribute");
}

// The two fragment scripts give the same fragment for the same draw: one its drop kind, one its definition, and
// only the twelve fragments (materials 36 to 47) ever come out.
TEST(DropRolls, FragmentScriptsGiveTheFragmentOfTheRoll) {
    test_support::TestWorld tw;
    const std::map<std::pair<int, int>, std::string> fragment = {
        {{0, 1}, "ob_item_mate_36"}, {{1, 1}, "ob_item_mate_37"}, {{2, 1}, "ob_item_mate_38"},
        {{3, 1}, "ob_item_mate_39"}, {{0, 2}, "ob_item_mate_40"}, {{1, 2}, "ob_item_mate_41"},
        {{2, 2}, "ob_item_mate_42"}, {{3, 2}, "ob_item_mate_43"}, {{0, 3}, "ob_item_mate_44"},
        {{1, 3}, "ob_item_mate_45"}, {{2, 3}, "ob_item_mate_46"}, {{3, 3}, "ob_item_mate_47"},
    };
    std::map<std::string, int> seen;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        platform::Random roll(seed), drop(seed), icon(seed);
        const game::FragmentRoll r = game::roll_fragment(roll);
        const std::string& want = fragment.at({r.attribute, r.rank});
        EXPECT_EQ(tw.kinds.name(game::sc_item_pedra_drop(drop)), want) << "seed " << seed;
        EXPECT_EQ(game::sc_item_pedra_icon_sorteio(icon), game::item_key_named(want + "_icon")) << "seed " << seed;
        ++seen[want];
    }
    EXPECT_EQ(seen.size(), fragment.size());
}

struct DropTest : world_items_test::WorldItemsFixture {
    ob_item_drop_parent* drop(const std::string& kind, double x, double y, double quant = 1) {
        return game::create_drop(tw.kinds.find(kind), x, y, 0, quant);
    }
    // Steps until the drop may be collected; false when it never becomes so within the frames.
    bool settle(const ob_item_drop_parent& d, int within = 600) {
        for (int i = 0; i < within && d.pode_pegar == 0; ++i) frames(1);
        return d.pode_pegar == 1;
    }
};

// Each of the 83 drop kinds carries the definition its row names, and shows that definition's name, rank and
// kind; a rolled piece carries one of its own five ranks, ob_item_ace_02 accessory 06's.
TEST_F(DropTest, EveryKindCarriesItsDefinition) {
    ASSERT_EQ(game::drop_kinds().size(), 83u);
    for (const game::DropKind& row : game::drop_kinds()) {
        SCOPED_TRACE(row.kind);
        ob_item_drop_parent* d = drop(row.kind, 100, 100);
        ASSERT_NE(d, nullptr);
        const game::ItemDefinition* def = game::item_definition(d->item_drop);
        ASSERT_NE(def, nullptr);
        if (row.rank == 0)
            EXPECT_EQ(def->name, game::piece_definition_name(row.piece, def->rank));
        else
            EXPECT_EQ(def->name, game::piece_definition_name(row.piece, row.rank));
        EXPECT_EQ(d->rank, def->rank);
        EXPECT_EQ(d->type, def->type);
        EXPECT_FALSE(d->item_name.empty());
        EXPECT_NE(d->sprite_index, platform::no_sprite);
        EXPECT_DOUBLE_EQ(d->quant, 1);
        EXPECT_DOUBLE_EQ(d->image_xscale, 0.6);
    }
    const game::ItemDefinition* ace = game::item_definition(drop("ob_item_ace_02", 0, 0)->item_drop);
    EXPECT_EQ(ace->name.rfind("ob_item_ace_06_icon", 0), 0u) << ace->name;
    EXPECT_EQ(drop("ob_item_use_01", 0, 0)->item_name, "Poção Vermelha") << "the name of consumable 1";
}

// Made over the floor it rises at 6 px a frame and falls back under 0.3 a frame; the first contact bounces
// up to 4 px a frame, the second up to 2 and makes it collectable; later contacts leave it resting.
TEST_F(DropTest, FallsAndBouncesTwiceBeforeItCanBeTaken) {
    ob_item_drop_parent* d = drop("ob_item_mate_05", 500, 560);
    hero_at(500, floor_y);  // standing on it from the start
    double y = 560, yvel = -6;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        yvel += 0.3;
        y += yvel;
        EXPECT_NEAR(d->y, y, 1e-9) << "frame " << i + 1;
    }
    double first_bounce = 1;
    for (int frame = 0; d->kik2 == 0 && frame < 600; ++frame) {
        EXPECT_TRUE(inventory_test::bag_entries().empty()) << "taken before the second bounce";
        const double kik = d->kik;
        frames(1);
        if (d->kik != kik) first_bounce = d->yvel;
    }
    ASSERT_EQ(d->kik2, 1);
    EXPECT_GE(first_bounce, -4);
    EXPECT_LE(first_bounce, 0);
    EXPECT_EQ(inventory_test::bag_entries(), (std::vector<Entry>{{"ob_item_mate_05_icon", 1}}))
        << "taken in the frame of the second bounce";
    EXPECT_EQ(d->sumir, 1);
}

// Over a gap it falls without ever becoming collectable, and is gone once it has fallen out of the room.
TEST_F(DropTest, OverAGapItFallsOutOfTheRoomAndIsGone) {
    ob_item_drop_parent* d = drop("ob_item_use_02", 500, floor_y + 200);
    const platform::InstanceId id = d->id();
    const double bottom = tw.world->room_height();
    int gone_at = -1;
    for (int f = 0; f < 300 && gone_at < 0; ++f) {
        frames(1);
        if (!tw.world->exists(id)) {
            gone_at = f;
            break;
        }
        EXPECT_EQ(d->pode_pegar, 0);
        EXPECT_EQ(d->kik, 0);
        EXPECT_LE(d->y, bottom + 64 + 30) << "still there far below the room";
    }
    EXPECT_GE(gone_at, 0) << "it never went";
}

// A chest's drop of 5 adds 5 in one pickup with one popup of 5; touching it again while it fades adds nothing,
// and it is gone 26 frames after it was taken.
TEST_F(DropTest, TakenOnceWithItsQuantityThenFadesOut) {
    ob_item_drop_parent* d = drop("ob_item_mate_03", 500, 500, 5);
    ASSERT_TRUE(settle(*d));
    const platform::InstanceId id = d->id();
    hero_at(d->x, floor_y);
    frames(1);
    EXPECT_EQ(inventory_test::bag_entries(), (std::vector<Entry>{{"ob_item_mate_03_icon", 5}}));
    ASSERT_EQ(recorded.popups.size(), 1u);
    EXPECT_DOUBLE_EQ(recorded.popups[0].quant, 5);
    EXPECT_EQ(recorded.popups[0].type, "mate");
    int gone_after = 0;
    while (w.exists(id) && gone_after < 100) {
        frames(1);
        ++gone_after;
    }
    EXPECT_EQ(gone_after, 26);
    EXPECT_EQ(inventory_test::bag_entries(), (std::vector<Entry>{{"ob_item_mate_03_icon", 5}}));
    EXPECT_EQ(recorded.popups.size(), 1u);
}

// A fixed-rank piece shows its rank in the popup; with a full bag the drop stays, is tinted and asks for
// "Mochila cheia." on every frame of contact, and is taken on the first frame of contact after room is made.
TEST_F(DropTest, AFullBagLeavesTheDropUntilThereIsRoom) {
    inventory_test::fill_bag(inventory_test::repeated({"ob_item_arma_01_icon", 1}, 20));
    ob_item_drop_parent* d = drop("ob_item_armadura_01r3", 500, 500);
    ASSERT_TRUE(settle(*d));
    EXPECT_EQ(d->inv_cheio, 1);
    hero_at(d->x, floor_y);
    frames(3);
    EXPECT_EQ(recorded.toasts, std::vector<std::string>(3, "Mochila cheia."));
    EXPECT_EQ(d->sumir, 0);
    EXPECT_TRUE(recorded.popups.empty());

    game::global.item[7] = {game::empty_item_key(), 0, 1, 0, 7};
    game::global.item_slot -= 1;
    frames(1);
    EXPECT_EQ(d->sumir, 1);
    EXPECT_EQ(game::global.item[7].item, game::item_key_named("ob_item_armadura_01_icon3"));
    ASSERT_EQ(recorded.popups.size(), 1u);
    EXPECT_DOUBLE_EQ(recorded.popups[0].rank, 3);
    EXPECT_EQ(recorded.popups[0].name, "Túnica antiga");
}

// With the menus' hooks unset the pickup still works as without them: the drop waits while the bag is full and
// is taken once there is room; each unset hook writes its one line.
TEST_F(DropTest, UnsetPopupAndToastHooksAreReportedAndThePickupStillWorks) {
    game::item_services().quick_toast = nullptr;
    game::pickup_hooks().collect_popup = nullptr;
    inventory_test::fill_bag(inventory_test::repeated({"ob_item_arma_01_icon", 1}, 20));
    ob_item_drop_parent* d = drop("ob_item_armadura_01r3", 500, 500);
    ASSERT_TRUE(settle(*d));
    testing::internal::CaptureStderr();
    hero_at(d->x, floor_y);
    frames(3);
    game::global.item[7] = {game::empty_item_key(), 0, 1, 0, 7};
    game::global.item_slot -= 1;
    frames(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "items: quick_toast: the hook is unset (the layer that fills it registered no kinds), so its call is lost\n"
              "items: collect_popup: the hook is unset (the layer that fills it registered no kinds), so its call is lost\n");
    EXPECT_EQ(d->sumir, 1);
    EXPECT_EQ(game::global.item[7].item, game::item_key_named("ob_item_armadura_01_icon3"));
}

}  // namespace
