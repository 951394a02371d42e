// The skills: damage and level rule, the action input with its one spent cooldown, the active skills' moves,
// the ultras' lengths and phases, and skills striking a training dummy.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "enemies/training_dummies.hpp"
#include "hero/skill_table.hpp"
#include "hero/skills.hpp"
#include "hero/special_effects.hpp"
#include "tests/support/hero_test_room.hpp"

using game::EnemyState;

using game::HeroState;

namespace {

using game::global;
using hero_test::floor_y;
using hero_test::HeroRoom;
using platform::Key;

// The rule is base + 2 × technique + 4 × level, rounded at the end. For example 12 + 4 + 4 = 20,
// and 6 + 2.5 + 0 = 8.5, which becomes 9. Rounding the parts first could give another result.
TEST(SkillRules, DamageIsBasePlusTwiceTechniquePlusFourPerLevelRounded) {
    struct Row {
        double base, technique, level, damage;
    };
    const Row rows[] = {
        {12, 2, 1, 20},     // the lunge at level 1
        {24, 2, 1, 32},     // the long lunge, whose final cut doubles it
        {5, 0, 0, 5},       // an unlearned guard
        {6, 1.25, 0, 9},    // 8.5 rounds up
        {100, 3.2, 2, 114}, // 114.4 rounds down
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.base);
        global.hero_tec = r.technique;
        EXPECT_EQ(game::sc_hero_skill_dano(r.level, r.base), r.damage);
    }
    // The globals outlive the test, so the technique goes back to 0 for whatever runs next.
    global.hero_tec = 0;
}

// skill_damage takes an id and finds the base and the level itself. At technique 2, skill 8 gives
// 24 + 4 + 4 = 32 and skill 1 at level 3 gives 12 + 4 + 12 = 28. Ids 0 and 9 lie just outside the
// table and give 0.
TEST(SkillRules, EachSkillsDamageComesFromItsOwnLevel) {
    HeroRoom r;
    global.hero_tec = 2;
    global.skill[8].lv = 1;
    global.skill[1].lv = 3;
    EXPECT_EQ(game::skill_damage(8), 32);
    EXPECT_EQ(game::skill_damage(1), 28);
    EXPECT_EQ(game::skill_damage(0), 0);
    EXPECT_EQ(game::skill_damage(9), 0);
    EXPECT_EQ(game::guard_value(), game::skill_damage(7)) << "the guard divides blocked hits by its damage";
}

TEST(SkillRules, TheXpForLevelTwoOfEverySkill) {
    HeroRoom r;
    // Entry 0 is only a filler that lets the index equal the skill id.
    const std::array<double, 9> needed{0, 26, 14, 34, 98, 130, 202, 12, 50};
    for (int id = 1; id <= game::skill_count; ++id) {
        SCOPED_TRACE(id);
        game::SkillRecord& s = global.skill[static_cast<std::size_t>(id)];
        s.lv = 1;
        // One point short must change nothing, and the exact amount must be enough. For skill 1,
        // 25 points leave it at level 1, while 26 raise it to level 2 and leave 0.
        s.xp = needed[static_cast<std::size_t>(id)] - 1;
        EXPECT_FALSE(game::skill_level_step(id));
        EXPECT_EQ(s.lv, 1);
        s.xp += 1;
        EXPECT_TRUE(game::skill_level_step(id));
        EXPECT_EQ(s.lv, 2);
        EXPECT_EQ(s.xp, 0);
    }
}

