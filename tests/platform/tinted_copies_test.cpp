// Tinted copies blended by the renderer itself must give the very pixels SDL's own blit of a tinted copy gives.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/sdl/tinted_copies.hpp"
#include "tests/support/sdl_surfaces.hpp"

namespace {

using platform::sdl::Texels;

using test_support::Surface;

// Random texels (some rows clear, some pixels clear or opaque) over a random backdrop, blended at places that cut
// them at every edge of the surface, in tints that change the colour, the opacity or both.
TEST(TintedCopies, BlendAsSdlBlitsATintedCopy) {
    constexpr int w = 37, h = 23, surface_w = 64, surface_h = 48;
    std::mt19937 random(7);
    Texels texels;
    texels.pixels.resize(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t& p = texels.pixels[static_cast<std::size_t>(y * w + x)];
            p = random();
            if (y < 3 || x % 7 == 0) p &= 0x00ffffff;  // clear
            if (x % 11 == 5) p |= 0xff000000;          // opaque
        }
    texels.measure(w, h);
    Surface source{SDL_CreateRGBSurfaceWithFormatFrom(texels.pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888)};
    ASSERT_NE(source, nullptr) << SDL_GetError();
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_BLEND);
    const SDL_Color tints[] = {{21, 25, 22, 255}, {58, 58, 58, 128}, {255, 255, 255, 77}, {0, 0, 0, 255}, {255, 0, 90, 3}};
    const SDL_Point places[] = {{10, 10}, {-5, -7}, {40, 30}, {-36, 0}, {0, 47}, {64, 0}};
    for (const SDL_Color& tint : tints)
        for (const SDL_Point& at : places) {
            SCOPED_TRACE(testing::Message() << "tint " << +tint.r << "," << +tint.g << "," << +tint.b << ","
                                            << +tint.a << " at " << at.x << "," << at.y);
            Surface by_sdl{SDL_CreateRGBSurfaceWithFormat(0, surface_w, surface_h, 32, SDL_PIXELFORMAT_RGBA32)};
            Surface ours{SDL_CreateRGBSurfaceWithFormat(0, surface_w, surface_h, 32, SDL_PIXELFORMAT_RGBA32)};
            ASSERT_TRUE(by_sdl && ours);
            auto* backdrop = static_cast<Uint8*>(by_sdl->pixels);
            for (int i = 0; i < by_sdl->pitch * surface_h; ++i) backdrop[i] = static_cast<Uint8>(random());
            std::copy_n(backdrop, by_sdl->pitch * surface_h, static_cast<Uint8*>(ours->pixels));

            SDL_SetSurfaceColorMod(source.get(), tint.r, tint.g, tint.b);
            SDL_SetSurfaceAlphaMod(source.get(), tint.a);
            SDL_Rect dst{at.x, at.y, w, h};
            ASSERT_EQ(SDL_BlitSurface(source.get(), nullptr, by_sdl.get(), &dst), 0) << SDL_GetError();
            platform::sdl::blend_tinted(*ours, texels, at, tint);

            EXPECT_EQ(test_support::differing_bytes(*by_sdl, *ours), 0);
        }
}

}  // namespace
