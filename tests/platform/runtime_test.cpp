// The engine's object runtime: frame order, timers, room entry, persistence, suspension, kind change and
// destruction while the world iterates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/world.hpp"

namespace {

using namespace platform;

// Shared by the whole document: handlers append here, and a test clears it just before the frame
// it wants to measure, so entries from creating its instances do not show up in the comparison.
std::vector<std::string> journal;

// Writes every handler it runs into the journal as "<tag>:<handler>".
#define LOGGER_FIELDS(F)                  \
    F(std::string, tag, "?")              \
    /* a declared field with a default */ \
    F(double, value, 1)
// The tag and value are declared through the field macro, so room data and set_value can reach
// them by name, and a kind change to a child class carries them over. A tag must be set before the
// create handler runs, or that entry is logged under "?".
class Logger : public Instance {
public:
    // Stays at -1 until the create handler runs. It differs from the field default of 1, so a
    // handler that never ran cannot be mistaken for one that saw the default.
    double value_at_create = -1;
    void log(const std::string& what) { journal.push_back(tag + ":" + what); }
    void on_create() override {
        // Freezes what the field held at this moment. Values applied later, such as a placed
        // instance's creation values, change the field but not this copy.
        value_at_create = value;
        log("create");
    }
    void on_destroy() override { log("destroy"); }
    void on_begin_step() override { log("begin"); }
    // The timer number becomes part of the entry, as in "alarm11", so tests can tell which timer
    // fired.
    void on_alarm(int n) override { log("alarm" + std::to_string(n)); }
    void on_step() override { log("step"); }
    void on_end_step() override { log("end"); }
    void on_draw() override { log("draw"); }
    void on_draw_gui() override { log("gui"); }
    void on_room_start() override { log("room_start"); }
    void on_room_end() override { log("room_end"); }
    GAME_FIELDS(Logger, platform::Instance, LOGGER_FIELDS)
};

#define OTHER_LOGGER_FIELDS(F) F(double, extra, 0)
// Replaces the create handler alone. The other handlers are inherited and still log under the same
// tag, so "other_create" in the journal marks a creation as this kind, and value_at_create keeps
// its -1.
class OtherLogger : public Logger {
public:
    void on_create() override { log("other_create"); }
    GAME_FIELDS(OtherLogger, Logger, OTHER_LOGGER_FIELDS)
};

// A plain body without handlers, for the suspension and collision tests. Solid differs from it
// just in being registered as a static body, which is the difference those tests look at.
class Box : public Instance {};
class Solid : public Instance {};

// The world is given raw pointers to the renderer, audio and clock and is built on the registry
// and sprites. It is declared after them, so it is destroyed before them; keep that order when
// adding members.
struct RuntimeFixture : ::testing::Test {
    KindRegistry reg;
    SpriteRegistry sprites;
    std::unique_ptr<Renderer> renderer = make_null_renderer();
    std::unique_ptr<Audio> audio = make_null_audio();
    VirtualClock clock;
    // Looked up by name when a room is requested. A test can add or replace an entry before
    // starting or entering that room.
    std::map<std::string, RoomData> rooms;
    std::unique_ptr<World> world;
    SpriteId box_sprite = no_sprite;

