// Pits: the hero's fall (the HP it costs, the pose, the fade, the room restart and the facing afterwards), the
// enemies that die in one, and the camp's first pit, which once kept the hero at its bottom for good.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/game_control.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "core/rounding.hpp"
#include "hero/pit_fall.hpp"
#include "tests/support/hero_test_room.hpp"
#include "tests/support/test_world.hpp"
#include "world/placed_kinds.hpp"

using game::HeroState;

namespace {

using game::global;
using game::ob_hero_morte_absmo_control;
using hero_test::Block;
using hero_test::floor_y;
using hero_test::HeroRoom;
using platform::Key;

constexpr double gap_w = 200, pit_h = 48;

// Ground on both sides of a gap at gap_x whose bottom is a pit.
std::vector<Block> pit_room(double gap_x) {
    std::vector<Block> blocks{{gap_x + gap_w, floor_y, hero_test::room_w - gap_x - gap_w, hero_test::room_h - floor_y},
                              {gap_x, hero_test::room_h - pit_h, gap_w, pit_h, "ob_abismo"}};
    if (gap_x > 0) blocks.push_back({0, floor_y, gap_x, hero_test::room_h - floor_y});
    return blocks;
}

ob_hero_morte_absmo_control* sequence(HeroRoom& r) { return r.world().first<ob_hero_morte_absmo_control>(); }

TEST(PitFall, CostsAThirdOfMaxHpOnceFadesAndRestartsTheRoomFacingByTheFall) {
    struct Row {
        const char* name;
        double hp_max, hp;
        double gap_x, fall_x;
        double hp_after;
        double facing_after;
    };
    const Row rows[] = {
        {"30 of 100", 100, 100, 1000, 1100, 70, -1},
        {"7.5 rounds up", 25, 25, 1000, 1100, 17, -1},
        {"7.2 rounds down", 24, 20, 1000, 1100, 13, -1},
        {"a fall near the left edge faces right", 100, 100, 0, 60, 70, 1},
        {"at 100 still faces right", 100, 100, 0, 100, 70, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroRoom r(pit_room(row.gap_x));
        const double entry_x = row.gap_x + gap_w + 300;
        auto& h = r.spawn(entry_x);
        global.hero_hp_max = row.hp_max;
        global.hero_hp = row.hp;
        global.hero_especial = 1;
        h.face(-row.facing_after);
        r.frame();
        h.x = row.fall_x;
        h.y = floor_y - 100;
        int frames = 0;
        while (!sequence(r) && frames++ < 300) r.frame();
        ASSERT_NE(sequence(r), nullptr) << "the pit was never felt";
        const double fall_x = h.x;
        EXPECT_EQ(global.hero_hp, row.hp_after);
        EXPECT_EQ(h.state, HeroState::morte);
        EXPECT_EQ(global.cutscene, 1);
        EXPECT_EQ(global.menu_tela, 0);
        EXPECT_EQ(global.menu_layer, 1);
        EXPECT_EQ(global.hero_especial, 0);
        EXPECT_EQ(sequence(r)->layer, r.world().layer_index("HUD"));

        r.frames(50);
        EXPECT_NEAR(sequence(r)->alpha, 1.0, 1e-9) << "black after 50 frames";
        EXPECT_GT(h.y, hero_test::room_h) << "falls on past the room's bottom";
        r.frames(69);
        ASSERT_NE(sequence(r), nullptr) << "still fading on frame 119";
        EXPECT_EQ(h.x, fall_x) << "no sideways move while down";
        r.frame();
        EXPECT_EQ(sequence(r), nullptr);
        EXPECT_EQ(h.x, entry_x) << "back where he entered the room";
        EXPECT_EQ(h.y, floor_y);
        EXPECT_EQ(h.facing(), row.facing_after);
        EXPECT_EQ(h.state, HeroState::move);
        EXPECT_EQ(global.cutscene, 0);
        EXPECT_EQ(global.menu_tela, 1);
        EXPECT_EQ(global.menu_layer, 0);
        EXPECT_EQ(global.hero_hp, row.hp_after) << "one fall, one loss";
        r.frames(30);
        EXPECT_EQ(global.hero_hp, row.hp_after);
        EXPECT_EQ(global.hero_noar, 0) << "stands again";
    }
}

// An enemy in a pit dies without rewards: every frame of contact marks it and takes 99999 HP, wherever the view is.
TEST(PitFall, EnemiesInAPitLoseTheirHpEveryFrameAndGrantNothing) {
    struct Row {
        const char* name;
        double enemy_x;
        bool view_far_away;
        double morte_abismo;
        double hp_after_two_frames;
    };
    const double gap_x = 1000;
    const Row rows[] = {
        {"in the pit", gap_x + 100, false, 1, 50 - 2 * 99999},
        {"in the pit out of view", gap_x + 100, true, 1, 50 - 2 * 99999},
        {"beside it", gap_x - 300, false, 0, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroRoom r(pit_room(gap_x));
        const platform::KindId kind = game::kind_named("ob_ini_00");
        ASSERT_NE(kind, platform::no_kind);
        auto* enemy = dynamic_cast<game::ob_inimigo_parent*>(&r.place(kind, row.enemy_x, hero_test::room_h - 10));
        ASSERT_NE(enemy, nullptr);
        enemy->sprite_index = global.hero_sp_parado_arma;  // a body to touch with
        enemy->hp = 50;
        if (row.view_far_away) {
            r.world().view().x = 3000;
            game::sc_render();
        }
        r.frames(2);
        EXPECT_EQ(enemy->morte_abismo, row.morte_abismo);
        EXPECT_EQ(enemy->hp, row.hp_after_two_frames);
        EXPECT_EQ(sequence(r), nullptr) << "an enemy's fall is no fall of the hero";
    }
}

// Holding Right from where the hero comes into the first area after ro_stage_1 runs him into its pit; he comes
// back at that start, 30 % of his HP lighter, and can run again. (Nobody fights: the enemies are taken away.)
TEST(PitFall, APitSendsTheHeroBackToTheStart) {
    test_support::ScopedWorkingDirectory workdir("pit_fall_area");
    test_support::HeadlessGame run(test_support::HeadlessGame::options(11, "ro_stage_1_2"));
    ASSERT_TRUE(run.started);
    platform::World& w = run.game->world();
    for (int i = 0; i < 2000 && !(w.room() == "ro_stage_1_2" && w.first(global.hero) && global.menu_tela == 1); ++i)
        run.game->step();
    ASSERT_EQ(w.room(), "ro_stage_1_2");
    std::vector<platform::Instance*> enemies;
    w.for_each(platform::kind<game::ob_inimigo_parent>(), [&](platform::Instance& e) { enemies.push_back(&e); });
    for (platform::Instance* e : enemies) w.destroy(*e);
    run.game->step();  // the arrival's full heal is cut to the maximum at the end of a frame
    platform::Instance* hero = w.first(global.hero);
    ASSERT_NE(hero, nullptr);
    const double start_x = hero->x, start_y = hero->y;
    const double hp = global.hero_hp;
    platform::InputEvent right;
    right.key = Key::right;
    w.input().push(right);
    int frames = 0;
    while (!w.exists<ob_hero_morte_absmo_control>() && frames++ < 600) run.game->step();
    ASSERT_TRUE(w.exists<ob_hero_morte_absmo_control>()) << "never fell; x " << hero->x << " y " << hero->y;
    EXPECT_EQ(global.hero_hp, hp - game::round_nearest(global.hero_hp_max * 0.3));
    for (int i = 0; i < 120; ++i) run.game->step();
    ASSERT_FALSE(w.exists<ob_hero_morte_absmo_control>());
    hero = w.first(global.hero);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->x, start_x);
    EXPECT_EQ(hero->y, start_y);
    for (int i = 0; i < 600 && global.menu_tela != 1; ++i) run.game->step();
    const double x = hero->x;
    for (int i = 0; i < 10; ++i) run.game->step();
    EXPECT_GT(hero->x, x) << "runs again";
}

}  // namespace
