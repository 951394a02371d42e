// The black transitions of the bag and the skill screen frame by frame, and the pictures they swap: the menu's
// pack bound and the hero's released while the menu is open, the reverse once it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_manifest.hpp"
#include "assets/pack_binding.hpp"
#include "assets/pack_files.hpp"
#include "assets/pack_housekeeping.hpp"
#include "assets/sound_globals.hpp"
#include "assets/staged_loaders.hpp"
#include "core/base_kinds.hpp"
#include "core/globals.hpp"
#include "core/kind_lookup.hpp"
#include "menus/menu_cursor.hpp"
#include "menus/menu_framework_kinds.hpp"
#include "menus/menu_layers.hpp"
#include "menus/menu_load_transitions.hpp"
#include "menus/menu_pack_swap.hpp"
#include "menus/menu_transition.hpp"
#include "menus/menu_window.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
namespace layer = game::menu_layer;
using game::MenuName;

// Stands for the hero with a bare drawable, so the menus can be opened and closed without hero
// logic moving it. The tests open or close a menu and count frames against the black transition,
// reading layer, pause, HUD and picture bindings on the way. Those that look at bindings need
// generated packs and are skipped without them; the others run on timing and global state alone.
class stand_in_hero : public game::ob_render {};

// The name has to be the one SetUp looks up, as game::global.hero holds a kind and not an
// instance.
void add_test_hero_body(platform::KindRegistry& reg) {
    reg.add<stand_in_hero, game::ob_render>("test_hero_body");
}

#ifdef GAME_ASSETS_DIR
const fs::path generated_packs = fs::path(GAME_ASSETS_DIR) / "package";
#else
const fs::path generated_packs;
#endif
// Looks for menubag.pak alone. Where that one exists but another of the four packs is missing,
// copy_file in SetUp throws, so the test fails and is not skipped.
bool have_packs() { return !generated_packs.empty() && fs::exists(generated_packs / "menubag.pak"); }

class MenuTransitions : public testing::Test {
public:
    void SetUp() override {
        if (have_packs()) {
            // The packs are copied into the test's own directory, so whatever unpacking leaves
            // behind lands there and not among the generated files.
            fs::create_directories(work.dir);
            for (const char* pack : {"menubag", "mainmenu", "heroskin00", "sound"})
                fs::copy_file(generated_packs / (std::string(pack) + ".pak"), work.dir / (std::string(pack) + ".pak"));
        }
        tw.memory_rooms["ro_menu_test"] = test_support::TestWorld::empty_room("ro_menu_test");
        ASSERT_TRUE(tw.world->start("ro_menu_test"));
        // A view away from the origin, so that a menu or transition placed at room coordinates
        // would not pass for one placed in the view.
        w().view().x = 400;
        w().view().y = 200;
        game::global.hero = game::kind_named("test_hero_body");
        hero = w().create(game::global.hero, 500, 600, "Instances");
        game::global.menu_layer = layer::play;
        game::global.menu_tela = 1;
    }
    // Runs while the world and the working directory still exist; both are members and go only
    // after TearDown.
    void TearDown() override { game::sc_load_file_delete_all(); }

    platform::World& w() { return *tw.world; }
    platform::Instance* menu(MenuName m) { return w().first(game::menu_kind(m)); }
    int count_of(platform::KindId k) { return w().count(k); }
    bool bound(const std::string& sprite) { return tw.sprites.info(tw.sprites.find(sprite)).bound; }
    // Finds a picture record by its file name within one pack. A name that is not there fails the
    // test but still returns a valid, empty record, so the caller's loop goes on and reports the
    // rest.
    const game::PictureRecord& picture(const char* pack, const char* file) {
        for (const game::PictureRecord& p : game::asset_manifest().find_pack(pack)->pictures)
            if (p.file == file) return p;
        ADD_FAILURE() << pack << "/" << file;
        // Static because the function returns a reference, which has to outlive the call.
        static const game::PictureRecord none;
        return none;
    }
    // The hero's pictures as a stage's loading room leaves them.
    void bind_hero_pack() {
        // The pack has to be open while its pictures are bound, and is closed again once all of
        // them are.
        game::load_file_open("heroskin00");
        for (const game::PictureRecord& p : game::asset_manifest().find_pack("heroskin00")->pictures)
            game::bind_picture(p);
        game::load_file_close("heroskin00");
        game::load_file_open("sound");  // the sounds stay in the working directory after a stage's load
        game::load_file_close("sound");
    }
    // The transition is gone in the 25th frame, so 30 leave the menu open at the top layer with a
    // few frames to spare.
    void open_fully(MenuName m) {
        game::menu_open(m);
        tw.frames(30);
    }