    void SetUp() override {
        journal.clear();
        reg.add<Logger>("logger");
        // The second template argument names the parent, which puts this kind in Logger's family:
        // counts and collision queries for Logger also include it.
        reg.add<OtherLogger, Logger>("other_logger");
        reg.add<Box>("box");
        reg.add<Solid>("solid").static_body();
        // Kinds are registered first, then the registry is finalized, and the world is built on
        // the result. A test that needs other kinds builds its own registry and world.
        reg.finalize();
        world = std::make_unique<World>(reg, sprites, Backends{renderer.get(), audio.get(), &clock});
        // A 10 by 10 sprite whose box starts at the instance's own position: a box at (1500, 10)
        // covers 1500 to 1510 across and 10 to 20 down.
        box_sprite = sprites.declare("sp_box", 1, 10, 10, 0, 0);
        rooms["empty"] = room("empty");
        rooms["other"] = room("other");
        // Hands out a copy, so the stored room data stays as the test wrote it. An unknown name
        // gives nullopt, which is what makes goto_room("nowhere") return false.
        world->set_room_source([this](const std::string& n) -> std::optional<RoomData> {
            auto it = rooms.find(n);
            if (it == rooms.end()) return std::nullopt;
            return it->second;
        });
    }
    // Static, so tests outside the fixture can build the same room. It has two instance layers,
    // "Instances" at depth 0 and "HUD" at depth -1000, and is 2000 by 1000 in size.
    static RoomData room(const std::string& name) {
        RoomData r;
        r.name = name;
        r.width = 2000;
        r.height = 1000;
        r.layers.push_back(LayerData{"Instances", LayerType::instances, 0, true, 0, 0, c_black, "", {}});
        r.layers.push_back(LayerData{"HUD", LayerType::instances, -1000, true, 0, 0, c_black, "", {}});
        return r;
    }
    // Passes the tag through the callback of create, which runs before the create handler, so even
    // the first entry carries the right tag. Setting it on the returned pointer would be too late
    // for that entry.
    Logger* logger(const std::string& tag, double x = 0, double y = 0) {
        return static_cast<Logger*>(world->create(kind<Logger>(), x, y, "Instances",
                                                  [&](Instance& i) { static_cast<Logger&>(i).tag = tag; }));
    }
    Instance* box(double x, double y) {
        Instance* b = world->create(kind<Box>(), x, y, "Instances");
        // Set after creation, so the create handler of a box would not see it. From here on the
        // instance has a 10 by 10 collision box.
        b->sprite_index = box_sprite;
        return b;
    }
    // The tags of what one frame draws, in drawing order.
    std::vector<std::string> draw_order() {
        // Each call clears the journal and runs one whole frame, so calling this twice compares
        // two consecutive frames, and timers and pending changes advance as well.
        journal.clear();
        world->step_frame();
        std::vector<std::string> out;
        // ":draw" is 5 characters, so "d7:draw" is cut to "d7". Entries of the other phases,
        // "d7:gui" among them, do not end that way and are left out.
        for (const auto& e : journal)
            if (e.ends_with(":draw")) out.push_back(e.substr(0, e.size() - 5));
        return out;
    }
    // Gives one instance's handler names in the order they ran. The colon is part of the match, so
    // asking for "a" does not pick up entries of "again".
    std::vector<std::string> entries_of(const std::string& tag) {
        std::vector<std::string> out;
        for (const auto& e : journal)
            if (e.rfind(tag + ":", 0) == 0) out.push_back(e.substr(tag.size() + 1));
        return out;
    }
};

TEST_F(RuntimeFixture, PhasesRunInFrameOrderWithTheFirstInstanceFirst) {
    ASSERT_TRUE(world->start("empty"));
    logger("first");
    logger("second")->depth = -5;  // in front: drawn after
    // Drops the two create entries, leaving what the frame itself runs.
    journal.clear();
    world->step_frame();
    // Each phase finishes for both instances before the next one starts. A frame that ran all
    // handlers of "first" before turning to "second" would fail here.
    std::vector<std::string> want = {"first:begin", "second:begin", "first:step", "second:step",
                                     "first:end",   "second:end",   "first:draw", "second:draw",
                                     "first:gui",   "second:gui"};
    EXPECT_EQ(journal, want);
}

// The instance in front is created first, so creation order and depth order disagree: drawing by
// creation would give front, back, and the expected result is the reverse.
TEST_F(RuntimeFixture, DrawFollowsDepthLowerInFront) {
    ASSERT_TRUE(world->start("empty"));
    logger("front")->depth = -10;
    logger("back")->depth = 10;
    journal.clear();
    world->step_frame();
    std::vector<std::string> draws;
    for (const auto& e : journal)
        if (e.ends_with(":draw")) draws.push_back(e);
    EXPECT_EQ(draws, (std::vector<std::string>{"back:draw", "front:draw"}));
}

// The order is kept from frame to frame while nothing changes, and found again when a depth or a visibility does.
TEST_F(RuntimeFixture, DrawOrderFollowsDepthChangesBetweenFrames) {
    ASSERT_TRUE(world->start("empty"));
    Logger* a = logger("a");
    Logger* b = logger("b");
    Logger* c = logger("c");
    a->depth = 1;
    // The first instance has depth 1 and the others 0, so it is drawn first as the farthest, and
    // the two equal ones follow in creation order.
    EXPECT_EQ(draw_order(), (std::vector<std::string>{"a", "b", "c"}));
    // Asks again with nothing changed, so that an order kept from the previous frame is the one
    // being tested.
    EXPECT_EQ(draw_order(), (std::vector<std::string>{"a", "b", "c"}));
    // Now the depths are -1, 0 and 2, which turns the whole order around: 2 is drawn first and -1
    // last.
    a->depth = -1;
    c->depth = 2;
    EXPECT_EQ(draw_order(), (std::vector<std::string>{"c", "b", "a"}));
    b->visible = false;
    EXPECT_EQ(draw_order(), (std::vector<std::string>{"c", "a"}));
    // Destroyed between frames, after the order was last used, so a kept order must not still lead
    // to the dead instance.
    world->destroy(*c);
    EXPECT_EQ(draw_order(), (std::vector<std::string>{"a"}));
}

// Many instances over a few depths, made and removed between frames: farther first, by creation within a depth.
TEST_F(RuntimeFixture, DrawOrderGroupsDepthsAndKeepsCreationWithinEach) {
    ASSERT_TRUE(world->start("empty"));
    // Includes -0.0, which compares equal to 0 and so must fall into the same group: d6 is drawn
    // after d0, d2 and d5, not in a group of its own.
    const double depths[] = {0, 5, 0, -3, 5, 0, -0.0, 100, -3};
    std::vector<Logger*> made;
    for (size_t i = 0; i < std::size(depths); ++i) {
        made.push_back(logger("d" + std::to_string(i)));
        made.back()->depth = depths[i];
    }
    // By depth: 100 gives d7, 5 gives d1 and d4, 0 gives d0, d2, d5 and d6, and -3 gives d3 and
    // d8.
    EXPECT_EQ(draw_order(), (std::vector<std::string>{"d7", "d1", "d4", "d0", "d2", "d5", "d6", "d3", "d8"}));
    // Three changes before one frame: d2 leaves the group at 0, the new d9 joins the group at 5
    // behind d1 and d4, and d8 moves from -3 to 100, where it comes after d7 because it was
    // created later.
    world->destroy(*made[2]);
    logger("d9")->depth = 5;
    made[8]->depth = 100;
    EXPECT_EQ(draw_order(), (std::vector<std::string>{"d7", "d8", "d1", "d4", "d9", "d0", "d5", "d6", "d3"}));
}

// The removal after a phase forgets what died, and only that: a kind change keeps its id, and the new object
// destroyed in the same frame goes with it.
TEST_F(RuntimeFixture, RemovalForgetsOnlyWhatDied) {
    ASSERT_TRUE(world->start("empty"));
    Logger* a = logger("a");
    Logger* b = logger("b");
    Logger* c = logger("c");
    Logger* d = logger("d");
    Logger* e = logger("e");
    // The ids are read while the objects still exist. After the frame the pointers to the
    // destroyed and replaced ones must not be used, so the checks go through find.
    const InstanceId ida = a->id(), idb = b->id(), idc = c->id(), idd = d->id(), ide = e->id();
    world->destroy(*a);
    world->destroy(*c);
    // This id has two objects behind it within one frame, the replaced one and its successor, and
    // both must go. The fifth instance is changed too but not destroyed, so its id must still lead
    // to the new object.
    Instance* d2 = world->change_kind(*d, kind<OtherLogger>());
    ASSERT_NE(d2, nullptr);
    world->destroy(*d2);
    Instance* e2 = world->change_kind(*e, kind<OtherLogger>());
    world->step_frame();
    EXPECT_EQ(world->find(ida), nullptr);
    EXPECT_EQ(world->find(idc), nullptr);
    EXPECT_EQ(world->find(idd), nullptr);
    EXPECT_EQ(world->find(idb), b);
    EXPECT_EQ(world->find(ide), e2);
    // The two are the untouched second instance and the changed fifth one, which counts here
    // because OtherLogger is in Logger's family.
    EXPECT_EQ(world->count(kind<Logger>()), 2);
    EXPECT_EQ(world->count(kind<OtherLogger>()), 1);
    EXPECT_EQ(world->instance_count_all(), 2u);
    // A second removal in a later frame checks that the lookup left behind by the first one is
    // still right for the survivors.
    world->destroy(*b);
    world->step_frame();
    EXPECT_EQ(world->find(idb), nullptr);
    EXPECT_EQ(world->find(ide), e2);
    EXPECT_EQ(world->instance_count_all(), 1u);
}

TEST_F(RuntimeFixture, TimersFireInNumberOrderAfterTheirFrames) {
    ASSERT_TRUE(world->start("empty"));
    Logger* a = logger("a");
    // Timer 5 is set before timer 0 with the same delay, so firing in the order they were set
    // would give 5, then 0. The expected order is by number.
    a->set_timer(5, 2);
    a->set_timer(0, 2);
    a->set_timer(11, 1);
    journal.clear();
    world->step_frame();
    // Index 0 is the begin step, and the timer comes right after it. A delay of 1 fires in the
    // very next frame.
    EXPECT_EQ(entries_of("a")[1], "alarm11");
    journal.clear();
    world->step_frame();
    auto e = entries_of("a");
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e[1], "alarm0");
    EXPECT_EQ(e[2], "alarm5");
    // A timer that has fired stops by itself and does not start over.
    EXPECT_FALSE(a->timer_running(0));
}

