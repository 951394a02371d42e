#include "platform/sdl/sdl_renderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <numbers>
#include <optional>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/drawn_bounds.hpp"
#include "platform/gfx/png_check.hpp"
#include "platform/runtime/frame_costs.hpp"
#include "platform/runtime/heap_giveback.hpp"
#include "platform/runtime/worker_pool.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/kept_turned.hpp"
#include "platform/sdl/kept_view_frames.hpp"
#include "platform/sdl/scaled_blend.hpp"
#include "platform/sdl/turned_blend.hpp"
#include "platform/sdl/blended_copy.hpp"
#include "platform/sdl/blended_fill.hpp"
#include "platform/sdl/picture_bands.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/sdl_kept_pictures.hpp"
#include "platform/sdl/sdl_outline_cache.hpp"
#include "platform/sdl/strip_cells.hpp"
#include "platform/sdl/sdl_picture_decoder.hpp"
#include "platform/sdl/sdl_text_cache.hpp"
#include "platform/sdl/settled_pixels.hpp"
#include "platform/sdl/tinted_copies.hpp"
#include "platform/sdl/trimmed_strip.hpp"

namespace platform::sdl {
namespace {

// Text pictures are a few kB each; the budgets hold every label of a busy screen with room to spare.
constexpr TextureBudget text_line_budget{512, 8u << 20};
constexpr TextureBudget outline_budget{256, 8u << 20};
// Translucent fills at least this large are blended into the canvas by the renderer itself, as SDL blends an
// opaque picture at one opacity: several times faster than SDL's fill, the pixels differing by rounding at most.
constexpr long min_blended_fill_area = 64L * 64;
// Scaled or mirrored frames drawn by the software renderer are scaled anew each time, through temporary
// pictures; frames up to this size are kept at the size drawn, so that drawing them is a plain copy.
constexpr int max_kept_frame_area = 256 * 256;
constexpr TextureBudget kept_frame_budget{1024, 4u << 20};
// Frames of the view's size (a small picture stretched over the view: the hurt, low-health and poison veils)
// are kept apart, a few at most, so that one of them never pushes out hundreds of small frames.
constexpr TextureBudget kept_large_frame_budget{3, 8u << 20};
// Turned frames, by angle: a spinning sparkle keeps some hundred of them while the battle around it lasts, and
// they go once nothing has been drawn turned for a while.
constexpr TextureBudget kept_turned_budget{512, 8u << 20};
// Boxes of strips kept in cells, put together when drawn: a frame is drawn for a few frames running, and its
// silhouette or another instance with it.
constexpr TextureBudget put_together_budget{8, 3u << 20};
constexpr int kept_turned_frames = 120;
// Frames up to this size are turned, scaled and tinted by the renderer itself from their pixels, read once into a
// budget of their own.
constexpr long max_hand_frame_area = 128L * 128;
// Past this many pixels drawn, weighing each of them costs more than turning a smaller picture and growing that,
// or keeping the frame as drawn.
constexpr double max_hand_drawn_area = 160.0 * 160;
constexpr TextureBudget frame_pixels_budget{256, 2u << 20};
// Below this many pixels drawn, a faded copy grown from its frame blends in about the time drawing it through
// pictures of its own takes.
constexpr long min_faded_scaled_area = 32 * 32;
// Pictures made for keeping in one frame at most: past them (a room full of new looks) frames are drawn as
// they come, so that what keeps no longer than it takes to make never costs more than drawing it.
constexpr int max_kept_made_per_frame = 24;
// Copies of an outline beyond these are drawn one by one: a picture would be mostly empty.
constexpr std::size_t max_kept_copies = 64;
constexpr double max_kept_offset = 32;
// Frame time spent at most on making textures from finished decodes; the rest wait for the next frames. A
// texture costs about its size (its new pixels are touched for the first time, then copied): one that would not
// fit what is left waits, unless it is the frame's first, so that a large one is not held back for good.
constexpr double texture_making_budget_ms = 6;

Uint8 alpha_byte(double alpha) {
    if (!(alpha > 0)) return 0;  // NaN too
    return alpha >= 1 ? 255 : static_cast<Uint8>(std::lround(alpha * 255));
}

SDL_Color sdl_color(Color c, double alpha) {
    return {static_cast<Uint8>(color_red(c)), static_cast<Uint8>(color_green(c)), static_cast<Uint8>(color_blue(c)),
            alpha_byte(alpha)};
}

SDL_FPoint fpoint(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

template <class T>
T* find_live(std::vector<std::optional<T>>& items, int id) {
    if (id < 0 || id >= static_cast<int>(items.size()) || !items[id]) return nullptr;
    return &*items[id];
}

// Turns every pixel of an RGBA32 surface white, keeping its alpha.
void whiten(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) std::fill_n(row + x * 4, 3, Uint8{255});
    }
    SDL_UnlockSurface(s);
}

// The format textures are made in, so that decoded pixels reach a texture by a plain copy.
Uint32 texture_format(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (r && SDL_GetRendererInfo(r, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i])) return info.texture_formats[i];
    return SDL_PIXELFORMAT_ARGB8888;
}