    // Declared before the world and so destroyed after it: the directory outlasts everything that
    // may have files in it.
    test_support::ScopedWorkingDirectory work{"menu_transition_test"};
    test_support::TestWorld tw{add_test_hero_body};
    platform::Instance* hero = nullptr;
};

TEST_F(MenuTransitions, OpeningHoldsLayer99UntilItsBlackHasFadedThenGivesLayerOne) {
    game::menu_open(MenuName::menubag);
    game::menu_open(MenuName::menubag);  // a second press within the transition
    const platform::KindId open_kind = platform::kind<game::ob_menu_load_open>();
    // The second call must not start a transition of its own; two would create the menu twice.
    ASSERT_EQ(count_of(open_kind), 1);
    auto* t = w().first<game::ob_menu_load_open>();
    // The centre of the view, half of 1024 by 576 from its corner. The menu itself is placed at
    // the corner, as checked at the end.
    EXPECT_EQ(t->x, 400 + 512);
    EXPECT_EQ(t->y, 200 + 288);
    EXPECT_EQ(game::global.menu_layer, layer::transition);
    EXPECT_EQ(game::global.pausa, 1);
    EXPECT_EQ(game::global.menu_tela, 0);
    const platform::InstanceId id = t->id();
    // The order of events by frame: the menu exists from frame 11, voltar turns 1 at frame 15,
    // frame 24 is the transition's last, and from frame 25 the layer is top. The menu is thus
    // there for 14 frames before it can take input.
    for (int f = 1; f <= 27; ++f) {
        tw.frames(1);
        SCOPED_TRACE(f);
        const bool running = f <= 24;
        ASSERT_EQ(w().exists(id), running);
        EXPECT_EQ(game::global.menu_layer, running ? layer::transition : layer::top);
        EXPECT_EQ(menu(MenuName::menubag) != nullptr, f >= 11);
        if (running) {
            EXPECT_EQ(t->voltar, f >= 15 ? 1 : 0);
        }
        // Frame 10 is the last one before the menu appears, so this is the size of the black when
        // the menu is created behind it.
        if (f == 10) {
            EXPECT_NEAR(t->scala, 100.1, 1e-9);
        }
    }
    EXPECT_EQ(count_of(game::kind_named("ob_menubag")), 1);
    const platform::Instance* bag = menu(MenuName::menubag);
    EXPECT_EQ(bag->x, 400);
    EXPECT_EQ(bag->y, 200);
    // The pause outlives the transition, because the open menu now needs it.
    EXPECT_EQ(game::global.pausa, 1);
}

TEST_F(MenuTransitions, ARoomChangeUnderAnOpeningGivesPlayBack) {
    tw.memory_rooms["ro_menu_test_next"] = test_support::TestWorld::empty_room("ro_menu_test_next");
    game::menu_open(MenuName::menubag);
    // Three frames in, the menu has not been created yet, so the room change meets only the
    // transition.
    tw.frames(3);
    ASSERT_EQ(game::global.menu_layer, layer::transition);
    ASSERT_TRUE(w().goto_room("ro_menu_test_next"));
    // Longer than a whole opening, so a menu still on its way would have shown up in the new room.
    tw.frames(40);
    EXPECT_EQ(w().room(), "ro_menu_test_next");
    EXPECT_FALSE(w().exists<game::ob_menu_load_open>());
    EXPECT_EQ(menu(MenuName::menubag), nullptr);
    // With the transition gone and no menu there to close, nothing else would take the game off
    // the transition layer and its pause.
    EXPECT_EQ(game::global.menu_layer, layer::play);
    EXPECT_EQ(game::global.pausa, 0);
    EXPECT_EQ(game::global.menu_tela, 1);
}

