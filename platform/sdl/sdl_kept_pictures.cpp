/*
 * Draws outlined text and scaled, mirrored, tinted or turned frames into target textures that can
 * be copied later. Drawing goes through drawn_into(), which lends the renderer another target and
 * then gives the old one back. Scaled frames pass through drawn_frame(), which needs one tinted
 * copy when the size is unchanged and otherwise tints into a texture of its own before scaling.
 * Source textures keep the blend mode, colour and alpha last set on them here, so a caller sets
 * its own before drawing them again.
 */
#include "platform/sdl/sdl_kept_pictures.hpp"

#include <algorithm>

#include "platform/sdl/settled_pixels.hpp"

namespace platform::sdl {
namespace {

// Runs `draw` with the texture as the render target, then gives the target back; false when it could not be set.
template <class Draw>
bool drawn_into(SDL_Renderer* r, SDL_Texture* target, Draw&& draw) {
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    // `draw` runs only once the target is set, so a refused target never lets it paint over the
    // previous one.
    const bool drawn = SDL_SetRenderTarget(r, target) == 0 && draw();
    SDL_SetRenderTarget(r, previous);
    return drawn;
}

// The frame copied into `part` of `target` tinted and unblended: its pixels as the renderer makes them before it
// blends.
bool drawn_tinted(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, SDL_Texture* target, const SDL_Rect& part,
                  SDL_RendererFlip mirror, SDL_Color tint) {
    return drawn_into(r, target, [&] {
        // Unblended, the copy replaces what the target held, alpha included, so the part needs no
        // clearing first. The tint multiplies each channel: a red of 200 under a tint of 128 comes
        // out near 100.
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(tex, tint.a);
        return SDL_RenderCopyEx(r, tex, &src, &part, 0, nullptr, mirror) == 0;
    });
}

// Turns w x h pixels of four bytes about their upright middle line (across), their level one (up and down) or both.
void mirror_pixels(std::vector<Uint8>& pixels, int w, int h, bool across, bool up_down) {
    auto* px = reinterpret_cast<Uint32*>(pixels.data());  // whole pixels, whatever their order of bytes
    const auto row = [&](int y) { return px + static_cast<std::ptrdiff_t>(y) * w; };
    if (across)
        for (int y = 0; y < h; ++y) std::reverse(row(y), row(y) + w);
    // Half the rows are enough, since each swap settles two: with h = 5, row 0 changes with 4 and
    // row 1 with 3, and row 2 stays.
    if (up_down)
        for (int y = 0; y < h / 2; ++y) std::swap_ranges(row(y), row(y) + w, row(h - 1 - y));
}

}  // namespace

void draw_quad(SDL_Renderer* r, SDL_Texture* tex, const QuadCorners& at, const std::array<SDL_Color, 4>& colours) {
    // In the order of QuadCorners, so the whole texture spans the quad with its top edge on the
    // first two corners.
    constexpr std::array<SDL_FPoint, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    std::array<SDL_Vertex, 4> v{};
    for (int i = 0; i < 4; ++i) v[i] = {at[i], colours[i], uv[i]};
    // Two triangles that share the diagonal from the top-left to the bottom-right corner.
    constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tex, v.data(), 4, indices.data(), 6);
}

