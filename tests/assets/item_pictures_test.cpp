// Items that are different things never look the same: the first frame of every catalogue definition's picture,
// as the generator drew it, differs pixel for pixel from every other item's. The five ranks of one equipment
// piece are one thing and share one picture (the rank frame tells them apart).
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/asset_manifest.hpp"
#include "items/catalogue.hpp"
#include "items/item_pictures.hpp"

namespace {

namespace fs = std::filesystem;
using Pixels = std::vector<unsigned char>;

// Frame 0 of a picture file from the generator's builtin folder, as RGBA bytes; empty when it cannot be read.
Pixels first_frame(const game::PictureRecord& picture) {
    const fs::path file = fs::path(GAME_ASSETS_DIR) / "builtin" / picture.file;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded{IMG_Load(file.string().c_str()), SDL_FreeSurface};
    if (!loaded) return {};
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba{
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
    if (!rgba || rgba->w < picture.frame_width || rgba->h < picture.frame_height) return {};
    Pixels out;
    const auto* bytes = static_cast<const unsigned char*>(rgba->pixels);
    for (int y = 0; y < picture.frame_height; ++y) {
        const unsigned char* row = bytes + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        out.insert(out.end(), row, row + picture.frame_width * 4);
    }
    return out;
}

TEST(ItemPictures, DifferentItemsNeverShareAPicture) {
    std::ifstream in(fs::path(GAME_DATA_DIR) / "assets" / "manifest.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const std::optional<game::AssetManifest> parsed = game::parse_asset_manifest(text.str(), error);
    ASSERT_TRUE(parsed) << error;
    const game::AssetManifest& manifest = *parsed;
    // One entry per picture: a piece's five ranks name the same picture, and so are one thing.
    std::map<std::string, std::string> first_item_of_sprite;
    for (const game::ItemDefinition& d : game::item_catalogue())
        first_item_of_sprite.emplace(game::item_picture_name(d.name), d.name);
    ASSERT_GT(first_item_of_sprite.size(), 150u);

    std::map<Pixels, std::string> item_of_pixels;
    for (const auto& [sprite, item] : first_item_of_sprite) {
        const game::PictureRecord* picture = manifest.picture_of_sprite(sprite);
        ASSERT_NE(picture, nullptr) << item << " shows " << sprite << ", which has no row";
        const Pixels pixels = first_frame(*picture);
        ASSERT_FALSE(pixels.empty()) << item << ": cannot read " << picture->file << ": " << IMG_GetError();
        const auto [at, fresh] = item_of_pixels.emplace(pixels, item);
        EXPECT_TRUE(fresh) << item << " looks exactly like " << at->second;
    }
}

}  // namespace
