#pragma once
// SDL surfaces for tests that compare what the renderer blends by hand with what SDL's own blit gives.
#include <SDL.h>

#include <memory>

namespace test_support {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The bytes that differ between two surfaces of one size and format, padding included.
inline int differing_bytes(const SDL_Surface& a, const SDL_Surface& b) {
    const auto* pa = static_cast<const Uint8*>(a.pixels);
    const auto* pb = static_cast<const Uint8*>(b.pixels);
    int differing = 0;
    for (int i = 0; i < a.pitch * a.h; ++i) differing += pa[i] != pb[i];
    return differing;
}

}  // namespace test_support