// Draws the copies and the text blended into a clear texture, reads the result back, corrects its
// colours and writes it into the same texture. The quads come in screen coordinates and `at` says
// which part of the screen the picture stands for.
TexturePtr make_outline_picture(SDL_Renderer* r, SDL_Texture* line, const std::vector<QuadCorners>& copies,
                                const QuadCorners& text, const std::array<SDL_Color, 4>& colours, SDL_Rect at,
                                std::vector<Uint8>& scratch) {
    TexturePtr out{SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, at.w, at.h)};
    if (!out) return nullptr;
    scratch.resize(static_cast<std::size_t>(at.w) * static_cast<std::size_t>(at.h) * 4);
    // Moved by whole pixels, the corners' floats keep the fractions they had on the screen.
    const auto left = static_cast<float>(at.x), top = static_cast<float>(at.y);
    auto draw_at = [&](QuadCorners c, SDL_Color upper, SDL_Color lower) {
        // With at.x = 100, a corner at 103.25 lands on 3.25. The corners are taken by value, so
        // the caller's stay as they were.
        for (SDL_FPoint& p : c) p = {p.x - left, p.y - top};
        draw_quad(r, line, c, {upper, upper, lower, lower});
    };
    const bool read = drawn_into(r, out.get(), [&] {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(line, SDL_BLENDMODE_BLEND);
        // The copies go first so that the text covers them.
        for (const QuadCorners& c : copies) draw_at(c, colours[0], colours[1]);
        draw_at(text, colours[2], colours[3]);
        // Read inside the lambda because SDL reads from the current target, which is given back
        // right after.
        return SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, scratch.data(), at.w * 4) == 0;
    });
    if (!read) return nullptr;
    // Blending onto transparent black leaves colours already multiplied by their alpha: white at
    // alpha 128 is stored as about 128 in all four channels. Blended to the screen like that, it
    // would be multiplied a second time and come out too dark.
    unmultiply(scratch);
    if (SDL_UpdateTexture(out.get(), nullptr, scratch.data(), at.w * 4) != 0) return nullptr;
    SDL_SetTextureBlendMode(out.get(), SDL_BLENDMODE_BLEND);
    return out;
}

bool draw_tinted_then_scaled(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, SDL_Texture* own,
                             SDL_ScaleMode scaling, SDL_Texture* target, const SDL_Rect& part, SDL_RendererFlip mirror,
                             SDL_Color tint, std::vector<Uint8>& scratch) {
    // `own` may be larger than the frame, so both steps keep to its top-left src.w x src.h.
    const SDL_Rect own_part{0, 0, src.w, src.h};
    if (!drawn_tinted(r, tex, src, own, own_part, SDL_FLIP_NONE, tint)) return false;
    SDL_SetTextureScaleMode(own, scaling);
    // The tint is already in the pixels of `own`; these neutral values keep the second copy from
    // applying another, whatever an earlier use left on the texture.
    SDL_SetTextureBlendMode(own, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(own, 255, 255, 255);
    SDL_SetTextureAlphaMod(own, 255);
    // Scaled, then mirrored, as the renderer does it (mirrored first, the scaling would weigh other pixels); but
    // mirrored here by hand: SDL mirrors an unblended copy through three blits over a mask, several times slower.
    Uint32 format = 0;
    // Without mirroring, one copy finishes the work. The same path serves when the target's format
    // cannot be asked for, since the pixels must be read and written back in that format; the
    // renderer then does the mirroring itself.
    if (mirror == SDL_FLIP_NONE || SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr) != 0)
        return drawn_into(r, target, [&] { return SDL_RenderCopyEx(r, own, &own_part, &part, 0, nullptr, mirror) == 0; });
    // Four bytes a pixel, as mirror_pixels() expects, so the target's format must have that size.
    const int pitch = part.w * 4;
    scratch.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(part.h));
    const bool read = drawn_into(r, target, [&] {
        return SDL_RenderCopy(r, own, &own_part, &part) == 0 &&
               SDL_RenderReadPixels(r, &part, format, scratch.data(), pitch) == 0;
    });
    if (!read) return false;
    // The flip is a set of flags, so both directions can be asked for at once.
    mirror_pixels(scratch, part.w, part.h, (mirror & SDL_FLIP_HORIZONTAL) != 0, (mirror & SDL_FLIP_VERTICAL) != 0);
    return SDL_UpdateTexture(target, &part, scratch.data(), pitch) == 0;
}

