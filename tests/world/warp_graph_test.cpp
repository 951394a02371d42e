// Every room exit of the world's maps, taken through the real room change: a stand-in for the hero stands on the
// exit and takes it, the game runs until it arrives (through the loading room when the exit names one), and the
// arrival must be in the exit's room, at its point, with its facing.
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/kind_lookup.hpp"
#include "play/room_change.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"
#include "tests/support/test_world.hpp"
#include "tools/room_check/room_checks.hpp"

namespace {

namespace fs = std::filesystem;
using game::global;
using platform::Instance;
using test_support::TestWorld;

// A temporary folder of its own for each test, removed with all it holds when the test ends.
struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        // mkdtemp writes the chosen letters over the six X in place, so the pattern has to be a
        // writable string and not a literal.
        std::string pattern = (fs::path(testing::TempDir()) / "warp_graph_test.XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// One exit as its map places it.
struct MapExit {
    std::string room, kind;
    int room_width = 0;
    double x = 0, y = 0, width = 0, height = 0;
    std::string target_r, target_load_r;
    double target_x = 0, target_y = 0, target_dir = 0;
    std::string name;  // for the test's name
};

// GoogleTest finds this function by its argument's type and prints an exit this way in its
// messages.
void PrintTo(const MapExit& e, std::ostream* os) {
    *os << e.room << " " << e.kind << " at (" << e.x << ", " << e.y << ") to " << e.target_r;
}

// Turns "after:target_x" into "target_x" and returns a name without the prefix unchanged, so both
// spellings reach the same member.
std::string plain_field_name(const std::string& name) {
    const std::string after = "after:";
    return name.starts_with(after) ? name.substr(after.size()) : name;
}

// A value counts only when both its name and its type fit: a number under target_r, or a field not
// listed here, is passed over and the member keeps its default.
void read_value(MapExit& e, const std::string& field, const platform::FieldValue& value) {
    const std::string name = plain_field_name(field);
    if (const auto* s = std::get_if<std::string>(&value)) {
        if (name == "target_r") e.target_r = *s;
        if (name == "target_load_r") e.target_load_r = *s;
    } else if (const auto* d = std::get_if<double>(&value)) {
        if (name == "target_x") e.target_x = *d;
        if (name == "target_y") e.target_y = *d;
        if (name == "target_dir") e.target_dir = *d;
    }
}

// Reads the exits from the game's own room data, so an exit added to a map gets its test without a
// change here.
std::vector<MapExit> map_exits() {
    std::vector<game::RoomProblem> problems;
    const game::RoomSet rooms = game::load_room_set(std::string(GAME_DATA_DIR) + "/rooms", problems);
    std::vector<MapExit> exits;
    for (const auto& [room_name, room] : rooms)
        for (const platform::LayerData& layer : room.layers)
            for (const platform::PlacedInstance& placed : layer.instances) {
                if (placed.kind != "ob_warp" && placed.kind != "ob_warp_y" && placed.kind != "ob_warp_load") continue;
                MapExit e;
                e.room = room_name;
                e.kind = placed.kind;
                e.room_width = room.width;
                e.x = placed.x;
                e.y = placed.y;
                e.width = placed.width;
                e.height = placed.height;
                for (const auto& [field, value] : placed.values) read_value(e, field, value);
                // Read after the placed values, so where both name the same field the creation
                // value wins.
                for (const auto& [field, value] : placed.creation_values) read_value(e, field, value);
                // GoogleTest needs a different name for each test. The position tells exits of one
                // kind in one room apart, cut to whole numbers: (64.5, 128) ends in "_64_128".
                e.name = room_name + "_" + placed.kind + "_" + std::to_string(static_cast<int>(placed.x)) + "_" +
                         std::to_string(static_cast<int>(placed.y));
                exits.push_back(e);
            }
    return exits;
}

// The hero, as far as the room change is concerned.
class GraphMover : public game::HeroBody {
public:
    std::function<void()> next_step;
    // Persistence carries the mover through each room change, so the fixture's pointer to it stays
    // valid from the camp to the destination.
    void on_create() override { persistent = true; }
    void on_step() override {
        // The action is taken out of the member before it is called, so it runs once and not again
        // in later frames. Running it from here makes the exit be taken inside the world's step.
        if (next_step) std::exchange(next_step, nullptr)();
        x += xvel;
    }
    // The arrival point reaches the mover through these two globals, so the position checks at the
    // end test what the room change left in them.
    void on_room_start() override {
        x = global.hero_pos_x;
        y = global.hero_pos_y;
    }
};

void register_graph_kinds(platform::KindRegistry& reg) {
    reg.add<GraphMover, game::ob_render>("test_graph_mover").sprite("test_graph_mover");
}

class WarpGraph : public testing::TestWithParam<MapExit> {
protected:
    // Declared before the world and therefore destroyed after it, so the folder is still there
    // while the world shuts down.
    ScratchFolder work;  // the camp's arrival saves
    TestWorld tw{register_graph_kinds};
    GraphMover* mover = nullptr;

    void SetUp() override {
        // Comes before the boot, so that files saved under relative paths land in the scratch
        // folder.
        ASSERT_TRUE(platform::set_working_directory(work.path));
        tw.sprites.declare("test_graph_mover", 1, 40, 100, 20, 100);
        tw.memory_rooms["ro_startup"] = TestWorld::empty_room("ro_startup");
        tw.boot();
        global.cena[0] = 1;
        global.cena[2] = 1;
        // Must be set before the camp is entered, because the hero made there is of the kind named
        // here.
        global.hero = platform::kind<GraphMover>();
        // Play starts in the camp, where the play controller comes to be; it makes the hero, and the walk-ins.
        ASSERT_TRUE(tw.enter("ro_stage_1_lobby"));
        mover = tw.world->first<GraphMover>();
        if (mover == nullptr) mover = tw.world->create<GraphMover>(global.hero_pos_x, global.hero_pos_y, "Instances");
    }

    // Finds the live instance by kind and exact position. The equality holds because the same map
    // data placed it; an exit that has moved or gone gives null, and the test stops there.
    Instance* exit_instance(const MapExit& e) {
        Instance* found = nullptr;
        tw.world->for_each(game::kind_named(e.kind), [&](Instance& i) {
            if (i.x == e.x && i.y == e.y) found = &i;
        });
        return found;
    }
};

TEST_P(WarpGraph, ExitArrivesInItsRoomAtItsPointWithItsFacing) {
    const MapExit& e = GetParam();
    ASSERT_TRUE(tw.enter(e.room));
    Instance* exit = exit_instance(e);
    ASSERT_NE(exit, nullptr);

    // Standing on the exit's floor, walking into it.
    mover->x = e.x + e.width / 2;
    // The mover is put at the middle of the exit's width, with its y on the exit's lower edge.
    mover->y = e.y + e.height;
    mover->xvel = 0;
    // The facing is towards the nearer side of the room. In a room 4000 wide, an exit at 3900 with
    // a width of 64 has its middle at 3932, beyond 2000, so the mover faces right.
    const double facing = e.x + e.width / 2 > e.room_width / 2.0 ? 1 : -1;
    mover->image_xscale = facing;
    ASSERT_TRUE(tw.world->overlaps(*mover, *exit));
    // Kept because some exits change only one coordinate, and the other must arrive as it left.
    const double left_x = mover->x, left_y = mover->y;

    bool took = false;
    // The lambda holds references to locals of this test; that is sound because the frame on the
    // next line runs it and empties the slot.
    mover->next_step = [&] { took = game::sc_warp_take(*mover, *exit); };
    tw.frames(1);
    ASSERT_TRUE(took);

    std::set<std::string> passed;
    // The room is noted after every frame, so a loading room passed on the way is recorded. A
    // change that never arrives stops after 800 frames and fails the check below.
    for (int n = 0; n < 800 && tw.world->room() != e.target_r; ++n) {
        tw.frames(1);
        passed.insert(tw.world->room());
    }
    ASSERT_EQ(tw.world->room(), e.target_r);
    if (!e.target_load_r.empty()) {
        EXPECT_TRUE(passed.count(e.target_load_r)) << "no pass through " << e.target_load_r;
    }

    // This kind sets x alone: y and facing carry over from where the mover stood, and the exit's
    // target_y and target_dir are not looked at.
    if (e.kind == "ob_warp") {
        EXPECT_EQ(mover->x, e.target_x);
        EXPECT_EQ(mover->y, left_y);
        EXPECT_EQ(mover->image_xscale, facing);
        return;
    }
    // The counterpart for vertical exits: y comes from the exit, x and facing from the mover.
    if (e.kind == "ob_warp_y") {
        EXPECT_EQ(mover->x, left_x);
        EXPECT_EQ(mover->y, e.target_y);
        EXPECT_EQ(mover->image_xscale, facing);
        return;
    }
    EXPECT_EQ(mover->x, e.target_x);
    EXPECT_EQ(mover->y, e.target_y);
    // The walk-in at the destination turns the hero to the exit's facing and walks him in.
    for (int n = 0; n < 200 && (global.cutscene_warp_load == 1 || tw.world->exists<game::ob_cutscene_warp_load_out>());
         ++n)
        tw.frames(1);
    // The wait above gives up after 200 frames, so a walk-in that never ends shows here as a flag
    // still set.
    EXPECT_EQ(global.cutscene_warp_load, 0);
    EXPECT_EQ(mover->image_xscale, e.target_dir);
    // Multiplying by the facing makes one check serve both directions: from 300 to 260 with facing
    // -1 gives 40. Standing still gives 0 and fails.
    EXPECT_GT((mover->x - e.target_x) * e.target_dir, 0) << "walked in the wrong way";
}

// The list of exits is read from the maps when GoogleTest builds its tests, before a world exists,
// and each exit becomes a test under its own name.
INSTANTIATE_TEST_SUITE_P(EveryExit, WarpGraph, testing::ValuesIn(map_exits()),
                         [](const testing::TestParamInfo<MapExit>& param) { return param.param.name; });

// Keeps the suite from passing on an empty world.
TEST(WarpGraphMaps, HoldExitsOfEveryKind) {
    std::set<std::string> kinds;
    for (const MapExit& e : map_exits()) kinds.insert(e.kind);
    // The sets must be equal, so losing a single kind of exit from the maps, or from the reading
    // of them, is enough to fail.
    EXPECT_EQ(kinds, (std::set<std::string>{"ob_warp", "ob_warp_y", "ob_warp_load"}));
}

}  // namespace
