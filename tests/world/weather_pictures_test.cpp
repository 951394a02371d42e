// A rainy room and a water room with the oxygen bar over the hero, drawn by the software renderer and written
// into the build folder (rain_room.png, water_room.png) to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/pack_binding.hpp"
#include "core/globals.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/hero_test_room.hpp"
#include "tests/world/placed_box.hpp"
#include "world/rain_director.hpp"
#include "world/rain_wind.hpp"
#include "world/water_oxygen.hpp"
#include "world/water_surface.hpp"
#include "world/water_zones.hpp"
#include "tests/support/picture_book.hpp"

namespace {

using hero_test::floor_y;

// Members are built in declaration order and destroyed in reverse, so SDL is up before the
// renderer is made and outlives it.
struct PictureRoom {
    platform::sdl::SdlSystem sdl{platform::sdl::SdlSystem::Mode::headless};
    test_support::ScopedWorkingDirectory workdir{"weather_pictures"};
    // One floor slab spans the width of the room, from floor_y down to its lower edge.
    hero_test::HeroRoom r{{{0, floor_y, hero_test::room_w, hero_test::room_h - floor_y}},
                          platform::sdl::make_offscreen_renderer(1024, 576)};
    PictureRoom() {
        game::use_builtin_pictures(r.tw.sprites, *r.tw.renderer);
        r.tw.renderer->set_logical_size(1024, 576);
        // The chained assignment gives current and maximum health the same value, so the hero
        // starts at full health.
        game::global.hero_hp = game::global.hero_hp_max = 100000;
        game::global.cena[0] = 1;
    }
    platform::World& w() { return r.world(); }
    template <class T>
    T& box(double x1, double y1, double x2, double y2) {
        return world_test::placed_box<T>(w(), x1, y1, x2, y2);
    }
    bool save(const char* name) {
        return test_support::save_picture(*r.tw.renderer, name);
    }
};

TEST(WeatherPictures, ARainyRoom) {
    PictureRoom p;
    ASSERT_TRUE(p.sdl.ok()) << p.sdl.error();
    auto& hero = p.r.spawn(600);
    // Stepping back half of the 1024 pixel width centres the hero: at x = 600 the view runs from
    // 88 to 1112. The floor line lands 400 pixels down, with 176 pixels of ground below it.
    p.w().view().x = hero.x - 512;
    p.w().view().y = floor_y - 400;
    game::global.chuva = 1;
    game::global.chuva_forca = 15;
    game::global.gota_time = 1;
    game::global.chuva_escuridao_fundo = 0.3;
    p.w().create<game::ob_effect_chuva_control>(600, floor_y - 500, "Instances");
    p.w().create<game::ob_particle_stage_1_chuva>(0, 0, "Instances");
    p.r.frames(240);
    // EXPECT lets the test go on, so the picture is still written for inspection when there are no
    // drops.
    EXPECT_GT(p.w().count(platform::kind<game::ob_effect_chuva_gota>()), 0);
    EXPECT_TRUE(p.save("rain_room.png"));
}

TEST(WeatherPictures, AWaterRoomWithTheOxygenBar) {
    PictureRoom p;
    ASSERT_TRUE(p.sdl.ok()) << p.sdl.error();
    auto& hero = p.r.spawn(600);
    p.w().view().x = hero.x - 512;
    p.w().view().y = floor_y - 400;
    p.box<game::o_water>(0, floor_y - 260, 2048, floor_y);
    p.box<game::ob_water_letidao>(0, floor_y - 200, 2048, floor_y + 10);
    p.r.frames(1500);  // past 1400 frames the air is low and the bar turns orange
    // ASSERT leaves the test here when there is no bar, so a picture without it is not saved.
    ASSERT_NE(p.w().first<game::ob_hero_water_barra>(), nullptr);
    EXPECT_TRUE(p.save("water_room.png"));
}

}  // namespace