// Records the frame number of each firing and sets the same timer again from inside its own
// handler, up to three firings.
class Rearming : public Instance {
public:
    int fired = 0;
    std::vector<std::uint64_t> frames;
    void on_create() override { set_timer(3, 3); }
    void on_alarm(int) override {
        frames.push_back(world().frame());
        // The count goes up before the test, so the first and second firing set the timer again
        // and the third does not.
        if (++fired < 3) set_timer(3, 3);
    }
};

TEST_F(RuntimeFixture, TimerRearmedInsideItsHandlerAndHeldWhilePaused) {
    // Rearming is not among the fixture's kinds, and those are already finalized, so this test has
    // its own registry and world. It borrows the fixture's sprites, backends and clock.
    KindRegistry r2;
    r2.add<Rearming>("rearming");
    r2.finalize();
    World w(r2, sprites, Backends{renderer.get(), audio.get(), &clock});
    w.set_room_source([](const std::string&) { return room("r"); });
    ASSERT_TRUE(w.start("r"));
    auto* t = static_cast<Rearming*>(w.create(kind<Rearming>(), 0, 0, "Instances"));
    for (int i = 0; i < 12; ++i) w.step_frame();
    // A delay of 3 set before frame 0 fires in the third frame, number 2. Set again there, it
    // fires in frames 5 and 8. Frames 9 to 11 show that no fourth firing follows.
    EXPECT_EQ(t->frames, (std::vector<std::uint64_t>{2, 5, 8}));

    auto* held = static_cast<Rearming*>(w.create(kind<Rearming>(), 0, 0, "Instances"));
    // Ten frames are far more than the delay of 3, yet the timer must still read 3 afterwards. The
    // hold is repeated before each frame because it is not a lasting pause.
    for (int i = 0; i < 10; ++i) {
        held->hold_timers();  // a pause hook holds the timers every frame
        w.step_frame();
    }
    EXPECT_EQ(held->fired, 0);
    EXPECT_EQ(held->alarm[3], 3);
}

// The three stages are told apart by the number each one sees: 1 is the field's default, 7 comes
// from the instance values and 9 from the creation values.
TEST_F(RuntimeFixture, RoomEntryAppliesValuesAroundCreationThenRoomStep) {
    RoomData r = room("placed");
    PlacedInstance p;
    p.kind = "logger";
    p.x = 40;
    p.y = 50;
    p.values = {{"tag", FieldValue{std::string("placed")}}, {"value", FieldValue{7.0}}};
    p.creation_values = {{"value", FieldValue{9.0}}};
    r.layers[0].instances.push_back(p);
    // A placed instance of an unregistered kind is skipped: the room still starts, and the count
    // at the end finds just the one logger.
    PlacedInstance unknown;
    unknown.kind = "not_a_kind";
    r.layers[0].instances.push_back(unknown);
    rooms["placed"] = r;
    double value_in_room_step = 0;
    world->set_room_creation("placed", [&] {
        journal.push_back("room_creation");
        // Reads the field while the room's own creation step runs. By then the placed instances
        // exist and their creation values have been applied.
        value_in_room_step = world->first<Logger>()->value;
    });
    ASSERT_TRUE(world->start("placed"));
    // The journal was cleared in SetUp, so this is everything that ran since: the instance is
    // created, then the room's step runs, then the instance hears that the room has started.
    EXPECT_EQ(journal, (std::vector<std::string>{"placed:create", "room_creation", "placed:room_start"}));
    Logger* l = world->first<Logger>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->value_at_create, 7);  // instance values before creation
    EXPECT_EQ(value_in_room_step, 9);  // creation values after it
    EXPECT_EQ(l->x, 40);
    EXPECT_EQ(world->count(kind<Logger>()), 1);
}

TEST_F(RuntimeFixture, PersistentInstancesCrossRoomsAndOthersGoQuietly) {
    ASSERT_TRUE(world->start("empty"));
    logger("keeper")->persistent = true;
    logger("local");
    journal.clear();
    // True means the room was found and the change is pending. The name returned by room() stays
    // the old one until a frame has run.
    EXPECT_TRUE(world->goto_room("other"));
    EXPECT_EQ(world->room(), "empty");  // the change waits for the end of the frame
    world->step_frame();
    EXPECT_EQ(world->room(), "other");
    auto keeper = entries_of("keeper");
    // The persistent instance ends on room_start, so it was carried over and told about the new
    // room after the old frame's handlers had finished.
    EXPECT_EQ(keeper.back(), "room_start");
    auto local = entries_of("local");
    EXPECT_EQ(local.back(), "room_end");  // removed with the room, no destroy handler
    EXPECT_EQ(world->count(kind<Logger>()), 1);
    // A room the source does not know is refused at the call itself, without waiting for a frame.
    EXPECT_FALSE(world->goto_room("nowhere"));
}

