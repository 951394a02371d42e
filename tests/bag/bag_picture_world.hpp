#pragma once
// A started room drawn by the software renderer with the generated pictures and the translations, for the bag's
// headless pictures; save() writes what is drawn into the build folder, to look at.
#include <filesystem>
#include <string>

#include "assets/pack_binding.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/test_world.hpp"

namespace bag_test {

struct BagPictureWorld {
    static constexpr int width = 1024, height = 576;
    platform::sdl::SdlSystem sdl{platform::sdl::SdlSystem::Mode::headless};
    test_support::TestWorld tw{{}, 1, platform::sdl::make_offscreen_renderer(width, height)};
    platform::World& w = *tw.world;
    bool started = false;

    explicit BagPictureWorld(const std::string& room) {
        if (!sdl.ok()) return;
        game::use_builtin_pictures(tw.sprites, *tw.renderer);
        tw.memory_rooms[room] = test_support::TestWorld::empty_room(room, width, height);
        started = w.start(room);
        game::inittranslations();
        tw.renderer->set_logical_size(width, height);
        game::global.mostrar_botoes = game::layout_keyboard;
    }
    bool save(const std::string& file) {
        const std::filesystem::path folder = std::filesystem::path(GAME_ASSETS_DIR).parent_path();
        return tw.renderer->save_screenshot((folder / file).string());
    }
};

}  // namespace bag_test
