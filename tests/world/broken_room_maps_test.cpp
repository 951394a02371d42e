// The whole game on a copy of its data with one room map damaged: the camp's exit towards it is refused with
// a line on stderr, and the hero stays in the camp, free to play on, instead of waiting on a loading screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/game.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "play/load_room.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
using game::global;

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_text(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Replaces the first occurrence of `from` in the map, which must hold it.
void edit_map(const fs::path& map, const std::string& from, const std::string& to) {
    std::string text = read_text(map);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    write_text(map, text.replace(at, from.size(), to));
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

struct BrokenMap {
    const char* label;
    std::function<void(const fs::path& rooms)> damage;
    std::vector<std::string> says;  // a part of each line on stderr, in order
};

TEST(BrokenRoomMaps, TheCampExitTowardsABrokenRoomIsRefusedAndPlayGoesOn) {
    const BrokenMap cases[] = {
        {"the destination cut short",
         [](const fs::path& rooms) {
             const std::string whole = read_text(rooms / "ro_stage_1.json");
             write_text(rooms / "ro_stage_1.json", whole.substr(0, whole.size() / 2));
         },
         {"room ro_stage_1: ",
          "room change refused: the room ro_stage_1 cannot be read; play goes on in ro_stage_1_lobby"}},
        {"a loading room that does not exist",
         [](const fs::path& rooms) {
             edit_map(rooms / "ro_stage_1_lobby.json", R"("value": "ro_load_stage_1")", R"("value": "ro_load_gone")");
             edit_map(rooms / "ro_stage_1_lobby.json", R"("value": "ro_load_stage_1")", R"("value": "ro_load_gone")");
         },
         {"room change refused: the room ro_load_gone cannot be read; play goes on in ro_stage_1_lobby"}},
    };
    for (const BrokenMap& c : cases) {
        SCOPED_TRACE(c.label);
        test_support::ScopedWorkingDirectory workdir("broken_room_maps_test");
        const fs::path data = workdir.dir / "data";
        fs::create_directories(workdir.dir);
        fs::copy(GAME_DATA_DIR, data, fs::copy_options::recursive);
        c.damage(data / "rooms");

        auto renderer = platform::make_null_renderer();
        auto audio = platform::make_null_audio();
        platform::VirtualClock clock;
        game::GameOptions options;
        options.data_dir = data.string();
        options.seed = 3;
        options.continue_saved_game = true;  // on to the camp once the packs are in place
        game::Game g({renderer.get(), audio.get(), &clock, nullptr}, options);
        ASSERT_TRUE(g.start());
        platform::World& w = g.world();
        const platform::KindId hero_kind = game::kind_named("ob_hero");
        for (int f = 0; f < 3000 && !(w.room() == "ro_stage_1_lobby" && global.load == 0 && w.exists(hero_kind)); ++f)
            g.step();
        ASSERT_EQ(w.room(), "ro_stage_1_lobby");
        ASSERT_TRUE(w.exists(hero_kind));
        g.step();  // the arrival settles

        // The hero steps onto the exit at the camp's right end and stays on it.
        platform::Instance* exit = w.first(game::kind_named("ob_warp_load"));
        ASSERT_NE(exit, nullptr);
        testing::internal::CaptureStderr();
        for (int f = 0; f < 300; ++f) {
            platform::Instance* hero = w.first(hero_kind);
            ASSERT_NE(hero, nullptr) << "frame " << f;
            hero->x = exit->x + 16;
            hero->y = exit->y + 100;
            g.step();
        }
        const auto lines = lines_of(testing::internal::GetCapturedStderr());
        ASSERT_EQ(lines.size(), c.says.size()) << testing::PrintToString(lines);
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_NE(lines[i].find(c.says[i]), std::string::npos) << lines[i];
        EXPECT_EQ(w.room(), "ro_stage_1_lobby");
        EXPECT_EQ(global.load, 0);
        EXPECT_EQ(global.cutscene, 0);
        EXPECT_EQ(global.cutscene_warp_load, 0);
        EXPECT_FALSE(w.exists(game::kind_named("ob_trans_room_in")));
        EXPECT_FALSE(w.exists(game::kind_named("ob_cutscene_warp_load_in")));
        EXPECT_TRUE(w.exists(hero_kind));
    }
}

}  // namespace