TEST_F(RuntimeFixture, RestartRoomRebuildsPlacedInstances) {
    RoomData r = room("placed");
    PlacedInstance p;
    p.kind = "logger";
    r.layers[0].instances.push_back(p);
    rooms["placed"] = r;
    ASSERT_TRUE(world->start("placed"));
    // Changes the live instance, not the room data it was made from, so a rebuilt instance must
    // show the default of 1 again.
    world->first<Logger>()->value = 42;
    world->restart_room();
    // The restart is carried out by a frame. The instance is then looked up anew, because the one
    // from before has been replaced.
    world->step_frame();
    // Exactly one: the old instance is gone and the placed one was not added on top of it.
    ASSERT_EQ(world->count(kind<Logger>()), 1);
    EXPECT_EQ(world->first<Logger>()->value, 1);
}

TEST_F(RuntimeFixture, SuspendedInstancesAreInvisibleUntilWoken) {
    ASSERT_TRUE(world->start("empty"));
    Instance* near = box(10, 10);
    Instance* far = box(1500, 10);
    // Puts to sleep what lies outside the rectangle. The first box covers 10 to 20 and stays
    // awake, while the second, at 1500, is beyond the right edge at 1024.
    world->suspend_region(Rect{0, 0, 1024, 576}, true, nullptr);
    EXPECT_TRUE(near->active());
    EXPECT_FALSE(far->active());
    EXPECT_EQ(world->count(kind<Box>()), 1);
    // A sleeping instance is left out of lookups by id, counts and collision queries, but the
    // object still exists: the test goes on using its pointer and wakes it below.
    EXPECT_EQ(world->find(far->id()), nullptr);
    EXPECT_EQ(world->collision_point(1505, 15, kind<Box>()), nullptr);
    journal.clear();
    world->wake_region(Rect{1400, 0, 1600, 100});
    EXPECT_TRUE(far->active());
    // Sends the far box to sleep a second time, so that waking by family, which takes no
    // rectangle, is tested on its own.
    world->suspend_region(Rect{0, 0, 1024, 576}, true, nullptr);
    world->wake_family(kind<Box>());
    EXPECT_EQ(world->count(kind<Box>()), 2);
}

// Ground far outside the view must still hold up whatever is awake there.
TEST_F(RuntimeFixture, RegionSuspensionLeavesStaticBodiesAwake) {
    ASSERT_TRUE(world->start("empty"));
    // Same place and sprite as the far box of the previous test, which did go to sleep. The static
    // registration of its kind is what makes the difference.
    Instance* far_wall = world->create(kind<Solid>(), 1500, 10, "Instances");
    far_wall->sprite_index = box_sprite;
    world->suspend_region(Rect{0, 0, 1024, 576}, true, nullptr);
    EXPECT_TRUE(far_wall->active());
    EXPECT_EQ(world->collision_point(1505, 15, kind<Solid>()), far_wall);
}

TEST_F(RuntimeFixture, SuspendedInstancesRunNoHandlers) {
    ASSERT_TRUE(world->start("empty"));
    Logger* l = logger("sleeper", 5000, 5000);
    world->suspend(*l);
    // Removes the create entry, logged before the suspension. Any entry found after the frame
    // would have come from a handler run while asleep.
    journal.clear();
    world->step_frame();
    EXPECT_TRUE(entries_of("sleeper").empty());
}

TEST_F(RuntimeFixture, KindChangeKeepsIdPositionAndSharedFields) {
    ASSERT_TRUE(world->start("empty"));
    Logger* l = logger("body", 120, 80);
    l->value = 33;
    l->set_timer(4, 9);
    // Read now, because the old object is replaced by the change and its pointer is not to be
    // relied on afterwards.
    InstanceId id = l->id();
    journal.clear();
    Instance* changed = world->change_kind(*l, kind<OtherLogger>());
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->id(), id);
    EXPECT_EQ(changed->kind(), kind<OtherLogger>());
    EXPECT_EQ(changed->x, 120);
    // Checked before any frame runs, so the carried timer still holds the full 9.
    EXPECT_EQ(changed->alarm[4], 9);
    EXPECT_EQ(static_cast<OtherLogger*>(changed)->value, 33);
    // One entry in all: the new kind's create handler runs and the old kind's destroy handler does
    // not. The "body" tag shows that the shared fields were copied before that handler was called.
    EXPECT_EQ(journal, (std::vector<std::string>{"body:other_create"}));
    world->step_frame();
    EXPECT_EQ(world->find(id), changed);
    EXPECT_EQ(world->count(kind<OtherLogger>()), 1);
    EXPECT_EQ(world->count(kind<Logger>()), 1);  // the family still counts it once
}

// Destroys its victim and creates a new logger from inside its own step, that is, while the world
// is going through the instances of that phase.
class Destroyer : public Instance {
public:
    InstanceId victim = noone;
    bool spawn = false;
    void on_step() override {
        world().destroy(victim);
        if (spawn) {
            // Cleared before the creation, so one newborn appears however many frames follow.
            spawn = false;
            // The namespace is spelled out because Instance has a member called kind, which would
            // hide the function template inside this class.
            world().create(platform::kind<Logger>(), 0, 0, "Instances",
                           [](Instance& i) { static_cast<Logger&>(i).tag = "newborn"; });
        }
    }
};

TEST_F(RuntimeFixture, DestructionAndCreationDuringAPhase) {
    KindRegistry r2;
    r2.add<Logger>("logger");
    r2.add<Destroyer>("destroyer");
    r2.finalize();
    World w(r2, sprites, Backends{renderer.get(), audio.get(), &clock});
    w.set_room_source([](const std::string&) { return room("r"); });
    ASSERT_TRUE(w.start("r"));
    // Created before the victim, so its step comes first. The other way round, the victim would
    // already have stepped before being destroyed.
    auto* d = static_cast<Destroyer*>(w.create(kind<Destroyer>(), 0, 0, "Instances"));
    auto* victim = static_cast<Logger*>(
        w.create(kind<Logger>(), 0, 0, "Instances", [](Instance& i) { static_cast<Logger&>(i).tag = "victim"; }));
    d->victim = victim->id();
    d->spawn = true;
    journal.clear();
    w.step_frame();
    // The victim was destroyed before its own step; the newborn joins from the next phase.
    EXPECT_EQ(entries_of("victim"), (std::vector<std::string>{"begin", "destroy"}));
    auto newborn = entries_of("newborn");
    ASSERT_FALSE(newborn.empty());
    EXPECT_EQ(newborn[0], "create");
    EXPECT_EQ(std::count(newborn.begin(), newborn.end(), "step"), 0);
    // Created in the middle of the step phase, it misses that phase and takes part in the end step
    // of the same frame.
    EXPECT_EQ(newborn[1], "end");
    EXPECT_FALSE(w.exists(d->victim));
}

