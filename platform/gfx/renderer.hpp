#pragma once
// The one drawing interface. Three implementations: the SDL window, the SDL software renderer on an
// offscreen surface (headless screenshots) and the null renderer (fast logic runs).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/kept_lookup.hpp"
#include "platform/gfx/png_check.hpp"

namespace platform {

// 24-bit colour, red in the lowest byte, blue in the highest (16777215 white, 255 red).
using Color = std::uint32_t;
constexpr Color c_white = 0xFFFFFF;
constexpr Color c_black = 0x000000;
constexpr Color make_color_rgb(int r, int g, int b) {
    return static_cast<Color>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
constexpr int color_red(Color c) { return static_cast<int>(c & 255); }
constexpr int color_green(Color c) { return static_cast<int>((c >> 8) & 255); }
constexpr int color_blue(Color c) { return static_cast<int>((c >> 16) & 255); }

enum class BlendMode { normal, additive };
enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

// A picture owned by the renderer: one strip of equally wide frames.
using TextureId = int;
constexpr TextureId no_texture = -1;
// A render target the game can draw into and then draw itself.
using SurfaceId = int;
constexpr SurfaceId no_surface = -1;
using FontId = int;
constexpr FontId no_font = -1;

struct TextSize {
    int w = 0;
    int h = 0;
};

// A font file (face index for collections) at a pixel size.
struct FontFile {
    std::string path;
    int face_index = 0;
    int pixel_size = 0;
    bool operator==(const FontFile&) const = default;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Logical size of the screen (the view is drawn 1:1 into it).
    virtual void set_logical_size(int w, int h) = 0;
    virtual int logical_width() const = 0;
    virtual int logical_height() const = 0;

    virtual void begin_frame(Color clear) = 0;
    virtual void end_frame() = 0;

    // Textures: loaded from a PNG file; frames are equal columns of the image. Returns no_texture on failure.
    virtual TextureId load_texture(const std::string& png_path, int frames) = 0;
    // A texture whose file is read when it is first drawn or measured, so that hundreds can be named at start
    // for the price of a few; a file that cannot be read then draws nothing and measures (0, 0).
    virtual TextureId load_texture_on_first_use(const std::string& png_path, int frames) {
        return load_texture(png_path, frames);
    }
    // A texture from a picture already read and checked (read_checked_png); it measures the header's size at once.
    // A renderer that decodes does so on worker threads and makes the texture in a later frame, or when it is
    // first drawn, whichever comes first, so that what is drawn never depends on the threads' timing; one whose
    // draws take only what is ready (texture_ready) draws nothing of it until that later frame.
    virtual TextureId load_checked_texture(CheckedPicture picture, int frames) {
        return picture.ok() ? load_texture(picture.path, frames) : no_texture;
    }
    // Makes every texture still waiting for its pixels now.
    virtual void finish_pending_textures() {}
    // False while a draw of the texture would show nothing because its pixels are not in yet (a renderer whose
    // draws take only what is ready); asking begins reading a picture read on first use.
    virtual bool texture_ready(TextureId) const { return true; }
    virtual void free_texture(TextureId id) = 0;
    // Size of the whole image (0, 0 when unknown).
    virtual TextSize texture_size(TextureId id) const = 0;
    // Drops cached textures that nothing refers to (text caches and the like).
    virtual void flush_texture_cache() = 0;
    // Lets go of the pixels of every picture read on first use whose texture is made: each is read again when it
    // is next drawn or measured, as the first time. Read once, such a picture would otherwise stay for good.
    virtual void unread_first_use_pictures() {}
    virtual void set_texture_filtering(bool on) = 0;

    // Draws frame `frame` of a texture strip. (x, y) is where the origin lands; scale may be negative (mirror);
    // angle in degrees counter-clockwise; alpha above 1 draws opaque.
    virtual void draw_texture_frame(TextureId tex, int frame, int frame_w, int frame_h, double origin_x,
                                    double origin_y, double x, double y, double xscale, double yscale,
                                    double angle, Color blend, double alpha) = 0;
    // Draws a frame as a flat-colour silhouette.
    virtual void draw_texture_silhouette(TextureId tex, int frame, int frame_w, int frame_h, double origin_x,
                                         double origin_y, double x, double y, double xscale, double yscale,
                                         Color color, double alpha) = 0;

    virtual void draw_rect(double x1, double y1, double x2, double y2, Color color, double alpha,
                           bool outline) = 0;
    // Four-corner gradient rectangle (top-left, top-right, bottom-right, bottom-left).
    virtual void draw_rect_gradient(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3,
                                    Color c4, double alpha) = 0;
    virtual void draw_circle(double x, double y, double r, Color color, double alpha, bool outline) = 0;
    virtual void draw_line(double x1, double y1, double x2, double y2, double width, Color color,
                           double alpha) = 0;

    virtual void set_blend_mode(BlendMode mode) = 0;

    // Fonts: a TrueType file (face index for collections) at a pixel size. no_font when it cannot be opened.
    virtual FontId load_font(const std::string& path, int face_index, int pixel_size) = 0;
    // Fonts that stand in, first match first, for the characters a font has no glyph for (Latin digits in a
    // Thai line); opened when first needed, left out when they cannot be. A line measures and draws as one.
    // Renderers that do not shape glyphs (the null renderer) have no use for them.
    virtual void set_font_fallbacks(FontId font, const std::vector<FontFile>& fallbacks) {}
    virtual TextSize measure_text(FontId font, const std::string& utf8) = 0;
    // New whenever text may measure otherwise than before (a font given stand-ins) and never shared with another
    // renderer, so that text laid out once can be kept while it holds.
    virtual std::uint64_t text_serial() const { return text_serial_; }
    // Draws one line of text with its top-left corner at (x, y), scaled; colours for a vertical gradient.
    virtual void draw_text_line(FontId font, const std::string& utf8, double x, double y, double xscale,
                                double yscale, double angle, Color top, Color bottom, double alpha) = 0;

    virtual SurfaceId create_surface(int w, int h) = 0;
    virtual void free_surface(SurfaceId id) = 0;
    // Drawing goes into the surface until reset_target().
    virtual void set_target(SurfaceId id) = 0;
    virtual void reset_target() = 0;
    virtual void clear_target(Color color, double alpha) = 0;
    virtual void draw_surface(SurfaceId id, double x, double y, double xscale, double yscale, Color blend,
                              double alpha) = 0;
    // Makes a surface drawn into over a clear one draw as its drawings did, soft edges as bright as drawn directly:
    // a renderer that blends into a surface keeps its colours multiplied by their cover and takes that out here.
    virtual void settle_surface(SurfaceId) {}

    // Writes the last finished frame to a PNG file; false when this renderer has no pixels.
    virtual bool save_screenshot(const std::string& png_path) = 0;
    // False for a renderer that only answers sizes: what serves drawing alone (tile pieces) is not made for it.
    virtual bool draws_pixels() const { return true; }

protected:
    void text_changed() { text_serial_ = new_lookup_serial(); }

private:
    std::uint64_t text_serial_ = new_lookup_serial();
};

std::unique_ptr<Renderer> make_null_renderer();

}  // namespace platform