// Skill 1 needs 26, 32 and 42 points at levels 1, 2 and 3. From level 2 with 50 points a step
// leaves 50 - 32 = 18, which is under 42, so the next step refuses.
TEST(SkillRules, TheLevelRuleCarriesTheSurplusOneLevelAStep) {
    HeroRoom r;
    game::SkillRecord& s = global.skill[1];
    EXPECT_EQ(game::skill_xp_needed(1, 3), 42);
    s.lv = 2;
    s.xp = 50;  // needs 32
    EXPECT_TRUE(game::skill_level_step(1));
    EXPECT_EQ(s.lv, 3);
    EXPECT_EQ(s.xp, 18);
    EXPECT_FALSE(game::skill_level_step(1));

    s.lv = 1;
    // The 100 points shrink to 74, then 42, then 0. Each call pays for one level only, so a caller
    // with a large surplus has to call again until it gets false.
    s.xp = 26 + 32 + 42;  // enough for three levels
    for (double level : {2, 3, 4}) {
        EXPECT_TRUE(game::skill_level_step(1));
        EXPECT_EQ(s.lv, level);
    }
    EXPECT_EQ(s.xp, 0);

    // Ids are doubles, so besides those out of range a fractional one such as 2.5 must be refused,
    // not cut down to skill 2.
    for (double id : {0.0, 9.0, 2.5, -1.0}) EXPECT_FALSE(game::skill_level_step(id)) << id;
}

TEST(SkillRules, TheTableStartsUnlearnedWithItsIcons) {
    HeroRoom r;
    // Entry 0 stands for no skill and holds the do-nothing routine, so the real skills start at
    // index 1.
    EXPECT_EQ(global.skill[0].routine, &game::sc_hero_skill_null);
    for (int id = 1; id <= game::skill_count; ++id) {
        const game::SkillRecord& s = global.skill[static_cast<std::size_t>(id)];
        EXPECT_EQ(s.lv, 0) << id;
        EXPECT_EQ(s.xp, 0) << id;
        EXPECT_EQ(s.icon, id);
        EXPECT_FALSE(global.skill_name[static_cast<std::size_t>(id)].empty()) << id;
        EXPECT_FALSE(global.skill_desc[static_cast<std::size_t>(id)].empty()) << id;
    }
    // Both predicates are asked about every id: a real skill must satisfy exactly one of them, and
    // anything outside the table neither. 1.5 has to fail as well, so the id is not truncated
    // first.
    for (double id : {1, 2, 3, 7, 8}) EXPECT_TRUE(game::active_skill_id(id) && !game::ultra_skill_id(id)) << id;
    for (double id : {4, 5, 6}) EXPECT_TRUE(game::ultra_skill_id(id) && !game::active_skill_id(id)) << id;
    for (double id : {0.0, 9.0, 1.5, -3.0}) EXPECT_FALSE(game::active_skill_id(id) || game::ultra_skill_id(id)) << id;
}

// ---------------------------------------------------------------- the action input

void slot_skills(std::array<double, 3> ids, std::array<double, 3> cooldowns = {}) {
    // active_slots holds pointers to members, so this loop writes the separately named slot fields
    // of global. Only an active skill is raised to level 1. That check also keeps an id such as
    // 12, which no table has, from being used as an index.
    for (std::size_t i = 0; i < 3; ++i) {
        global.*game::active_slots[i].skill = ids[i];
        global.*game::active_slots[i].cooldown = cooldowns[i];
        if (game::active_skill_id(ids[i])) global.skill[static_cast<std::size_t>(ids[i])].lv = 1;
    }
}

// Gathers the three named fields in slot order, so a test can compare them all at once.
std::array<double, 3> cooldowns() {
    return {global.hero_skill_1_time, global.hero_skill_2_time, global.hero_skill_3_time};
}

