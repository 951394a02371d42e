// Every item icon in one picture: each definition and reward pseudo-item drawn as the windows draw it (rank
// frame, picture, level badge, quantity) with the software renderer, written into the build folder to look at.
// Each one has a picture of its own in the manifest.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/asset_manifest.hpp"
#include "assets/pack_binding.hpp"
#include "core/translation.hpp"
#include "items/catalogue.hpp"
#include "items/icon_creators.hpp"
#include "items/item_pictures.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/picture_book.hpp"

namespace {

// The margin is added once to the width and once to the height, and the owner stands that far in
// from the top left corner, so the grid ends at the right and bottom edges.
constexpr int columns = 20, cell = 76, margin = 40;
// These kinds have no item definition, so they are listed by hand and drawn after the catalogue's
// items.
constexpr const char* reward_kinds[] = {"ob_item_rec_gold", "ob_item_rec_cristal", "ob_item_rec_exp",
                                        "ob_item_rec_ad_coin", "ob_item_rec_bagslot"};

TEST(ItemIconGrid, EveryIconHasItsPictureAndIsDrawn) {
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    const std::size_t count = game::item_catalogue().size() + std::size(reward_kinds);
    // Rounds up so that a last row that is only partly filled still gets its height: 41 icons make
    // (41 + 19) / 20 = 3 rows.
    const int rows = static_cast<int>((count + columns - 1) / columns);
    const int width = columns * cell + margin, height = rows * cell + margin;
    test_support::TestWorld tw({}, 1, platform::sdl::make_offscreen_renderer(width, height));
    game::use_builtin_pictures(tw.sprites, *tw.renderer);
    platform::World& w = *tw.world;
    tw.memory_rooms["ro_icon_grid"] = test_support::TestWorld::empty_room("ro_icon_grid", width, height);
    ASSERT_TRUE(w.start("ro_icon_grid"));
    game::inittranslations();  // the fonts of the badges and quantities
    // The renderer's logical size and the view both take the size of the picture, so the grid
    // grows with the catalogue without rows falling outside.
    tw.renderer->set_logical_size(width, height);
    w.view().w = width;
    w.view().h = height;
    platform::Instance* owner = w.create_depth(platform::kind<game::ob_render>(), margin, margin, -100);

    std::vector<platform::KindId> keys;
    for (const game::ItemDefinition& d : game::item_catalogue()) keys.push_back(d.key);
    for (const char* name : reward_kinds) keys.push_back(tw.kinds.find(name));
    const game::AssetManifest& manifest = game::asset_manifest();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string& name = tw.kinds.name(keys[i]);
        const std::string& sprite = tw.kinds.info(keys[i]).sprite;
        EXPECT_FALSE(sprite.empty()) << name << " has no picture";
        EXPECT_NE(manifest.picture_of_sprite(sprite), nullptr) << name << " shows " << sprite << ", which has no row";
        // Icons fill the rows from left to right: number 23 lands in column 3 of row 1, at 228 and
        // 76 from the owner.
        const double x = static_cast<double>(i % columns) * cell, y = static_cast<double>(i / columns) * cell;
        const game::ItemDefinition* def = game::item_definition(keys[i]);
        const bool equipment = def && !def->atri_tipo.empty();
        if (def) {
            // Equipment is made as a single piece at level 3 and other items as twelve at level 1,
            // so that both the level badge and the quantity appear in the picture.
            EXPECT_NE(game::item_create_icon(x, y, keys[i], equipment ? 1 : 12, equipment ? 3 : 1, 0, *owner, 0),
                      nullptr)
                << name;
        } else {
            // Without a definition item_create_icon gives no icon, so these are created directly.
            // The place relative to the owner and the amount to show, which the creator would
            // otherwise take as arguments, are set by hand.
            w.create_depth(keys[i], owner->x + x, owner->y + y, owner->depth - 1, [x, y](platform::Instance& icon) {
                icon.set_field("posx", x);
                icon.set_field("posy", y);
                icon.set_field("quant_draw", 500.0);
            });
        }
    }
    tw.frames(2);
    const std::filesystem::path out = test_support::picture_folder() / "item_icons.png";
    // The picture is not compared with another one. The test only asks that it could be written;
    // judging how it looks is left to whoever opens it.
    EXPECT_TRUE(test_support::save_picture(*tw.renderer, "item_icons.png")) << out;
}

}  // namespace
