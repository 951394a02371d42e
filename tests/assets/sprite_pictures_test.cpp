// What a sprite shows: its own picture until a file is bound to it, the bound picture, and after a release the
// placeholder as one frame at its own size with origin (0, 0), the collision box staying where it was.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game/game.hpp"
#include "assets/asset_manifest.hpp"
#include "assets/pack_binding.hpp"
#include "assets/pack_settings.hpp"
#include "platform/audio/audio.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/picture_checking_renderer.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
using platform::BBox;
using platform::SpriteInfo;

// A file the null renderer takes for a w x h PNG: the signature, the header chunk, an empty data chunk and the
// end chunk (no pixels: the null renderer never decodes).
void write_png_header(const fs::path& path, std::uint32_t w, std::uint32_t h) {
    unsigned char file[57] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int i = 0; i < 4; ++i) {
        file[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
        file[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
    }
    file[24] = 8;  // bit depth; colour type, compression, filter and interlace 0, then the CRC
    const unsigned char tail[] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0, 0, 0, 0, 0, 0, 0, 0, 'I', 'E', 'N', 'D', 0, 0, 0, 0};
    std::copy(std::begin(tail), std::end(tail), file + 33);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file), sizeof file);
}

// Where the collision box lies around the instance at scale 1, as collisions see it.
BBox box_around_instance(const SpriteInfo& s) {
    return {s.bbox.left - s.origin_x, s.bbox.top - s.origin_y, s.bbox.right - s.origin_x, s.bbox.bottom - s.origin_y};
}

void expect_box(const BBox& got, const BBox& want) {
    EXPECT_DOUBLE_EQ(got.left, want.left);
    EXPECT_DOUBLE_EQ(got.top, want.top);
    EXPECT_DOUBLE_EQ(got.right, want.right);
    EXPECT_DOUBLE_EQ(got.bottom, want.bottom);
}

struct Registry {
    test_support::ScopedWorkingDirectory dir{"sprite_pictures"};
    std::unique_ptr<platform::Renderer> renderer = platform::make_null_renderer();
    platform::SpriteRegistry sprites;
    platform::TextureId placeholder;
    platform::SpriteId id;
    Registry() {
        fs::create_directories(dir.dir);
        write_png_header(dir.dir / "placeholder.png", 16, 12);
        placeholder = renderer->load_texture((dir.dir / "placeholder.png").string(), 1);
        sprites.set_placeholder(placeholder, 16, 12);
        sprites.set_own_pictures(*renderer, [this](const std::string& name) { return (dir.dir / (name + ".png")).string(); });
        // Four frames of 20 x 30, origin at the feet, a box inside the frame.
        id = sprites.declare("sp_walker", 4, 20, 30, 10, 30, BBox{2, 3, 17, 29});
    }
    const SpriteInfo& s() const { return sprites.info(id); }
    bool bind(const char* file, int frames, double ox, double oy) {
        return sprites.replace(*renderer, id, (dir.dir / file).string(), frames, ox, oy);
    }
};

TEST(SpritePictures, OwnPictureIsReadOnFirstUseNotWhenDeclared) {
    Registry r;
    const SpriteInfo& s = r.s();
    ASSERT_NE(s.texture, platform::no_texture);
    EXPECT_EQ(s.texture, s.own);
    EXPECT_FALSE(s.bound);
    EXPECT_FALSE(s.released);
    EXPECT_EQ(s.frames, 4);
    EXPECT_EQ(s.width, 20);
    // The file did not exist when the sprite was declared; it is read when the picture is first used.
    write_png_header(r.dir.dir / "sp_walker.png", 80, 30);
    EXPECT_EQ(r.renderer->texture_size(s.texture).w, 80);
}

enum class Step { bind_strip, bind_missing, release };
enum class Shows { own, bound, placeholder };

struct Sequence {
    const char* name;
    std::vector<Step> steps;
    Shows shows;
    int frames, width, height;
    double origin_x, origin_y;
    BBox around;  // the collision box around the instance afterwards
};

