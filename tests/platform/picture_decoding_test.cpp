// Pictures are checked before any decoder sees them, decoded off the frame thread, and drawn the same whatever
// the threads' timing.
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "assets/asset_manifest.hpp"
#include "assets/pack_binding.hpp"
#include "platform/audio/audio.hpp"
#include "platform/gfx/png_check.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/world.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;
using platform::PictureLimit;

void put32(Bytes& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<unsigned char>(v >> shift));
}

// A chunk with the given length field (the data's own length unless said) and a CRC the check does not read.
void chunk(Bytes& b, const char* type, const Bytes& data, std::int64_t length = -1) {
    put32(b, static_cast<std::uint32_t>(length < 0 ? static_cast<std::int64_t>(data.size()) : length));
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), data.begin(), data.end());
    put32(b, 0);
}

Bytes signature() { return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}; }

Bytes header(std::uint32_t w, std::uint32_t h) {
    Bytes data;
    put32(data, w);
    put32(data, h);
    data.insert(data.end(), {8, 6, 0, 0, 0});
    return data;
}

// The chunk list of a w x h picture: its pixels are never decoded here.
Bytes png_file(std::uint32_t w, std::uint32_t h) {
    Bytes b = signature();
    chunk(b, "IHDR", header(w, h));
    chunk(b, "IDAT", {0x78, 0x9C});
    chunk(b, "IEND", {});
    return b;
}

Bytes cut(Bytes b, std::size_t drop) {
    b.resize(b.size() - drop);
    return b;
}

struct CheckCase {
    const char* name;
    Bytes bytes;
    PictureLimit limit;
    const char* says;  // "" when the picture passes
};

