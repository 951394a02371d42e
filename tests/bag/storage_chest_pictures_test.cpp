// The storage chest with its outline and its icon drawn with the software renderer, written into the build folder
// to look at: the chest's pictures have rows in the manifest.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/pack_binding.hpp"
#include "bag/storage_chest.hpp"
#include "core/globals.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/hero_test_room.hpp"
#include "tests/support/picture_book.hpp"

namespace {

using game::global;

TEST(StorageChestPictures, TheChestAndItsIconBesideTheHero) {
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    constexpr int width = 1024, height = 576;
    hero_test::HeroRoom r({{0, hero_test::floor_y, hero_test::room_w, hero_test::room_h - hero_test::floor_y}},
                          platform::sdl::make_offscreen_renderer(width, height));
    game::use_builtin_pictures(r.tw.sprites, *r.tw.renderer);
    r.tw.renderer->set_logical_size(width, height);
    platform::World& w = r.world();
    w.view().x = 300;
    w.view().y = hero_test::floor_y - 400;
    global.mostrar_botoes = game::layout_keyboard;
    w.create<game::ob_bau_armazem>(500, hero_test::floor_y, "Instances");
    r.spawn(590);
    r.frames(5);
    EXPECT_TRUE(test_support::save_picture(*r.tw.renderer, "storage_chest.png"));
    for (const char* sprite : {"sp_bau_armazem", "sp_npc_icon_keybord", "sp_npc_icon_falar"})
        EXPECT_NE(r.tw.sprites.find(sprite), platform::no_sprite) << sprite;
}

}  // namespace