TEST(SpritePictures, BindAndReleaseSequences) {
    // The declared box around the instance: (2 - 10, 3 - 30) to (17 - 10, 29 - 30).
    const BBox own_box{-8, -27, 7, -1};
    // An 8-frame strip of 40 x 60 frames with origin (20, 60): the declared box doubled in both directions.
    const BBox strip_box{4 - 20, 6 - 60, 34 - 20, 58 - 60};
    const std::vector<Sequence> cases = {
        {"nothing", {}, Shows::own, 4, 20, 30, 10, 30, own_box},
        {"release", {Step::release}, Shows::placeholder, 1, 16, 12, 0, 0, own_box},
        {"release_twice", {Step::release, Step::release}, Shows::placeholder, 1, 16, 12, 0, 0, own_box},
        {"bind", {Step::bind_strip}, Shows::bound, 8, 40, 60, 20, 60, strip_box},
        {"bind_twice", {Step::bind_strip, Step::bind_strip}, Shows::bound, 8, 40, 60, 20, 60, strip_box},
        {"release_then_bind", {Step::release, Step::bind_strip}, Shows::bound, 8, 40, 60, 20, 60, strip_box},
        {"bind_then_release", {Step::bind_strip, Step::release}, Shows::placeholder, 1, 16, 12, 0, 0, strip_box},
        {"missing_file_keeps_own", {Step::bind_missing}, Shows::own, 4, 20, 30, 10, 30, own_box},
        {"missing_file_keeps_bound", {Step::bind_strip, Step::bind_missing}, Shows::bound, 8, 40, 60, 20, 60,
         strip_box},
        {"missing_file_keeps_placeholder", {Step::release, Step::bind_missing}, Shows::placeholder, 1, 16, 12, 0, 0,
         own_box},
    };
    for (const Sequence& c : cases) {
        SCOPED_TRACE(c.name);
        Registry r;
        write_png_header(r.dir.dir / "strip.png", 8 * 40, 60);
        for (Step step : c.steps) {
            switch (step) {
                case Step::bind_strip: EXPECT_TRUE(r.bind("strip.png", 8, 20, 60)); break;
                case Step::bind_missing: EXPECT_FALSE(r.bind("missing.png", 1, 0, 0)); break;
                case Step::release: r.sprites.release(*r.renderer, r.id); break;
            }
        }
        const SpriteInfo& s = r.s();
        EXPECT_EQ(s.bound, c.shows == Shows::bound);
        EXPECT_EQ(s.released, c.shows == Shows::placeholder);
        switch (c.shows) {
            case Shows::own: EXPECT_EQ(s.texture, s.own); break;
            case Shows::bound: EXPECT_EQ(r.renderer->texture_size(s.texture).w, 8 * 40); break;
            case Shows::placeholder: EXPECT_EQ(s.texture, r.placeholder); break;
        }
        EXPECT_EQ(s.frames, c.frames);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        EXPECT_DOUBLE_EQ(s.origin_x, c.origin_x);
        EXPECT_DOUBLE_EQ(s.origin_y, c.origin_y);
        expect_box(box_around_instance(s), c.around);
    }
}

// The colour of pixel (x, y) of a picture file, red in the lowest byte; 0 when it cannot be read.
std::uint32_t pixel_of(const fs::path& file, int x, int y) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return 0;
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const std::uint32_t colour = p[0] | p[1] << 8 | p[2] << 16;
    SDL_FreeSurface(rgba);
    return colour;
}

// The placeholder's own sprite shows the placeholder's texture, shared: binding and releasing it frees nothing
// that the released sprites still show.
TEST(SpritePictures, PlaceholderSpriteSharesThePlaceholder) {
    Registry r;
    r.sprites.set_placeholder(r.placeholder, 16, 12, "sp_null");
    const platform::SpriteId null_id = r.sprites.declare("sp_null", 1, 16, 12, 0, 0);
    EXPECT_EQ(r.sprites.info(null_id).texture, r.placeholder);
    write_png_header(r.dir.dir / "sp_null_bound.png", 16, 12);
    ASSERT_TRUE(r.sprites.replace(*r.renderer, null_id, (r.dir.dir / "sp_null_bound.png").string(), 1, 0, 0));
    r.sprites.release(*r.renderer, null_id);
    r.sprites.release(*r.renderer, r.id);
    for (const platform::SpriteId id : {null_id, r.id}) {
        const SpriteInfo& s = r.sprites.info(id);
        EXPECT_EQ(s.texture, r.placeholder) << s.name;
        EXPECT_EQ(r.renderer->texture_size(s.texture).w, 16) << s.name << " shows a freed placeholder";
    }
}

