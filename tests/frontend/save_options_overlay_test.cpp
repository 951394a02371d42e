// The options screen's save: the overlay holds the input for its 50 frames and ends with the sound of what the
// write answered, the confirm sound for a save that landed and the refusal sound for one that did not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/globals.hpp"
#include "core/ui_sound.hpp"
#include "frontend/options_rows.hpp"
#include "frontend/save_options_overlay.hpp"
#include "save/save_container.hpp"
#include "save/save_data.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;

TEST(SaveOptionsOverlay, EndsWithTheSoundOfWhatTheWriteAnswered) {
    struct Case {
        const char* name;
        bool store_fails;  // save.dat is a folder: it can be neither replaced nor written
        int sound, not_sound;
    };
    const Case cases[] = {
        {"a save that lands", false, game::ui_sound_confirm, game::ui_sound_refuse},
        {"a failing save store", true, game::ui_sound_refuse, game::ui_sound_confirm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::ScopedWorkingDirectory workdir("save_options_overlay");
        std::filesystem::create_directories(workdir.dir);
        test_support::TestWorld tw;
        tw.memory_rooms["ro_save_test"] = test_support::TestWorld::empty_room("ro_save_test");
        tw.boot();
        ASSERT_TRUE(tw.enter("ro_save_test"));
        const std::filesystem::path sounds = workdir.dir / "sounds";
        std::filesystem::create_directories(sounds);
        for (int n = 0; n < game::ui_sound_count; ++n) {
            const auto file = sounds / ("snd_ui_" + std::to_string(n) + ".ogg");
            std::ofstream(file) << "ogg";
            game::ui_sound_streams()[static_cast<size_t>(n)] = tw.audio->stream_create(file.string());
        }
        const auto sounding = [&](int n) {
            return tw.audio->is_playing(game::ui_sound_streams()[static_cast<size_t>(n)]);
        };
        if (c.store_fails) std::filesystem::create_directories(workdir.dir / game::save_file);
        global.gold = 321;
        global.menu_layer = game::options_layer;

        const auto* overlay = tw.world->create<game::ob_save_options>(0, 0, "MENU_3");
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(global.menu_layer, game::ob_save_options::input_layer);
        tw.frames(game::ob_save_options::shown_frames - 1);
        // Only the rename over the folder fails, in the background: known by now, well before the end.
        EXPECT_EQ(overlay->saved && game::last_save_written(), !c.store_fails);
        EXPECT_FALSE(sounding(c.sound)) << "not before its 50 frames";
        tw.frames(1);
        EXPECT_TRUE(sounding(c.sound));
        EXPECT_FALSE(sounding(c.not_sound));
        EXPECT_FALSE(tw.world->exists<game::ob_save_options>());
        EXPECT_EQ(global.menu_layer, game::options_layer);
        if (!c.store_fails) {
            const auto saved = game::read_save_map(platform::working_directory(), game::save_file);
            ASSERT_TRUE(saved.has_value());
            EXPECT_EQ((*saved)["gold"], 321);
        }
        game::ui_sound_streams() = {};
    }
}

}  // namespace