TEST(PngCheck, RefusesEveryPictureADecoderCouldNotSurvive) {
    const PictureLimit strip = PictureLimit::strip(4, 24, 24);
    Bytes chunk_past_end = signature(), huge_length = signature(), header_not_first = signature(),
          no_data = signature();
    chunk(chunk_past_end, "IHDR", header(24, 24));
    chunk(chunk_past_end, "bKGD", {0, 255, 0, 255}, 4102);
    chunk(huge_length, "IHDR", header(24, 24));
    chunk(huge_length, "bKGD", {0, 255}, 0x80000006);
    chunk(header_not_first, "IDAT", {0x78, 0x9C});
    chunk(header_not_first, "IHDR", header(24, 24));
    chunk(no_data, "IHDR", header(24, 24));
    chunk(no_data, "IEND", {});
    Bytes bad_type = signature();
    chunk(bad_type, "IHDR", header(24, 24));
    chunk(bad_type, "ID\x01T", {0x78});
    const std::vector<CheckCase> cases = {
        {"the whole strip", png_file(96, 24), strip, ""},
        {"smaller than the strip", png_file(90, 20), strip, ""},
        {"one column wider than the strip", png_file(97, 24), strip, "larger than the 96 x 24"},
        {"one row taller than the strip", png_file(96, 25), strip, "larger than the 96 x 24"},
        {"20000 x 20000 under the default bounds", png_file(20000, 20000), PictureLimit{}, "20000 x 20000 pixels"},
        {"no columns", png_file(0, 24), strip, "declares no pixels"},
        {"a chunk running past the end", chunk_past_end, strip, "runs past the end"},
        {"a length with the top bit set", huge_length, strip, "runs past the end"},
        {"cut inside the end chunk", cut(png_file(24, 24), 3), strip, "runs past the end"},
        {"cut before the end chunk", cut(png_file(24, 24), 12), strip, "without an end chunk"},
        {"the header not first", header_not_first, strip, "does not start with a header"},
        {"no image data", no_data, strip, "no image data"},
        {"a chunk type that is not letters", bad_type, strip, "no valid type"},
        {"another format", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, strip, "not a PNG"},
        {"empty", {}, strip, "not a PNG"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::CheckedPicture pic;
        pic.bytes = c.bytes;
        platform::check_png(pic, c.limit);
        const std::string says = c.says;
        ASSERT_EQ(pic.ok(), says.empty()) << pic.error;
        if (says.empty()) {
            EXPECT_EQ(pic.bytes, c.bytes);
            continue;
        }
        EXPECT_NE(pic.error.find(says), std::string::npos) << pic.error;
        EXPECT_TRUE(pic.bytes.empty());
        EXPECT_EQ(pic.width, 0);
    }
}

// Fails the test run outright if `work` hangs, as the image library did on the damaged files.
template <class F>
void within_seconds(int seconds, F&& work) {
    auto done = std::async(std::launch::async, std::forward<F>(work));
    if (done.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        ADD_FAILURE() << "still working after " << seconds << " s";
        std::_Exit(1);
    }
    done.get();
}

void write_bytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

Bytes read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A real w x h PNG in one colour.
void write_picture(const fs::path& path, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

std::size_t count_lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// A world on the software renderer whose manifest knows two pictures: a 24 x 24 bar and a four-frame strip of
// 24 x 24 frames. Every sprite has a real picture of its own.
class PictureBinding : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(system.ok()) << system.error();
        renderer = platform::sdl::make_offscreen_renderer(96, 24, first_draw());
        ASSERT_NE(renderer, nullptr);
        kinds.finalize();
        world = std::make_unique<platform::World>(kinds, sprites,
                                                  platform::Backends{renderer.get(), audio.get(), &clock});
        fs::create_directories(work.dir / "own");
        saved_manifest = game::asset_manifest();
        game::AssetManifest manifest;
        game::PackRecord hud;
        hud.name = "hud";
        hud.file = "hud.pak";
        hud.pictures = {record("sp_bar.png", "sp_bar", 1), record("sp_strip_strip4.png", "sp_strip", 4)};
        manifest.packs.push_back(hud);
        game::set_asset_manifest(manifest);
        const fs::path own = work.dir / "own";
        sprites.set_own_pictures(*renderer, [own](const std::string& name) { return (own / (name + ".png")).string(); });
        game::declare_manifest_sprites(sprites, game::asset_manifest());
        for (const char* name : {"sp_bar", "sp_strip"}) write_picture(own / (std::string(name) + ".png"), 96, 24, 9, 9, 9);
    }
    void TearDown() override { game::set_asset_manifest(saved_manifest); }
    virtual platform::sdl::FirstDraw first_draw() const { return platform::sdl::FirstDraw::waits; }

    static game::PictureRecord record(const char* file, const char* sprite, int frames) {
        game::PictureRecord p;
        p.file = file;
        p.sprite = sprite;
        p.frames = frames;
        p.frame_width = p.frame_height = 24;
        p.box = {0, 0, 23, 23};
        return p;
    }
    const platform::SpriteInfo& info(const char* sprite) const { return sprites.info(sprites.find(sprite)); }
    // Draws the sprite's frame 0 at the top-left corner and returns the colour of the pixel (x, 0).
    SDL_Color drawn_at(const char* sprite, int x) {
        const platform::SpriteInfo& s = info(sprite);
        return drawn_pixel(x, [&] {
            renderer->draw_texture_frame(s.texture, 0, s.width * s.frames, s.height, 0, 0, 0, 0, 1, 1, 0,
                                         platform::c_white, 1);
        });
    }
    // The colour of the pixel (x, 0) in a frame that `draw` draws.
    template <class Draw>
    SDL_Color drawn_pixel(int x, Draw&& draw) {
        renderer->begin_frame(platform::c_black);
        draw();
        renderer->end_frame();
        SDL_Color c{};
        const fs::path shot = work.dir / "shot.png";
        EXPECT_TRUE(renderer->save_screenshot(shot.string()));
        SDL_Surface* loaded = IMG_Load(shot.string().c_str());
        if (!loaded) return c;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + x * 4;
        c = {p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);
        return c;
    }

    platform::sdl::SdlSystem system{platform::sdl::SdlSystem::Mode::headless};
    test_support::ScopedWorkingDirectory work{"picture_decoding"};
    std::unique_ptr<platform::sdl::SdlRenderer> renderer;
    std::unique_ptr<platform::Audio> audio = platform::make_null_audio();
    platform::VirtualClock clock;
    platform::KindRegistry kinds;
    platform::SpriteRegistry sprites;
    std::unique_ptr<platform::World> world;
    game::AssetManifest saved_manifest;
};