TEST_F(RuntimeFixture, ForEachSurvivesDestroyingWhatItVisits) {
    ASSERT_TRUE(world->start("empty"));
    for (int i = 0; i < 5; ++i) logger("n" + std::to_string(i));
    int visited = 0;
    // The first visit destroys all five, including the one being visited. The remaining four must
    // then be skipped, so the callback runs once, and the count is 0 without waiting for a frame.
    world->for_each(kind<Logger>(), [&](Instance& inst) {
        ++visited;
        world->destroy_all(kind<Logger>());
        (void)inst;
    });
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(world->count(kind<Logger>()), 0);
}

TEST_F(RuntimeFixture, CollisionQueriesUseBoxesAndTheStaticIndex) {
    ASSERT_TRUE(world->start("empty"));
    Instance* mover = box(0, 0);
    Instance* wall = world->create(kind<Solid>(), 20, 0, "Instances");
    // A 1 by 1 sprite, so the scales below are the size in pixels: the wall covers 20 to 30 across
    // and 0 to 100 down.
    wall->sprite_index = sprites.declare("sp_wall", 1, 1, 1, 0, 0);
    wall->image_xscale = 10;
    wall->image_yscale = 100;
    // The sprite and scales were set after creation. This call tells the world that a static
    // body's box has changed, so the queries below see the wall at its final size without a frame
    // in between.
    world->static_body_moved();
    EXPECT_EQ(world->place_meeting(*mover, 0, 0, kind<Solid>()), nullptr);
    EXPECT_EQ(world->place_meeting(*mover, 10, 0, kind<Solid>()), nullptr);  // touching is not overlapping
    // The mover is tested as if it stood at the given position: at 10 it covers 10 to 20 and just
    // touches the wall, at 11 it reaches 21 and overlaps by one pixel.
    EXPECT_EQ(world->place_meeting(*mover, 11, 0, kind<Solid>()), wall);
    EXPECT_EQ(world->collision_point(29.5, 99.5, kind<Solid>()), wall);
    // The right edge is not part of the box: 29.5 is inside and 30 is outside.
    EXPECT_EQ(world->collision_point(30, 50, kind<Solid>()), nullptr);
    // Moving a static body is seen from the next frame on.
    wall->x = 500;
    world->step_frame();
    EXPECT_EQ(world->place_meeting(*mover, 11, 0, kind<Solid>()), nullptr);
    // The wall now covers 500 to 510, and a mover placed at 495 reaches 505.
    EXPECT_EQ(world->place_meeting(*mover, 495, 0, kind<Solid>()), wall);
}

// A family's members are found as they come, change kind into it or out of it, and go.
TEST_F(RuntimeFixture, CollisionFollowsAFamilyThroughKindChangesAndRemoval) {
    ASSERT_TRUE(world->start("empty"));
    Instance* mover = box(0, 0);
    // Asked before the family has any member, so an empty answer remembered from here would make
    // the next query fail.
    EXPECT_EQ(world->place_meeting(*mover, 0, 0, kind<Logger>()), nullptr) << "an empty family";
    Instance* member = logger("member", 5, 5);
    member->sprite_index = box_sprite;
    EXPECT_EQ(world->place_meeting(*mover, 0, 0, kind<Logger>()), member);
    Instance* child = world->change_kind(*member, kind<OtherLogger>(), false);
    // No frame has run since the change, so the query must see the new object at once and must not
    // return the replaced one.
    EXPECT_EQ(world->place_meeting(*mover, 0, 0, kind<Logger>()), child) << "a child kind is in the family";
    EXPECT_EQ(world->place_meeting(*mover, 0, 0, kind<OtherLogger>()), child);
    // Lets the replaced object be removed before the next change, so the family is tested both
    // with and without a frame in between.
    world->step_frame();
    Instance* outside = world->change_kind(*child, kind<Box>(), false);
    EXPECT_EQ(world->place_meeting(*mover, 0, 0, kind<Logger>()), nullptr) << "changed out of the family";
    EXPECT_EQ(world->place_meeting(*mover, 0, 0, kind<Box>()), outside);
    Instance* back = world->change_kind(*outside, kind<Logger>(), false);
    world->step_frame();
    EXPECT_EQ(world->place_meeting(*mover, 0, 0, kind<Logger>()), back);
    world->destroy(*back);
    world->step_frame();
    EXPECT_EQ(world->place_meeting(*mover, 0, 0, kind<Logger>()), nullptr);
    Instance* again = logger("again", 5, 5);
    again->sprite_index = box_sprite;
    EXPECT_EQ(world->place_meeting(*mover, 0, 0, kind<Logger>()), again) << "the family counts anew after a removal";
}

TEST_F(RuntimeFixture, LayerLookupIgnoresCaseAndDepthComesFromTheLayer) {
    ASSERT_TRUE(world->start("empty"));
    EXPECT_TRUE(world->layer_exists("hud"));
    EXPECT_FALSE(world->layer_exists("MENU"));
    Instance* i = world->create(kind<Box>(), 0, 0, "hud");
    // The name "hud" found the layer "HUD", and the instance took that layer's depth of -1000.
    EXPECT_EQ(i->depth, -1000);
}

TEST_F(RuntimeFixture, FieldsSetByNameOnlyWhenTheyFit) {
    ASSERT_TRUE(world->start("empty"));
    Logger* l = logger("f");
    EXPECT_TRUE(world->set_value(*l, "value", FieldValue{3.5}));
    EXPECT_EQ(l->value, 3.5);
    // A field that belongs to the engine's Instance is reached by name in the same way as one
    // declared by the game's class.
    EXPECT_TRUE(world->set_value(*l, "image_xscale", FieldValue{-1.0}));
    EXPECT_EQ(l->image_xscale, -1);
    EXPECT_FALSE(world->set_value(*l, "value", FieldValue{std::string("text")}));
    EXPECT_FALSE(world->set_value(*l, "missing", FieldValue{1.0}));
    // Text is refused for a number field even when it reads as a number; nothing is converted.
    EXPECT_FALSE(world->set_value(*l, "x", FieldValue{std::string("1")}));
}

