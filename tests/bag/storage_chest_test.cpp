// The storage chest: a use beside it lifts the lid, the storage window comes at the animation's end, the window's
// close shuts the chest and gives play back, its removal lets the pictures and the sound go; uses it ignores; the
// icon's picture.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "assets/pack_files.hpp"
#include "assets/pack_housekeeping.hpp"
#include "bag/storage_chest.hpp"
#include "bag/storage_window.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "menus/menu_layers.hpp"
#include "tests/support/hero_test_room.hpp"

using game::HeroState;

namespace {

namespace fs = std::filesystem;
using game::global;
using hero_test::floor_y;
using platform::Key;

#ifdef GAME_ASSETS_DIR
// The packs come from the build, so without GAME_ASSETS_DIR the path stays empty and the test that
// needs bound pictures and a loaded sound skips itself, while the other two still run.
const fs::path generated_packs = fs::path(GAME_ASSETS_DIR) / "package";
#else
const fs::path generated_packs;
#endif
// The empty path is ruled out before the file is looked for, since "mainmenu.pak" on its own would
// be searched for in the working directory. Only this pack is probed: if "sound.pak" is missing
// beside it, the copy in SetUp throws.
bool have_packs() { return !generated_packs.empty() && fs::exists(generated_packs / "mainmenu.pak"); }

constexpr double chest_x = 1000;

// Member order matters: the working directory is changed before the room is built, and the room is
// destroyed before the directory is given back. The hero and the chest belong to the room's world,
// so the fixture never deletes them.
struct StorageChest : testing::Test {
    test_support::ScopedWorkingDirectory work{"storage_chest_test"};
    hero_test::HeroRoom r;
    game::ob_hero* hero = nullptr;
    game::ob_bau_armazem* chest = nullptr;

    void SetUp() override {
        if (have_packs()) {
            fs::create_directories(work.dir);
            // The copy has no overwrite option, so it throws if a pack of that name is already in
            // the working directory.
            for (const char* pack : {"mainmenu", "sound"})
                fs::copy_file(generated_packs / (std::string(pack) + ".pak"), work.dir / (std::string(pack) + ".pak"));
            game::load_file_open("sound");  // a stage's load leaves the sounds in the working directory
            game::load_file_close("sound");
        }
        chest = r.world().create<game::ob_bau_armazem>(chest_x, floor_y, "Instances");
        // The hero just right of the chest, facing away from it.
        hero = &r.spawn(chest_x + 90);
        r.frames(3);
    }
    // This runs before the members are destroyed, so the test's own directory is still the current
    // one and the room still exists when the files are deleted.
    void TearDown() override { game::sc_load_file_delete_all(); }

