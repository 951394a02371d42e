#include "platform/sdl/trimmed_png.hpp"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace platform::sdl {
namespace {

struct Source {
    const unsigned char* at;
    std::size_t left;
};

void read_from_memory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->left) png_error(png, "past the end");
    std::memcpy(out, source->at, length);
    source->at += length;
    source->left -= length;
}

// A file this cannot read goes to the whole decode, which says what is wrong with it: nothing is said here.
[[noreturn]] void quiet_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void no_warning(png_structp, png_const_charp) {}

// What is done with each row of one pass over the file.
class RowSink {
public:
    virtual ~RowSink() = default;
    virtual void row(const Uint32* pixels, int y) = 0;
};

struct Header {
    int w = 0, h = 0;
    bool plain = false;  // 8-bit RGBA, not interlaced
};

Uint32 big_endian(const unsigned char* p) {
    return (Uint32{p[0]} << 24) | (Uint32{p[1]} << 16) | (Uint32{p[2]} << 8) | Uint32{p[3]};
}

// The picture's header chunk, which comes first in every PNG file.
Header header_of(const std::vector<unsigned char>& bytes) {
    static constexpr unsigned char start[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (bytes.size() < 29 || std::memcmp(bytes.data(), start, sizeof start) != 0) return {};
    const Uint32 w = big_endian(&bytes[16]), h = big_endian(&bytes[20]);
    if (w == 0 || h == 0 || w > 0x7fffffff / 4 || h > 0x7fffffff) return {};
    return {static_cast<int>(w), static_cast<int>(h), bytes[24] == 8 && bytes[25] == PNG_COLOR_TYPE_RGB_ALPHA && bytes[28] == 0};
}

// One pass over a plain picture's rows, each handed to `sink` in `row` (a row long); false when it cannot be read.
// libpng leaves through longjmp, which skips destructors: nothing in this function may own anything.
bool read_rows(const std::vector<unsigned char>& bytes, bool bgr, std::vector<Uint32>& row, RowSink& sink) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quiet_error, no_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    Source source{bytes.data(), bytes.size()};
    volatile bool read = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &source, read_from_memory);
        png_read_info(png, info);
        if (bgr) png_set_bgr(png);
        png_read_update_info(png, info);
        const auto h = static_cast<int>(png_get_image_height(png, info));
        if (png_get_rowbytes(png, info) == row.size() * 4) {
            for (int y = 0; y < h; ++y) {
                png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
                sink.row(row.data(), y);
            }
            read = true;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return read;
}

class Boxes final : public RowSink {
public:
    Boxes(int frames, int frame_w, int frame_h) : shown(frames, frame_w, frame_h) {}
    void row(const Uint32* pixels, int y) override { shown.add_row(pixels, y, alpha_mask); }
    // Alpha is the fourth byte in both orders read.
    static constexpr Uint32 alpha_mask = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0xFF000000u : 0x000000FFu;
    ShownBoxes shown;
};

class Packer final : public RowSink {
public:
    Packer(const StripPlan& plan, std::vector<PackedInto> into) : plan_(plan), into_(std::move(into)) {}
    void row(const Uint32* pixels, int y) override { pack_row(plan_, pixels, y, into_); }

private:
    const StripPlan& plan_;
    std::vector<PackedInto> into_;
};

SurfacePtr clear_surface(int w, int h, Uint32 format) {
    SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)};
    if (s) std::memset(s->pixels, 0, static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h));
    return s;
}

// The band holding each frame's box, by the box's corner (a box lies in one band); the first for a clear frame.
std::vector<PackedInto> into_bands(const StripLayout& layout, const std::vector<BandPixels>& bands) {
    std::vector<PackedInto> into;
    for (const StripLayout::Frame& f : layout.frames()) {
        const BandPixels* holder = &bands.front();
        for (const BandPixels& b : bands)
            if (f.kept.x >= b.area.x && f.kept.x < b.area.x + b.area.w && f.kept.y >= b.area.y &&
                f.kept.y < b.area.y + b.area.h)
                holder = &b;
        into.push_back({holder->pixels.get(), {holder->area.x, holder->area.y}});
    }
    return into;
}

}  // namespace

std::optional<PackedStrip> decode_trimmed_png(const std::vector<unsigned char>& bytes, int frames, Uint32 format) {
    const Header header = header_of(bytes);
    if (!header.plain || !cuts_into(header.w, header.h, frames)) return std::nullopt;
    const bool bgr = format == SDL_PIXELFORMAT_BGRA32;
    std::vector<Uint32> row(static_cast<std::size_t>(header.w));
    const int frame_w = header.w / frames;
    Boxes boxes(frames, frame_w, header.h);
    if (!read_rows(bytes, bgr, row, boxes)) return std::nullopt;
    std::optional<StripPlan> plan = plan_strip(boxes.shown.boxes(), frame_w, header.h);
    if (!plan) return std::nullopt;
    const Uint32 packed_format = bgr ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32;
    PackedStrip packed;
    std::vector<PackedInto> into;
    const std::vector<SDL_Rect> areas = band_areas(plan->layout, frames, plan->w, plan->h);
    if (areas.empty()) {
        packed.pixels = clear_surface(plan->w, plan->h, packed_format);
        if (!packed.pixels) return std::nullopt;
        into.assign(plan->layout.frames().size(), PackedInto{packed.pixels.get(), {0, 0}});
    } else {
        for (const SDL_Rect& a : areas) {
            packed.bands.push_back({a, clear_surface(a.w, a.h, packed_format)});
            if (!packed.bands.back().pixels) return std::nullopt;
        }
        into = into_bands(plan->layout, packed.bands);
    }
    Packer packer(*plan, std::move(into));
    if (!read_rows(bytes, bgr, row, packer)) return std::nullopt;
    packed.layout = std::move(plan->layout);
    return packed;
}

}  // namespace platform::sdl