// The placeholder is a JPEG, which the pictures read on first use may not be: its own sprite draws it from the
// placeholder's texture, in its colour, and nothing is said.
TEST(SpritePictures, PlaceholderSpriteDrawsWithoutAWord) {
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    test_support::ScopedWorkingDirectory workdir("placeholder_sprite");
    test_support::TestWorld tw(nullptr, 1, platform::sdl::make_offscreen_renderer(32, 32));
    game::use_builtin_pictures(tw.sprites, *tw.renderer);
    const game::PlaceholderRecord& ph = game::asset_manifest().placeholder;
    const platform::SpriteId id = tw.sprites.find(ph.sprite);
    ASSERT_NE(id, platform::no_sprite);
    const SpriteInfo& s = tw.sprites.info(id);
    testing::internal::CaptureStderr();
    tw.renderer->set_logical_size(32, 32);
    tw.renderer->begin_frame(platform::c_white);
    tw.renderer->draw_texture_frame(s.texture, 0, s.width, s.height, 0, 0, 0, 0, 1, 1, 0, platform::c_white, 1);
    tw.renderer->end_frame();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const fs::path shot = workdir.dir / "shot.png";
    ASSERT_TRUE(tw.renderer->save_screenshot(shot.string()));
    EXPECT_EQ(pixel_of(shot, 4, 4), pixel_of(game::pack_settings().builtin_dir / ph.file, 4, 4));
}

// The game gives each sprite the file the generator wrote for it into the application's built-in folder, the
// touch buttons that only one loader binds among them.
TEST(SpritePictures, GameSpritesShowTheGeneratorsPictureUntilBound) {
    test_support::PictureCheckingRenderer renderer;
    auto audio = platform::make_null_audio();
    platform::VirtualClock clock;
    game::Game g({&renderer, audio.get(), &clock, nullptr});
    const game::AssetManifest& manifest = game::asset_manifest();
    for (const char* name : {"sp_botao_comando_pulo", "sp_botao_comando_dash", "sp_botao_comando_ataque",
                             "sp_hero_parado_arma", "sp_ad_coin_icon"}) {
        SCOPED_TRACE(name);
        const platform::SpriteId id = g.sprites().find(name);
        ASSERT_NE(id, platform::no_sprite);
        const game::PictureRecord* p = manifest.picture_of_sprite(name);
        ASSERT_NE(p, nullptr);
        const std::string file = renderer.file_of(g.sprites().info(id).texture);
        EXPECT_EQ(fs::path(file).filename(), p->file);
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_EQ(renderer.texture_size(g.sprites().info(id).texture).w, p->frames * p->frame_width);
    }
}

// A map's rectangle sizes its instance against the sprite's own picture, even while the sprite shows the
// placeholder: the loading room releases sprites before the next room's pieces are placed.
TEST(SpritePictures, PlacedRectangleSizesTheBodyWhateverTheSpriteShows) {
    for (const bool released : {false, true}) {
        SCOPED_TRACE(released ? "released" : "own picture");
        test_support::TestWorld tw;
        platform::RoomData room = test_support::TestWorld::empty_room("ro_placed");
        room.layers[0].instances.push_back(platform::PlacedInstance{"ob_chao_medio", 100, 200, 96, 48, {}, {}});
        tw.memory_rooms["ro_placed"] = room;
        const platform::SpriteId mask = tw.sprites.find("sp_mask_chao");
        ASSERT_NE(mask, platform::no_sprite);
        if (released) tw.sprites.release(*tw.renderer, mask);
        ASSERT_TRUE(tw.world->start("ro_placed"));
        const platform::Instance* piece = tw.world->first(tw.kinds.find("ob_chao_medio"));
        ASSERT_NE(piece, nullptr);
        platform::Rect box;
        ASSERT_TRUE(tw.world->bbox(*piece, box));
        EXPECT_DOUBLE_EQ(box.x1, 100);
        EXPECT_DOUBLE_EQ(box.y1, 200);
        EXPECT_DOUBLE_EQ(box.x2, 196);
        EXPECT_DOUBLE_EQ(box.y2, 248);
    }
}

}  // namespace
