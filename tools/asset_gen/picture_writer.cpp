/*
 * Draws the frames of a picture side by side on one transparent surface and encodes the strip as
 * PNG bytes in memory. The look's style word selects the drawing function, which is then called
 * once per frame with its own cell, progress and a seed shared by the whole picture. Unknown
 * styles, cairo errors and encoding failures throw with the file name.
 */
#include "tools/asset_gen/picture_writer.hpp"

#include <array>
#include <memory>
#include <stdexcept>

#include "tools/asset_gen/frame.hpp"
#include "tools/asset_gen/stable_hash.hpp"

namespace asset_gen {
namespace {

struct NamedStyle {
  std::string_view name;
  DrawFn fn;
};
constexpr std::array<NamedStyle, 18> styles{{
    {"figure", draw_figure}, {"portrait", draw_portrait}, {"effect", draw_effect}, {"panel", draw_panel},
    {"button", draw_button}, {"bar", draw_bar}, {"icon", draw_icon}, {"rank_frame", draw_rank_frame},
    {"item", draw_item}, {"prop", draw_prop}, {"debris", draw_debris}, {"mask", draw_mask},
    {"cursor", draw_cursor}, {"logo", draw_logo}, {"video", draw_video}, {"stick", draw_stick},
    {"slot", draw_slot}, {"tileset", draw_tileset},
}};

// A look without a style throws from at(), before any surface is made.
DrawFn style_of(const Picture& p) {
  const std::string name = p.look.at("style").get<std::string>();
  for (const NamedStyle& s : styles)
    if (s.name == name) return s.fn;
  throw std::runtime_error(p.file + ": unknown style '" + name + "'");
}

// Cairo delivers the PNG in pieces, so each is added to the end of the vector that render_png
// passes as closure.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::vector<unsigned char> render_png(const Picture& picture) {
  const DrawFn draw = style_of(picture);
  const std::string palette = picture.look.contains("palette") ? picture.look.at("palette").get<std::string>() : "ui_dark";
  const Palette colours = palette_named(palette);

  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width * picture.frames, picture.height),
      cairo_surface_destroy);
  // Declared after the surface, so the context is destroyed before it.
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
  cairo_t* cr = context.get();
  for (int i = 0; i < picture.frames; ++i) {
    cairo_save(cr);
    // Moves the origin to the frame's cell: with a width of 64, frame 2 starts at x = 128 but
    // still draws from 0. The clip below keeps its strokes out of the neighbouring cells.
    cairo_translate(cr, i * picture.width, 0);
    cairo_rectangle(cr, 0, 0, picture.width, picture.height);
    cairo_clip(cr);
    // Progress stops short of 1: four frames get 0, 0.25, 0.5 and 0.75, so a repeating strip does
    // not show its first pose twice.
    const Frame frame{cr, picture, i, static_cast<double>(i) / picture.frames, colours, stable_hash(picture.file)};
    cairo_save(cr);
    draw(frame);
    cairo_restore(cr);
    cairo_restore(cr);
  }
  // A cairo context keeps its first error and ignores later drawing, so one check after the loop
  // covers the frames and the creation of the surface.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(picture.file + ": " + cairo_status_to_string(cairo_status(cr)));
  cairo_surface_flush(surface.get());
  std::vector<unsigned char> png;
  if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(picture.file + ": PNG encoding failed");
  return png;
}

}  // namespace asset_gen
