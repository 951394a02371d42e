/*
 * Installs a callback on the world that outlines each instance with a bounding box in view and
 * writes its kind name above it. The callback holds the font between frames; the boxes, kinds and
 * view are read from the world afresh at each call.
 */
#include "app/game/debug_boxes.hpp"

#include <array>
#include <string>

#include "core/translation.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Color;
using platform::make_color_rgb;

constexpr Color body_colour = make_color_rgb(90, 235, 130);
constexpr double box_alpha = 0.9;
constexpr double name_alpha = 0.85;

struct HitLook {
    platform::KindId kind;
    Color colour;
};

// Hit boxes stand out from bodies, and the hero's from the enemies'.
std::array<HitLook, 3> hit_looks() {
    return {{{platform::kind_id_of<ob_hit_mask_hero>, make_color_rgb(255, 70, 70)},
             {platform::kind_id_of<ob_hit_mask_ini>, make_color_rgb(255, 170, 40)},
             {platform::kind_id_of<ob_hit_mask_hero_defese>, make_color_rgb(80, 170, 255)}}};
}

// Compares the exact kind, so a kind derived from a hit box kind gets the body colour. Entries
// whose id is no_kind are passed over.
Color colour_of(const platform::Instance& inst) {
    for (const HitLook& h : hit_looks())
        if (h.kind != platform::no_kind && inst.kind() == h.kind) return h.colour;
    return body_colour;
}

platform::FontId name_font(platform::Renderer& r) {
    const FontFace& face = translation_settings().font_sets[static_cast<std::size_t>(FontSet::latin)].small;
    return r.load_font(face.path, face.face, face.pixel_size);
}

void draw_boxes(platform::World& world, platform::FontId font) {
    platform::Renderer& r = world.renderer();
    const platform::View& view = world.view();
    const platform::KindRegistry& kinds = world.kinds();
    for (platform::KindId root = 0; static_cast<std::size_t>(root) < kinds.size(); ++root) {
        // Starts from parentless kinds only, relying on for_each to take in the kinds below them.
        if (kinds.info(root).parent != platform::no_kind) continue;
        world.for_each(root, [&](platform::Instance& inst) {
            platform::Rect box;
            if (!world.bbox(inst, box)) return;
            // From room to view coordinates: a left edge at 500 with the view at 320 is drawn at
            // 180.
            const double x1 = box.x1 - view.x, y1 = box.y1 - view.y, x2 = box.x2 - view.x, y2 = box.y2 - view.y;
            if (x2 < 0 || y2 < 0 || x1 > view.w || y1 > view.h) return;
            const Color c = colour_of(inst);
            r.draw_rect(x1, y1, x2, y2, c, box_alpha, true);
            // Without a font the box is still drawn and only the name is left out.
            if (font == platform::no_font) return;
            const std::string& name = kinds.name(inst.kind());
            // Lifts the text by its own height so that it ends at the box's top edge: top 40 and
            // height 12 put it at 28.
            const double above = r.measure_text(font, name).h;
            r.draw_text_line(font, name, x1, y1 - above, 1, 1, 0, c, c, name_alpha);
        });
    }
}

}  // namespace

void show_debug_boxes(platform::World& world) {
    platform::FontId font = platform::no_font;
    bool font_tried = false;
    // The lambda is mutable because it keeps its own font and flag from frame to frame. It holds
    // the world by reference, so it must not be called once the world is gone.
    world.draw_overlay = [&world, font, font_tried]() mutable {
        // The font is loaded at the first draw, and font_tried keeps a failed load from being
        // repeated every frame.
        if (!font_tried) {
            font = name_font(world.renderer());
            font_tried = true;
        }
        draw_boxes(world, font);
    };
}

}  // namespace game