namespace {

// The frame scaled to `part` of `target`, mirrored and tinted, unblended.
bool drawn_frame(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, SDL_Texture* target, const SDL_Rect& part,
                 SDL_RendererFlip mirror, SDL_Color tint, std::vector<Uint8>& scratch) {
    // At its own size the frame is not resampled, so tinting and mirroring fit in one copy and no
    // second texture is needed.
    if (part.w == src.w && part.h == src.h) return drawn_tinted(r, tex, src, target, part, mirror, tint);
    TexturePtr own{SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, src.w, src.h)};
    SDL_ScaleMode scaling = SDL_ScaleModeLinear;
    // The source's own scale mode is carried over, because the scaling copy reads from `own` and
    // not from `tex`.
    return own && SDL_GetTextureScaleMode(tex, &scaling) == 0 &&
           draw_tinted_then_scaled(r, tex, src, own.get(), scaling, target, part, mirror, tint, scratch);
}

}  // namespace

TexturePtr make_frame_picture(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, int w, int h,
                              SDL_RendererFlip mirror, SDL_Color tint, std::vector<Uint8>& scratch) {
    TexturePtr made{SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h)};
    // The new texture is not cleared: the unblended copy covers all of its w x h.
    if (!made || !drawn_frame(r, tex, src, made.get(), {0, 0, w, h}, mirror, tint, scratch)) return nullptr;
    return made;
}

bool make_frame_pixels(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, SDL_Texture* target,
                       SDL_Surface& pixels, SDL_RendererFlip mirror, SDL_Color tint, std::vector<Uint8>& scratch) {
    const SDL_Rect part{0, 0, pixels.w, pixels.h};
    // The target was given back after the drawing, so it is set once more for the read. Only the
    // top-left part is read, as the target may be larger, and the surface's own pitch is used
    // because its rows may be padded.
    return drawn_frame(r, tex, src, target, part, mirror, tint, scratch) && drawn_into(r, target, [&] {
               return SDL_RenderReadPixels(r, &part, SDL_PIXELFORMAT_RGBA32, pixels.pixels, pixels.pitch) == 0;
           });
}

TexturePtr make_turned_picture(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, const TurnedLook& look,
                               SDL_RendererFlip mirror, SDL_Color tint) {
    TexturePtr made{
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, look.picture_w(), look.picture_h())};
    if (!made) return nullptr;
    const bool drawn = drawn_into(r, made.get(), [&] {
        SDL_BlendMode drawing = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(r, &drawing);
        // A turned frame leaves the corners of its picture uncovered, so these are made
        // transparent first. The renderer's draw blend mode is put back afterwards.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        SDL_SetRenderDrawBlendMode(r, drawing);
        // Copied without blending, the pixels come as the renderer makes them before it blends.
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(tex, tint.a);
        // The frame starts pad_x, pad_y into the picture, which leaves room around it for the
        // corners that turning pushes out.
        const SDL_FRect at{static_cast<float>(look.pad_x), static_cast<float>(look.pad_y), static_cast<float>(look.w),
                           static_cast<float>(look.h)};
        // Counted from the frame's corner and not the picture's: a 40 x 20 frame turns about (20,
        // 10) whatever the padding.
        const SDL_FPoint centre{look.w / 2.0f, look.h / 2.0f};
        // SDL turns clockwise for positive angles, so the minus makes positive look.degrees() turn
        // the other way.
        return SDL_RenderCopyExF(r, tex, &src, &at, -look.degrees(), &centre, mirror) == 0;
    });
    return drawn ? std::move(made) : nullptr;
}

// FNV-1a's steps taken over whole 32-bit fields instead of bytes, wrapping at 64 bits. Different
// keys can share a hash, so equality is for tie() to decide; a field added to the key belongs in
// both.
std::uint64_t FrameKey::hash() const {
    std::uint64_t sum = 14695981039346656037ull;
    for (const std::uint32_t v : {static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(silhouette),
                                  static_cast<std::uint32_t>(src_x), static_cast<std::uint32_t>(src_y),
                                  static_cast<std::uint32_t>(src_w), static_cast<std::uint32_t>(src_h),
                                  static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h),
                                  static_cast<std::uint32_t>(mirror), tint,
                                  static_cast<std::uint32_t>(quarter_degrees)})
        sum = (sum ^ v) * 1099511628211ull;
    return sum;
}

}  // namespace platform::sdl
