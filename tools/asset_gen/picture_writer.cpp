#include "tools/asset_gen/picture_writer.hpp"

#include <array>
#include <cmath>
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
constexpr std::array<NamedStyle, 17> styles{{
    {"figure", draw_figure}, {"portrait", draw_portrait}, {"effect", draw_effect}, {"panel", draw_panel},
    {"button", draw_button}, {"bar", draw_bar}, {"icon", draw_icon}, {"rank_frame", draw_rank_frame},
    {"item", draw_item}, {"prop", draw_prop}, {"debris", draw_debris}, {"mask", draw_mask},
    {"cursor", draw_cursor}, {"logo", draw_logo}, {"video", draw_video}, {"stick", draw_stick},
    {"slot", draw_slot},
}};

DrawFn style_of(const Picture& p) {
  const std::string name = p.look.at("style").get<std::string>();
  for (const NamedStyle& s : styles)
    if (s.name == name) return s.fn;
  throw std::runtime_error(p.file + ": unknown style '" + name + "'");
}

// Marks that make frames and hit boxes visible: a faint box outline, the origin, the frame number.
void overlays(cairo_t* cr, const Picture& p, int index, int pack_record) {
  cairo_rectangle(cr, p.box.left + 0.5, p.box.top + 0.5, p.box.right - p.box.left - 1, p.box.bottom - p.box.top - 1);
  cairo_set_source_rgba(cr, 1, 0.25, 0.8, 0.4);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  if (p.origin_x < p.width && p.origin_y < p.height) {
    cairo_set_source_rgba(cr, 0, 1, 1, 0.6);
    cairo_rectangle(cr, p.origin_x - 3, p.origin_y, 7, 1);
    cairo_rectangle(cr, p.origin_x, p.origin_y - 3, 1, 7);
    cairo_fill(cr);
  }

  if (p.frames > 1) {
    const double pixel = p.height < 40 ? 1 : p.height < 200 ? 2 : 3;
    const double tw = number_width(index, pixel);
    if (tw + 2 * pixel <= p.width && 7 * pixel <= p.height) {
      cairo_rectangle(cr, 0, 0, tw + 2 * pixel, 7 * pixel);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
      cairo_fill(cr);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
      draw_number(cr, index, pixel, pixel, pixel);
    }
  }

  if (pack_record > 0 && p.width >= 16 && p.height >= 8) {
    const double hue = pack_record * 0.37;
    cairo_set_source_rgb(cr, 0.5 + 0.5 * std::sin(hue * 6.283), 0.5 + 0.5 * std::sin(hue * 6.283 + 2.094),
                         0.5 + 0.5 * std::sin(hue * 6.283 + 4.189));
    cairo_rectangle(cr, p.width - 4, 1, 3, 3);
    cairo_fill(cr);
  }
}

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::vector<unsigned char> render_png(const Picture& picture, int pack_record) {
  const DrawFn draw = style_of(picture);
  const std::string palette = picture.look.contains("palette") ? picture.look.at("palette").get<std::string>() : "ui_dark";
  const Palette colours = palette_named(palette);

  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width * picture.frames, picture.height),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
  cairo_t* cr = context.get();
  for (int i = 0; i < picture.frames; ++i) {
    cairo_save(cr);
    cairo_translate(cr, i * picture.width, 0);
    cairo_rectangle(cr, 0, 0, picture.width, picture.height);
    cairo_clip(cr);
    const Frame frame{cr, picture, i, static_cast<double>(i) / picture.frames, colours, stable_hash(picture.file)};
    cairo_save(cr);
    draw(frame);
    cairo_restore(cr);
    cairo_new_path(cr);
    overlays(cr, picture, i, pack_record);
    cairo_restore(cr);
  }
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(picture.file + ": " + cairo_status_to_string(cairo_status(cr)));
  cairo_surface_flush(surface.get());
  std::vector<unsigned char> png;
  if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(picture.file + ": PNG encoding failed");
  return png;
}

}  // namespace asset_gen
