// Every room of the game, entered through the real game as a traveller enters it, draws only pictures that were
// made: the generator's own picture of each sprite, a pack's picture or the placeholder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game/game.hpp"
#include "platform/audio/audio.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/picture_checking_renderer.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;

// Every map in the rooms folder, and every room the room order names.
std::vector<std::string> every_room() {
    std::vector<std::string> rooms = game::load_room_order(GAME_DATA_DIR);
    for (const auto& e : fs::directory_iterator(fs::path(GAME_DATA_DIR) / "rooms"))
        if (e.path().extension() == ".json" && e.path().stem() != "order") rooms.push_back(e.path().stem().string());
    std::sort(rooms.begin(), rooms.end());
    rooms.erase(std::unique(rooms.begin(), rooms.end()), rooms.end());
    return rooms;
}

// Long enough for the start-up chain and a loading room; the room itself is then drawn for a few frames.
constexpr int frames_to_arrive = 3000;
constexpr int frames_in_room = 8;

// What an instance shows when a draw of its own sprite would show nothing although it was never released.
std::vector<std::string> pictureless_instances(platform::World& world) {
    std::vector<std::string> out;
    const platform::KindRegistry& kinds = world.kinds();
    for (platform::KindId root = 0; static_cast<std::size_t>(root) < kinds.size(); ++root) {
        if (kinds.info(root).parent != platform::no_kind) continue;
        world.for_each(root, [&](platform::Instance& inst) {
            if (!inst.visible || !world.sprites().valid(inst.sprite_index)) return;
            const platform::SpriteInfo& s = world.sprites().info(inst.sprite_index);
            if (s.texture == platform::no_texture && !s.released)
                out.push_back(kinds.name(inst.kind()) + " shows " + s.name);
        });
    }
    return out;
}

// The builds draw different controls: the touch keys show in the Android build only.
struct Walk {
    std::string room;
    game::GameBuild build;
};

class RoomWalk : public testing::TestWithParam<Walk> {};

TEST_P(RoomWalk, DrawsOnlyPicturesThatWereMade) {
    const std::string room = GetParam().room;
    test_support::ScopedWorkingDirectory workdir("room_walk_" + room);
    test_support::PictureCheckingRenderer renderer;
    auto audio = platform::make_null_audio();
    platform::VirtualClock clock;
    game::GameOptions options;
    options.seed = 5;
    options.first_room = room;
    options.build = GetParam().build;
    game::Game g({&renderer, audio.get(), &clock, nullptr}, options);
    ASSERT_TRUE(g.start()) << g.start_error();

    std::vector<std::string> pictureless;
    int arrived_at = -1;
    for (int f = 0; f < frames_to_arrive && (arrived_at < 0 || f < arrived_at + frames_in_room); ++f) {
        g.step();
        if (arrived_at < 0 && g.world().room() == room) arrived_at = f;
        if (arrived_at >= 0)
            for (std::string& p : pictureless_instances(g.world())) pictureless.push_back(std::move(p));
    }
    ASSERT_GE(arrived_at, 0) << room << " was not reached in " << frames_to_arrive << " frames";
    EXPECT_TRUE(renderer.unmade.empty()) << room << " drew pictures that were never made, first: "
                                         << *renderer.unmade.begin() << " (" << renderer.unmade.size() << " in all)";
    EXPECT_TRUE(pictureless.empty()) << room << ": " << pictureless.front();
}

std::vector<Walk> every_walk() {
    std::vector<Walk> walks;
    for (const std::string& room : every_room())
        for (game::GameBuild build : {game::GameBuild::pc, game::GameBuild::android}) walks.push_back({room, build});
    return walks;
}

std::string test_name(const testing::TestParamInfo<Walk>& info) {
    return info.param.room + "_" + std::string(game::game_versao_of(info.param.build));
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, RoomWalk, testing::ValuesIn(every_walk()), test_name);

}  // namespace