struct DamagedCase {
    const char* file;  // as it lies in the working directory
    Bytes bytes;
};

// The files that made the image library loop for ever or reserve gigabytes, each bound twice to the bar: refused
// at once with one line, and the bar keeps its own picture.
TEST_F(PictureBinding, DamagedPicturesAreRefusedQuicklyWithOneLine) {
    const fs::path repro = fs::path(GAME_TEST_DIR) / "data" / "damaged_pictures";
    const std::vector<DamagedCase> cases = {
        {"hang.png", read_bytes(repro / "png_hang.png")},
        {"p0056.png", read_bytes(repro / "png_0056.png")},
        {"p0380.png", read_bytes(repro / "png_0380.png")},
        {"p0411.png", read_bytes(repro / "png_0411.png")},
        {"bomb_20000.png", png_file(20000, 20000)},
        {"wider_than_the_bar.png", png_file(25, 24)},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_FALSE(c.bytes.empty());
        write_bytes(work.dir / c.file, c.bytes);
        testing::internal::CaptureStderr();
        const auto start = std::chrono::steady_clock::now();
        within_seconds(20, [&] {
            for (int twice = 0; twice < 2; ++twice) game::load_file_sprite("sp_bar", c.file, 0, 0, 0);
            renderer->finish_pending_textures();
        });
        const auto took = std::chrono::steady_clock::now() - start;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_LT(took, std::chrono::seconds(2));
        EXPECT_EQ(count_lines(said), 1u) << said;
        EXPECT_NE(said.find(c.file), std::string::npos) << said;
        const platform::SpriteInfo& s = info("sp_bar");
        EXPECT_FALSE(s.bound);
        EXPECT_EQ(s.texture, s.own);
        EXPECT_EQ(s.width, 24);
    }
    EXPECT_EQ(drawn_at("sp_bar", 5).r, 9) << "the bar still draws its own picture";
}

// A pack with one damaged picture: the others are bound as the manifest says.
TEST_F(PictureBinding, OneDamagedPictureLeavesTheOthersBound) {
    write_bytes(work.dir / "sp_bar.png", read_bytes(fs::path(GAME_TEST_DIR) / "data" / "damaged_pictures" / "png_hang.png"));
    write_picture(work.dir / "sp_strip_strip4.png", 96, 24, 200, 30, 40);
    testing::internal::CaptureStderr();
    within_seconds(20, [&] {
        for (const game::PictureRecord& p : game::asset_manifest().find_pack("hud")->pictures) game::bind_picture(p);
    });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_lines(said), 1u) << said;
    EXPECT_NE(said.find("sp_bar.png"), std::string::npos) << said;
    EXPECT_FALSE(info("sp_bar").bound);
    const platform::SpriteInfo& strip = info("sp_strip");
    EXPECT_TRUE(strip.bound);
    EXPECT_EQ(strip.frames, 4);
    EXPECT_EQ(strip.width, 24);
    EXPECT_EQ(drawn_at("sp_strip", 90).r, 200);
}

// Bound pictures measure at once; drawn before its worker is done, a picture is decoded there and then, so a
// frame shows the same whether the decode had finished or not. Rebinding while decodes run keeps the last.
TEST_F(PictureBinding, BoundPicturesDrawTheSameWhateverTheDecodesTiming) {
    const std::vector<SDL_Color> colours = {{200, 30, 40, 255}, {20, 220, 60, 255}, {10, 40, 230, 255}};
    for (std::size_t i = 0; i < colours.size(); ++i)
        write_picture(work.dir / ("colour" + std::to_string(i) + "_strip4.png"), 96, 24, colours[i].r, colours[i].g,
                      colours[i].b);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const std::size_t last = static_cast<std::size_t>(round) % colours.size();
        for (std::size_t i = 0; i <= last; ++i)
            game::load_file_sprite("sp_strip", "colour" + std::to_string(i) + "_strip4.png", 4, 0, 0);
        const platform::SpriteInfo& s = info("sp_strip");
        EXPECT_EQ(renderer->texture_size(s.texture).w, 96);
        if (round % 2 == 1) renderer->finish_pending_textures();
        const SDL_Color drawn = drawn_at("sp_strip", 70);
        EXPECT_EQ(drawn.r, colours[last].r);
        EXPECT_EQ(drawn.g, colours[last].g);
        EXPECT_EQ(drawn.b, colours[last].b);
    }
}

