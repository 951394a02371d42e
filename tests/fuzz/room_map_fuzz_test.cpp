// Room maps and their tile chunks, damaged: a map is read or refused with a reason, never a crash or a hang,
// and a map that reads is entered and played for a few frames as the game would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/runtime/room.hpp"
#include "tests/fuzz/damage.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;

// A field room with tile chunks, a camp with people, a boss arena and the title.
const char* const rooms[] = {"ro_stage_1_2", "ro_stage_1_lobby", "ro_stage_1_boss", "ro_title"};

TEST(RoomMapFuzz, DamagedMapsAreRefusedWithAReasonOrPlay) {
    test_support::TestWorld tw;
    std::uint64_t seed = 3380;
    for (const char* room : rooms) {
        SCOPED_TRACE(room);
        const std::string original = fuzz::file_text(fs::path(GAME_DATA_DIR) / "rooms" / (std::string(room) + ".json"));
        std::string error;
        ASSERT_TRUE(platform::parse_tiled_room(room, original, &error)) << error;
        int entered = 0;
        fuzz::run(original, seed++, 60, [&](const fuzz::Damaged& d) {
            std::string why;
            std::optional<platform::RoomData> map = platform::parse_tiled_room("ro_fuzz", d.bytes, &why);
            if (!map) {
                EXPECT_FALSE(why.empty());
                return;
            }
            if (entered++ >= 8) return;  // entering is slow; a few damaged rooms played are enough per map
            tw.memory_rooms["ro_fuzz"] = *map;
            if (tw.world->goto_room("ro_fuzz"))
                for (int f = 0; f < 5; ++f) tw.world->step_frame();
        }, std::chrono::milliseconds(3000));
    }
}

}  // namespace