TEST_F(RuntimeFixture, StallIsBoundedAndFollowsTheClock) {
    world->stall(50);
    // Far beyond the limit, so it adds max_stall_ms instead of 5000. The first call is within the
    // limit and adds its full 50.
    world->stall(5000);
    EXPECT_DOUBLE_EQ(clock.stalled_ms(), 50 + World::max_stall_ms);
}

}  // namespace

namespace {

// A press and release that arrive between the same two frames still show as a press, then a release.
TEST(InputEdges, QuickTapsAreNotLost) {
    struct Case {
        const char* name;
        InputEvent down, up;
        std::function<bool(const Input&)> pressed, released;
    };
    InputEvent kd, ku, pd, pu, td, tu;
    kd.type = InputEvent::Type::key_down, kd.key = Key::x;
    // Copied from the press, so both events name the same key and differ in type alone. The pad
    // and touch pairs are built the same way.
    ku = kd, ku.type = InputEvent::Type::key_up;
    pd.type = InputEvent::Type::pad_down, pd.button = PadButton::face1;
    pu = pd, pu.type = InputEvent::Type::pad_up;
    td.type = InputEvent::Type::touch_down, td.x = 100, td.y = 50;
    // The finger lifts far from where it landed. The touch case also asks for x to be 100 in the
    // press frame, so the position of the later release must not show early.
    tu = td, tu.type = InputEvent::Type::touch_up, tu.x = 900, tu.y = 500;
    const Case cases[] = {
        {"key", kd, ku, [](const Input& in) { return in.key_pressed(Key::x); },
         [](const Input& in) { return in.key_released(Key::x); }},
        {"pad", pd, pu, [](const Input& in) { return in.pad_pressed(0, PadButton::face1); },
         [](const Input& in) { return in.pad_released(0, PadButton::face1); }},
        {"touch", td, tu, [](const Input& in) { return in.touch_pressed(0) && in.touch_x(0) == 100; },
         [](const Input& in) { return in.touch_released(0); }},
    };
    for (const Case& c : cases) {
        Input in;
        InputEvent connect;
        connect.type = InputEvent::Type::pad_connect;
        // The pad is connected in a frame of its own before anything is pressed. The key and touch
        // cases go through the same step, which does not matter to them.
        in.push(connect);
        in.begin_frame();
        in.push(c.down);
        in.push(c.up);
        in.begin_frame();
        EXPECT_TRUE(c.pressed(in)) << c.name;
        // No new event is pushed, so a release seen now is the one held back from the previous
        // frame.
        in.begin_frame();
        EXPECT_TRUE(c.released(in)) << c.name;
    }
}

// A world of the registry's kinds on null backends, with RuntimeFixture's rooms.
struct PlainWorld {
    SpriteRegistry sprites;
    std::unique_ptr<Renderer> renderer = make_null_renderer();
    std::unique_ptr<Audio> audio = make_null_audio();
    VirtualClock clock;
    // Declared last, because its constructor takes the members above it, and so it is also
    // destroyed first. The registry belongs to the caller, who must finalize it beforehand and
    // keep it alive longer.
    World w;
    explicit PlainWorld(KindRegistry& reg) : w(reg, sprites, Backends{renderer.get(), audio.get(), &clock}) {
        // Answers any name with a room, unlike the fixture, where an unknown name is refused.
        w.set_room_source([](const std::string& n) { return RuntimeFixture::room(n); });
    }
};

// Changes its kind while it draws, and is drawn over the screen in the same frame.
class ShapeShifter : public Instance {
public:
    // The object running this handler is replaced by the call, so nothing that touches its members
    // may follow it here.
    void on_draw() override { world().change_kind(*this, platform::kind<Logger>()); }
};

TEST(DrawPhase, KindChangeWhileDrawingIsSafe) {
    journal.clear();
    KindRegistry reg;
    reg.add<Logger>("logger");
    reg.add<ShapeShifter>("shape_shifter");
    reg.finalize();
    PlainWorld plain(reg);
    World& w = plain.w;
    ASSERT_TRUE(w.start("r"));
    w.create(kind<ShapeShifter>(), 0, 0, "Instances");
    // The first frame makes the change in the middle of drawing and goes on to the later phases.
    // The second runs with the new object after the old one has been cleared away.
    w.step_frame();
    w.step_frame();
    EXPECT_EQ(w.count(kind<Logger>()), 1);
}

// The frame skips the phases a kind leaves to Instance, and only those: handlers of the class itself, of a parent
// class, of a kind added without a class, and of a kind taken on by a kind change all run.
struct PhaseCounts {
    int begin = 0, step = 0, end = 0, draw_begin = 0, gui = 0;
    // Compares all five counters, so a phase that ran twice or ran when it should not fails just
    // like one that was skipped.
    bool operator==(const PhaseCounts&) const = default;
};
// Keyed by id, because a kind change keeps the id while the object is replaced. Reading an id that
// never counted anything gives zeros, which is what the kind without handlers expects.
std::map<InstanceId, PhaseCounts> phase_counts;
class Counting : public Instance {
public:
    void on_begin_step() override { ++phase_counts[id()].begin; }
    void on_step() override { ++phase_counts[id()].step; }
    void on_end_step() override { ++phase_counts[id()].end; }
    void on_draw_begin() override { ++phase_counts[id()].draw_begin; }
    void on_draw_gui() override { ++phase_counts[id()].gui; }
};
// Overrides nothing itself. Its handlers come from the parent class, and a check that looked at
// this class alone would wrongly skip its phases.
class CountingChild : public Counting {};
class StepsOnly : public Instance {
public:
    void on_step() override { ++phase_counts[id()].step; }
};
class Quiet : public Instance {};

TEST(FramePhases, SkipOnlyTheHandlersAKindLeavesEmpty) {
    phase_counts.clear();
    KindRegistry reg;
    reg.add<Counting>("counting");
    reg.add<CountingChild, Counting>("counting_child");
    reg.add<StepsOnly>("steps_only");
    reg.add<Quiet>("quiet");
    // Registered with a factory function alone, so the registry has no class to inspect for
    // handlers. The objects it makes do have them, and they must run.
    const KindId raw = reg.add_raw("raw_counting", no_kind, [] { return std::unique_ptr<Instance>(new Counting()); });
    reg.finalize();
    PlainWorld plain(reg);
    World& w = plain.w;
    ASSERT_TRUE(w.start("r"));
    // The values follow the order of the fields: begin, step, end, draw_begin, gui. So {0, 1, 0,
    // 0, 0} means one step and nothing else.
    const PhaseCounts every{1, 1, 1, 1, 1}, steps{0, 1, 0, 0, 0}, none{};
    struct Case {
        const char* what;
        KindId kind;
        PhaseCounts expected;
    };
    const Case cases[] = {
        {"own handlers", kind<Counting>(), every},
        {"a parent's handlers", kind<CountingChild>(), every},
        {"a kind without a class", raw, every},
        {"one handler", kind<StepsOnly>(), steps},
        {"none", kind<Quiet>(), none},
    };
    // Filled in the order of the cases, so the same index gives an instance and its expected
    // counts.
    std::vector<InstanceId> ids;
    for (const Case& c : cases) ids.push_back(w.create(c.kind, 0, 0, "Instances")->id());
    w.step_frame();
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(phase_counts[ids[i]], cases[i].expected) << cases[i].what;

    // The last id belongs to the kind without handlers, whose counts are still zero. After the
    // change and one more frame they must be exactly one each, so phases skipped for the old kind
    // are no longer skipped.
    Instance* changed = w.change_kind(*w.find(ids.back()), kind<Counting>(), false);
    ASSERT_NE(changed, nullptr);
    w.step_frame();
    EXPECT_EQ(phase_counts[ids.back()], every) << "a kind change brings the new kind's handlers";
}

// Family membership answered from a table must agree with walking up the parents, past 64 kinds.
TEST(KindFamilies, MembershipAgreesWithTheParentChain) {
    KindRegistry reg;
    // Stands outside the chain, to check that unrelated kinds are not reported as family in either
    // direction.
    const KindId loner = reg.add_raw("loner", no_kind, {});
    std::vector<KindId> chain{reg.add_raw("k0", no_kind, {})};
    // Each kind has the previous one as its parent, giving a single line of 140 generations, k0 to
    // k139.
    for (int i = 1; i < 140; ++i) chain.push_back(reg.add_raw("k" + std::to_string(i), chain.back(), {}));
    auto mismatches = [&] {
        int wrong = 0;
        for (size_t k = 0; k < chain.size(); ++k) {
            // In a single line, a kind belongs to the family of itself and of those before it. For
            // example k70 is in the family of k3, but k3 is not in that of k70. Each wrong answer
            // adds 1.
            for (size_t f = 0; f < chain.size(); ++f) wrong += reg.is_a(chain[k], chain[f]) != (f <= k);
            wrong += reg.is_a(chain[k], loner) + reg.is_a(loner, chain[k]);
        }
        wrong += !reg.is_a(loner, loner);
        // Ids that name no registered kind must give false on either side of the question.
        for (KindId bad : {no_kind, static_cast<KindId>(reg.size()), 100000})
            wrong += reg.is_a(bad, chain[0]) + reg.is_a(chain[0], bad);
        return wrong;
    };
    // The question may be asked before the registry is finalized, and the answers must be the same
    // as afterwards.
    EXPECT_EQ(mismatches(), 0) << "before finalize";
    reg.finalize();
    EXPECT_EQ(mismatches(), 0) << "after finalize";
}

// The grid of static bodies must answer exactly as testing every body in turn would, on cell edges, outside the
// room and for odd boxes, and see a body put to sleep, woken or destroyed at once.
class Ground : public Instance {};
// A child of Ground: queries for Ground must also find ledges, while queries for Ledge must not
// find plain ground. Pit is static as well but a family of its own, and no Ground query may return
// it.
class Ledge : public Ground {};
class Pit : public Instance {};

TEST(StaticGrid, AnswersAsTestingEveryBodyWould) {
    KindRegistry reg;
    reg.add<Ground>("ground").static_body();
    reg.add<Ledge, Ground>("ledge");
    reg.add<Pit>("pit").static_body();
    reg.finalize();
    SpriteRegistry sprites;
    auto renderer = make_null_renderer();
    auto audio = make_null_audio();
    VirtualClock clock;
    World w(reg, sprites, Backends{renderer.get(), audio.get(), &clock});
    w.set_room_source([](const std::string& n) {
        RoomData r = RuntimeFixture::room(n);
        // Smaller than the fixture's room, so the body placed at (600, 300) with size 100 reaches
        // past the right and bottom edges.
        r.width = 640;
        r.height = 320;
        return r;
    });
    ASSERT_TRUE(w.start("r"));
    // One pixel in size, so the scales given to the helper below are the body's width and height.
    const SpriteId unit = sprites.declare("sp_unit", 1, 1, 1, 0, 0);
    std::vector<Instance*> bodies;
    auto body = [&](KindId k, double x, double y, double bw, double bh) {
        Instance* b = w.create(k, x, y, "Instances");
        b->sprite_index = unit;
        b->image_xscale = bw;
        b->image_yscale = bh;
        // Kept in creation order, which the comparison relies on: the first match in this list is
        // the one the world is expected to return.
        bodies.push_back(b);
    };
    body(kind<Ground>(), 0, 0, 64, 64);      // exactly one cell
    body(kind<Ground>(), 64, 0, 64, 64);     // the next one
    body(kind<Ground>(), 100, 30, 28, 10);   // inside a cell
    body(kind<Ground>(), -50, -50, 60, 60);  // partly outside the room
    body(kind<Ground>(), 600, 300, 100, 100);
    body(kind<Ledge>(), 128, 128, 1, 1);
    body(kind<Pit>(), 64, 64, 64, 64);
    // With negative scales the box covers 260 to 300 across and 160 to 200 down. The query at
    // (265, 165) hits it, though it lies away from the instance's own position.
    body(kind<Ground>(), 300, 200, -40, -40);  // mirrored: reaches up and left of its place
    for (int i = 0; i < 4; ++i) body(kind<Ground>(), 380 + 16 * i, 100, 16, 8);  // a run of touching tiles
    body(kind<Ledge>(), 444, 100, 16, 8);                                         // the run goes on as a ledge
    body(kind<Ground>(), 380, 108, 16, 8);                                        // stacked under its first tile
    body(kind<Ground>(), 390, 116, 16, 8);                                        // overlapping the one above
    // One call is enough for all the bodies above, after their sprites and scales have been set.
    w.static_body_moved();

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Rect queries[] = {
        {64, 10, 64 + 1e-9, 10 + 1e-9},  // a point on the edge between two cells
        {63.5, 10, 64, 11},               // ends where the next cell starts
        {0, 0, 64, 64},
        {64, 64, 128, 128},
        {127, 127, 129, 129},
        {70, 10, 60, 20},   // reversed
        {64, 10, 64, 20},   // no width
        {-40, -40, -30, -30},
        {690, 390, 710, 410},  // beyond the room, where a body reaches
        {1000, 1000, 1010, 1010},
        {265, 165, 270, 170},
        {nan, 10, 20, 20},
        {-1e300, -1e300, 1e300, 1e300},
        {30, 30, 200, 100},  // over several cells and bodies that span several
        {-60, 20, 700, 40},
        {395, 90, 397, 101},  // on the run's seams and beside them
        {396, 104, 396.5, 105},
        {443.5, 99, 444.5, 100.5},
        {460, 100, 470, 108},
        {379, 107.5, 381, 108.5},
        {405.5, 123.9, 406, 124},
        {406, 124, 407, 125},
    };
    // The comparisons are strict, so boxes that merely touch do not meet: the query from 63.5 to
    // 64 meets the first body but not the second, which starts at 64. With a NaN edge a comparison
    // is false, so that query meets nothing.
    const auto meets = [](const Rect& a, const Rect& b) {
        return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
    };
    // Works out the expected answer by testing each body in turn, then compares the world's two
    // box queries with it, for three families and the whole list of queries.
    auto check = [&](const std::string& when) {
        for (KindId family : {kind<Ground>(), kind<Ledge>(), kind<Pit>()})
            for (const Rect& q : queries) {
                Instance* want = nullptr;
                std::vector<Rect> want_boxes;
                for (Instance* b : bodies) {
                    Rect o;
                    // Destroyed bodies stay in the list until they are erased below, so they are
                    // passed over here, as are sleeping ones, other families and bodies without a
                    // box.
                    if (!b->alive() || !b->active() || !b->is_a(family) || !w.bbox(*b, o)) continue;
                    if (!meets(q, o)) continue;
                    if (!want) want = b;
                    want_boxes.push_back(o);
                }
                const std::string what = when + " " + reg.name(family) + " at " + std::to_string(q.x1) + "," +
                                         std::to_string(q.y1) + " " + std::to_string(q.x2) + "," +
                                         std::to_string(q.y2);
                // Not just some match but the first by creation, even when several bodies overlap
                // the query.
                EXPECT_EQ(w.collision_rect(q, family), want) << what;
                // Fewer boxes, joined where they touch, that cover just what the bodies cover: every one overlaps
                // the query, and each piece of the query meets one of them exactly when it meets a body.
                std::vector<Rect> boxes;
                w.overlapping_boxes(q, family, nullptr, boxes);
                // Joining may lower the number: the query from 395 to 397 meets two neighbouring
                // tiles of the run, and one joined box may stand for both.
                EXPECT_LE(boxes.size(), want_boxes.size()) << what;
                for (size_t i = 0; i < boxes.size(); ++i) {
                    EXPECT_TRUE(meets(q, boxes[i])) << what;
                    for (size_t j = 0; j < i; ++j)  // a joined box lies in many cells, and is given once
                        EXPECT_FALSE(std::tie(boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2) ==
                                     std::tie(boxes[j].x1, boxes[j].y1, boxes[j].x2, boxes[j].y2))
                            << what;
                }
                // Reversed, widthless and NaN queries cannot be cut into pieces, so they stop
                // after the checks above. The huge one spans 2e300, which is still finite, and it
                // is cut like the others.
                const bool has_area = q.x2 > q.x1 && q.y2 > q.y1;
                if (!has_area || !std::isfinite(q.x2 - q.x1) || !std::isfinite(q.y2 - q.y1)) continue;
                constexpr int pieces = 6;
                for (int i = 0; i < pieces; ++i)
                    for (int j = 0; j < pieces; ++j) {
                        const double px = (q.x2 - q.x1) / pieces, py = (q.y2 - q.y1) / pieces;
                        const Rect piece{q.x1 + i * px, q.y1 + j * py, q.x1 + (i + 1) * px, q.y1 + (j + 1) * py};
                        const auto meets_piece = [&](const Rect& b) { return meets(piece, b); };
                        // Compares whether anything is met, not what, because a joined box does
                        // not correspond to a single body. A joined box that bridged a gap, or
                        // left out a body, would differ in some piece.
                        EXPECT_EQ(std::any_of(boxes.begin(), boxes.end(), meets_piece),
                                  std::any_of(want_boxes.begin(), want_boxes.end(), meets_piece))
                            << what << " piece " << i << "," << j;
                    }
            }
    };
    check("placed");
    // No frame runs between this and the check, so the grid must show the change at once. For the
    // query from (0, 0) to (64, 64), Ground's answer moves from this body to the one placed at
    // (-50, -50).
    w.suspend(*bodies[0]);
    w.suspend(*bodies[5]);
    check("two asleep");
    // Wakes both, since the second sleeper is a ledge and so in Ground's family.
    w.wake_family(kind<Ground>());
    check("woken");
    // Checked once before a frame runs, while the object still exists and merely reports that it
    // is no longer alive.
    w.destroy(*bodies[1]);
    check("one destroyed");
    w.step_frame();
    // The frame has removed the destroyed body, so its pointer must leave the list before the next
    // check reads it.
    bodies.erase(bodies.begin() + 1);
    check("next frame");
}

}  // namespace