// How the frames of a large strip are laid out: each frame a square of its own colour in a clear margin, all
// alike (trimmed and packed in one row of boxes, banded by columns) or every other one short (packed in shelves,
// banded by rows), or filling its frame (kept whole, banded by frames).
// A picture of its own let go of is read from its file again when next drawn, as the first time; a bound one stays.
TEST_F(PictureBinding, PicturesReadOnFirstUseAreLetGoAndReadAgain) {
    write_picture(work.dir / "sp_strip_strip4.png", 96, 24, 200, 30, 40);
    game::load_file_sprite("sp_strip", "sp_strip_strip4.png", 4, 0, 0);
    const std::size_t one_picture = 96 * 24 * 4;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(drawn_at("sp_strip", 5).r, 200);
        EXPECT_EQ(drawn_at("sp_bar", 5).r, 9);
        EXPECT_EQ(renderer->held_pixels().pictures, 2 * one_picture);
        renderer->unread_first_use_pictures();
        EXPECT_EQ(renderer->held_pixels().pictures, one_picture) << "only the bound picture is held";
    }
    EXPECT_EQ(renderer->texture_size(info("sp_bar").texture).w, 96) << "measuring reads it again too";
}

enum class StripLook { alike_boxes, short_and_tall_boxes, full_frames, corners_of_clear_boxes };

