// A frame turned by the renderer itself must turn the way the software renderer turns it: counter-clockwise on the
// screen about its pivot, mirrored before it turns; and, upright at its size, it must blend a tinted copy as SDL
// blends one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/turned_blend.hpp"
#include "tests/support/sdl_surfaces.hpp"

namespace {

using platform::sdl::blend_turned;
using platform::sdl::TurnedCopy;
using test_support::Surface;

Uint32* pixel(SDL_Surface& s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch) + x;
}
Surface rgba(int w, int h) { return Surface{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)}; }

// A 4 x 2 frame whose corners are red, green, blue and white (top-left, top-right, bottom-right, bottom-left),
// grey between them, drawn opaque and whole-pixel aligned about its middle onto the point (10, 10).
TEST(TurnedBlend, TurnsCounterClockwiseAboutItsPivotMirroredFirst) {
    Surface frame = rgba(4, 2);
    ASSERT_TRUE(frame);
    const Uint32 red = 0xff0000ff, green = 0xff00ff00, blue = 0xffff0000, white = 0xffffffff, grey = 0xff808080;
    for (int x = 0; x < 4; ++x) *pixel(*frame, x, 0) = *pixel(*frame, x, 1) = grey;
    *pixel(*frame, 0, 0) = red, *pixel(*frame, 3, 0) = green, *pixel(*frame, 3, 1) = blue, *pixel(*frame, 0, 1) = white;
    struct Case {
        const char* what;
        double angle;
        bool across, up_down;
        SDL_Point red_at, green_at, blue_at, white_at;
    };
    const Case cases[] = {
        {"upright", 0, false, false, {8, 9}, {11, 9}, {11, 10}, {8, 10}},
        {"a quarter turn: the top-right corner goes to the top-left", 90, false, false, {9, 11}, {9, 8}, {10, 8}, {10, 11}},
        {"a half turn", 180, false, false, {11, 10}, {8, 10}, {8, 9}, {11, 9}},
        {"three quarters", 270, false, false, {10, 8}, {10, 11}, {9, 11}, {9, 8}},
        {"mirrored across", 0, true, false, {11, 9}, {8, 9}, {8, 10}, {11, 10}},
        {"mirrored up and down, then a quarter turn", 90, false, true, {10, 11}, {10, 8}, {9, 8}, {9, 11}},
    };
    for (const bool smooth : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (smooth ? ", weighed" : ", nearest"));
            Surface target = rgba(20, 20);
            ASSERT_TRUE(target);
            SDL_FillRect(target.get(), nullptr, 0xff000000);
            const TurnedCopy copy{{0, 0, 4, 2}, 1, c.angle, {2, 1}, 10, 10};
            blend_turned(*target, *frame, copy, c.across, c.up_down, {255, 255, 255, 255}, smooth);
            EXPECT_EQ(*pixel(*target, c.red_at.x, c.red_at.y), red);
            EXPECT_EQ(*pixel(*target, c.green_at.x, c.green_at.y), green);
            EXPECT_EQ(*pixel(*target, c.blue_at.x, c.blue_at.y), blue);
            EXPECT_EQ(*pixel(*target, c.white_at.x, c.white_at.y), white);
            int drawn = 0;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x) drawn += *pixel(*target, x, y) != 0xff000000;
            EXPECT_EQ(drawn, 8) << "each pixel of the frame once, nothing beside it";
        }
}

struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// Upright at its size every pixel meets one of the frame's: tinted and faded, it blends as SDL's copy does, for
// every alpha of the frame's over every value beneath, cut by the target's edges.
TEST(TurnedBlend, UprightAtItsSizeBlendsATintedCopyAsSdlDoes) {
    constexpr int size = 64;
    Surface frame = rgba(size, size);
    ASSERT_TRUE(frame);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            auto* p = reinterpret_cast<Uint8*>(pixel(*frame, x, y));
            p[0] = static_cast<Uint8>(x * 4), p[1] = static_cast<Uint8>(y * 4), p[2] = static_cast<Uint8>(x * y);
            p[3] = static_cast<Uint8>(x + y * size);  // every alpha
        }
    const SDL_Color tints[] = {{255, 255, 255, 200}, {200, 120, 30, 255}, {90, 255, 160, 77}};
    for (const SDL_Color tint : tints) {
        SCOPED_TRACE(testing::Message() << "tint " << +tint.r << "," << +tint.g << "," << +tint.b << "," << +tint.a);
        Surface by_sdl = rgba(100, 100), ours = rgba(100, 100);
        ASSERT_TRUE(by_sdl && ours);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) *pixel(*by_sdl, x, y) = static_cast<Uint32>(x * 2654435761u + y * 40503u);
        SDL_SetSurfaceBlendMode(by_sdl.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(by_sdl.get(), nullptr, ours.get(), nullptr);
        std::unique_ptr<SDL_Renderer, RendererDeleter> r{SDL_CreateSoftwareRenderer(by_sdl.get())};
        ASSERT_TRUE(r) << SDL_GetError();
        std::unique_ptr<SDL_Texture, TextureDeleter> tex{
            SDL_CreateTexture(r.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size)};
        ASSERT_TRUE(tex) << SDL_GetError();
        SDL_UpdateTexture(tex.get(), nullptr, frame->pixels, frame->pitch);
        SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex.get(), tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(tex.get(), tint.a);
        const SDL_Rect at{60, -10, size, size};
        ASSERT_EQ(SDL_RenderCopy(r.get(), tex.get(), nullptr, &at), 0) << SDL_GetError();
        SDL_RenderFlush(r.get());

        const TurnedCopy copy{{0, 0, size, size}, 1, 0, {0, 0}, 60, -10};
        blend_turned(*ours, *frame, copy, false, false, tint, false);
        EXPECT_EQ(test_support::differing_bytes(*by_sdl, *ours), 0);
    }
}

}  // namespace
