// The chests: when a blow opens each kind and what comes out, the count of opened chests (once per id, even for
// the two chests that share one), a chest open from the start on a later visit, the secret wall that keeps a
// chest shut while it stands, and the gold bursts that chests release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "items/drops.hpp"
#include "items/pickups.hpp"
#include "tests/enemies/enemy_room.hpp"
#include "world/breakable_walls.hpp"
#include "world/chests.hpp"

namespace {

using enemy_test::EnemyRoom;
using enemy_test::floor_y;
using game::global;

using Values = std::vector<std::pair<std::string, platform::FieldValue>>;

platform::PlacedInstance chest(const char* kind, double x, double id, const char* content, double quant = -1) {
    Values v = {{"map_item_id", id}, {"drop_item", std::string(content)}};
    if (quant >= 0) v.push_back({"drop_quant", quant});
    return platform::PlacedInstance{kind, x, floor_y, 0, 0, v, {}};
}

// One slash over the middle of the target's box on the next frame.
void strike(EnemyRoom& r, const platform::Instance& target) {
    platform::Rect box{};
    ASSERT_TRUE(r.world().bbox(target, box));
    const double x = (box.x1 + box.x2) / 2 - 44, y = (box.y1 + box.y2) / 2 + 70;
    enemy_test::Striker::request = [=] {
        game::hit_mask_create(x, y, platform::kind<game::ob_hit_mask_hero>(), game::hit_shape(game::HitShape::slash),
                              1, 0, 0, 10, 0, 0, 0);
        enemy_test::Striker::request = nullptr;
    };
}

int drops(EnemyRoom& r) { return r.world().count(platform::kind<game::ob_item_drop_parent>()); }

struct Opening {
    int flagged_at = -1, content_at = -1, padlock_at = -1;
    double highest = 0;  // how far the chest rose
};

// Strikes the chest and watches it for 80 frames, frame 0 being the blow's.
Opening watch_opening(EnemyRoom& r, game::chest_base& c) {
    Opening o;
    const double start_y = c.y;
    strike(r, c);
    for (int f = 0; f < 80; ++f) {
        r.frame();
        if (o.flagged_at < 0 && global.map_item[static_cast<std::size_t>(c.map_item_id)] == 1) o.flagged_at = f;
        if (o.content_at < 0 && drops(r) > 0) o.content_at = f;
        if (o.padlock_at < 0 && r.world().count(platform::kind<game::ob_cadeado>()) > 0) o.padlock_at = f;
        o.highest = std::max(o.highest, start_y - c.y);
    }
    return o;
}

TEST(Chests, EachKindOpensAtOneBlowAndHandsOutItsContentInItsTime) {
    struct Case {
        const char* kind;
        int flagged_at, content_at, padlock_at;
        double rise;
        double open_frame;
    };
    const Case cases[] = {
        {"ob_bau", 1, 40, 40, 38, 3},
        {"ob_bau_ouro", 10, 10, -1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EnemyRoom r("ro_stage_1_2", {chest(c.kind, 1500, 7, "ob_item_use_01", 5)});
        global.map_stage = 1;
        auto* box = static_cast<game::chest_base*>(r.world().first(r.world().kinds().find(c.kind)));
        ASSERT_NE(box, nullptr);
        const double start_y = box->y;
        const Opening o = watch_opening(r, *box);
        EXPECT_EQ(o.flagged_at, c.flagged_at);
        EXPECT_EQ(o.content_at, c.content_at);
        EXPECT_EQ(o.padlock_at, c.padlock_at);
        EXPECT_GE(o.highest, c.rise);
        EXPECT_EQ(box->y, start_y) << "back where it stood";
        EXPECT_EQ(box->image_angle, 0);
        EXPECT_EQ(box->image_index, c.open_frame);
        EXPECT_EQ(global.map_item_cont[1], 1);
        ASSERT_EQ(drops(r), 1);
        const auto* content = r.world().first<game::ob_item_drop_parent>();
        EXPECT_EQ(content->quant, 5);
        EXPECT_EQ(r.world().kinds().name(content->kind()), "ob_item_use_01");
        // Another blow on the open chest gives nothing more.
        strike(r, *box);
        r.frames(60);
        EXPECT_EQ(global.map_item_cont[1], 1);
        EXPECT_EQ(drops(r), 1);
    }
}

TEST(Chests, TwoChestsOfOneIdCountOnceAndStandOpenOnTheNextVisit) {
    EnemyRoom r("ro_stage_1_14", {chest("ob_bau", 1000, 14, "ob_item_use_01", 2),
                                  chest("ob_bau", 2500, 14, "ob_item_use_01", 2)});
    global.map_stage = 1;
    std::vector<game::ob_bau*> chests;
    r.world().for_each<game::ob_bau>([&](game::ob_bau& c) { chests.push_back(&c); });
    ASSERT_EQ(chests.size(), 2u);
    watch_opening(r, *chests[0]);
    EXPECT_EQ(global.map_item_cont[1], 1);
    EXPECT_EQ(chests[1]->abriu, 0) << "the other still stands closed in this visit";
    watch_opening(r, *chests[1]);
    EXPECT_EQ(global.map_item_cont[1], 1) << "one id counts once";
    EXPECT_EQ(drops(r), 2) << "each hands out its content";

    r.world().goto_room("ro_stage_1_14");
    r.frame();
    int open = 0;
    r.world().for_each<game::ob_bau>([&](game::ob_bau& c) {
        open += c.abriu == 1 && c.image_index == 3;
        strike(r, c);
    });
    EXPECT_EQ(open, 2) << "open at once";
    r.frames(60);
    EXPECT_EQ(drops(r), 0) << "no content a second time";
    EXPECT_EQ(r.world().count(platform::kind<game::ob_cadeado>()), 0);
    EXPECT_EQ(global.map_item_cont[1], 1);
}

TEST(Chests, AChestBehindAStandingSecretWallIgnoresBlowsUntilTheWallFalls) {
    for (const char* kind : {"ob_bau", "ob_bau_ouro"}) {
        SCOPED_TRACE(kind);
        EnemyRoom r("ro_enemy_test",
                    {platform::PlacedInstance{"ob_cenario_parede_secret", 1400, floor_y - 320, 416, 320,
                                              {{"map_event_id", 9.0}}, {}},
                     chest(kind, 1500, 9, "ob_item_use_01")});
        global.map_stage = 1;
        auto* box = static_cast<game::chest_base*>(r.world().first(r.world().kinds().find(kind)));
        ASSERT_NE(box, nullptr);
        watch_opening(r, *box);
        EXPECT_EQ(box->abriu, 0);
        EXPECT_EQ(global.map_item[9], 0);
        r.world().destroy_all(platform::kind<game::ob_cenario_parede_secret>());
        r.frame();
        watch_opening(r, *box);
        EXPECT_EQ(box->abriu, 1);
        EXPECT_EQ(global.map_item[9], 1);
    }
}

// A padlock chest keeps its mark from a secret wall while any secret wall is left, until a breakable wall falls.
TEST(Chests, TheBehindTheWallMarkLastsWhileASecretWallStands) {
    EnemyRoom r("ro_enemy_test",
                {platform::PlacedInstance{"ob_cenario_parede_secret", 1400, floor_y - 320, 416, 320, {}, {}},
                 platform::PlacedInstance{"ob_cenario_parede_secret", 3000, floor_y - 320, 416, 320, {}, {}},
                 chest("ob_bau", 1500, 9, "ob_item_use_01"),
                 platform::PlacedInstance{"ob_stage_1_parede_quebra", 2400, floor_y - 388, 0, 0, {}, {}}});
    auto* box = r.world().first<game::ob_bau>();
    r.frame();
    ASSERT_EQ(box->atras_parede, 1);
    r.world().destroy(*r.world().nearest(box->x, box->y, platform::kind<game::ob_cenario_parede_secret>()));
    r.frame();
    EXPECT_EQ(box->atras_parede, 1) << "another secret wall is left";
    r.world().first<game::ob_stage_1_parede_quebra>()->cont = game::wall_blows;  // its last blow
    r.frame();
    EXPECT_EQ(r.world().first<game::ob_stage_1_parede_quebra>(), nullptr);
    EXPECT_EQ(box->atras_parede, 0) << "a breakable wall that falls clears the mark";
}

// Coins counted from the quant a burst is given until the count passes 50.
TEST(Chests, GoldBurstsFromChestsReleaseTheirCoins) {
    struct Case {
        const char* kind;
        double quant;
        int coins;
    };
    const Case cases[] = {
        {"ob_bau", 1, 50},       // the burst as content, quantity 1
        {"ob_bau", 3, 48},       // quantity 3
        {"ob_bau_ouro", 3, 98},  // the gold chest adds its own 50
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " quant " + std::to_string(c.quant));
        EnemyRoom r("ro_enemy_test", {chest(c.kind, 1500, 34, "ob_gold_colect", c.quant)});
        auto* box = static_cast<game::chest_base*>(r.world().first(r.world().kinds().find(c.kind)));
        ASSERT_NE(box, nullptr);
        strike(r, *box);
        r.frames(200);
        EXPECT_EQ(r.world().count(r.world().kinds().find("ob_gold")), c.coins);
    }
}

}  // namespace