TEST_F(MenuTransitions, ClosingTellsTheMenuToCloseBehindTheBlackAndThenFades) {
    open_fully(MenuName::menubag);
    auto* bag = dynamic_cast<game::menu_window*>(menu(MenuName::menubag));
    ASSERT_NE(bag, nullptr);
    game::menu_close(MenuName::menubag);
    game::menu_close(MenuName::menubag);
    ASSERT_EQ(count_of(platform::kind<game::ob_menu_load_close>()), 1);
    auto* t = w().first<game::ob_menu_load_close>();
    // Copied now because t must not be read once the transition has destroyed itself.
    const platform::InstanceId id = t->id();

    // Frame 2: the black is full and the hero has gone from 600 to 598, but the menu has not been
    // told to close.
    tw.frames(2);
    EXPECT_DOUBLE_EQ(t->alpha, 1);
    EXPECT_EQ(hero->y, 598);  // lifted 2 px when the hero's pictures come back
    EXPECT_EQ(bag->fechar, 0);
    tw.frames(1);
    // Frame 3 starts the menu's close timer and frame 4 sees it closed, so the menu goes only
    // behind full black. The fade begins in that same fourth frame.
    EXPECT_EQ(t->load_pronto, 1);
    EXPECT_TRUE(bag->timer_running(game::menu_window::timer_close));
    tw.frames(1);
    EXPECT_EQ(bag->fechar, 1);
    EXPECT_EQ(game::global.menu_layer, layer::play);
    EXPECT_EQ(game::global.pausa, 0);
    EXPECT_EQ(game::global.menu_tela, 1);
    EXPECT_NEAR(t->alpha, 0.98, 1e-9);
    // Four frames have run, so this checks frame 99 and the next check frame 109; the transition
    // has to end between the two.
    tw.frames(95);
    EXPECT_TRUE(w().exists(id));
    tw.frames(10);
    EXPECT_FALSE(w().exists(id));
}

TEST_F(MenuTransitions, TheBagBindsItsPackAndSoundsAndLeavesTheItemWindowsPicturesBound) {
    if (!have_packs()) GTEST_SKIP() << "no generated packs (the build defines GAME_ASSETS_DIR and runs the generator)";
    // The hero's pictures must be bound first, or their release by the menu could not be told from
    // never having been there.
    bind_hero_pack();
    open_fully(MenuName::menubag);
    for (const game::SwapPicture& s : game::menubag_pictures())
        EXPECT_TRUE(bound(picture("menubag", s.file).sprite)) << s.file;
    for (const game::SwapPicture& s : game::hero_pictures()) {
        const std::string& sprite = picture("heroskin00", s.file).sprite;
        // Every hero picture is released except sp_hero_menubag, the portrait that the bag itself
        // shows.
        EXPECT_EQ(bound(sprite), sprite == "sp_hero_menubag") << sprite;
    }
    EXPECT_NE(game::global.sfx_item_broken, platform::no_sound);
    EXPECT_NE(game::global.sfx_menubag_bau_rise, platform::no_sound);

    game::menu_close(MenuName::menubag);
    // Enough for the swap, which is over by the fourth frame, though the black is still fading.
    tw.frames(5);
    for (const game::SwapPicture& s : game::menubag_pictures())
        EXPECT_EQ(bound(picture("menubag", s.file).sprite), s.kept_on_close) << s.file;
    for (const game::SwapPicture& s : game::hero_pictures())
        EXPECT_TRUE(bound(picture("heroskin00", s.file).sprite)) << s.file;
    EXPECT_EQ(game::global.sfx_item_broken, platform::no_sound);
    EXPECT_EQ(game::global.sfx_menubag_bau_rise, platform::no_sound);
    // No unpacked picture file may stay in the working directory after the swap.
    EXPECT_TRUE(platform::working_directory().find("*.png").empty());
}

TEST_F(MenuTransitions, NoSkillScreenPictureStaysBoundAfterItCloses) {
    if (!have_packs()) GTEST_SKIP() << "no generated packs (the build defines GAME_ASSETS_DIR and runs the generator)";
    bind_hero_pack();
    open_fully(MenuName::menuskill);
    for (const game::SwapPicture& s : game::menuskill_pictures())
        EXPECT_TRUE(bound(picture("mainmenu", s.file).sprite)) << s.file;
    // One hero picture stands for the rest here: released while the skill screen is open, bound
    // again after it closes.
    EXPECT_FALSE(bound("sp_hero_parado_arma"));
    EXPECT_EQ(game::global.sfx_item_broken, platform::no_sound);  // the bag's sounds only
    game::menu_close(MenuName::menuskill);
    tw.frames(5);
    // Unlike the bag, this screen has no pictures that stay bound, so the check is a flat false
    // for each.
    for (const game::SwapPicture& s : game::menuskill_pictures())
        EXPECT_FALSE(bound(picture("mainmenu", s.file).sprite)) << s.file;
    EXPECT_TRUE(bound("sp_hero_parado_arma"));
}

