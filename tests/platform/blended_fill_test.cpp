// A fill blended by the renderer itself must give the very pixels SDL's blit of an opaque picture at that opacity
// gives, over every value a channel can hold beneath it.
#include <SDL.h>
#include <gtest/gtest.h>


#include "platform/sdl/blended_fill.hpp"
#include "tests/support/sdl_surfaces.hpp"

namespace {

using test_support::Surface;

// Beneath: red runs along the rows, green down the columns, blue across both, alpha by neither, so that each
// channel meets every value; the fills cut by the surface's edges and clip, half an opacity among them (SDL
// averages there on a path of its own).
TEST(BlendedFill, BlendsAsSdlBlitsAnOpaquePictureAtAnOpacity) {
    constexpr int size = 256;
    const SDL_Color colours[] = {{0, 0, 0, 255}, {255, 255, 255, 255}, {20, 140, 255, 255}, {201, 3, 77, 255}};
    const Uint8 alphas[] = {1, 2, 63, 64, 100, 127, 128, 129, 200, 254};
    const SDL_Rect rects[] = {{0, 0, size, size}, {-10, 30, 100, 300}, {200, -5, 90, 40}};
    for (const SDL_Color& colour : colours)
        for (const Uint8 alpha : alphas)
            for (const SDL_Rect& rect : rects) {
                SCOPED_TRACE(testing::Message() << "colour " << +colour.r << "," << +colour.g << "," << +colour.b
                                                << " alpha " << +alpha << " over " << rect.x << "," << rect.y);
                Surface by_sdl{SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32)};
                Surface ours{SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32)};
                // The renderer's strips: opaque, in the canvas's order of channels.
                Surface strip{SDL_CreateRGBSurfaceWithFormat(0, size + 100, size + 100, 32, SDL_PIXELFORMAT_BGR888)};
                ASSERT_TRUE(by_sdl && ours && strip);
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x) {
                        Uint8* p = static_cast<Uint8*>(by_sdl->pixels) + y * by_sdl->pitch + x * 4;
                        p[0] = static_cast<Uint8>(x), p[1] = static_cast<Uint8>(y);
                        p[2] = static_cast<Uint8>(x + y), p[3] = static_cast<Uint8>(x * 7);
                    }
                SDL_SetSurfaceBlendMode(by_sdl.get(), SDL_BLENDMODE_NONE);
                SDL_BlitSurface(by_sdl.get(), nullptr, ours.get(), nullptr);
                const SDL_Rect clip{0, 0, size, size - 3};
                SDL_SetClipRect(by_sdl.get(), &clip);
                SDL_SetClipRect(ours.get(), &clip);

                SDL_FillRect(strip.get(), nullptr, SDL_MapRGB(strip->format, colour.r, colour.g, colour.b));
                SDL_SetSurfaceBlendMode(strip.get(), SDL_BLENDMODE_BLEND);
                SDL_SetSurfaceAlphaMod(strip.get(), alpha);
                const SDL_Rect part{0, 0, rect.w, rect.h};
                SDL_Rect at = rect;
                ASSERT_EQ(SDL_BlitSurface(strip.get(), &part, by_sdl.get(), &at), 0) << SDL_GetError();
                platform::sdl::blend_fill(*ours, rect, colour, alpha);

                EXPECT_EQ(test_support::differing_bytes(*by_sdl, *ours), 0);
            }
}

}  // namespace
