// Jumps against the ground in the real game, headless: timed jumps into and over the first area's pit in both
// directions, a long run of jumps through several rooms, and the recordings in which the hero once sank into
// the floor for good (the half-second culling had put the ground to sleep while the view was above it). The
// hero must never end inside ground, and must never run on the spot on open ground. Also the jump grace after
// a dash-jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/input_script.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "hero/hero.hpp"
#include "hero/pit_fall.hpp"
#include "tests/support/hero_test_room.hpp"
#include "tests/support/test_world.hpp"
#include "core/ground.hpp"

using game::HeroState;

namespace {

using game::global;
using platform::Instance;
using platform::InstanceId;
using platform::Key;
using platform::World;

// Every piece of solid ground of the current room, asleep or awake, taken when the room is entered (when
// nothing is asleep yet), again after a restart. One-way platforms are left out: the hero rises through them.
class GroundWatch {
public:
    explicit GroundWatch(World& w) : w_(w) {}
    // Call after every frame.
    void update() {
        const bool restarted = std::any_of(ids_.begin(), ids_.end(),
                                           [&](InstanceId id) { return !w_.find_including_suspended(id); });
        if (w_.room() == room_ && !restarted) return;
        room_ = w_.room();
        rooms_.insert(room_);
        ids_.clear();
        w_.for_each(platform::kind<game::ob_chao>(), [&](Instance& g) {
            if (!g.is<game::ob_chao_medio>()) ids_.push_back(g.id());
        });
    }
    bool inside(const Instance& body) const {
        platform::Rect a, b;
        if (!w_.bbox(body, a)) return false;
        for (InstanceId id : ids_) {
            const Instance* g = w_.find_including_suspended(id);
            if (g && w_.bbox(*g, b) && a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2) return true;
        }
        return false;
    }
    const std::set<std::string>& rooms() const { return rooms_; }

private:
    World& w_;
    std::string room_;
    std::vector<InstanceId> ids_;
    std::set<std::string> rooms_;
};

// The whole game from its first room, with keys pressed like a player's.
struct Play {
    test_support::ScopedWorkingDirectory workdir;
    test_support::HeadlessGame run;
    GroundWatch ground;
    // At the saved game's camp, or travelled to first_room.
    explicit Play(const std::string& name, std::uint64_t seed = 11, const std::string& first_room = {})
        : workdir(name),
          run(first_room.empty() ? test_support::HeadlessGame::continued(seed)
                                 : test_support::HeadlessGame::options(seed, first_room)),
          ground(run.game->world()) {}
    World& w() { return run.game->world(); }
    Instance* hero() { return w().first(global.hero); }
    void key(Key k, bool down) {
        platform::InputEvent e;
        e.type = down ? platform::InputEvent::Type::key_down : platform::InputEvent::Type::key_up;
        e.key = k;
        w().input().push(e);
    }
    void step() {
        run.game->step();
        ground.update();
    }
    // Steps until the room gives the player control.
    bool reach(const std::string& room) {
        for (int i = 0; i < 2000; ++i) {
            if (w().room() == room && hero() && global.menu_tela == 1) return true;
            step();
        }
        return false;
    }
    bool reach_camp() { return reach("ro_stage_1_lobby"); }
    // The jumps are about the ground, not the fights: nobody attacks.
    void clear_enemies() {
        std::vector<Instance*> enemies;
        w().for_each(platform::kind<game::ob_inimigo_parent>(), [&](Instance& e) { enemies.push_back(&e); });
        for (Instance* e : enemies) w().destroy(*e);
    }
};

// The pit of the first area after ro_stage_1 lies between x 2112 and 2272; its ground's top is at y 832.
constexpr const char* pit_room = "ro_stage_1_2";
constexpr double pit_left = 2112, pit_right = 2272, pit_ground_y = 832;

TEST(JumpCollision, TimedJumpsIntoAndOverAPit) {
    struct Row {
        double start_x;
        int dir;           // +1 runs right, -1 left
        int run_frames;    // before the jump is pressed
        int jump_frames;   // how long it is held
    };
    std::vector<Row> rows;
    // From both sides, pressed from well before the edge to just after leaving it, short hops and full jumps.
    for (int dir : {1, -1})
        for (int run = 0; run <= 45; run += 9)
            for (int hold : {4, 20})
                rows.push_back({dir > 0 ? pit_left - 300 : pit_right + 300, dir, run, hold});
    int falls = 0, crossings = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "dir " << row.dir << " run " << row.run_frames << " jump "
                                        << row.jump_frames);
        Play p("jump_collision_pit", 11, pit_room);
        ASSERT_TRUE(p.reach(pit_room));
        p.clear_enemies();
        auto* hero = dynamic_cast<game::ob_hero*>(p.hero());
        ASSERT_NE(hero, nullptr);
        hero->x = row.start_x;
        hero->y = pit_ground_y;
        p.step();
        const Key way = row.dir > 0 ? Key::right : Key::left;
        p.key(way, true);
        bool fell = false;
        double last_x = hero->x;
        int still_frames = 0;
        for (int f = 0; f < 240 && !fell; ++f) {
            if (f == row.run_frames) p.key(Key::x, true);
            if (f == row.run_frames + row.jump_frames) p.key(Key::x, false);
            p.step();
            ASSERT_FALSE(p.ground.inside(*hero)) << "frame " << f << " at (" << hero->x << ", " << hero->y << ")";
            fell = p.w().exists<game::ob_hero_morte_absmo_control>();
            const bool running_on_ground = global.hero_noar == 0 && hero->state == HeroState::move && hero->x > 0 &&
                                           hero->x < p.w().room_width();
            still_frames = running_on_ground && hero->x == last_x ? still_frames + 1 : 0;
            ASSERT_LT(still_frames, 3) << "runs on the spot at (" << hero->x << ", " << hero->y << ")";
            last_x = hero->x;
        }
        if (fell) {
            ++falls;
        } else {
            ++crossings;
            EXPECT_TRUE(row.dir > 0 ? hero->x > pit_right : hero->x < pit_left) << "over the pit";
            EXPECT_LE(hero->y, pit_ground_y);
        }
    }
    EXPECT_GT(falls, 0) << "the table reaches into the pit";
    EXPECT_GT(crossings, 0) << "the table reaches over the pit";
}

