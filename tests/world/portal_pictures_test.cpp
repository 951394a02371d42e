// The chapters window with its second world open and the exploration map of a part-explored first region, drawn
// with the software renderer and written into the build folder to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/pack_binding.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "menus/chapters_window.hpp"
#include "menus/exploration_map.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/test_world.hpp"
#include "world/portal.hpp"
#include "tests/support/picture_book.hpp"

namespace {

using game::global;
// The room, the offscreen target and the logical size all use these numbers, so one room pixel is
// one picture pixel.
constexpr int width = 1024, height = 576;

// Member order matters: `sdl` is declared first, so it is up before the offscreen renderer is made
// for `tw`, and it outlives that renderer on destruction.
struct PictureRoom {
    platform::sdl::SdlSystem sdl{platform::sdl::SdlSystem::Mode::headless};
    test_support::TestWorld tw{{}, 1, platform::sdl::make_offscreen_renderer(width, height)};
    explicit PictureRoom(const std::string& room) {
        // The pictures are bound before the room starts, so the portal placed in it already finds
        // its sprites when it is created.
        game::use_builtin_pictures(tw.sprites, *tw.renderer);
        platform::RoomData r = test_support::TestWorld::empty_room(room, width, height);
        r.layers[0].instances.push_back(platform::PlacedInstance{"ob_portal_save", 600, 500, 0, 0, {}, {}});
        tw.memory_rooms[room] = r;
        EXPECT_TRUE(tw.world->start(room));
        game::inittranslations();
        tw.renderer->set_logical_size(width, height);
        global.mostrar_botoes = game::layout_keyboard;
    }
    // Fails the test only when the file cannot be written. The image is not compared with
    // anything; judging it is left to whoever opens it.
    void save(const char* file) {
        EXPECT_TRUE(test_support::save_picture(*tw.renderer, file));
    }
};

void explore_part_of_region_1() {
    for (double* flag : {&global.map_s1_lobby, &global.map_s1_a1, &global.map_s1_a2, &global.map_s1_a3,
                         &global.map_s1_a5, &global.map_s1_a6, &global.map_s1_a7, &global.map_s1_a20})
        *flag = 1;
    // Equals the number of flags raised above, the lobby and seven areas, so change the two
    // together.
    global.map_s1_on = 8;
    global.map_portalsave[3] = 1;
    global.cristal_gate[1] = global.cristal_gate[4] = 1;
    global.cristal_gate_cont[1] = 2;
    global.map_item_cont[1] = 6;
    global.boneco_treino_cont[1] = 1;
}

TEST(PortalPictures, TheChaptersWindowAndTheSecondWorldsRegionMap) {
    PictureRoom p("ro_stage_1_5");
    ASSERT_TRUE(p.sdl.ok()) << p.sdl.error();
    explore_part_of_region_1();
    p.tw.world->first<game::ob_portal_save>()->set_timer(game::ob_interativo_parent::timer_interact, 1);
    // The sum follows the sequence: 1 frame for the timer, the wait until the window appears, the
    // time it takes to build, and 12 more so it is drawn complete.
    p.tw.frames(1 + game::ob_portal_save::chapters_frames + game::ob_menu_portalsave_janela::build_frames + 12);
    p.save("chapters_window.png");
    ASSERT_TRUE(p.tw.world->first<game::ob_portalmap_stage_1>()->press());
    // A press acts only after `act_delay`, so that delay comes before the region map's own build
    // time.
    p.tw.frames(game::menu_button::act_delay + 1 + game::ob_portalmap_menu_regiao_map::build_frames + 8);
    p.save("chapters_region_map.png");
    // A picture would be saved even with one of these missing, so their presence is checked by
    // name.
    for (const char* sprite : {"sp_menu_portalsave_janela", "sp_portalmap_stage", "sp_portalsave_sair",
                               "sp_portalmap_menu_regiao_map", "sp_portal_save", "sp_portal_icon"})
        EXPECT_NE(p.tw.sprites.find(sprite), platform::no_sprite) << sprite;
}

TEST(PortalPictures, TheExplorationMapOfAPartExploredFirstRegion) {
    PictureRoom p("ro_stage_1_3");
    ASSERT_TRUE(p.sdl.ok()) << p.sdl.error();
    explore_part_of_region_1();
    // Created directly on the menu layer, so the picture does not depend on the input that opens
    // the map in play.
    p.tw.world->create<game::ob_menu_mapa>(100, 77, "MENU");
    p.tw.frames(3);
    p.save("exploration_map.png");
}

}  // namespace
