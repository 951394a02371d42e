// The material boxes: the box goes first, the item windows close, and a 60-frame animation that holds the menu
// layer ends by granting one of the box's six materials.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bag/bag_hookup.hpp"
#include "bag/item_window.hpp"
#include "core/globals.hpp"
#include "menus/reward_window.hpp"
#include "items/material_box.hpp"
#include "items/use_script_bodies.hpp"
#include "tests/items/icon_fixture.hpp"

namespace {

using game::global;
using game::ob_item_manual_sordido_animacao;
using icon_test::IconFixture;
using icon_test::use_as;
using inventory_test::bag_entries;
using inventory_test::Entry;
using inventory_test::fill_bag;
using inventory_test::name_of;

using MaterialBox = IconFixture;

// The draw test below uses this one item for all five scripts, since the script passed to use_as,
// not the item, decides which set of materials is drawn from.
const std::string box = "ob_item_use_10_icon";

// Null once no animation exists, which the frame loop below uses as its end condition.
ob_item_manual_sordido_animacao* animation(platform::World& w) {
    return w.first<ob_item_manual_sordido_animacao>();
}

bool in_box(game::MaterialBox b, const std::string& name) {
    for (std::string_view m : game::material_box_contents(b))
        if (m == name) return true;
    return false;
}

TEST_F(MaterialBox, TheBoxGoesFirstAndTheWindowsClose) {
    fill_bag({{box, 2}});
    game::ob_item_icon_parent* shown = icon(box, 2);
    // Opened before the box is used, so that its absence afterwards shows that the use closed it.
    game::open_item_window(*shown, 0, 0);
    ASSERT_TRUE(w.exists<game::ob_janela_item_desc>());
    global.menu_layer = 10;
    use_as(w, game::sc_item_use_10, box);
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{box, 1}})) << "one of the two is left";
    EXPECT_FALSE(w.exists<game::ob_janela_item_desc>()) << "the item window closes even with one box left";
    ob_item_manual_sordido_animacao* a = animation(w);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(global.menu_layer, 12);
    EXPECT_TRUE(w.exists<game::ob_item_sortido_animacao_parent>()) << "what the bag tab's rebuild looks for";
    // The position is measured from the view's corner, so the expectation holds wherever the view
    // stands.
    EXPECT_EQ(a->x, w.view().x + 384);
    EXPECT_EQ(a->y, w.view().y + 216);
}

// Ten pictures, one every six frames from the first; scale and overlay grow by 0.01 a frame; at frame 60 the
// animation gives way to the reward window of the material.
TEST_F(MaterialBox, TheAnimationRunsSixtyFramesAndGrantsTheDrawnMaterial) {
    fill_bag({{box, 1}});
    windows.shown.insert(game::InventoryWindow::bag_tab);
    global.menu_layer = 10;
    use_as(w, game::sc_item_use_10, box);
    ob_item_manual_sordido_animacao* a = animation(w);
    ASSERT_NE(a, nullptr);
    // The material is already settled before the first frame. Its name is copied now because the
    // animation is gone by the time the bag is compared with it.
    const std::string drawn = name_of(a->item);
    EXPECT_TRUE(in_box(game::MaterialBox::fragments_low, drawn)) << drawn;
    std::vector<int> picture_frames;
    int frame = 0;
    // The bound of 100 turns an animation that never ends into a failed frame count instead of a
    // hang. The frame in which it vanishes is counted too, so the checks inside cover frames 1 to
    // 59.
    while (animation(w) && frame < 100) {
        frames(1);
        ++frame;
        // Looked up again after each step, because the step may have removed the instance that a
        // points to.
        if (ob_item_manual_sordido_animacao* now = animation(w)) {
            // A timer at its full value means it was set again in this very frame, so a new
            // picture was just chosen. With a period of six, the one after frame 55 would fall on
            // 61, past the end.
            if (now->alarm[ob_item_manual_sordido_animacao::timer_picture] ==
                ob_item_manual_sordido_animacao::picture_frames)
                picture_frames.push_back(frame);
            EXPECT_NE(now->sp, platform::no_sprite);
            EXPECT_EQ(global.menu_layer, 12) << "frame " << frame;
            EXPECT_NEAR(now->scala, 1 + 0.01 * frame, 1e-9);
            EXPECT_NEAR(now->alpha_brilho, 0.01 * frame, 1e-9);
        }
    }
    EXPECT_EQ(frame, 60);
    EXPECT_EQ(picture_frames, (std::vector<int>{1, 7, 13, 19, 25, 31, 37, 43, 49, 55}));
    ASSERT_TRUE(w.exists<game::ob_janela_recompensa>()) << "the reward window hands the material out";
    frames(61);  // until it may be closed
    // Confirm is held for one frame and then released, and the window must be gone after the frame
    // that follows.
    global.b_hud_confirm = 1;
    frames(1);
    global.b_hud_confirm = 0;
    frames(1);
    EXPECT_FALSE(w.exists<game::ob_janela_recompensa>());
    // The bag began with one box, so a single entry here shows both that the box was spent and
    // that the material came exactly once.
    EXPECT_EQ(bag_entries(), (std::vector<Entry>{{drawn, 1}}));
    EXPECT_EQ(global.menu_layer, 1) << "back to the bag tab's layer";
}

// Each box draws from its own six, each about one time in six.
TEST_F(MaterialBox, EveryBoxDrawsItsSixMaterialsEvenly) {
    const std::pair<game::Script, game::MaterialBox> boxes[] = {
        {game::sc_item_use_10, game::MaterialBox::fragments_low},
        {game::sc_item_use_11, game::MaterialBox::fragments_high},
        {game::sc_item_use_12, game::MaterialBox::rank_3},
        {game::sc_item_use_13, game::MaterialBox::rank_4},
        {game::sc_item_use_14, game::MaterialBox::rank_5},
    };
    // With 300 draws each material is expected 50 times, and the bounds below accept 26 to 74.
    // That is nearly four standard deviations (about 6.5 each) either way, so an even draw rarely
    // fails.
    constexpr int draws = 300;
    for (const auto& [script, which] : boxes) {
        std::map<std::string, int> seen;
        for (int i = 0; i < draws; ++i) {
            // Refilled for each draw, because using the box takes it out of the bag.
            fill_bag({{box, 1}});
            use_as(w, script, box);
            ob_item_manual_sordido_animacao* a = animation(w);
            ASSERT_NE(a, nullptr);
            ++seen[name_of(a->item)];
            // The sixty frames are not needed to learn the material, so the animation is dropped
            // at once. The frame after it lets the removal finish before the next lookup of the
            // first animation.
            w.destroy(*a);
            frames(1);
        }
        ASSERT_EQ(seen.size(), 6u);
        for (const auto& [name, n] : seen) {
            EXPECT_TRUE(in_box(which, name)) << name;
            EXPECT_GT(n, draws / 6 - 25) << name;
            EXPECT_LT(n, draws / 6 + 25) << name;
        }
    }
}

TEST_F(MaterialBox, EveryMaterialOfTheBoxesIsInTheCatalogue) {
    // The boxes are listed by hand here and in the draw test, so a new one has to be added to
    // both.
    for (game::MaterialBox b : {game::MaterialBox::fragments_low, game::MaterialBox::fragments_high,
                                game::MaterialBox::rank_3, game::MaterialBox::rank_4, game::MaterialBox::rank_5})
        for (std::string_view m : game::material_box_contents(b)) {
            const game::ItemDefinition* def = game::item_definition(game::item_key_named(m));
            ASSERT_NE(def, nullptr) << m;
            EXPECT_EQ(def->type, "mate") << m;
        }
}

}  // namespace
