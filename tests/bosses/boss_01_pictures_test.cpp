// The first boss in its room, drawn by the software renderer through the real game: walking at the hero with its
// bar, holding up its special ball, and throwing its boulder. Written into the build folder to look at.
#include <gtest/gtest.h>

#include "assets/asset_manifest.hpp"
#include "assets/pack_binding.hpp"
#include "assets/pack_files.hpp"
#include "bosses/boss_01.hpp"
#include "core/globals.hpp"
#include "platform/runtime/world.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/picture_book.hpp"
#include "tests/support/room_picture_run.hpp"

namespace {

TEST(Boss01Pictures, TheFightItsSpecialAndItsThrow) {
    const struct Case {
        game::EnemyState state;
        int frames;
        const char* file;
    } cases[] = {
        {game::EnemyState::andando, 60, "boss_01_fight.png"},
        {game::EnemyState::especial, 150, "boss_01_special.png"},
        {game::EnemyState::jogando_pedra, 100, "boss_01_throw.png"},
    };
    platform::sdl::SdlSystem sdl{platform::sdl::SdlSystem::Mode::headless};
    if (!sdl.ok()) GTEST_SKIP() << "no software renderer here";
    for (const Case& c : cases) {
        test_support::RoomPictureRun run("boss_01_picture");
        ASSERT_TRUE(run.arrive("ro_stage_1_boss", 5));
        // The arena's loading scene binds the boss's pack; here the test does.
        game::load_file_open("bos_01");
        for (const game::PictureRecord& p : game::asset_manifest().find_pack("bos_01")->pictures)
            game::bind_picture(p);
        game::load_file_close("bos_01");
        platform::World& w = run.world();
        platform::Instance* hero = w.first(w.kinds().find("ob_hero"));
        ASSERT_NE(hero, nullptr);
        hero->x = 1250;
        game::global.hero_hp = game::global.hero_hp_max = 1e6;
        auto* boss = w.create<game::ob_bos_01>(1650, 831, "Instances");
        boss->state = c.state;
        run.frames(c.frames - 1);
        // The picture frames the fight, with what stands there woken from the view culling.
        game::global.camera_alvo = {};
        platform::View& v = w.view();
        v.x = boss->x - 600;
        v.y = boss->y - 420;
        w.wake_region(platform::Rect{v.x, v.y, v.x + v.w, v.y + v.h});
        run.frames(1);
        EXPECT_TRUE(test_support::save_picture(*run.renderer, c.file)) << c.file;
    }
}

}  // namespace