// A player running right through the camp, the first area and the next, jumping every second and at every
// gap: the hero is never inside ground on any frame.
TEST(JumpCollision, ManyJumpsThroughSeveralRoomsNeverSink) {
    Play p("jump_collision_rooms");
    ASSERT_TRUE(p.reach_camp());
    const platform::KindId ground = platform::kind<game::ob_chao>();
    // True when the floor the hero stands on ends within `reach` px ahead.
    auto gap_within = [&](const Instance& hero, double reach) {
        for (double ahead = 20; ahead <= reach; ahead += 20)
            if (!p.w().collision_point(hero.x + ahead, hero.y + 8, ground)) return true;
        return false;
    };
    bool holding_jump = false;
    int jumps = 0, jump_frames = 0;
    for (int frame = 0; frame < 6000 && !p.ground.rooms().count("ro_stage_1_4"); ++frame) {
        Instance* hero = p.hero();
        const bool playing = hero && global.menu_tela == 1 && global.cutscene == 0;
        // The run is about the ground, not the fights on the way: the enemies never beat him.
        global.hero_hp = global.hero_hp_max;
        p.key(Key::right, playing);
        // On the ground: a full jump at the edge of a gap, else a hop every so often away from gaps.
        if (playing && global.hero_noar == 0 && jump_frames <= 0 && !holding_jump) {
            if (gap_within(*hero, 70))
                jump_frames = 20;
            else if (frame % 20 == 0 && !gap_within(*hero, 300))
                jump_frames = 12;
        }
        const bool jump = playing && jump_frames-- > 0;
        if (jump && !holding_jump) ++jumps;
        if (jump != holding_jump) p.key(Key::x, jump);
        holding_jump = jump;
        p.step();
        if (Instance* h = p.hero()) {
            ASSERT_FALSE(p.ground.inside(*h))
                << "frame " << frame << " in " << p.w().room() << " at (" << h->x << ", " << h->y << ")";
        }
    }
    EXPECT_GT(jumps, 30);
    for (const char* room : {"ro_stage_1_lobby", "ro_stage_1", "ro_stage_1_2", "ro_stage_1_3"})
        EXPECT_EQ(p.ground.rooms().count(room), 1u) << room;
}

// Recordings of play in which the hero once ended embedded in the camp's floor.
TEST(JumpCollision, RecordedRunsNeverEndInsideTheFloor) {
    for (const char* file : {"fall_through_floor.json", "stuck_in_floor.json"}) {
        SCOPED_TRACE(file);
        std::ifstream in(std::string(GAME_TEST_DIR) + "/data/" + file);
        ASSERT_TRUE(in);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto script = game::parse_input_script(text.str(), &error);
        ASSERT_TRUE(script) << error;
        Play p("jump_collision_recorded", script->seed);
        for (std::uint64_t f = 0; f < script->frames; ++f) {
            script->feed(f, p.w().input());
            p.step();
            if (Instance* h = p.hero()) {
                ASSERT_FALSE(p.ground.inside(*h)) << "frame " << f << " at (" << h->x << ", " << h->y << ")";
            }
        }
    }
}

// A dash-jump spends the jump grace as a jump does: tapping jump on the way up halves the rise again and
// again, and must never start another jump before the landing.
TEST(JumpCollision, NoSecondJumpInTheAirAfterADashJump) {
    hero_test::HeroRoom r;
    auto& h = r.spawn(500);
    r.frame();
    r.tap(Key::z);
    ASSERT_EQ(h.state, HeroState::dash);
    r.tap(Key::x);
    ASSERT_EQ(h.yvel, -17);
    ASSERT_EQ(h.pulo_dash, 1);
    r.frame();
    int taps = 0;
    for (; global.hero_noar == 1 && taps < 40; ++taps) {
        r.tap(Key::x);
        ASSERT_NE(h.yvel, -17) << "tap " << taps;
        r.frame();
    }
    EXPECT_GT(taps, 4) << "taps while in the air";
    EXPECT_EQ(global.hero_noar, 0);
}

}  // namespace