// A world of the menu pieces alone, so that neither menu's kind exists.
TEST(MenuTransitionWithoutTheMenu, AMenuThatCannotBeMadeIsSaidAndGivesPlayBack) {
    platform::KindRegistry kinds;
    game::register_base_kinds(kinds);
    game::register_menu_cursor_kind(kinds);
    game::register_menu_framework_kinds(kinds);
    kinds.finalize();
    platform::SpriteRegistry sprites;
    // The world gets plain pointers to these backends and the clock, so they are declared before
    // it and outlive it.
    auto renderer = platform::make_null_renderer();
    auto audio = platform::make_null_audio();
    platform::VirtualClock clock;
    platform::World w(kinds, sprites, platform::Backends{renderer.get(), audio.get(), &clock});
    w.set_room_source([](const std::string& name) -> std::optional<platform::RoomData> {
        return test_support::TestWorld::empty_room(name);
    });
    ASSERT_TRUE(w.start("ro_menu_test"));
    // The globals outlast each test and no fixture resets them here, so the checks below would
    // otherwise depend on what ran before.
    game::global = game::Globals{};
    game::global.menu_tela = 1;

    testing::internal::CaptureStderr();
    game::menu_open(MenuName::menuskill);
    // Runs past the whole opening, including frame 11, where the menu would be created.
    for (int f = 0; f < 40; ++f) w.step_frame();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("menus: there is no skill menu to open\n"), std::string::npos) << said;
    // The message alone is not enough: without the return to play, the game would stay paused at
    // the transition layer with no menu to close.
    EXPECT_EQ(game::global.menu_layer, layer::play);
    EXPECT_EQ(game::global.pausa, 0);
    EXPECT_EQ(game::global.menu_tela, 1);
    EXPECT_FALSE(w.exists<game::ob_menu_load_open>());
}

// ---- The lists -------------------------------------------------------------------------------------------------

TEST(MenuPackLists, AgreeWithTheManifestAndTheStageLoaders) {
    test_support::TestWorld tw;
    // Compared with an empty list and not just tested for emptiness, so a failure prints the
    // problems themselves.
    EXPECT_EQ(game::menu_swap_problems(), std::vector<std::string>{});
    EXPECT_EQ(game::menubag_pictures().size(), 29u);
    EXPECT_EQ(game::menuskill_pictures().size(), 12u);

    // The hero comes back exactly as a stage's loading room binds him.
    std::vector<std::string> stage_files, menu_files;
    // Collected in the loader's own order. Vectors are compared below, so the same files in
    // another order would fail too.
    for (const game::PackBinding& b : game::loader_step(game::Destination::stage_1, 3, {}).packs)
        for (const game::PictureRecord* p : b.pictures) stage_files.push_back(p->file);
    for (const game::SwapPicture& s : game::hero_pictures()) menu_files.push_back(s.file);
    EXPECT_EQ(menu_files, stage_files);

    // What a menu releases is that pack's sprites without the bag portrait.
    std::set<std::string> expected;
    // The swap list names files while the release list names sprites, so the manifest is used to
    // go from one to the other.
    for (const game::SwapPicture& s : game::hero_pictures())
        for (const game::PictureRecord& p : game::asset_manifest().find_pack("heroskin00")->pictures)
            if (p.file == s.file && p.sprite != "sp_hero_menubag") expected.insert(p.sprite);
    const std::vector<std::string> released = game::hero_sprites_released_by_menus();
    EXPECT_EQ(std::set<std::string>(released.begin(), released.end()), expected);
    // Turning the list into a set hides duplicates; equal sizes show that no sprite is listed
    // twice.
    EXPECT_EQ(released.size(), expected.size());

    // The pictures kept bound after the bag are the ones the camps bind from the hud pack for their shops.
    int kept = 0;
    for (const game::SwapPicture& s : game::menubag_pictures()) {
        if (!s.kept_on_close) continue;
        ++kept;
        const auto& hud = game::asset_manifest().find_pack("hud")->pictures;
        EXPECT_TRUE(std::any_of(hud.begin(), hud.end(), [&](const game::PictureRecord& p) { return p.file == s.file; }))
            << s.file;
    }
    // Of the 29 bag pictures 13 stay bound, so 16 are released on closing. The fixed number also
    // catches a flag lost from the list, which the loop alone would skip over.
    EXPECT_EQ(kept, 13);
}

}  // namespace