    bool bound(const char* sprite) { return r.tw.sprites.info(r.tw.sprites.find(sprite)).bound; }
    // The tests create no icon themselves: it appears along with the chest, and this is null if it
    // does not.
    game::ob_bau_icon* icon() { return r.world().first<game::ob_bau_icon>(); }
};

TEST_F(StorageChest, AUseOpensTheLidThenTheWindowAndItsCloseShutsTheChestAndGivesPlayBack) {
    if (!have_packs()) GTEST_SKIP() << "no generated packs (the build defines GAME_ASSETS_DIR and runs the generator)";
    // The use further down depends on this gap, so a changed box or distance stops the test here
    // instead of showing up as a chest that does not open.
    ASSERT_LT(game::fx::box_gap(*chest, *hero), global.npc_distancia);
    EXPECT_EQ(chest->image_index, 0);
    EXPECT_EQ(chest->image_speed, 0);

    r.tap(Key::c);  // the hero arms the chest's handler for the next frame
    EXPECT_EQ(global.cutscene, 0);
    r.frame();
    EXPECT_EQ(global.cutscene, 1);
    EXPECT_EQ(global.menu_layer, game::menu_layer::top);
    EXPECT_EQ(hero->state, HeroState::cutscene);
    EXPECT_EQ(hero->image_xscale, -1) << "turned toward the chest on its left";
    EXPECT_EQ(chest->image_speed, game::ob_bau_armazem::opening_speed);
    EXPECT_TRUE(bound("sp_armazem_botao_seta"));
    EXPECT_TRUE(bound("sp_menu_armazem_fundo"));
    EXPECT_NE(global.sfx_bau_armazem, platform::no_sound);
    EXPECT_FALSE(r.world().exists<game::ob_menu_armazem>());

    // The window comes in the frame the lid is up, and the chest stays open under it.
    const int lid_frames = static_cast<int>(std::ceil(chest->image_number() / game::ob_bau_armazem::opening_speed));
    int window_at = 0;
    // The loop stops at the first frame with a window, five frames past the expected one at the
    // latest. If no window comes, window_at stays 0 and the comparison below fails.
    for (int f = 1; f <= lid_frames + 5 && window_at == 0; ++f) {
        r.frame();
        if (r.world().exists<game::ob_menu_armazem>()) window_at = f;
    }
    EXPECT_NEAR(window_at, lid_frames, 1);
    EXPECT_EQ(chest->image_index, chest->image_number() - 1);
    EXPECT_EQ(chest->image_speed, 0);
    // Another 30 frames on the last picture would show an animation that wraps round to the start,
    // or an animation end that fires again and makes a second window.
    r.frames(30);
    EXPECT_EQ(r.world().count(platform::kind<game::ob_menu_armazem>()), 1);
    EXPECT_EQ(chest->image_index, chest->image_number() - 1);

    r.tap(Key::backspace);  // the back key
    r.frame();
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_EQ(global.menu_layer, game::menu_layer::play);
    EXPECT_EQ(global.menu_tela, 1);
    EXPECT_EQ(global.pausa, 0);
    EXPECT_EQ(hero->state, HeroState::move);
    EXPECT_EQ(chest->image_index, 0);
    EXPECT_EQ(chest->image_speed, 0);
    // The pictures and the sound stay until the window is gone.
    EXPECT_NE(global.sfx_bau_armazem, platform::no_sound);
    // Play comes back at the close, but the pictures and the sound are let go only once the window
    // is removed. These frames give it the time to go.
    r.frames(10);
    EXPECT_FALSE(r.world().exists<game::ob_menu_armazem>());
    EXPECT_FALSE(bound("sp_armazem_botao_seta"));
    EXPECT_FALSE(bound("sp_menu_armazem_fundo"));
    EXPECT_EQ(global.sfx_bau_armazem, platform::no_sound);

    // And it can be used again.
    r.tap(Key::c);
    r.frame();
    EXPECT_EQ(global.cutscene, 1);
    EXPECT_EQ(chest->image_speed, game::ob_bau_armazem::opening_speed);
}

TEST_F(StorageChest, AUseFromTooFarOrWhileAWindowTakesInputDoesNothing) {
    struct Case {
        const char* what;
        double hero_x;
        double layer;
    };
    // Built from the chest's own reach, so the case stays out of range if that constant changes:
    // the hero stands at 1096 plus use_reach.
    const double far = chest_x + 56 + game::ob_bau_armazem::use_reach + 40;
    const Case cases[] = {
        {"beyond the reach", far, game::menu_layer::play},
        {"with a window open", chest_x + 90, game::menu_layer::top},
    };
    for (const Case& c : cases) {
        hero->x = c.hero_x;
        // This frame steps the hero at his new place while the layer is still play; the layer
        // under test is set only afterwards.
        r.frame();
        global.menu_layer = c.layer;
        // The chest's timer is armed directly, without the hero's key, so it is the chest's own
        // handler that has to refuse the use.
        chest->set_timer(game::ob_interativo_parent::timer_interact, 1);
        r.frames(40);
        EXPECT_EQ(global.cutscene, 0) << c.what;
        EXPECT_EQ(chest->image_speed, 0) << c.what;
        EXPECT_EQ(chest->image_index, 0) << c.what;
        EXPECT_FALSE(r.world().exists<game::ob_menu_armazem>()) << c.what;
        EXPECT_EQ(global.sfx_bau_armazem, platform::no_sound) << c.what;
        // The layer goes back to play so that the next case moves the hero under the same
        // conditions.
        global.menu_layer = game::menu_layer::play;
    }
}

TEST_F(StorageChest, TheIconShowsTheButtonOfTheControlsWithinReachAndHidesInScenes) {
    ASSERT_NE(icon(), nullptr);
    EXPECT_EQ(icon()->x, chest_x - 25);
    struct Case {
        double layout;
        double hero_x;
        const char* picture;
    };
    // Near is x 1090, the place where the hero spawned; far is 1096 plus icon_reach, which follows
    // the constant.
    const double near = chest_x + 90, far = chest_x + 56 + game::ob_bau_armazem::icon_reach + 40;
    // Within reach the controls layout picks the picture. The last case keeps the keyboard layout
    // and changes only the distance, so the different picture can come only from the hero being
    // too far.
    const Case cases[] = {
        {game::layout_gamepad, near, "sp_npc_icon_gamepad"},
        {game::layout_touch, near, "sp_npc_icon_tap"},
        {game::layout_keyboard, near, "sp_npc_icon_keybord"},
        {game::layout_keyboard, far, "sp_npc_icon_falar"},
    };
    for (const Case& c : cases) {
        global.mostrar_botoes = c.layout;
        hero->x = c.hero_x;
        r.frames(2);
        EXPECT_EQ(icon()->sprite_index, r.tw.sprites.find(c.picture)) << c.picture;
        EXPECT_TRUE(icon()->visible);
    }
    global.cutscene = 1;
    r.frame();
    EXPECT_FALSE(icon()->visible);
    global.cutscene = 0;
}

}  // namespace
