#pragma once
// Pictures the software renderer makes once to draw again as plain copies: an outlined line over its copies, a
// frame scaled, mirrored and tinted as it is drawn. Each is drawn into a texture the way the renderer would draw it
// on the screen, so that copying it looks the same.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/sdl/kept_turned.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {

using QuadCorners = std::array<SDL_FPoint, 4>;  // top-left, top-right, bottom-right, bottom-left

// A textured quad, its top corners in `top` and its bottom ones in `bottom`.
void draw_quad(SDL_Renderer* r, SDL_Texture* tex, const QuadCorners& at, const std::array<SDL_Color, 4>& colours);

// The line texture drawn at each of `copies` in the outline's colours and then at `text` in the text's, into a clear
// w x h picture whose top-left corner is (left, top) on the screen, and settled. Null when it cannot be made.
// `scratch` holds the pixels read back, reused from call to call.
TexturePtr make_outline_picture(SDL_Renderer* r, SDL_Texture* line, const std::vector<QuadCorners>& copies,
                                const QuadCorners& text, const std::array<SDL_Color, 4>& colours, SDL_Rect at,
                                std::vector<Uint8>& scratch);

// The frame `src` of a texture tinted at its own size into `own` (at least that large), then scaled (and mirrored) by
// a plain copy into `part` of `target`: the software renderer scales a tinted frame into a picture of its own that
// it then tints pixel by pixel, several times slower (11 ms over the whole view). A mirrored one is read back into
// `scratch` (reused from call to call) and mirrored there. False when it could not be drawn.
bool draw_tinted_then_scaled(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, SDL_Texture* own,
                             SDL_ScaleMode scaling, SDL_Texture* target, const SDL_Rect& part, SDL_RendererFlip mirror,
                             SDL_Color tint, std::vector<Uint8>& scratch);

// The frame `src` of a texture scaled to w x h, mirrored and tinted, its pixels as the software renderer makes them
// before it blends. Null when it cannot be made. `scratch` as for draw_tinted_then_scaled.
TexturePtr make_frame_picture(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, int w, int h,
                              SDL_RendererFlip mirror, SDL_Color tint, std::vector<Uint8>& scratch);

// The same frame made in the top-left w x h of `target` (RGBA32, at least that large) and read from there into
// `pixels`, an RGBA32 surface of w x h. False when it cannot be made.
bool make_frame_pixels(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, SDL_Texture* target,
                       SDL_Surface& pixels, SDL_RendererFlip mirror, SDL_Color tint, std::vector<Uint8>& scratch);

// The frame `src` of a texture scaled, mirrored, tinted and turned as the look says, its pixels as the software
// renderer makes them before it blends. Null when it cannot be made.
TexturePtr make_turned_picture(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, const TurnedLook& look,
                               SDL_RendererFlip mirror, SDL_Color tint);

// What a kept frame is kept under.
struct FrameKey {
    int id;  // the picture's
    bool silhouette;
    int src_x, src_y, src_w, src_h, w, h, mirror;
    std::uint32_t tint;   // red, green, blue, alpha from the lowest byte
    int quarter_degrees;  // turned by
    auto tie() const {
        return std::tie(id, silhouette, src_x, src_y, src_w, src_h, w, h, mirror, tint, quarter_degrees);
    }
    bool operator<(const FrameKey& o) const { return tie() < o.tie(); }
    std::uint64_t hash() const;
};

}  // namespace platform::sdl
