// The crystal door: the scene from its use to the end of the rise, the block it removes, a second use, and the
// door standing closed again on the next visit.
#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.hpp"
#include "core/ground.hpp"
#include "enemies/crystal_door.hpp"
#include "tests/enemies/gate_room.hpp"

namespace {

using game::global;
using gate_test::floor_y;
using gate_test::GateRoom;
using gate_test::placed;

constexpr double door_x = 1000, door_y = floor_y - 340;

// Two blocks, one 100 px from the door and one 2000 px away, so that a count of 1 after the rise
// shows the door took only the near one.
GateRoom door_room() {
    return GateRoom({placed("ob_portao_cristal", door_x, door_y), placed("ob_mask_chao_quebra", door_x + 100, floor_y - 64),
                     placed("ob_mask_chao_quebra", 3000, floor_y - 64)});
}

game::ob_portao_cristal* door_in(GateRoom& r) { return r.world().first<game::ob_portao_cristal>(); }

// Sets the interaction timer to 1 instead of walking a hero up, so the use falls on the next
// stepped frame.
void use(game::ob_portao_cristal& door) { door.set_timer(game::ob_interativo_parent::timer_interact, 1); }

TEST(CrystalDoor, FromItsUseTheSceneRunsFiftyFramesTheAnimationAndTwoHundredOfRising) {
    GateRoom r = door_room();
    game::ob_portao_cristal* door = door_in(r);
    ASSERT_NE(door, nullptr);
    const int animation = static_cast<int>(std::ceil(door->image_number() / game::ob_portao_cristal::opening_speed));
    // The id is kept, not the pointer, because the block goes during the run and an id can still
    // be asked about afterwards.
    const platform::InstanceId near_block = r.world().nearest(door_x, door_y, platform::kind<game::ob_mask_chao_quebra>())->id();
    use(*door);
    // Each mark holds the first frame its condition was seen, -1 until then; a mark still at -1
    // fails the checks below.
    int scene_from = -1, opened_at = -1, rise_from = -1, scene_to = -1;
    for (int f = 1; f < 1000 && scene_to < 0; ++f) {
        r.frame();
        if (scene_from < 0 && global.cutscene == 1) scene_from = f;
        if (opened_at < 0 && door->fechado == 0) opened_at = f;
        if (rise_from < 0 && door->y < door_y) rise_from = f;
        if (scene_from > 0 && global.cutscene == 0) scene_to = f;
        // The block must stand through the whole scene; the frame that ends the scene is left out,
        // as the block may go on it.
        if (scene_to < 0) {
            EXPECT_TRUE(r.world().exists(near_block)) << "frame " << f;
        }
    }
    EXPECT_EQ(scene_from, 1);
    EXPECT_EQ(opened_at, 51);
    EXPECT_EQ(rise_from, opened_at + animation);
    // With an animation of 40 frames, say, the door opens at 51, first shows above its place at 91
    // and the scene ends at 291.
    EXPECT_EQ(scene_to, rise_from + 200);
    EXPECT_EQ(door->y, door_y - 200);
    EXPECT_EQ(door->abrindo, 0);
    EXPECT_FALSE(r.world().exists(near_block));
    EXPECT_EQ(r.world().count(platform::kind<game::ob_mask_chao_quebra>()), 1);
    // Its light fades once opening began, 0.04 a frame.
    EXPECT_LT(door->brilho_luz, 0);

    // Used again, the open door starts no scene and rises no further.
    use(*door);
    r.frames(400);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(door->y, door_y - 200);
}

TEST(CrystalDoor, TheNextVisitFindsItClosedWithItsBlock) {
    GateRoom r = door_room();
    use(*door_in(r));
    r.frames(600);
    // Proves the door did open before the restart; otherwise the 2 blocks below would show
    // nothing.
    ASSERT_EQ(r.world().count(platform::kind<game::ob_mask_chao_quebra>()), 1);
    r.world().restart_room();
    r.frame();
    game::ob_portao_cristal* door = door_in(r);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->fechado, 1);
    EXPECT_EQ(door->y, door_y);
    EXPECT_EQ(r.world().count(platform::kind<game::ob_mask_chao_quebra>()), 2);
}

}  // namespace