// Keys A, S and D belong to slots 1, 2 and 3. The slot that runs gets a cooldown of 8, and every
// other slot must keep the value it had. A skill that loses to an attack must not spend anything,
// or the player would wait for a move he never saw.
TEST(SkillInput, OnePressOneActionOneSpentCooldown) {
    struct Row {
        const char* what;
        std::array<double, 3> slots, cooldowns_before;
        std::vector<Key> keys;
        bool down_attack;
        const char* state;
        std::array<double, 3> cooldowns_after;
    };
    // The cooldowns of 3 and 5 are expected back unchanged after the two frames, so a difference
    // here means that a slot was spent or reset.
    const Row rows[] = {
        {"one button", {1, 0, 0}, {}, {Key::a}, false, "skill_1", {8, 0, 0}},
        {"two buttons: the later slot runs and only it waits", {1, 2, 0}, {}, {Key::a, Key::s}, false, "skill_2",
         {0, 8, 0}},
        {"three buttons", {1, 2, 8}, {}, {Key::a, Key::s, Key::d}, false, "skill_3", {0, 0, 8}},
        {"a cooling later slot leaves the earlier one to run", {1, 2, 0}, {0, 5, 0}, {Key::a, Key::s}, false,
         "skill_1", {8, 5, 0}},
        {"a skill with down + attack: the down attack, the skill stays ready", {1, 0, 0}, {}, {Key::a}, true,
         "ataque_down", {0, 0, 0}},
        {"a skill with the attack: the attack takes over, the skill stays ready", {1, 0, 0}, {}, {Key::a, Key::c},
         false, "ataque_1", {0, 0, 0}},
        {"a cooling slot", {1, 0, 0}, {3, 0, 0}, {Key::a}, false, "move", {3, 0, 0}},
        {"an empty slot", {0, 0, 0}, {}, {Key::a}, false, "move", {0, 0, 0}},
        {"an ultra in an active slot is no skill", {4, 0, 0}, {}, {Key::a}, false, "move", {0, 0, 0}},
        {"an id from no table", {12, 0, 0}, {}, {Key::a}, false, "move", {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HeroRoom r;
        auto& h = r.spawn(500);
        slot_skills(row.slots, row.cooldowns_before);
        // One frame passes with the slots filled and no key down. All the keys of a row then go
        // down together before the next frame, which has to choose between them.
        r.frame();
        if (row.down_attack) {
            r.hold(Key::down);
            r.hold(Key::c);
        }
        for (Key k : row.keys) r.hold(k);
        r.frame();
        EXPECT_EQ(platform::text_of(h.state), row.state);
        EXPECT_EQ(cooldowns(), row.cooldowns_after);
    }
}

// Attack held into the first attack's chain window, then skill 1 pressed there.
void press_skill_in_combo_window(HeroRoom& r, double skill) {
    // The attack key stays held when this returns, and the callers depend on that. It returns void
    // because ASSERT needs it to; a failed ASSERT leaves only this helper, so the caller still
    // runs its own checks.
    auto& h = r.spawn(500);
    slot_skills({skill, 0, 0});
    r.frame();
    r.hold(Key::c);
    // The limit of 60 frames ends the wait if the attack never starts or never reaches image 4;
    // the ASSERT after it then reports the state.
    for (int i = 0; i < 60 && !(h.state == HeroState::ataque_1 && h.image_index >= 4); ++i) r.frame();
    ASSERT_EQ(h.state, HeroState::ataque_1);
    r.hold(Key::a);
    r.frame();
}

// The opposite of the row above where skill and attack are pressed together from "move": there the
// attack wins, here the skill does, although attack is still held. Its cooldown is spent as usual.
TEST(SkillInput, ASkillButtonInAComboWindowBeatsTheNextAttack) {
    HeroRoom r;
    press_skill_in_combo_window(r, 8);
    EXPECT_EQ(r.hero().state, HeroState::skill_1);
    EXPECT_EQ(global.hero_skill_1_time, 8);
}

// ---------------------------------------------------------------- the active skills

// Runs the skill in slot 1 from "move" on the ground and tells how many frames it lasted and how far it went.
struct SkillRun {
    int frames = 0;
    double distance = 0;
};
// The starting x is read after the tap, so the distance covers only the frames that are counted.
// The hero is spawned here, so the room must be a new one.
SkillRun run_slot_1(HeroRoom& r, double skill) {
    auto& h = r.spawn(500);
    slot_skills({skill, 0, 0});
    r.frame();
    r.tap(Key::a);
    const double from = h.x;
    SkillRun run;
    run.frames = r.frames_while_state(HeroState::skill_1);
    run.distance = h.x - from;
    return run;
}

TEST(ActiveSkills, LengthAndReachOfTheLunges) {
    struct Row {
        double skill;
        int frames_low, frames_high;
        double distance_low, distance_high;
    };
    // Where low and high are equal the value must be exact: skill 8 takes 55 frames and covers 25
    // × 15 = 375 px. Skill 3 has room to vary, and its 50 × 6 = 300 px lies between 270 and 310.
    const Row rows[] = {
        {1, 34, 36, 320, 360},  // about 35 frames and 340 px
        {8, 55, 55, 375, 375},  // 25 frames at 15 px
        {3, 85, 100, 270, 310}, // the last 50 frames at 6 px
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skill);
        HeroRoom r;
        const SkillRun run = run_slot_1(r, row.skill);
        EXPECT_GE(run.frames, row.frames_low);
        EXPECT_LE(run.frames, row.frames_high);
        EXPECT_GE(run.distance, row.distance_low);
        EXPECT_LE(run.distance, row.distance_high);
        EXPECT_EQ(r.hero().state, HeroState::move);
    }
}

// The projectile is looked at after every frame and its last seen speed and damage are kept, since
// it may be gone before the skill ends. The highest count must be 1: 0 would mean that no blast
// came, 2 that a second one joined the first. The damage is 6 + 2 × 1 + 4 = 12 in both places;
// only the speed differs, 5 on the ground and 7.5 in the air.
TEST(ActiveSkills, TheWindBlastMakesOneProjectileWithTheSkillsDamage) {
    struct Row {
        const char* where;
        double y, speed;
    };
    for (const Row& row : {Row{"ground", floor_y, 5}, Row{"air", 300, 7.5}}) {
        SCOPED_TRACE(row.where);
        HeroRoom r;
        auto& h = r.spawn(500, row.y);
        global.hero_tec = 1;
        slot_skills({2, 0, 0});  // level 1: 6 + 2 + 4
        r.frame();
        r.tap(Key::a);
        int most = 0;
        double speed = 0, damage = 0;
        for (int i = 0; i < 80 && h.state == HeroState::skill_1; ++i) {
            r.frame();
            most = std::max(most, r.world().count(platform::kind<game::ob_hero_magia>()));
            if (auto* m = r.world().first<game::ob_hero_magia>()) {
                speed = m->hspeed;
                damage = m->dano;
            }
        }
        EXPECT_EQ(h.state, HeroState::move);
        EXPECT_EQ(most, 1);
        EXPECT_EQ(speed, row.speed);
        EXPECT_EQ(damage, 12);
        global.hero_tec = 0;
    }
}

// The helper leaves attack held, so the spin has begun and spent its cooldown when the following
// frame turns it into the first attack. The 8 must remain, because giving up the skill is no
// refund.
TEST(ActiveSkills, AttackHeldAsTheSpinStartsGivesItUpForTheFirstAttack) {
    HeroRoom r;
    press_skill_in_combo_window(r, 3);
    ASSERT_EQ(r.hero().state, HeroState::skill_1);
    r.frame();
    EXPECT_EQ(r.hero().state, HeroState::ataque_1);
    EXPECT_EQ(global.hero_skill_1_time, 8) << "the cooldown stays spent";
}

TEST(ActiveSkills, TheGuardSkillRaisesTheGuard) {
    HeroRoom r;
    auto& h = r.spawn(500);
    slot_skills({7, 0, 0});
    r.frame();
    r.tap(Key::a);
    // The skill's own state comes first and hands over to bloqueio in this frame. The 100 frames
    // are counted from there, not from the key press.
    r.frame();
    EXPECT_EQ(h.state, HeroState::bloqueio);
    EXPECT_EQ(r.frames_while_state(HeroState::bloqueio), 100);
}

// ---------------------------------------------------------------- the ultras

void start_ultra(HeroRoom& r, double ultra) {
    // Fills the gauge, puts the ultra in its slot and raises it to level 1 before the key is
    // tapped. The hero must already be spawned. Tests that compare damage rely on that level: it
    // adds 4.
    global.hero_sp = 100;
    global.hero_skill_ultra = ultra;
    global.skill[static_cast<std::size_t>(ultra)].lv = 1;
    r.frame();
    r.tap(Key::v);
}

// The lengths are exact, so a phase that grows or shrinks by one frame shows up here. Leaving the
// state is not enough: hero_especial must be cleared and menu_tela set back to 1, or the game
// would go on as if the ultra still ran.
TEST(Ultras, EachEndsAfterItsFramesAndGivesTheControlsBack) {
    struct Row {
        double ultra;
        int frames;
    };
    for (const Row& row : {Row{4, 261}, Row{5, 81}, Row{6, 241}}) {
        SCOPED_TRACE(row.ultra);
        HeroRoom r;
        auto& h = r.spawn(500);
        start_ultra(r, row.ultra);
        ASSERT_EQ(h.state, HeroState::especial);
        EXPECT_EQ(r.frames_while_state(HeroState::especial), row.frames);
        EXPECT_EQ(h.state, HeroState::move);
        EXPECT_EQ(global.hero_especial, 0);
        EXPECT_EQ(global.menu_tela, 1);
        EXPECT_EQ(r.world().count(platform::kind<game::ob_hero_especial_corte>()), 0) << "no wave outlives it";
    }
}

// Each frame's skill_time, speed and the boxes it made.
struct UltraFrame {
    // What one frame left behind, read after the frame has run. The boxes are those present in the
    // world at that moment.
    double time, xvel, y;
    int boxes;
};
// The state is tested before the step, so the frame in which the ultra ends is recorded too and
// comes last. The limit of 400 stops an ultra that never ends.
std::vector<UltraFrame> ultra_frames(HeroRoom& r) {
    std::vector<UltraFrame> seen;
    while (r.hero().state == HeroState::especial && seen.size() < 400) {
        r.frame();
        seen.push_back({r.hero().skill_time, r.hero().xvel, r.hero().y,
                        r.world().count(platform::kind<game::ob_hit_mask_hero>())});
    }
    return seen;
}

TEST(Ultras, TheStormDashesFlurriesAndDivesWithAFrameOfCarryBetween) {
    HeroRoom r;
    r.spawn(500);
    start_ultra(r, 4);
    const std::vector<UltraFrame> seen = ultra_frames(r);
    ASSERT_EQ(seen.size(), 261u);
    // Frames count from 1 and the vector from 0, so frame 39 is seen[38]. The size check above
    // keeps every frame asked for below within the vector.
    auto at = [&](double t) { return seen[static_cast<std::size_t>(t - 1)]; };
    // The samples sit on both sides of each change of phase. The dash still moves at 7.5 on frame
    // 40, though its box is gone, and the slow 0.25 starts on 41. In the same way frame 240 has no
    // box and the dive starts on 241 at 20. Moving a limit by one frame breaks one of these pairs.
    EXPECT_EQ(at(39).xvel, 7.5);
    EXPECT_EQ(at(39).boxes, 1);
    EXPECT_EQ(at(40).xvel, 7.5) << "frame 40 keeps the dash";
    EXPECT_EQ(at(40).boxes, 0);
    EXPECT_EQ(at(41).xvel, 0.25);
    EXPECT_EQ(at(239).boxes, 1);
    EXPECT_EQ(at(240).boxes, 0);
    EXPECT_EQ(at(241).xvel, 20);
    EXPECT_EQ(at(241).boxes, 1);
    // The last recorded frame is the one that ends the ultra, and it must already have stopped the
    // dive.
    EXPECT_EQ(at(261).xvel, 0);
    // The opening holds the dash still while it lasts.
    EXPECT_EQ(at(1).xvel, 0);
    EXPECT_EQ(at(1).boxes, 0);
}

// y grows downwards, so the highest point is the smallest y and a rise of over 100 px means y <
// start_y - 100. Two boxes at once show the cut to both sides, and xvel stays 0 throughout because
// the move goes straight up.
TEST(Ultras, TheRisingCutsStrikeBothWaysAndLiftTheHero) {
    HeroRoom r;
    auto& h = r.spawn(500);
    start_ultra(r, 5);
    const double start_y = h.y;
    double highest = start_y;
    int most_boxes = 0;
    for (const UltraFrame& f : ultra_frames(r)) {
        most_boxes = std::max(most_boxes, f.boxes);
        highest = std::min(highest, f.y);
        EXPECT_EQ(f.xvel, 0);
    }
    EXPECT_EQ(most_boxes, 2);
    EXPECT_LT(highest, start_y - 100);
}

// 100 + 2 × 0 + 4 = 104. The value is copied while the wave exists, so it can still be compared
// after the wave is gone; it stays 0 if no wave ever appears. The count is checked on every frame,
// so a second wave fails at the frame it joins the first.
TEST(Ultras, TheGroundWaveCarriesTheUltrasDamage) {
    HeroRoom r;
    r.spawn(500);
    global.hero_tec = 0;
    start_ultra(r, 6);  // level 1: 100 + 4
    double damage = 0;
    for (int i = 0; i < 240 && r.hero().state == HeroState::especial; ++i) {
        r.frame();
        if (auto* w = r.world().first<game::ob_hero_especial_corte>()) damage = w->dano;
        EXPECT_LE(r.world().count(platform::kind<game::ob_hero_especial_corte>()), 1);
    }
    EXPECT_EQ(damage, 104);
}

// ---------------------------------------------------------------- against a training dummy

TEST(SkillsOnADummy, TheBoxesCarryTheSkillsDamage) {
    // The damages follow from technique 2 and level 1: 12 + 4 + 4 = 20 for skill 1, and 24 + 4 + 4
    // = 32 for skill 8, whose final cut doubles it to 64.
    struct Row {
        double skill, dummy_x;
        std::vector<double> damages;  // each hit's damage, in order, at technique 2 and level 1
    };
    const Row rows[] = {
        {1, 700, {20}},
        {8, 960, {32, 64}},  // the long lunge reaches it, then the final cut at twice the damage
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skill);
        HeroRoom r;
        auto& h = r.spawn(500);
        global.hero_tec = 2;
        global.equ_crit = 0;
        platform::Instance* dummy = r.world().create(r.world().kinds().find("ob_boneco_treino"), row.dummy_x, floor_y,
                                                     "Instances");
        ASSERT_NE(dummy, nullptr);
        // The cast is unchecked, so the kind name looked up above must stay the one registered for
        // this type.
        auto& d = static_cast<game::ob_boneco_treino&>(*dummy);
        slot_skills({row.skill, 0, 0});
        r.frame();
        r.tap(Key::a);
        // A hit puts the dummy into its hurt state, or keeps it there with new damage.
        std::vector<double> hits;
        // The values from before the first skill frame, so that a hit on that very frame already
        // counts as a change.
        EnemyState last_state = d.state;
        double last_damage = d.dano;
        for (int i = 0; i < 120 && h.state == HeroState::skill_1; ++i) {
            r.frame();
            // A hit shows either as the entry into the hurt state or as a new damage value while
            // in it. That is how 64 is seen when it lands while the dummy still reels from 32. Two
            // equal hits within one hurt state would count as one, so a new row needs damages that
            // differ or hits far enough apart.
            if (d.state == EnemyState::levando_dano && (last_state != EnemyState::levando_dano || d.dano != last_damage))
                hits.push_back(d.dano);
            // Updated only after the comparison; done earlier, no change would ever be seen.
            last_state = d.state;
            last_damage = d.dano;
        }
        // Comparing the vectors checks the number of hits and their order along with the damages.
        EXPECT_EQ(hits, row.damages);
        global.hero_tec = 0;
    }
}

}  // namespace