std::size_t texture_bytes(SDL_Texture* tex) {
    int w = 0, h = 0;
    if (!tex || SDL_QueryTexture(tex, nullptr, nullptr, &w, &h) != 0) return 0;
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

bool is_software(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

class SdlRendererImpl final : public SdlRenderer {
public:
    SdlRendererImpl(WindowPtr window, SurfacePtr canvas, RendererPtr renderer, FirstDraw first_draw)
        : window_(std::move(window)), canvas_(std::move(canvas)), r_(std::move(renderer)),
          waits_for_pictures_(first_draw == FirstDraw::waits) {
        if (canvas_) {
            SDL_SetSurfaceBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
            set_logical_size(canvas_->w, canvas_->h);
        } else {
            set_logical_size(1024, 576);
        }
        set_blend_mode(BlendMode::normal);
    }
    SDL_Window* window() const override { return window_.get(); }
    SDL_Renderer* native() const override { return r_.get(); }
    KeptPictures kept_pictures() const override {
        return {{text_.use(), text_line_budget}, {outlines_.use(), outline_budget},
                {kept_frames_.use(), kept_frame_budget}, {kept_large_frames_.use(), kept_large_frame_budget},
                {kept_turned_.use(), kept_turned_budget}};
    }
    HeldPixels held_pixels() const override {
        HeldPixels held;
        for (const auto& pic : textures_) {
            if (!pic) continue;
            if (pic->decoding) ++held.decoding;
            for (const Band& b : pic->bands) held.pictures += texture_bytes(b.tex.get());
            if (pic->cells) held.pictures += pic->cells->bytes();
            if (!pic->bands.empty() || pic->cells) ++held.pictures_count;
            for (const Band& b : pic->silhouette) held.silhouettes += texture_bytes(b.tex.get());
        }
        for (const auto& s : surfaces_)
            if (s) held.surfaces += texture_bytes(s->tex.get());
        held.kept = text_.use().bytes + outlines_.use().bytes + kept_frames_.use().bytes +
                    kept_large_frames_.use().bytes + kept_turned_.use().bytes + put_together_.use().bytes +
                    texture_bytes(scratch_tinted_.get()) +
                    texture_bytes(scratch_scaled_.get()) + texture_bytes(scratch_line_.get()) +
                    texture_bytes(scratch_view_.get()) + texture_bytes(scratch_frame_.get()) +
                    frame_pixels_.use().bytes;
        held.decoding_bytes = decoder_.pixels_in_hand();
        return held;
    }

    void set_logical_size(int w, int h) override {
        if (w <= 0 || h <= 0) return;
        logical_w_ = w;
        logical_h_ = h;
        with_default_target([&] { SDL_RenderSetLogicalSize(r_.get(), w, h); });
    }
    int logical_width() const override { return logical_w_; }
    int logical_height() const override { return logical_h_; }

    void begin_frame(Color clear) override {
        reset_target();
        kept_made_ = 0;
        have_frame_ = false;
        // Clear whole output black (the letterbox bars), then the view in the game's colour. A canvas the view
        // fills has no bars.
        SDL_SetRenderDrawBlendMode(r_.get(), SDL_BLENDMODE_NONE);
        if (!canvas_ || canvas_->w != logical_w_ || canvas_->h != logical_h_) {
            SDL_SetRenderDrawColor(r_.get(), 0, 0, 0, 255);
            SDL_RenderClear(r_.get());
        }
        const SDL_Color c = sdl_color(clear, 1);
        SDL_SetRenderDrawColor(r_.get(), c.r, c.g, c.b, 255);
        const SDL_Rect view{0, 0, logical_w_, logical_h_};
        SDL_RenderFillRect(r_.get(), &view);
        SDL_SetRenderDrawBlendMode(r_.get(), sdl_blend());
    }

    void end_frame() override {
        reset_target();
        if (canvas_) {
            SDL_RenderFlush(r_.get());
            have_frame_ = true;
        } else {
            SDL_RenderPresent(r_.get());
        }
        make_finished_textures();
        if (kept_turned_drawn_) frames_without_turned_ = 0;
        else if (frames_without_turned_ < kept_turned_frames && ++frames_without_turned_ == kept_turned_frames)
            kept_turned_.clear();
        kept_turned_drawn_ = false;
    }

    TextureId load_texture(const std::string& png_path, int) override {
        CheckedPicture file = read_picture_file(png_path);
        if (file.ok() && looks_like_png(file.bytes)) check_png(file, PictureLimit{});
        if (!file.ok()) return no_texture;
        std::string error;
        SurfacePtr pixels = decode_picture(file.bytes, texture_format_, error);
        if (!pixels) return no_texture;
        Picture pic;
        TexturePtr tex{SDL_CreateTextureFromSurface(r_.get(), pixels.get())};
        if (!tex) return no_texture;
        prepare(tex.get());
        pic.bands.push_back({{0, 0, pixels->w, pixels->h}, std::move(tex)});
        pic.w = pixels->w;
        pic.h = pixels->h;
        textures_.push_back(std::move(pic));
        return static_cast<TextureId>(textures_.size() - 1);
    }
    TextureId load_checked_texture(CheckedPicture file, int frames) override {
        if (!file.ok()) return no_texture;
        textures_.emplace_back(Picture{});
        const auto id = static_cast<TextureId>(textures_.size() - 1);
        textures_.back()->frames = frames;
        start_decoding(*textures_.back(), id, std::move(file));
        return id;
    }
    void finish_pending_textures() override {
        for (const TextureId id : std::exchange(banding_, {}))
            if (Picture* pic = find_live(textures_, id)) make_bands(*pic, -1);
        while (std::optional<PictureDecoder::Decoded> done = decoder_.take_next()) {
            const TextureId id = done->id;
            make_texture(std::move(*done));
            if (Picture* pic = find_live(textures_, id)) make_bands(*pic, -1);
        }
        banding_.clear();
    }
    TextureId load_texture_on_first_use(const std::string& png_path, int frames) override {
        textures_.push_back(unread_picture(png_path, frames));
        return static_cast<TextureId>(textures_.size() - 1);
    }
    void unread_first_use_pictures() override {
        bool any = false;
        for (auto& pic : textures_) {
            // One still decoding is left alone: its worker and the bands to come name it.
            if (!pic || pic->first_use_file.empty() || !pic->unread.empty() || pic->decoding) continue;
            note_freed_pixels(held_bytes(*pic), FreedPixels::picture);
            free_cells_on_worker(*pic);
            pic = unread_picture(pic->first_use_file, pic->frames);
            any = true;
        }
        if (!any) return;
        // Kept copies name the pictures they were made from.
        kept_frames_.clear();
        kept_large_frames_.clear();
        frame_pixels_.clear();
        kept_turned_.clear();
        put_together_.clear();
    }
    void free_texture(TextureId id) override {
        Picture* pic = find_live(textures_, id);
        if (!pic) return;
        if (pic->decoding && pic->unmade.empty()) decoder_.drop(id);
        note_freed_pixels(held_bytes(*pic), FreedPixels::picture);
        if (pic->cells) put_together_.clear();  // its boxes are of no use now
        free_cells_on_worker(*pic);
        textures_[id].reset();
    }
    bool texture_ready(TextureId id) const override {
        if (waits_for_pictures_) return true;
        const Picture* pic = reading(id);
        return !pic || !pic->decoding;
    }
    // Known from the header, without waiting for the pixels.
    TextSize texture_size(TextureId id) const override {
        const Picture* pic = measured(id);
        return pic ? TextSize{pic->w, pic->h} : TextSize{};
    }
    void flush_texture_cache() override {
        text_.flush();
        outlines_.flush();
        kept_frames_.clear();
        kept_large_frames_.clear();
        frame_pixels_.clear();
        kept_turned_.clear();
        put_together_.clear();
        for (auto& pic : textures_)
            if (pic) pic->silhouette.clear();
    }
    void set_texture_filtering(bool on) override {
        filtering_ = on;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, on ? "linear" : "nearest");
        // The choice holds for everything drawn from now on, textures already loaded included.
        for (auto& pic : textures_) {
            if (!pic) continue;
            for (const Band& b : pic->bands) prepare(b.tex.get());
            for (const Band& b : pic->silhouette) prepare(b.tex.get());
        }
        for (auto& s : surfaces_)
            if (s) prepare(s->tex.get());
        text_.flush();
        outlines_.flush();
        kept_frames_.clear();
        kept_large_frames_.clear();
        frame_pixels_.clear();
        kept_turned_.clear();
        put_together_.clear();
    }

    void draw_texture_frame(TextureId tex, int frame, int frame_w, int frame_h, double origin_x, double origin_y,
                            double x, double y, double xscale, double yscale, double angle, Color blend,
                            double alpha) override {
        Picture* pic = cut_as(picture(tex), frame_w, frame_h);
        if (!pic || !pic->made()) return;
        SDL_Rect src = frame_rect(*pic, frame, frame_w, frame_h);
        if (!pic->layout.locate(frame, src, origin_x, origin_y)) return;
        SDL_Point corner{};
        if (SDL_Texture* band = drawn_from(*pic, tex, false, src, corner))
            copy(band, src, origin_x, origin_y, x, y, xscale, yscale, angle, blend, alpha, FrameOf{tex, false, corner});
    }
    void draw_texture_silhouette(TextureId tex, int frame, int frame_w, int frame_h, double origin_x, double origin_y,
                                 double x, double y, double xscale, double yscale, Color color, double alpha) override {
        Picture* pic = cut_as(picture(tex), frame_w, frame_h);
        if (!pic || !pic->made()) return;
        if (pic->silhouette.empty() && !pic->cells) {
            const CostTimer making(FrameCost::kept_making);
            pic->silhouette = whitened(*pic);
            if (pic->silhouette.empty()) return;
        }
        SDL_Rect src = frame_rect(*pic, frame, frame_w, frame_h);
        if (!pic->layout.locate(frame, src, origin_x, origin_y)) return;
        SDL_Point corner{};
        if (SDL_Texture* band = drawn_from(*pic, tex, true, src, corner))
            copy(band, src, origin_x, origin_y, x, y, xscale, yscale, 0, color, alpha, FrameOf{tex, true, corner});
    }

    void draw_rect(double x1, double y1, double x2, double y2, Color color, double alpha, bool outline) override {
        set_draw_color(color, alpha);
        const SDL_FRect rect{static_cast<float>(std::min(x1, x2)), static_cast<float>(std::min(y1, y2)),
                             static_cast<float>(std::abs(x2 - x1)), static_cast<float>(std::abs(y2 - y1))};
        if (outline)
            SDL_RenderDrawRectF(r_.get(), &rect);
        else if (!fill_blended(rect, color, alpha))
            fill(alpha, [&] { SDL_RenderFillRectF(r_.get(), &rect); });
    }
    void draw_rect_gradient(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3, Color c4,
                            double alpha) override {
        fill(alpha, [&] {
            quad(nullptr, {fpoint(x1, y1), fpoint(x2, y1), fpoint(x2, y2), fpoint(x1, y2)},
                 {sdl_color(c1, alpha), sdl_color(c2, alpha), sdl_color(c3, alpha), sdl_color(c4, alpha)});
        });
    }
    void draw_circle(double x, double y, double r, Color color, double alpha, bool outline) override {
        if (!(r > 0)) return;
        const int segments = std::clamp(static_cast<int>(r), 16, 128);
        std::vector<SDL_Vertex>& v = circle_.vertices;
        v.clear();
        const SDL_Color c = sdl_color(color, alpha);
        if (!outline) v.push_back({fpoint(x, y), c, {}});
        for (int i = 0; i <= segments; ++i) {
            const double a = 2 * std::numbers::pi * i / segments;
            v.push_back({fpoint(x + r * std::cos(a), y + r * std::sin(a)), c, {}});
        }
        if (outline) {
            std::vector<SDL_FPoint>& points = circle_.points;
            points.clear();
            for (const auto& vertex : v) points.push_back(vertex.position);
            set_draw_color(color, alpha);
            SDL_RenderDrawLinesF(r_.get(), points.data(), static_cast<int>(points.size()));
            return;
        }
        std::vector<int>& fan = circle_.fan;
        fan.clear();
        for (int i = 1; i <= segments; ++i) fan.insert(fan.end(), {0, i, i + 1});
        fill(alpha, [&] {
            SDL_RenderGeometry(r_.get(), nullptr, v.data(), static_cast<int>(v.size()), fan.data(),
                               static_cast<int>(fan.size()));
        });
    }
    void draw_line(double x1, double y1, double x2, double y2, double width, Color color, double alpha) override {
        const double len = std::hypot(x2 - x1, y2 - y1);
        if (width <= 1 || len == 0) {
            set_draw_color(color, alpha);
            SDL_RenderDrawLineF(r_.get(), static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                                static_cast<float>(y2));
            return;
        }
        // A quad of the given width around the segment.
        const double nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
        const SDL_Color c = sdl_color(color, alpha);
        fill(alpha, [&] {
            quad(nullptr,
                 {fpoint(x1 + nx, y1 + ny), fpoint(x2 + nx, y2 + ny), fpoint(x2 - nx, y2 - ny),
                  fpoint(x1 - nx, y1 - ny)},
                 {c, c, c, c});
        });
    }

    void set_blend_mode(BlendMode mode) override {
        blend_ = mode;
        SDL_SetRenderDrawBlendMode(r_.get(), sdl_blend());
    }

    FontId load_font(const std::string& path, int face_index, int pixel_size) override {
        return fonts_.load(path, face_index, pixel_size);
    }
    void set_font_fallbacks(FontId font, const std::vector<FontFile>& fallbacks) override {
        if (fonts_.set_fallbacks(font, fallbacks)) {
            text_.flush();
            outlines_.flush();
            text_changed();
        }
    }
    TextSize measure_text(FontId font, const std::string& utf8) override {
        return text_.measured(font, utf8, [&] { return measure_line(fonts_.chain_for(font, utf8), utf8); });
    }
    void draw_text_line(FontId font, const std::string& utf8, double x, double y, double xscale, double yscale,
                        double angle, Color top, Color bottom, double alpha) override {
        if (const TextCache::Line* line = kept_line(font, utf8); line && line->texture)
            draw_line(*line, x, y, xscale, yscale, angle, top, bottom, alpha);
    }
    void draw_text_line_outlined(FontId font, const std::string& utf8, double x, double y, double xscale,
                                 double yscale, const std::vector<TextOffset>& offsets, Color outline_top,
                                 Color outline_bottom, Color top, Color bottom, double alpha) override {
        const KeptOutline* kept = nullptr;
        if (xscale == 1 && yscale == 1 && alpha_byte(alpha) == 255 && keepable(x, y, offsets))
            kept = kept_outline(font, utf8, x, y, offsets, {outline_top, outline_bottom, top, bottom});
        if (!kept) {
            const TextCache::Line* line = outline_top == outline_bottom ? kept_line(font, utf8) : nullptr;
            if (line && line->texture &&
                blended_copies(*line, x, y, xscale, yscale, offsets, sdl_color(outline_top, alpha)))
                draw_line(*line, x, y, xscale, yscale, 0, top, bottom, alpha);
            else
                draw_text_line_copies(*this, font, utf8, x, y, xscale, yscale, offsets, outline_top, outline_bottom,
                                      top, bottom, alpha);
            return;
        }
        const SDL_Rect dst{kept->left, kept->top, kept->w, kept->h};
        SDL_RenderCopy(r_.get(), kept->texture.get(), nullptr, &dst);
    }

    SurfaceId create_surface(int w, int h) override {
        if (w <= 0 || h <= 0) return no_surface;
        TexturePtr tex{SDL_CreateTexture(r_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h)};
        if (!tex) return no_surface;
        prepare(tex.get());
        surfaces_.push_back(Target{std::move(tex), w, h, false, {}});
        const auto id = static_cast<SurfaceId>(surfaces_.size() - 1);
        const SurfaceId previous = target_;
        set_target(id);
        clear_target(c_black, 0);
        previous == no_surface ? reset_target() : set_target(previous);
        return id;
    }
    void free_surface(SurfaceId id) override {
        if (!find_live(surfaces_, id)) return;
        if (target_ == id) reset_target();
        note_freed_pixels(PictureDecoder::pixel_bytes(surfaces_[id]->w, surfaces_[id]->h), FreedPixels::surface);
        surfaces_[id].reset();
    }
    void set_target(SurfaceId id) override {
        Target* t = find_live(surfaces_, id);
        if (!t || SDL_SetRenderTarget(r_.get(), t->tex.get()) != 0) return;
        target_ = id;
        t->settled = false;
        t->bands.clear();
    }
    void reset_target() override {
        if (target_ == no_surface) return;
        SDL_SetRenderTarget(r_.get(), nullptr);
        target_ = no_surface;
    }
    void clear_target(Color color, double alpha) override {
        const SDL_Color c = sdl_color(color, alpha);
        SDL_SetRenderDrawBlendMode(r_.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_.get(), c.r, c.g, c.b, c.a);
        SDL_RenderClear(r_.get());
        SDL_SetRenderDrawBlendMode(r_.get(), sdl_blend());
    }
    void draw_surface(SurfaceId id, double x, double y, double xscale, double yscale, Color blend,
                      double alpha) override {
        Target* t = find_live(surfaces_, id);
        if (!t || id == target_) return;
        // A settled surface drawn as it is, on whole pixels: its solid parts copied, its empty ones left out.
        const bool as_is = xscale == 1 && yscale == 1 && blend == c_white && alpha >= 1 && blend_ == BlendMode::normal &&
                           x == std::floor(x) && y == std::floor(y);
        if (!t->settled || !as_is) {
            copy(t->tex.get(), {0, 0, t->w, t->h}, 0, 0, x, y, xscale, yscale, 0, blend, alpha, FrameOf{});
            return;
        }
        SDL_Texture* tex = t->tex.get();
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        for (const PixelBand& b : t->bands) {
            SDL_SetTextureBlendMode(tex, b.solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            const SDL_Rect src{b.x, b.y, b.w, b.h};
            const SDL_FRect dst{static_cast<float>(x + b.x), static_cast<float>(y + b.y), static_cast<float>(b.w),
                                static_cast<float>(b.h)};
            SDL_RenderCopyF(r_.get(), tex, &src, &dst);
        }
    }

    void settle_surface(SurfaceId id) override {
        Target* t = find_live(surfaces_, id);
        if (!t) return;
        // A tile piece is a megabyte: a buffer of its own each time would be zeroed and faulted in anew.
        std::vector<Uint8>& pixels = settle_pixels_;
        pixels.resize(static_cast<std::size_t>(t->w) * static_cast<std::size_t>(t->h) * 4);
        SDL_Texture* previous = SDL_GetRenderTarget(r_.get());
        const bool read = SDL_SetRenderTarget(r_.get(), t->tex.get()) == 0 &&
                          SDL_RenderReadPixels(r_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), t->w * 4) == 0;
        SDL_SetRenderTarget(r_.get(), previous);
        if (!read) return;
        unmultiply(pixels);
        t->settled = SDL_UpdateTexture(t->tex.get(), nullptr, pixels.data(), t->w * 4) == 0;
        t->bands = pixel_bands(pixels, t->w, t->h);
    }

    bool save_screenshot(const std::string& png_path) override {
        return have_frame_ && IMG_SavePNG(canvas_.get(), png_path.c_str()) == 0;
    }

private:
    // No copy of the pixels is kept beside the texture: the silhouette is read back from it when needed.
    // A part of a picture's pixels (as the texture holds them: packed when trimmed).
    struct Band {
        SDL_Rect area{};
        TexturePtr tex;
    };
    struct Picture {
        std::vector<Band> bands;       // the texture, one band unless large; none while decoding, and for good
                                       // when the decode failed
        std::vector<Band> silhouette;  // made on first use, in the same bands
        std::vector<BandPixels> unmade;  // decoded bands whose textures are not made yet, in order
        std::optional<StripCells> cells;  // a large strip's pixels when kept in cells, its boxes put together
                                          // as they are drawn (no bands then)
        int w = 0, h = 0;       // from the file's header
        int frames = 0;         // the strip's frames, when known
        StripLayout layout;     // how the texture holds the frames, when trimmed
        std::string unread;     // the file of a picture read on first use, until then
        std::string first_use_file;  // that file, for good
        std::string path;       // the file, while its pixels are decoded
        bool decoding = false;  // until every band is made
        bool made() const { return !decoding && (!bands.empty() || cells); }
    };
    static Picture unread_picture(const std::string& png_path, int frames) {
        Picture waiting;
        waiting.unread = png_path;
        waiting.first_use_file = png_path;
        waiting.frames = frames;
        return waiting;
    }
    // A large strip's cells are megabytes, and handing them back to the system takes milliseconds (8 ms for a
    // boss's pictures as her arena is left): a worker frees them. Nothing draws from them directly, boxes are
    // copied out of them, so nothing else holds them.
    static void free_cells_on_worker(Picture& pic) {
        if (!pic.cells || pic.cells->sheets.empty()) return;
        auto sheets = std::make_shared<std::vector<SurfacePtr>>(std::move(pic.cells->sheets));
        pic.cells->sheets.clear();
        WorkerPool::shared().submit([sheets] { sheets->clear(); });
    }
    static std::size_t held_bytes(const Picture& pic) {
        std::size_t bytes = pic.cells ? pic.cells->bytes() : 0;
        for (const Band& b : pic.bands) bytes += PictureDecoder::pixel_bytes(b.area.w, b.area.h);
        return bytes;
    }
    // The texture holding all of `src` (a frame's box, from locate), with src moved into it and `corner` set to
    // where the texture lies in the picture's pixels; null when none does.
    SDL_Texture* drawn_from(const Picture& pic, TextureId id, bool silhouette, SDL_Rect& src, SDL_Point& corner) {
        if (!pic.cells) return band_of(silhouette ? pic.silhouette : pic.bands, src, corner);
        const FrameKey key{id, silhouette, src.x, src.y, src.w, src.h, src.w, src.h, 0, 0, 0};
        SDL_Texture* box = nullptr;
        if (TexturePtr* kept = put_together_.find(key)) {
            box = kept->get();
        } else {
            const CostTimer making(FrameCost::kept_making);
            TexturePtr made = box_texture(pic, src, silhouette);
            if (!made) return nullptr;
            box = put_together_.add(key, std::move(made), PictureDecoder::pixel_bytes(src.w, src.h)).get();
        }
        corner = {src.x, src.y};
        src.x = src.y = 0;
        return box;
    }
    // The box `kept` of a strip kept in cells, or its silhouette, as a texture of its own.
    TexturePtr box_texture(const Picture& pic, const SDL_Rect& kept, bool silhouette) const {
        const std::vector<StripLayout::Frame>& frames = pic.layout.frames();
        const auto frame = std::find_if(frames.begin(), frames.end(), [&](const StripLayout::Frame& f) {
            return SDL_RectEquals(&f.kept, &kept);
        });
        if (frame == frames.end() || pic.cells->sheets.empty()) return nullptr;
        SurfacePtr pixels{SDL_CreateRGBSurfaceWithFormat(0, kept.w, kept.h, 32, pic.cells->sheets.front()->format->format)};
        if (!pixels) return nullptr;
        put_together(*pic.cells, static_cast<std::size_t>(frame - frames.begin()), *pixels);
        TexturePtr tex;
        if (silhouette) {
            // As whitened() makes a band's: read as RGBA, whitened, made into a texture.
            SurfacePtr rgba{SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGBA32, 0)};
            if (!rgba) return nullptr;
            whiten(rgba.get());
            tex.reset(SDL_CreateTextureFromSurface(r_.get(), rgba.get()));
        } else {
            tex.reset(SDL_CreateTexture(r_.get(), pixels->format->format, SDL_TEXTUREACCESS_STATIC, kept.w, kept.h));
            if (tex && SDL_UpdateTexture(tex.get(), nullptr, pixels->pixels, pixels->pitch) != 0) tex.reset();
        }
        if (tex) prepare(tex.get());
        return tex;
    }
    // The band holding all of `src`, with src moved into it and `corner` set to the band's; null when none does.
    static SDL_Texture* band_of(const std::vector<Band>& bands, SDL_Rect& src, SDL_Point& corner) {
        if (bands.size() == 1) return bands.front().tex.get();  // cut to the texture as drawn
        for (const Band& b : bands) {
            const SDL_Rect& a = b.area;
            if (src.x < a.x || src.y < a.y || src.x + src.w > a.x + a.w || src.y + src.h > a.y + a.h) continue;
            corner = {a.x, a.y};
            src.x -= a.x;
            src.y -= a.y;
            return b.tex.get();
        }
        return nullptr;
    }
    // Makes the picture's next bands while `budget_ms` allows (below 0: all of them), the first one of the call
    // whatever it costs: a band the estimate puts over the budget would otherwise never be made, and every
    // picture after it would wait.
    void make_bands(Picture& pic, double budget_ms) const {
        const auto start = std::chrono::steady_clock::now();
        for (bool first_of_call = true; !pic.unmade.empty(); first_of_call = false) {
            const SDL_Rect area = pic.unmade.front().area;
            if (budget_ms >= 0 && !first_of_call) {
                const auto now = std::chrono::steady_clock::now();
                const double spent = std::chrono::duration<double, std::milli>(now - start).count();
                const double expected = static_cast<double>(area.w) * area.h * 4 * making_ms_per_byte_;
                if (spent + expected > budget_ms) return;
            }
            // The band's decoded pixels go as soon as its texture holds them.
            const SurfacePtr px = std::move(pic.unmade.front().pixels);
            pic.unmade.erase(pic.unmade.begin());
            TexturePtr tex{SDL_CreateTexture(r_.get(), px->format->format, SDL_TEXTUREACCESS_STATIC, area.w, area.h)};
            if (!tex || SDL_UpdateTexture(tex.get(), nullptr, px->pixels, px->pitch) != 0) {
                std::fprintf(stderr, "picture %s cannot be read: %s\n", pic.path.c_str(), SDL_GetError());
                pic.bands.clear();
                pic.unmade.clear();
                break;
            }
            prepare(tex.get());
            pic.bands.push_back({area, std::move(tex)});
        }
        pic.decoding = false;
        pic.path = {};
    }

    void start_decoding(Picture& pic, TextureId id, CheckedPicture file) const {
        pic.w = file.width;
        pic.h = file.height;
        pic.path = std::move(file.path);
        pic.decoding = true;
        decoder_.submit(id, std::move(file.bytes), pic.frames, PictureDecoder::pixel_bytes(pic.w, pic.h));
    }
    // The texture of a finished decode, all at once when small, else its first band (the rest wait in banding_
    // for the next frames); a picture that could not be decoded draws nothing (said once).
    void make_texture(PictureDecoder::Decoded done) const {
        Picture* pic = find_live(textures_, done.id);
        if (!pic || !pic->decoding || !pic->unmade.empty()) return;
        pic->layout = std::move(done.layout);
        if (done.width > 0) {
            pic->w = done.width;
            pic->h = done.height;
        }
        if (!done.ok()) {
            std::fprintf(stderr, "picture %s cannot be read: %s\n", pic->path.c_str(), done.error.c_str());
            pic->decoding = false;
            pic->path = {};
            return;
        }
        if (done.cells) {
            pic->cells = std::move(done.cells);
            pic->decoding = false;
            pic->path = {};
            return;
        }
        if (done.bands.empty()) {
            TexturePtr tex{SDL_CreateTextureFromSurface(r_.get(), done.pixels.get())};
            if (tex) {
                prepare(tex.get());
                pic->bands.push_back({{0, 0, done.pixels->w, done.pixels->h}, std::move(tex)});
            } else {
                std::fprintf(stderr, "picture %s cannot be read: %s\n", pic->path.c_str(), SDL_GetError());
            }
            pic->decoding = false;
            pic->path = {};
            return;
        }
        pic->unmade = std::move(done.bands);
        make_bands(*pic, 0);
        if (!pic->unmade.empty()) banding_.push_back(done.id);
    }
    void make_finished_textures() {
        const auto start = std::chrono::steady_clock::now();
        double spent_ms = 0;
        // Pictures begun in bands go on first, oldest first.
        while (!banding_.empty()) {
            Picture* pic = find_live(textures_, banding_.front());
            if (pic && !pic->unmade.empty()) {
                const std::string path = pic->path;
                const CostTimer making(FrameCost::texture_making, &path);
                make_bands(*pic, std::max(0.0, texture_making_budget_ms - spent_ms));
                spent_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                if (!pic->unmade.empty()) return;
            }
            banding_.pop_front();
        }
        while (std::optional<std::size_t> bytes = decoder_.next_finished_bytes()) {
            const double expected_ms = static_cast<double>(*bytes) * making_ms_per_byte_;
            if (spent_ms > 0 && spent_ms + expected_ms > texture_making_budget_ms) return;
            std::optional<PictureDecoder::Decoded> done = decoder_.take_finished();
            if (!done) return;
            const auto before = std::chrono::steady_clock::now();
            {
                const Picture* pic = find_live(textures_, done->id);
                const std::string path = pic ? pic->path : std::string();
                const CostTimer making(FrameCost::texture_making, &path);
                make_texture(std::move(*done));
            }
            if (!banding_.empty()) return;
            const auto after = std::chrono::steady_clock::now();
            // What making costs on this machine now, from the larger textures, where the size tells.
            if (*bytes >= (std::size_t{256} << 10))
                making_ms_per_byte_ = 0.75 * making_ms_per_byte_ +
                                      0.25 * std::chrono::duration<double, std::milli>(after - before).count() /
                                          static_cast<double>(*bytes);
            spent_ms = std::chrono::duration<double, std::milli>(after - start).count();
        }
    }
    // A live picture whose first use has begun: one not read yet is read, checked and decoded on a worker.
    Picture* reading(TextureId id) const {
        Picture* pic = find_live(textures_, id);
        if (!pic || pic->unread.empty()) return pic;
        pic->path = std::exchange(pic->unread, {});
        pic->decoding = true;
        decoder_.submit_file(id, pic->path, pic->frames);
        return pic;
    }
    // A live picture with its size known: one that waited for its first use is read and checked now and its
    // decode begun (or, read on a worker, waited for); null when it is refused (said once).
    Picture* measured(TextureId id) const {
        Picture* pic = find_live(textures_, id);
        if (pic && pic->decoding && pic->w == 0 && pic->unmade.empty()) {
            make_texture(decoder_.wait_for(id));
            make_bands(*pic, -1);
        }
        if (!pic || pic->unread.empty()) return pic;
        const std::string path = std::exchange(pic->unread, {});
        const CostTimer reading(FrameCost::picture_reads, &path);
        CheckedPicture file = read_checked_png(path, PictureLimit{});
        if (!file.ok()) {
            std::fprintf(stderr, "picture %s cannot be read: %s\n", file.path.c_str(), file.error.c_str());
            textures_[id].reset();
            return nullptr;
        }
        start_decoding(*pic, id, std::move(file));
        return pic;
    }
    // A live picture, ready to draw when it has a texture: a decode not made into one yet is waited for (or done
    // here) unless draws take only what is ready.
    Picture* picture(TextureId id) const {
        if (!waits_for_pictures_) return reading(id);
        Picture* pic = measured(id);
        if (pic && pic->decoding) {
            const std::string path = pic->path;
            const CostTimer waiting(FrameCost::picture_waits, &path);
            if (pic->unmade.empty()) make_texture(decoder_.wait_for(id));
            make_bands(*pic, -1);
        }
        return pic;
    }
    // A trimmed picture drawn in frames of another size than it was cut into is made whole again, once.
    Picture* cut_as(Picture* pic, int frame_w, int frame_h) {
        if (!pic || !pic->made() || !pic->layout.other_cut(frame_w, frame_h)) return pic;
        TexturePtr whole{SDL_CreateTexture(r_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pic->w, pic->h)};
        if (!whole) return pic;
        SDL_Texture* previous = SDL_GetRenderTarget(r_.get());
        if (SDL_SetRenderTarget(r_.get(), whole.get()) == 0) {
            SDL_SetRenderDrawColor(r_.get(), 0, 0, 0, 0);
            SDL_RenderClear(r_.get());
            for (const Band& b : pic->bands) {
                SDL_SetTextureBlendMode(b.tex.get(), SDL_BLENDMODE_NONE);
                SDL_SetTextureColorMod(b.tex.get(), 255, 255, 255);
                SDL_SetTextureAlphaMod(b.tex.get(), 255);
            }
            const StripLayout& layout = pic->layout;
            for (std::size_t i = 0; i < layout.frames().size(); ++i) {
                const StripLayout::Frame& f = layout.frames()[i];
                const SDL_Rect at{static_cast<int>(i) * layout.frame_width() + f.dx, f.dy, f.kept.w, f.kept.h};
                SDL_Rect src = f.kept;
                SDL_Point corner{};
                const TexturePtr box = pic->cells && f.kept.w > 0 ? box_texture(*pic, f.kept, false) : nullptr;
                if (box) {
                    SDL_SetTextureBlendMode(box.get(), SDL_BLENDMODE_NONE);
                    src = {0, 0, f.kept.w, f.kept.h};
                }
                SDL_Texture* band = box ? box.get() : f.kept.w > 0 ? band_of(pic->bands, src, corner) : nullptr;
                if (band) SDL_RenderCopy(r_.get(), band, &src, &at);
            }
            pic->bands.clear();
            pic->cells.reset();
            put_together_.clear();
            pic->bands.push_back({{0, 0, pic->w, pic->h}, std::move(whole)});
            pic->layout = {};
            pic->silhouette.clear();
            // Kept frames name their place in the old layout.
            kept_frames_.clear();
            kept_turned_.clear();
            prepare(pic->bands.back().tex.get());
        }
        SDL_SetRenderTarget(r_.get(), previous);
        return pic;
    }
    // The picture in white, its alpha kept, read back from its textures (laid out as they are); none when a band
    // cannot be made.
    std::vector<Band> whitened(const Picture& pic) {
        std::vector<Band> white;
        for (const Band& b : pic.bands) {
            TexturePtr tex = whitened(b.tex.get());
            if (!tex) return {};
            prepare(tex.get());
            white.push_back({b.area, std::move(tex)});
        }
        return white;
    }
    TexturePtr whitened(SDL_Texture* source) {
        int w = 0, h = 0;
        if (SDL_QueryTexture(source, nullptr, nullptr, &w, &h) != 0) return nullptr;
        TexturePtr target{SDL_CreateTexture(r_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h)};
        SurfacePtr pixels{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)};
        if (!target || !pixels) return nullptr;
        SDL_Texture* previous = SDL_GetRenderTarget(r_.get());
        bool read = SDL_SetRenderTarget(r_.get(), target.get()) == 0;
        if (read) {
            SDL_SetRenderDrawColor(r_.get(), 0, 0, 0, 0);
            SDL_RenderClear(r_.get());
            SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(source, 255, 255, 255);
            SDL_SetTextureAlphaMod(source, 255);
            read = SDL_RenderCopy(r_.get(), source, nullptr, nullptr) == 0 &&
                   SDL_RenderReadPixels(r_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) == 0;
        }
        SDL_SetRenderTarget(r_.get(), previous);
        if (!read) return nullptr;
        whiten(pixels.get());
        return TexturePtr{SDL_CreateTextureFromSurface(r_.get(), pixels.get())};
    }
    const TextCache::Line* kept_line(FontId font, const std::string& utf8) {
        return text_.get(r_.get(), font, utf8, scale_mode(), [&] { return fonts_.chain_for(font, utf8); });
    }
    void draw_line(const TextCache::Line& line, double x, double y, double xscale, double yscale, double angle,
                   Color top, Color bottom, double alpha) {
        const SDL_Color t = sdl_color(top, alpha), b = sdl_color(bottom, alpha);
        SDL_SetTextureBlendMode(line.texture.get(), sdl_blend());
        quad(line.texture.get(), line_corners(line, x, y, xscale, yscale, angle), {t, t, b, b});
    }
    // Corners of the scaled line turned counter-clockwise about its top-left corner.
    static QuadCorners line_corners(const TextCache::Line& line, double x, double y, double xscale, double yscale,
                                    double angle) {
        const double rad = angle * std::numbers::pi / 180, cs = std::cos(rad), sn = std::sin(rad);
        auto corner = [&](double u, double v) {
            const double px = u * line.w * xscale, py = v * line.h * yscale;
            return fpoint(x + px * cs + py * sn, y - px * sn + py * cs);
        };
        return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    }
    // The copies of a line in one tint blended into the view by the renderer itself, as SDL would blend each: the
    // line scaled once for each size its copies come to, only the pixels they cover touched. False when SDL is left
    // to draw them: not on the software renderer's own view, blended otherwise, mirrored, scaled with the nearest
    // pixels (another scaler) or untinted (another blend, quick already).
    bool blended_copies(const TextCache::Line& line, double x, double y, double xscale, double yscale,
                        const std::vector<TextOffset>& offsets, SDL_Color tint) {
        float sx = 0, sy = 0;
        SDL_RenderGetScale(r_.get(), &sx, &sy);
        Uint32 format = 0;
        const bool scaled = xscale != 1 || yscale != 1;
        if (!software_ || !canvas_ || target_ != no_surface || blend_ != BlendMode::normal || sx != 1 || sy != 1 ||
            canvas_->w != logical_w_ || canvas_->h != logical_h_ || canvas_->format->format != SDL_PIXELFORMAT_RGBA32 ||
            !(xscale > 0) || !(yscale > 0) || (scaled && !filtering_) || (tint.r & tint.g & tint.b & tint.a) == 255 ||
            SDL_QueryTexture(line.texture.get(), &format, nullptr, nullptr, nullptr) != 0 ||
            format != SDL_PIXELFORMAT_ARGB8888)
            return false;
        copy_rects_.clear();
        for (const TextOffset& o : offsets)
            copy_rects_.push_back(software_copy_rect(line_corners(line, x + o.dx, y + o.dy, xscale, yscale, 0),
                                                     logical_w_, logical_h_));
        // Sizes a fraction apart round apart: each size is scaled for the copies of it.
        copy_texels_used_ = 0;
        for (const SDL_Rect& at : copy_rects_) {
            if (at.w <= 0 || at.h <= 0) continue;
            const Texels* texels = copy_texels(line, at.w, at.h);
            if (!texels) return false;
        }
        SDL_RenderFlush(r_.get());
        for (const SDL_Rect& at : copy_rects_) {
            if (at.w <= 0 || at.h <= 0) continue;
            blend_tinted(*canvas_, *copy_texels(line, at.w, at.h), {at.x, at.y}, tint);
        }
        return true;
    }
    // The line's pixels at w x h as SDL scales them for a copy (as they are at its own size); null when they cannot
    // be read. Kept for the copies of one line.
    const Texels* copy_texels(const TextCache::Line& line, int w, int h) {
        for (std::size_t i = 0; i < copy_texels_used_; ++i)
            if (copy_texels_[i].w == w && copy_texels_[i].h == h) return &copy_texels_[i];
        SDL_Texture* scaled = scratch(scratch_line_, w, h, SDL_PIXELFORMAT_ARGB8888);
        if (!scaled) return nullptr;
        if (copy_texels_used_ == copy_texels_.size()) copy_texels_.emplace_back();
        Texels& texels = copy_texels_[copy_texels_used_];
        texels.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        SDL_Texture* tex = line.texture.get();
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        const SDL_Rect part{0, 0, w, h};
        const bool read =
            SDL_SetRenderTarget(r_.get(), scaled) == 0 && SDL_RenderCopy(r_.get(), tex, nullptr, &part) == 0 &&
            SDL_RenderReadPixels(r_.get(), &part, SDL_PIXELFORMAT_ARGB8888, texels.pixels.data(), w * 4) == 0;
        SDL_SetRenderTarget(r_.get(), nullptr);
        SDL_SetTextureBlendMode(tex, sdl_blend());
        if (!read) return nullptr;
        texels.measure(w, h);
        ++copy_texels_used_;
        return &texels;
    }
    // An outline kept whole draws as its copies did only where a texture pixel is a screen pixel, blended normally.
    bool keepable(double x, double y, const std::vector<TextOffset>& offsets) const {
        float sx = 0, sy = 0;
        SDL_RenderGetScale(r_.get(), &sx, &sy);
        if (blend_ != BlendMode::normal || sx != 1 || sy != 1 || !std::isfinite(x) || !std::isfinite(y) ||
            offsets.size() > max_kept_copies)
            return false;
        return std::all_of(offsets.begin(), offsets.end(), [](const TextOffset& o) {
            return std::abs(o.dx) <= max_kept_offset && std::abs(o.dy) <= max_kept_offset;
        });
    }
    // The line over its copies as one picture, made the second time the same look is drawn; null until then.
    const KeptOutline* kept_outline(FontId font, const std::string& utf8, double x, double y,
                                    const std::vector<TextOffset>& offsets, const std::array<Color, 4>& colours) {
        const TextCache::Line* line = kept_line(font, utf8);
        if (!line || !line->texture) return nullptr;
        outlines_.name(utf8, OutlineLook{font, &offsets, colours, x, y, filtering_});
        if (KeptOutline* kept = outlines_.find()) return kept;
        if (!outlines_.seen_before() || !may_make_kept()) return nullptr;
        const CostTimer making(FrameCost::kept_making);
        return make_outline(*line, x, y, offsets, colours);
    }
    // The copies and the line drawn into one picture and settled, so that blending it once gives what blending
    // each copy gave. Their corners are rounded to floats where they lie on the screen, as drawing them there
    // would, and moved into the picture by whole pixels.
    const KeptOutline* make_outline(const TextCache::Line& line, double x, double y,
                                    const std::vector<TextOffset>& offsets, const std::array<Color, 4>& colours) {
        auto corners_at = [&](double px, double py) {
            return QuadCorners{fpoint(px, py), fpoint(px + line.w, py), fpoint(px + line.w, py + line.h),
                           fpoint(px, py + line.h)};
        };
        outline_corners_.clear();
        for (const TextOffset& o : offsets) outline_corners_.push_back(corners_at(x + o.dx, y + o.dy));
        outline_corners_.push_back(corners_at(x, y));
        float min_x = outline_corners_[0][0].x, max_x = min_x, min_y = outline_corners_[0][0].y, max_y = min_y;
        for (const QuadCorners& c : outline_corners_)
            for (const SDL_FPoint& p : c) {
                min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
                min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
            }
        KeptOutline out;
        out.left = static_cast<int>(std::floor(min_x)) - 1;
        out.top = static_cast<int>(std::floor(min_y)) - 1;
        out.w = static_cast<int>(std::ceil(max_x)) + 1 - out.left;
        out.h = static_cast<int>(std::ceil(max_y)) + 1 - out.top;
        const QuadCorners text = outline_corners_.back();
        outline_corners_.pop_back();
        out.texture = make_outline_picture(r_.get(), line.texture.get(), outline_corners_, text,
                                           {sdl_color(colours[0], 1), sdl_color(colours[1], 1),
                                            sdl_color(colours[2], 1), sdl_color(colours[3], 1)},
                                           {out.left, out.top, out.w, out.h}, settle_pixels_);
        if (!out.texture) return nullptr;
        return &outlines_.keep(std::move(out));
    }
    struct Target {
        TexturePtr tex;
        int w = 0, h = 0;
        bool settled = false;          // until it is drawn into again
        std::vector<PixelBand> bands;  // of a settled surface
    };

    SDL_BlendMode sdl_blend() const { return blend_ == BlendMode::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }
    SDL_ScaleMode scale_mode() const { return filtering_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest; }
    void prepare(SDL_Texture* tex) const {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, scale_mode());
    }
    // An opaque fill in the normal mode gives the same pixels as blending: it is written without reading what lies
    // beneath. Shapes without a texture take the draw blend mode.
    template <class Draw>
    void fill(double alpha, Draw&& draw) {
        const bool opaque = blend_ == BlendMode::normal && alpha_byte(alpha) == 255;
        if (opaque) SDL_SetRenderDrawBlendMode(r_.get(), SDL_BLENDMODE_NONE);
        draw();
        if (opaque) SDL_SetRenderDrawBlendMode(r_.get(), sdl_blend());
    }
    void set_draw_color(Color color, double alpha) {
        const SDL_Color c = sdl_color(color, alpha);
        SDL_SetRenderDrawColor(r_.get(), c.r, c.g, c.b, c.a);
    }
    template <class F>
    void with_default_target(F&& f) {
        const SurfaceId previous = target_;
        reset_target();
        f();
        if (previous != no_surface) set_target(previous);
    }

    // Frames are equal columns; an index past the end wraps around.
    static SDL_Rect frame_rect(const Picture& pic, int frame, int frame_w, int frame_h) {
        if (frame_w <= 0 || frame_h <= 0) return {};
        const int count = std::max(1, pic.w / frame_w);
        return {((frame % count) + count) % count * frame_w, 0, frame_w, frame_h};
    }

    // The picture a copy is of, when it is one of the game's pictures (whose pixels never change).
    struct FrameOf {
        TextureId id = no_texture;
        bool silhouette = false;
        SDL_Point band{};  // the corner of the band the copy is from, in the picture's pixels
    };
    // Places the origin at (x, y); a negative scale mirrors about the origin, the angle turns about it.
    void copy(SDL_Texture* tex, SDL_Rect src, double origin_x, double origin_y, double x, double y, double xscale,
              double yscale, double angle, Color blend, double alpha, FrameOf of) {
        if (src.w <= 0 || src.h <= 0 || xscale == 0 || yscale == 0) return;
        const double sx = std::abs(xscale), sy = std::abs(yscale);
        const double ox = (xscale < 0 ? src.w - origin_x : origin_x) * sx;
        const double oy = (yscale < 0 ? src.h - origin_y : origin_y) * sy;
        const SDL_FRect dst{static_cast<float>(x - ox), static_cast<float>(y - oy), static_cast<float>(src.w * sx),
                            static_cast<float>(src.h * sy)};
        const SDL_FPoint centre = fpoint(ox, oy);
        const int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
        const SDL_Point target = target_size();
        if (misses_target({dst.x, dst.y, dst.w, dst.h, centre.x, centre.y, -angle}, target.x, target.y)) return;
        if (software_ && nothing_drawn(dst)) return;
        const SDL_Color c = sdl_color(blend, alpha);
        const auto mirror = static_cast<SDL_RendererFlip>(flip);
        if (angle == 0 && scaled_by_hand(tex, src, dst, mirror, c, of)) return;
        if (const std::optional<FrameKey> key = angle == 0 ? kept_key(src, dst, mirror, c, of) : std::nullopt) {
            const SDL_FRect at{dst.x, dst.y, std::floor(dst.w), std::floor(dst.h)};
            if (key->w == logical_w_ && key->h == logical_h_) {
                // Kept opaque: a veil fading in or out is one picture, its opacity given as it is blended.
                FrameKey opaque = *key;
                opaque.tint |= 0xffu << 24;
                if (ViewFrame* kept = kept_view_frame(opaque, tex, src, mirror, {c.r, c.g, c.b, 255})) {
                    draw_view_frame(*kept, at, c.a);
                    return;
                }
            } else if (SDL_Texture* kept = kept_frame(*key, tex, src, mirror, c)) {
                SDL_SetTextureBlendMode(kept, sdl_blend());
                SDL_RenderCopyF(r_.get(), kept, nullptr, &at);
                return;
            }
        }
        if (angle != 0 && sx == sy && drawn_turned(tex, {src, sx, angle, centre, x, y}, mirror, c, of)) return;
        if (angle == 0 && drawn_faded_scaled(tex, src, dst, mirror, c)) return;
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        SDL_SetTextureBlendMode(tex, sdl_blend());
        SDL_RenderCopyExF(r_.get(), tex, &src, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
    }

    // What is drawn into now: a surface, else the view.
    SDL_Point target_size() const {
        if (target_ == no_surface) return {logical_w_, logical_h_};
        return {surfaces_[target_]->w, surfaces_[target_]->h};
    }
    // The software renderer cuts a copy's size to whole pixels and draws nothing when one comes to 0 (the rain's
    // streaks, 0.8 px wide); it would still make a turned picture of it first.
    bool nothing_drawn(const SDL_FRect& dst) const {
        float sx = 1, sy = 1;
        SDL_RenderGetScale(r_.get(), &sx, &sy);
        return static_cast<int>(dst.w * sx) == 0 || static_cast<int>(dst.h * sy) == 0;
    }
    bool may_make_kept() {
        if (kept_made_ >= max_kept_made_per_frame) return false;
        ++kept_made_;
        return true;
    }
    // What a frame of a picture scaled, mirrored and tinted as drawn is kept under, from the second time it is
    // drawn so (one over the whole view from the first); nothing when it is drawn as it is (a plain frame is a plain
    // copy already). The tint and opacity are in its pixels: the software renderer blends a picture without them
    // several times faster.
    std::optional<FrameKey> kept_key(const SDL_Rect& src, const SDL_FRect& dst, SDL_RendererFlip mirror,
                                     SDL_Color tint, FrameOf of) const {
        if (!software_ || of.id == no_texture) return std::nullopt;
        float sx = 0, sy = 0;
        SDL_RenderGetScale(r_.get(), &sx, &sy);
        const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
        const bool plain = w == src.w && h == src.h && mirror == SDL_FLIP_NONE &&
                           (tint.r & tint.g & tint.b & tint.a) == 255;
        // Between the two sizes a frame changes too often (a torch's glow swelling and shrinking) to pay for keeping.
        const bool view_sized = w == logical_w_ && h == logical_h_;
        const bool small = static_cast<long>(w) * h <= max_kept_frame_area;
        if (sx != 1 || sy != 1 || plain || (!small && !view_sized)) return std::nullopt;
        const auto tint_bits = static_cast<std::uint32_t>(tint.r | tint.g << 8 | tint.b << 16) |
                               static_cast<std::uint32_t>(tint.a) << 24;
        return FrameKey{of.id, of.silhouette, src.x + of.band.x, src.y + of.band.y, src.w, src.h, w, h,
                        static_cast<int>(mirror), tint_bits, 0};
    }
    SDL_Texture* kept_frame(const FrameKey& key, SDL_Texture* tex, const SDL_Rect& src, SDL_RendererFlip mirror,
                            SDL_Color tint) {
        if (TexturePtr* kept = kept_frames_.find(key)) return kept->get();
        if (!frames_seen_.again(key.hash()) || !may_make_kept()) return nullptr;
        const CostTimer making(FrameCost::kept_making);
        TexturePtr made = make_frame_picture(r_.get(), tex, src, key.w, key.h, mirror, tint, settle_pixels_);
        if (!made) return nullptr;
        const std::size_t bytes = static_cast<std::size_t>(key.w) * static_cast<std::size_t>(key.h) * 4;
        return kept_frames_.add(key, std::move(made), bytes).get();
    }
    // Drawn as it comes, a frame over the whole view costs more than making it kept and copying that.
    ViewFrame* kept_view_frame(const FrameKey& key, SDL_Texture* tex, const SDL_Rect& src, SDL_RendererFlip mirror,
                               SDL_Color tint) {
        if (ViewFrame* kept = kept_large_frames_.find(key)) return kept;
        if (!may_make_kept()) return nullptr;
        const CostTimer making(FrameCost::kept_making);
        SDL_Texture* target = scratch(scratch_view_, key.w, key.h);
        SurfacePtr pixels = kept_large_frames_.pixels_for(key.w, key.h);
        if (!target || !pixels ||
            !make_frame_pixels(r_.get(), tex, src, target, *pixels, mirror, tint, settle_pixels_))
            return nullptr;
        return &kept_large_frames_.add(key, std::move(pixels));
    }
    // Whether what is drawn now may be blended into the canvas by hand: the view is the canvas, unscaled and uncut,
    // and the blend the normal one.
    bool blends_into_canvas() const {
        float sx = 0, sy = 0;
        SDL_RenderGetScale(r_.get(), &sx, &sy);
        return canvas_ && target_ == no_surface && blend_ == BlendMode::normal && sx == 1 && sy == 1 &&
               canvas_->w == logical_w_ && canvas_->h == logical_h_ &&
               canvas_->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_RenderIsClipEnabled(r_.get());
    }
    // Blended into the canvas by hand where it can be, as SDL would copy it there; else copied from a texture of it.
    void draw_view_frame(ViewFrame& frame, const SDL_FRect& at, Uint8 alpha) {
        // The renderer cuts a copy's place toward 0, to whole pixels.
        const SDL_Point corner{static_cast<int>(at.x), static_cast<int>(at.y)};
        if (blends_into_canvas() && static_cast<int>(at.w) == frame.pixels->w &&
            static_cast<int>(at.h) == frame.pixels->h) {
            SDL_RenderFlush(r_.get());
            blend_picture(*canvas_, *frame.pixels, corner, alpha);
            return;
        }
        if (!frame.texture) {
            const SDL_Surface& px = *frame.pixels;
            frame.texture.reset(SDL_CreateTexture(r_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, px.w, px.h));
            if (!frame.texture || SDL_UpdateTexture(frame.texture.get(), nullptr, px.pixels, px.pitch) != 0) {
                frame.texture.reset();
                return;
            }
        }
        SDL_SetTextureBlendMode(frame.texture.get(), sdl_blend());
        SDL_SetTextureAlphaMod(frame.texture.get(), alpha);
        SDL_RenderCopyF(r_.get(), frame.texture.get(), nullptr, &at);
    }
    // A frame turned (and scaled alike on both axes) drawn from its picture turned at that angle, kept from the
    // second time it is drawn so; false when it is drawn as it comes. The tint and opacity modulate the copy of a
    // kept one, as they would the picture turned on the way. A frame drawn larger than it is kept is turned at the
    // kept size even when it is not kept, tinted and faded in its pixels: turning fewer pixels and scaling them
    // costs less, and the software renderer blends a picture without modulation several times faster.
    bool drawn_turned(SDL_Texture* tex, const TurnedCopy& turned, SDL_RendererFlip mirror, SDL_Color tint, FrameOf of) {
        if (!software_ || of.id == no_texture) return false;
        if (turned_by_hand(tex, turned, mirror, tint, of)) return true;
        float sx = 0, sy = 0;
        SDL_RenderGetScale(r_.get(), &sx, &sy);
        const std::optional<TurnedLook> look = sx == 1 && sy == 1 ? turned_look(turned) : std::nullopt;
        if (!look) return false;
        const SDL_Rect& src = turned.src;
        const FrameKey key{of.id, of.silhouette, src.x + of.band.x, src.y + of.band.y, src.w, src.h, look->w, look->h,
                           static_cast<int>(mirror), 0, look->quarter_degrees};
        constexpr SDL_Color untinted{255, 255, 255, 255};
        TexturePtr passing;
        SDL_Texture* picture = nullptr;
        if (TexturePtr* kept = kept_turned_.find(key)) {
            picture = kept->get();
            kept_turned_drawn_ = true;
        } else if (turned_seen_.again(key.hash()) && may_make_kept()) {
            TexturePtr made = make_turned_picture(r_.get(), tex, src, *look, mirror, untinted);
            if (!made) return false;
            prepare(made.get());
            picture = kept_turned_.add(key, std::move(made), look->bytes()).get();
            kept_turned_drawn_ = true;
        } else if (look->w < src.w * turned.scale) {
            passing = make_turned_picture(r_.get(), tex, src, *look, mirror, tint);
            if (!passing) return false;
            prepare(passing.get());
            picture = passing.get();
            tint = untinted;
        } else {
            return false;
        }
        // Half a pixel on: the renderer cuts a copy's place down to whole pixels, and a copy turned on the way comes
        // out nearest its exact place.
        SDL_FRect at = turned_place(*look, turned);
        at.x += 0.5f, at.y += 0.5f;
        const SDL_Point target = target_size();
        const std::optional<PicturePart> part =
            part_on_target(at, look->picture_w(), look->picture_h(), target.x, target.y);
        if (!part) return true;
        if (drawn_faded_scaled(picture, part->src, part->dst, SDL_FLIP_NONE, tint)) return true;
        SDL_SetTextureColorMod(picture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(picture, tint.a);
        SDL_SetTextureBlendMode(picture, sdl_blend());
        SDL_RenderCopyF(r_.get(), picture, &part->src, &part->dst);
        return true;
    }
    // A small frame turned, blended into the canvas from its own pixels; false when it is drawn otherwise.
    bool turned_by_hand(SDL_Texture* tex, const TurnedCopy& turned, SDL_RendererFlip mirror, SDL_Color tint,
                        FrameOf of) {
        const SDL_Rect& src = turned.src;
        const double drawn_area = static_cast<double>(src.w) * src.h * turned.scale * turned.scale;
        return blended_by_hand(tex, src, drawn_area, of, [&](const SDL_Surface& pixels) {
            blend_turned(*canvas_, pixels, turned, (mirror & SDL_FLIP_HORIZONTAL) != 0,
                         (mirror & SDL_FLIP_VERTICAL) != 0, tint, filtering_);
        });
    }
    // A small frame scaled, mirrored or tinted, blended into the canvas from its own pixels where the software
    // renderer would put it; false when it is drawn otherwise (a plain copy stays a plain blit).
    bool scaled_by_hand(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, SDL_RendererFlip mirror,
                        SDL_Color tint, FrameOf of) {
        if (!software_ || of.id == no_texture) return false;
        const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                          static_cast<int>(dst.h)};
        const bool plain = at.w == src.w && at.h == src.h && mirror == SDL_FLIP_NONE &&
                           (tint.r & tint.g & tint.b & tint.a) == 255;
        if (plain) return false;
        return blended_by_hand(tex, src, static_cast<double>(at.w) * at.h, of, [&](const SDL_Surface& pixels) {
            blend_scaled(*canvas_, pixels, at, (mirror & SDL_FLIP_HORIZONTAL) != 0, (mirror & SDL_FLIP_VERTICAL) != 0,
                         tint, filtering_);
        });
    }
    // Blends a small frame drawn over a small area by `blend`, given the frame's pixels; false when it is not small,
    // or the canvas is not what is drawn into.
    template <class Blend>
    bool blended_by_hand(SDL_Texture* tex, const SDL_Rect& src, double drawn_area, FrameOf of, Blend&& blend) {
        if (static_cast<long>(src.w) * src.h > max_hand_frame_area || drawn_area > max_hand_drawn_area ||
            !blends_into_canvas())
            return false;
        const SDL_Surface* pixels = frame_pixels(tex, src, of);
        if (!pixels) return false;
        SDL_RenderFlush(r_.get());
        blend(*pixels);
        return true;
    }
    // A frame's pixels as they are in its picture, read once from there; null when they cannot be.
    const SDL_Surface* frame_pixels(SDL_Texture* tex, const SDL_Rect& src, FrameOf of) {
        const FrameKey key{of.id, of.silhouette, src.x + of.band.x, src.y + of.band.y, src.w, src.h, 0, 0, 0, 0, 0};
        if (SurfacePtr* kept = frame_pixels_.find(key)) return kept->get();
        SDL_Texture* target = scratch(scratch_frame_, src.w, src.h);
        SurfacePtr pixels{SDL_CreateRGBSurfaceWithFormat(0, src.w, src.h, 32, SDL_PIXELFORMAT_RGBA32)};
        constexpr SDL_Color untinted{255, 255, 255, 255};
        if (!target || !pixels ||
            !make_frame_pixels(r_.get(), tex, src, target, *pixels, SDL_FLIP_NONE, untinted, settle_pixels_))
            return nullptr;
        return frame_pixels_.add(key, std::move(pixels), PictureDecoder::pixel_bytes(src.w, src.h)).get();
    }
    // A copy scaled and tinted or faded, drawn through two pictures of its own: the frame tinted at its size, then
    // that scaled, then blended as it is. The software renderer blends a modulated copy as it scales it several times
    // slower than a plain one, through a temporary picture of the drawn size made each time. False when it is drawn
    // as it comes: plain, not grown (tinting the frame's every pixel then costs more than it saves), small, as large
    // as the view (veils are kept apart), or not on the software renderer.
    bool drawn_faded_scaled(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, SDL_RendererFlip mirror,
                            SDL_Color tint) {
        if (!software_ || (tint.r & tint.g & tint.b & tint.a) == 255 || tint.a == 0) return false;
        float sx = 0, sy = 0;
        SDL_RenderGetScale(r_.get(), &sx, &sy);
        // Whole pixels as the renderer cuts a copy's place.
        const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                          static_cast<int>(dst.h)};
        const long area = static_cast<long>(at.w) * at.h;
        if (sx != 1 || sy != 1 || area <= static_cast<long>(src.w) * src.h || area < min_faded_scaled_area ||
            area >= static_cast<long>(logical_w_) * logical_h_)
            return false;
        SDL_Texture* tinted = scratch(scratch_tinted_, src.w, src.h);
        SDL_Texture* scaled = tinted ? scratch(scratch_scaled_, at.w, at.h) : nullptr;
        if (!scaled) return false;
        const SDL_Rect scaled_part{0, 0, at.w, at.h};
        const bool drawn =
            draw_tinted_then_scaled(r_.get(), tex, src, tinted, scale_mode(), scaled, scaled_part, mirror, tint,
                                    settle_pixels_);
        if (!drawn) return false;
        SDL_SetTextureBlendMode(scaled, sdl_blend());
        SDL_RenderCopy(r_.get(), scaled, &scaled_part, &at);
        return true;
    }
    // A picture to draw into of at least w x h, kept from draw to draw (grown when too small).
    SDL_Texture* scratch(TexturePtr& kept, int w, int h, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
        int kept_w = 0, kept_h = 0;
        if (kept && SDL_QueryTexture(kept.get(), nullptr, nullptr, &kept_w, &kept_h) == 0 && kept_w >= w && kept_h >= h)
            return kept.get();
        kept.reset(SDL_CreateTexture(r_.get(), format, SDL_TEXTUREACCESS_TARGET, std::max(w, kept_w),
                                     std::max(h, kept_h)));
        return kept.get();
    }
    // A translucent fill of whole pixels on the view, blended into the canvas by hand; false when it must be filled
    // as it is.
    bool fill_blended(const SDL_FRect& rect, Color color, double alpha) {
        const Uint8 a = alpha_byte(alpha);
        if (!canvas_ || target_ != no_surface || blend_ != BlendMode::normal || a == 0 || a == 255 ||
            canvas_->w != logical_w_ || canvas_->h != logical_h_ || canvas_->format->format != SDL_PIXELFORMAT_RGBA32)
            return false;
        float sx = 0, sy = 0;
        SDL_RenderGetScale(r_.get(), &sx, &sy);
        if (sx != 1 || sy != 1) return false;
        const float x1 = std::max(rect.x, 0.0f), y1 = std::max(rect.y, 0.0f);
        const float x2 = std::min(rect.x + rect.w, static_cast<float>(logical_w_));
        const float y2 = std::min(rect.y + rect.h, static_cast<float>(logical_h_));
        if (x1 != std::floor(x1) || y1 != std::floor(y1) || x2 != std::floor(x2) || y2 != std::floor(y2)) return false;
        const int left = static_cast<int>(x1), top = static_cast<int>(y1);
        const int w = static_cast<int>(x2) - left, h = static_cast<int>(y2) - top;
        if (w <= 0 || h <= 0) return true;
        if (static_cast<long>(w) * h < min_blended_fill_area) return false;
        SDL_RenderFlush(r_.get());
        blend_fill(*canvas_, {left, top, w, h}, sdl_color(color, 1), a);
        return true;
    }

    void quad(SDL_Texture* tex, const QuadCorners& at, const std::array<SDL_Color, 4>& colours) {
        draw_quad(r_.get(), tex, at, colours);
    }

    // Declared in the order they are made: everything the renderer made is destroyed before it.
    WindowPtr window_;
    SurfacePtr canvas_;      // offscreen only: the pixels the software renderer draws into
    // Offscreen only: the canvas holds a finished frame, from its end to the next frame's start. Not copied aside:
    // copying the view took some 0.3 ms at every frame's end, and 2.3 MB.
    bool have_frame_ = false;
    RendererPtr r_;
    int logical_w_ = 1024, logical_h_ = 576;
    const bool waits_for_pictures_;
    BlendMode blend_ = BlendMode::normal;
    bool filtering_ = true;
    SurfaceId target_ = no_surface;
    // Ids are never reused, so a stale id cannot reach a newer object. Mutable: a picture read on first use may
    // be read by a size query.
    mutable std::vector<std::optional<Picture>> textures_;
    const Uint32 texture_format_ = texture_format(r_.get());
    mutable PictureDecoder decoder_{texture_format_};
    double making_ms_per_byte_ = 1.5 / (1 << 20);  // a first guess, then measured
    mutable std::deque<TextureId> banding_;          // pictures with bands still to make, oldest first
    std::vector<std::optional<Target>> surfaces_;
    FontShelf fonts_;
    TextCache text_{text_line_budget};
    OutlineCache outlines_{outline_budget};
    std::vector<Uint8> settle_pixels_;  // reused: read back from surfaces and outlines as they settle
    std::vector<QuadCorners> outline_corners_;  // reused from outline to outline
    const bool software_ = is_software(r_.get());
    KeptTextures<FrameKey, TexturePtr, std::less<>> kept_frames_{kept_frame_budget};
    KeptViewFrames kept_large_frames_{kept_large_frame_budget};
    KeptTextures<FrameKey, SurfacePtr, std::less<>> frame_pixels_{frame_pixels_budget};
    KeptTextures<FrameKey, TexturePtr, std::less<>> kept_turned_{kept_turned_budget};
    KeptTextures<FrameKey, TexturePtr, std::less<>> put_together_{put_together_budget};
    TexturePtr scratch_tinted_, scratch_scaled_;  // for faded scaled copies
    TexturePtr scratch_line_;                      // a line scaled for its copies, read back from there
    TexturePtr scratch_view_;                      // frames over the view are made here, then read back
    TexturePtr scratch_frame_;                     // frames are copied here to read their pixels
    std::vector<SDL_Rect> copy_rects_;             // reused from line to line
    std::vector<Texels> copy_texels_;              // the first copy_texels_used_ are the line's now
    std::size_t copy_texels_used_ = 0;
    SeenTwice frames_seen_;
    SeenTwice turned_seen_;
    bool kept_turned_drawn_ = false;  // this frame
    int frames_without_turned_ = 0;
    int kept_made_ = 0;  // this frame
    struct {
        std::vector<SDL_Vertex> vertices;
        std::vector<SDL_FPoint> points;
        std::vector<int> fan;
    } circle_;  // reused from circle to circle
};

}  // namespace

std::unique_ptr<SdlRenderer> make_window_renderer(const std::string& title, int window_w, int window_h) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    WindowPtr window{SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window_w, window_h,
                                      SDL_WINDOW_SHOWN)};
    if (!window) return nullptr;
    RendererPtr renderer{SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE)};
    if (!renderer) return nullptr;
    return std::make_unique<SdlRendererImpl>(std::move(window), nullptr, std::move(renderer), FirstDraw::takes_ready);
}

std::unique_ptr<SdlRenderer> make_offscreen_renderer(int w, int h, FirstDraw first_draw) {
    SurfacePtr canvas{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!canvas) return nullptr;
    RendererPtr renderer{SDL_CreateSoftwareRenderer(canvas.get())};
    if (!renderer) return nullptr;
    return std::make_unique<SdlRendererImpl>(nullptr, std::move(canvas), std::move(renderer), first_draw);
}

}  // namespace platform::sdl
