// The recordings, damaged: each is read or refused with a reason, never a crash or a hang. (Their seed and
// expected end state may hold any number, so a wild one there is no fault.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game/input_script.hpp"
#include "tests/fuzz/damage.hpp"

namespace {

namespace fs = std::filesystem;

// A run with a save at its start, a long battle, and a short walk.
const char* const recordings[] = {"camp_visit.json", "gate_battle.json", "stage_1_run.json"};

TEST(RecordingFuzz, DamagedRecordingsAreReadOrRefusedWithAReason) {
    std::uint64_t seed = 3395;
    for (const char* name : recordings) {
        SCOPED_TRACE(name);
        const std::string original = fuzz::file_text(fs::path(GAME_TEST_DIR) / "data" / name);
        std::string error;
        ASSERT_TRUE(game::parse_input_script(original, &error)) << error;
        fuzz::run(original, seed++, 150, [&](const fuzz::Damaged& d) {
            std::string why;
            if (!game::parse_input_script(d.bytes, &why)) {
                EXPECT_FALSE(why.empty());
            }
        }, std::chrono::milliseconds(2500));
    }
}

}  // namespace
