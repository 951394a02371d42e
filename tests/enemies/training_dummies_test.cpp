// The training dummies: which hits count, the crystal dummy's break and how it stays broken, the plain dummy's
// refill, and the freeze that holds the hurt and the break.
#include <gtest/gtest.h>

#include <vector>

#include "core/globals.hpp"
#include "enemies/training_dummies.hpp"
#include "items/pickups.hpp"
#include "tests/enemies/enemy_room.hpp"

using game::EnemyState;

namespace {

using enemy_test::EnemyRoom;
using enemy_test::floor_y;
using game::global;

constexpr double dummy_x = 900;

// The map_id value names the entry of global.map_event that records this dummy's break. A map_id
// of 0 means it has no entry, so nothing is remembered about it.
platform::PlacedInstance crystal_dummy(double map_id) {
    return platform::PlacedInstance{"ob_boneco_treino_cristal", dummy_x, floor_y, 0, 0, {{"map_id", map_id}}, {}};
}

// Gives null once the dummy has broken or when the room started without it, which is how the tests
// below tell whether it stands.
game::ob_boneco_treino_cristal* dummy_in(EnemyRoom& r) { return r.world().first<game::ob_boneco_treino_cristal>(); }

TEST(TrainingDummies, TheCrystalDummyCountsOneHitPerHurtAndBreaksAfterFour) {
    EnemyRoom r("ro_enemy_test", {crystal_dummy(9)});
    r.spawn_hero(700);
    global.map_stage = 2;
    // The counter is indexed by map_stage, here 2, and is compared as a difference, so its
    // starting value does not matter.
    const double broken_before = global.boneco_treino_cont[2];
    game::ob_boneco_treino_cristal* d = dummy_in(r);
    ASSERT_NE(d, nullptr);
    // The break destroys the dummy inside the loop, after which d dangles. The id can still be
    // asked about, so exists(id) has to come before each read of d->cont.
    const platform::InstanceId id = d->id();
    std::vector<int> counted;
    double last = 0;
    int f = 0;
    // A strike is offered every frame, so the spacing of the counted ones comes from the dummy's
    // own hurt state. 120 only bounds the loop: four counts 17 frames apart span 51 frames.
    for (; f < 120 && r.world().exists(id); ++f) {
        r.strike_next_frame(*d, 0);  // no damage still counts
        r.frame();
        if (r.world().exists(id) && d->cont != last) {
            counted.push_back(f);
            last = d->cont;
        }
    }
    ASSERT_EQ(counted.size(), 4u);
    for (std::size_t i = 1; i < counted.size(); ++i) EXPECT_EQ(counted[i] - counted[i - 1], 17);
    // The loop adds one to f after the frame that removed the dummy. With the last count on frame
    // 51, it is gone on frame 52 and f leaves as 53.
    EXPECT_EQ(f - 1, counted.back() + 1);  // it breaks on the frame after the fourth
    EXPECT_EQ(global.map_event[9], 1);
    EXPECT_EQ(global.boneco_treino_cont[2], broken_before + 1);
    EXPECT_EQ(r.world().count(platform::kind<game::ob_cristal_20>()), 20);
}

TEST(TrainingDummies, ABrokenDummyStaysAwayOnlyFromItsOwnSlot) {
    struct Case {
        const char* what;
        double map_id;
        int broken_slot;  // set in global.map_event before the room starts again; -1 for none
        bool stands;
    };
    const Case cases[] = {
        {"its slot broken", 9, 9, false},
        {"another slot broken", 9, 10, true},
        {"none broken", 9, -1, true},
        {"no slot of its own while entry 0 is set", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new room per case matters: the second case expects slot 9 unset although the first has
        // just set it.
        EnemyRoom r("ro_enemy_test", {crystal_dummy(c.map_id)});
        if (c.broken_slot >= 0) global.map_event[static_cast<std::size_t>(c.broken_slot)] = 1;
        // The dummy was already created before the entry was set, so the room is entered again to
        // make it consult map_event.
        r.world().goto_room("ro_enemy_test");
        r.frame();
        EXPECT_EQ(dummy_in(r) != nullptr, c.stands);
    }
}

TEST(TrainingDummies, ADummyWithoutASlotBreaksForThisVisitAlone) {
    EnemyRoom r("ro_enemy_test", {crystal_dummy(0)});
    r.spawn_hero(700);
    game::ob_boneco_treino_cristal* d = dummy_in(r);
    ASSERT_NE(d, nullptr);
    const double broken_before = global.boneco_treino_cont[1];
    // Filling the count directly skips the four strikes; the next frame finds it full and breaks
    // the dummy.
    d->cont = d->cont_max;
    r.frame();
    EXPECT_EQ(dummy_in(r), nullptr);
    EXPECT_EQ(global.map_event[0], 0);
    EXPECT_EQ(global.boneco_treino_cont[1], broken_before);
}

TEST(TrainingDummies, ThePlainDummyRefillsAndGivesNothing) {
    EnemyRoom r;
    r.spawn_hero(700);
    auto* d = r.world().create<game::ob_boneco_treino>(dummy_x, floor_y, "Instances");
    const double xp = global.hero_xp;
    // 1200 exceeds the full 999, so health may end below zero, hence the check for at most 0.
    r.strike_next_frame(*d, 1200);
    r.frames(2);
    EXPECT_LE(d->hp, 0);
    r.frames(2);
    EXPECT_EQ(d->hp, 999);
    EXPECT_EQ(d->state, EnemyState::espera);
    r.frames(20);
    r.strike_next_frame(*d, 40);
    r.frames(3);
    // 999 - 40 = 959: a hit that does not empty it is kept, with no refill.
    EXPECT_EQ(d->hp, 959);
    EXPECT_EQ(global.hero_xp, xp);
    EXPECT_FALSE(r.world().exists<game::ob_gold>());
}

TEST(TrainingDummies, AFreezeLetsAHitInButHoldsTheBreak) {
    EnemyRoom r("ro_enemy_test", {crystal_dummy(11)});
    r.spawn_hero(700);
    game::ob_boneco_treino_cristal* d = dummy_in(r);
    ASSERT_NE(d, nullptr);
    // One short of the four that break it, so a single strike during the freeze is enough.
    d->cont = 3;
    global.pausa = 1;
    r.strike_next_frame(*d, 10);
    // Unfrozen, the break follows one frame after the fourth count, so 30 frames leave ample room
    // for it to show if the freeze failed to hold it.
    r.frames(30);
    ASSERT_EQ(dummy_in(r), d);
    EXPECT_EQ(d->state, EnemyState::levando_dano);
    EXPECT_EQ(d->cont, 4);
    global.pausa = 0;
    r.frame();
    EXPECT_EQ(dummy_in(r), nullptr);
    EXPECT_EQ(global.map_event[11], 1);
}

}  // namespace