// A strip of more than a megabyte: eight frames `size` pixels square.
void write_large_strip(const fs::path& path, StripLook look, int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8 * size, size, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    const int margin = look == StripLook::full_frames ? 0 : size / 8;
    for (int i = 0; i < 8; ++i) {
        const int h = look == StripLook::short_and_tall_boxes && i % 2 == 1 ? size / 4 : size - 2 * margin;
        const Uint32 colour = SDL_MapRGBA(s->format, static_cast<Uint8>(30 * i + 10), 90, 160, 255);
        if (look == StripLook::corners_of_clear_boxes) {
            // Two squares at opposite corners of a box that is clear between them.
            const int side = size / 8;
            for (const SDL_Rect& square : {SDL_Rect{i * size + margin, margin, side, side},
                                           SDL_Rect{(i + 1) * size - margin - side, size - margin - side, side, side}})
                SDL_FillRect(s, &square, colour);
            continue;
        }
        const SDL_Rect box{i * size + margin, margin, size - 2 * margin, h};
        SDL_FillRect(s, &box, colour);
    }
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Every frame shows its own colour, its white flash white, whichever band or cells hold it: drawn at once (the
// draw making every band) and, taken in the frames after, band by band.
TEST_F(PictureBinding, LargeStripsDrawEveryFrameFromItsBand) {
    const platform::SpriteId id = sprites.find("sp_strip");
    struct Case {
        const char* name;
        StripLook look;
        int size;
        bool in_cells;
    };
    const Case cases[] = {{"alike boxes", StripLook::alike_boxes, 256, false},
                          {"short and tall boxes", StripLook::short_and_tall_boxes, 512, false},
                          {"full frames", StripLook::full_frames, 256, false},
                          {"frames each over a frame's making", StripLook::full_frames, 1100, false},
                          {"boxes mostly clear, kept in cells", StripLook::corners_of_clear_boxes, 700, true}};
    for (const Case& c : cases)
        for (const bool frames_first : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name
                                            << (frames_first ? ", made over the frames" : ", made by the draw"));
            write_large_strip(work.dir / "large_strip8.png", c.look, c.size);
            ASSERT_TRUE(sprites.replace(*renderer, id, (work.dir / "large_strip8.png").string(), 8, 0, 0));
            const platform::TextureId tex = sprites.info(id).texture;
            for (int f = 0; frames_first && f < 5000 && renderer->held_pixels().decoding > 0; ++f) {
                renderer->begin_frame(platform::c_black);
                renderer->end_frame();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (frames_first) {
                EXPECT_EQ(renderer->held_pixels().decoding, 0) << "every band made over the frames";
            }
            // A pixel of each frame's square, put at the screen's corner.
            const double at = -(c.size / 8 + 10);
            for (int frame = 0; frame < 8; ++frame) {
                SCOPED_TRACE(frame);
                const SDL_Color shown = drawn_pixel(0, [&] {
                    renderer->draw_texture_frame(tex, frame, c.size, c.size, 0, 0, at, at, 1, 1, 0, platform::c_white,
                                                 1);
                });
                EXPECT_EQ(shown.r, 30 * frame + 10);
                const SDL_Color flash = drawn_pixel(0, [&] {
                    renderer->draw_texture_silhouette(tex, frame, c.size, c.size, 0, 0, at, at, 1, 1, platform::c_white,
                                                      1);
                });
                EXPECT_EQ(flash.r + flash.g + flash.b, 3 * 255);
            }
            const std::size_t boxes = std::size_t{8} * (c.size - c.size / 4 + 2) * (c.size - c.size / 4 + 2) * 4;
            if (c.in_cells) {
                EXPECT_LT(renderer->held_pixels().pictures, boxes / 4) << "only the cells that show are held";
            } else {
                EXPECT_GT(renderer->held_pixels().pictures, std::size_t{1} << 20) << "large enough to be made in bands";
            }
        }
}

// The window's renderer: a draw never waits for a decode. A picture, bound or read on first use, shows nothing
// until a frame's end (or finishing the pending textures) makes its texture, whenever its worker finished.
class PictureBindingTakingReady : public PictureBinding {
    platform::sdl::FirstDraw first_draw() const override { return platform::sdl::FirstDraw::takes_ready; }
};

TEST_F(PictureBindingTakingReady, DrawsNothingOfAPictureUntilItsTextureIsMade) {
    write_picture(work.dir / "sp_strip_strip4.png", 96, 24, 200, 30, 40);
    struct Case {
        const char* sprite;
        bool bound;
        Uint8 red;
    };
    for (const Case& c : {Case{"sp_strip", true, 200}, Case{"sp_bar", false, 9}}) {
        SCOPED_TRACE(c.sprite);
        if (c.bound) game::load_file_sprite(c.sprite, "sp_strip_strip4.png", 4, 0, 0);
        const platform::SpriteInfo& s = info(c.sprite);
        EXPECT_EQ(s.bound, c.bound);
        // A bound picture was checked as it was bound; a picture of its own is read on a worker from now.
        if (c.bound) {
            EXPECT_EQ(renderer->texture_size(s.texture).w, 96) << "measured at once";
        }
        EXPECT_FALSE(renderer->texture_ready(s.texture));
        EXPECT_EQ(drawn_at(c.sprite, 5).r, 0) << "nothing drawn, the frame's black";
        renderer->finish_pending_textures();
        EXPECT_TRUE(renderer->texture_ready(s.texture));
        EXPECT_EQ(drawn_at(c.sprite, 5).r, c.red);
        EXPECT_EQ(renderer->texture_size(s.texture).w, 96);
    }
}

// A picture of its own that is no picture is refused on its worker with one line, and draws nothing.
TEST_F(PictureBindingTakingReady, AnOwnPictureRefusedOnItsWorkerSaysSoOnce) {
    write_bytes(work.dir / "own" / "sp_bar.png", {'G', 'I', 'F', '8', '9', 'a'});
    const platform::SpriteInfo& s = info("sp_bar");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(renderer->texture_ready(s.texture));
    renderer->finish_pending_textures();
    EXPECT_TRUE(renderer->texture_ready(s.texture));
    for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(drawn_at("sp_bar", 5).r, 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_lines(said), 1u) << said;
    EXPECT_NE(said.find("sp_bar.png cannot be read: it is not a PNG"), std::string::npos) << said;
    EXPECT_EQ(renderer->texture_size(s.texture).w, 0);
}

}  // namespace
