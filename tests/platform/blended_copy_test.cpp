// A picture blended by the renderer itself must give the very pixels the software renderer gives when it copies
// the picture faded into one of its own, then that over the canvas: for every alpha a pixel of it can have, at
// several opacities, over every value beneath.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/blended_copy.hpp"
#include "tests/support/sdl_surfaces.hpp"

namespace {

using test_support::Surface;

struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

Uint8* pixel(SDL_Surface& s, int x, int y) { return static_cast<Uint8*>(s.pixels) + y * s.pitch + x * 4; }

// The picture: alpha runs along the rows through every value, clear and opaque runs among them (four pixels at a
// time pass over or copy those), colours across both; beneath, every channel meets every value. Placed cut by each
// edge, at an odd column so that the runs of four fall across the canvas's.
TEST(BlendedCopy, BlendsAsTheSoftwareRendererCopiesAPictureFadedThenBlended) {
    constexpr int size = 256;
    Surface picture{SDL_CreateRGBSurfaceWithFormat(0, size + 3, 64, 32, SDL_PIXELFORMAT_RGBA32)};
    ASSERT_TRUE(picture);
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            Uint8* p = pixel(*picture, x, y);
            const int run = (x / 8 + y) % 6;
            p[0] = static_cast<Uint8>(x * 3 + y), p[1] = static_cast<Uint8>(255 - x), p[2] = static_cast<Uint8>(y * 5);
            p[3] = run == 0 ? 0 : run == 1 ? 255 : static_cast<Uint8>(x + y * 7);
        }
    const SDL_Point places[] = {{0, 0}, {-37, 11}, {101, -20}, {30, size - 40}, {-5, -5}};
    const Uint8 opacities[] = {255, 254, 200, 128, 37, 1};
    for (const SDL_Point at : places)
        for (const Uint8 opacity : opacities) {
            SCOPED_TRACE(testing::Message() << "at " << at.x << "," << at.y << " opacity " << +opacity);
            Surface by_sdl{SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32)};
            Surface ours{SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32)};
            ASSERT_TRUE(by_sdl && ours);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    Uint8* p = pixel(*by_sdl, x, y);
                    p[0] = static_cast<Uint8>(x), p[1] = static_cast<Uint8>(y);
                    p[2] = static_cast<Uint8>(x + y), p[3] = static_cast<Uint8>(x * 7 + y);
                }
            SDL_SetSurfaceBlendMode(by_sdl.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(by_sdl.get(), nullptr, ours.get(), nullptr);

            std::unique_ptr<SDL_Renderer, RendererDeleter> r{SDL_CreateSoftwareRenderer(by_sdl.get())};
            ASSERT_TRUE(r) << SDL_GetError();
            std::unique_ptr<SDL_Texture, TextureDeleter> tex{SDL_CreateTexture(
                r.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, picture->w, picture->h)};
            std::unique_ptr<SDL_Texture, TextureDeleter> faded{SDL_CreateTexture(
                r.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, picture->w, picture->h)};
            ASSERT_TRUE(tex && faded) << SDL_GetError();
            ASSERT_EQ(SDL_UpdateTexture(tex.get(), nullptr, picture->pixels, picture->pitch), 0) << SDL_GetError();
            ASSERT_EQ(SDL_SetRenderTarget(r.get(), faded.get()), 0) << SDL_GetError();
            SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureAlphaMod(tex.get(), opacity);
            ASSERT_EQ(SDL_RenderCopy(r.get(), tex.get(), nullptr, nullptr), 0) << SDL_GetError();
            ASSERT_EQ(SDL_SetRenderTarget(r.get(), nullptr), 0) << SDL_GetError();
            SDL_SetTextureBlendMode(faded.get(), SDL_BLENDMODE_BLEND);
            const SDL_Rect dst{at.x, at.y, picture->w, picture->h};
            ASSERT_EQ(SDL_RenderCopy(r.get(), faded.get(), nullptr, &dst), 0) << SDL_GetError();
            SDL_RenderFlush(r.get());

            platform::sdl::blend_picture(*ours, *picture, at, opacity);
            EXPECT_EQ(test_support::differing_bytes(*by_sdl, *ours), 0);
        }
}

}  // namespace
