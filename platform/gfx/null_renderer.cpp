// Draws nothing, but answers sizes as a real renderer would, so that logic depending on them runs the same.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/gfx/renderer.hpp"

namespace platform {
namespace {

// Width and height from the IHDR chunk, which a valid PNG must carry first.
std::optional<TextSize> read_png_size(const std::string& path) {
    // A file that cannot be opened also ends at the failed read below, so missing and short files
    // give the same empty answer. The 24 bytes are the signature (8), the chunk's length and type
    // (4 each), then width and height (4 each).
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    constexpr std::array<unsigned char, 16> expected{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                     0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (!std::equal(expected.begin(), expected.end(), head.begin())) return std::nullopt;
    // PNG stores numbers with the highest byte first: 00 00 04 00 gives 1024. Each byte is widened
    // to 32 unsigned bits before its shift, because a plain int could overflow when a large top
    // byte moves up by 24.
    auto be32 = [&](int at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
               (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    const std::uint32_t w = be32(16), h = be32(20);
    // The cap keeps both sides well inside int, so the casts in the return cannot change them.
    constexpr std::uint32_t max_side = 1u << 24;
    if (w == 0 || h == 0 || w > max_side || h > max_side) return std::nullopt;
    return TextSize{static_cast<int>(w), static_cast<int>(h)};
}

int count_code_points(const std::string& utf8) {
    int n = 0;
    // Bytes of the form 10xxxxxx continue a code point and are not counted. C3 A9 is one
    // character: C3 counts, A9 masks to 80 and does not.
    for (const unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

template <class T>
const T* find_live(const std::vector<std::optional<T>>& items, int id) {
    // Covers the ids that mean "none" (-1), ids past the end and slots emptied by a free. The
    // pointer returned holds only until the vector next grows.
    if (id < 0 || id >= static_cast<int>(items.size()) || !items[id]) return nullptr;
    return &*items[id];
}

class NullRenderer final : public Renderer {
public:
    void set_logical_size(int w, int h) override {
        width_ = w;
        height_ = h;
    }
    int logical_width() const override { return width_; }
    int logical_height() const override { return height_; }
    void begin_frame(Color) override {}
    void end_frame() override {}

    TextureId load_texture(const std::string& png_path, int) override {
        const auto size = read_png_size(png_path);
        // A failed load takes no slot, so the ids handed out stay equal to vector indices.
        if (!size) return no_texture;
        textures_.push_back(Picture{{}, *size});
        return static_cast<TextureId>(textures_.size() - 1);
    }
    TextureId load_checked_texture(CheckedPicture picture, int) override {
        if (!picture.ok()) return no_texture;
        // With no path in unread, texture_size answers from the header's size and reads no file.
        textures_.push_back(Picture{{}, {picture.width, picture.height}});
        return static_cast<TextureId>(textures_.size() - 1);
    }
    TextureId load_texture_on_first_use(const std::string& png_path, int) override {
        // An id is given even if the file is missing; that shows only later, as a size of (0, 0).
        textures_.push_back(Picture{png_path, {}});
        return static_cast<TextureId>(textures_.size() - 1);
    }
    void free_texture(TextureId id) override {
        // The slot is emptied, not erased: erasing would shift every later texture under a
        // different id.
        if (find_live(textures_, id)) textures_[id].reset();
    }
    TextSize texture_size(TextureId id) const override {
        if (!find_live(textures_, id)) return {};
        // Fetched again by index because find_live gives only a const view, while the first call
        // has to store the size from within a const method.
        Picture& pic = *textures_[id];
        if (!pic.unread.empty()) {
            pic.size = read_png_size(pic.unread).value_or(TextSize{});
            // Cleared whether or not the read worked, so a file that failed is not tried again and
            // keeps measuring (0, 0).
            pic.unread.clear();
        }
        return pic.size;
    }
    void flush_texture_cache() override {}
    void set_texture_filtering(bool) override {}

    void draw_texture_frame(TextureId, int, int, int, double, double, double, double, double, double, double, Color,
                            double) override {}
    void draw_texture_silhouette(TextureId, int, int, int, double, double, double, double, double, double, Color,
                                 double) override {}
    void draw_rect(double, double, double, double, Color, double, bool) override {}
    void draw_rect_gradient(double, double, double, double, Color, Color, Color, Color, double) override {}
    void draw_circle(double, double, double, Color, double, bool) override {}
    void draw_line(double, double, double, double, double, Color, double) override {}
    void set_blend_mode(BlendMode) override {}

    FontId load_font(const std::string& path, int, int pixel_size) override {
        std::error_code ec;
        // The error_code form reports a failing path as "not a regular file" instead of throwing.
        if (pixel_size <= 0 || !std::filesystem::is_regular_file(path, ec)) return no_font;
        fonts_.push_back(pixel_size);
        return static_cast<FontId>(fonts_.size() - 1);
    }
    // A fixed estimate per code point, so that layout in fast runs is stable from run to run.
    TextSize measure_text(FontId font, const std::string& utf8) override {
        const int* size = find_live(fonts_, font);
        if (!size) return {};
        // At pixel size 20, five code points measure 55 x 25: 0.55 * 20 * 5 and 1.25 * 20. An
        // empty string is 0 wide but keeps the line height.
        return {static_cast<int>(std::lround(0.55 * *size * count_code_points(utf8))),
                static_cast<int>(std::lround(1.25 * *size))};
    }
    void draw_text_line(FontId, const std::string&, double, double, double, double, double, Color, Color,
                        double) override {}

    SurfaceId create_surface(int w, int h) override {
        if (w <= 0 || h <= 0) return no_surface;
        surfaces_.push_back(TextSize{w, h});
        return static_cast<SurfaceId>(surfaces_.size() - 1);
    }
    void free_surface(SurfaceId id) override {
        if (find_live(surfaces_, id)) surfaces_[id].reset();
    }
    void set_target(SurfaceId) override {}
    void reset_target() override {}
    void clear_target(Color, double) override {}
    void draw_surface(SurfaceId, double, double, double, double, Color, double) override {}

    bool save_screenshot(const std::string&) override { return false; }
    bool draws_pixels() const override { return false; }

private:
    // The logical size until set_logical_size is called.
    int width_ = 1024, height_ = 576;
    struct Picture {
        std::string unread;  // the file, until its size is first asked for
        TextSize size;
    };
    // Ids are never reused, so a stale id cannot reach a newer texture. Sizes are read on first use.
    mutable std::vector<std::optional<Picture>> textures_;
    std::vector<std::optional<TextSize>> surfaces_;
    // Holds just the pixel size, which is all that measure_text needs of a font.
    std::vector<std::optional<int>> fonts_;
};

}  // namespace

std::unique_ptr<Renderer> make_null_renderer() { return std::make_unique<NullRenderer>(); }

}  // namespace platform
