// The one-blow props: what each leaves when the hero or a knocked-back enemy breaks it, the torch that leaves
// nothing in the first boss's room, and how often a drop object comes out.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "items/drops.hpp"
#include "items/pickups.hpp"
#include "tests/enemies/enemy_room.hpp"

using game::EnemyState;

namespace {

using enemy_test::EnemyRoom;
using enemy_test::floor_y;

platform::KindId kind_named(EnemyRoom& r, const std::string& name) { return r.world().kinds().find_nameable(name); }

platform::Instance* place(EnemyRoom& r, const std::string& name, double x) {
    return r.world().create(kind_named(r, name), x, floor_y, "Instances");
}

// Every one of the props is struck by a hero box this frame.
void strike_all(EnemyRoom& r, const std::vector<platform::Instance*>& props) {
    std::vector<std::pair<double, double>> at;
    for (const platform::Instance* p : props) at.emplace_back(p->x, p->y);
    enemy_test::Striker::request = [at] {
        for (auto [x, y] : at)
            game::hit_mask_create(x, y, platform::kind<game::ob_hit_mask_hero>(),
                                  game::hit_shape(game::HitShape::slash), 1, 0, 0, 10, 0, 0, 0);
        enemy_test::Striker::request = nullptr;
    };
}

// A knocked-back enemy over each prop.
void knock_into_all(EnemyRoom& r, const std::vector<platform::Instance*>& props) {
    for (const platform::Instance* p : props) r.probe(p->x, p->y).state = EnemyState::levando_dano;
}

int bursts(EnemyRoom& r) { return r.world().count(platform::kind<game::ob_item_cristal_colect>()); }
int drops(EnemyRoom& r) { return r.world().count(platform::kind<game::ob_item_drop_parent>()); }

TEST(BreakableProps, EachPropBreaksAtOneBlowIntoItsBursts) {
    struct Case {
        const char* prop;
        const char* room;
        bool by_hero;
        int bursts;
    };
    const Case cases[] = {
        {"ob_barril", "ro_enemy_test", true, 1},
        {"ob_barril", "ro_enemy_test", false, 2},
        {"ob_stage_1_tocha_chao", "ro_enemy_test", true, 1},
        {"ob_stage_1_tocha_chao", "ro_enemy_test", false, 1},
        {"ob_stage_1_tocha_chao", "ro_stage_1_boss", true, 0},
        {"ob_stage_1_tocha_chao", "ro_stage_1_boss", false, 0},
        {"ob_stage_2_tronco_quebra", "ro_enemy_test", true, 1},
        {"ob_stage_2_tronco_quebra", "ro_enemy_test", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prop) + " in " + c.room + (c.by_hero ? " by the hero" : " by an enemy"));
        EnemyRoom r(c.room);
        platform::Instance* prop = place(r, c.prop, 1500);
        ASSERT_NE(prop, nullptr);
        const platform::InstanceId id = prop->id();
        r.frame();
        ASSERT_TRUE(r.world().exists(id)) << "it stands until something strikes it";
        if (c.by_hero)
            strike_all(r, {prop});
        else
            knock_into_all(r, {prop});
        r.frame();  // the bursts scatter their pickups and go in the next frame
        EXPECT_FALSE(r.world().exists(id));
        EXPECT_EQ(bursts(r), c.bursts);
        if (c.bursts == 0) {
            EXPECT_EQ(drops(r), 0);
        }
    }
}

TEST(BreakableProps, AnEnemyThatIsNotKnockedBackLeavesABarrelStanding) {
    EnemyRoom r;
    platform::Instance* barrel = place(r, "ob_barril", 1500);
    r.probe(barrel->x, barrel->y).state = EnemyState::seguir;
    r.frames(3);
    EXPECT_TRUE(r.world().exists(barrel->id()));
}

// Many barrels in one seeded room: the hero's breaks give a drop about one time in five, the enemies' about one
// in two hundred, always one of the barrel's three.
TEST(BreakableProps, ABarrelsDropComesAtItsBreakersChance) {
    constexpr int barrels = 400;
    struct Case {
        bool by_hero;
        int least, most;
    };
    const Case cases[] = {{true, 55, 105}, {false, 0, 8}};
    const std::set<std::string> allowed = {"ob_item_use_05", "ob_item_mate_13", "ob_item_mate_30"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by_hero ? "by the hero" : "by enemies");
        EnemyRoom r;
        std::vector<platform::Instance*> props;
        for (int i = 0; i < barrels; ++i) props.push_back(place(r, "ob_barril", 200 + 9 * i));
        if (c.by_hero)
            strike_all(r, props);
        else
            knock_into_all(r, props);
        r.frames(2);
        EXPECT_EQ(r.world().count(kind_named(r, "ob_barril")), 0);
        EXPECT_GE(drops(r), c.least);
        EXPECT_LE(drops(r), c.most);
        r.world().for_each<game::ob_item_drop_parent>([&](game::ob_item_drop_parent& d) {
            EXPECT_TRUE(allowed.count(r.world().kinds().name(d.kind())) > 0) << r.world().kinds().name(d.kind());
        });
    }
}

}  // namespace
