// The item pictures' motifs: one drawing per kind of thing (a pumpkin, an ore, a sword ...), told by the
// manifest which motif, palette, grade and trim each item picture has.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tools/asset_gen/frame.hpp"

namespace asset_gen {

// Where and how big a motif is drawn: centre (x, y), radius r, its colours, and its grade, the count of
// pieces or studs that tells apart the ranks of one thing; mark, a glyph that some motifs carry (the stat of a
// fragment), and inset, the motif that an order or a hunt shows on its paper.
struct Pen {
  Pen(cairo_t* context, double cx, double cy, double radius, const Palette& colours)
      : cr(context), x(cx), y(cy), r(radius), p(colours) {}

  cairo_t* cr;
  double x, y, r;
  Palette p;
  int grade = 1;
  std::string mark, inset, inset_palette;

  double line() const { return r < 12 ? 1.2 : 2.0; }
  // Fill the current path with c and outline it in ink.
  void fill(Rgb c) const { fill_outlined(cr, c, ink_line, line()); }
};

using MotifFn = void (*)(const Pen&);
struct NamedMotif {
  std::string_view name;
  MotifFn fn;
};

// The tables, one per group of things.
std::span<const NamedMotif> food_motifs();     // potions, apple, meat, pumpkins
std::span<const NamedMotif> nature_motifs();   // seeds, slime, leaves, wood, hides, fibres, animal parts
std::span<const NamedMotif> mineral_motifs();  // ores, bars, coal, gems, fragments
std::span<const NamedMotif> gear_motifs();     // the six equipment slots in their shapes
std::span<const NamedMotif> paper_motifs();    // books, boxes, orders and hunts

// Throws std::runtime_error naming the motif when no table has it.
void draw_motif(std::string_view name, const Pen& pen);

// Small shared strokes.
void shine(const Pen& pen, double dx, double dy, double size);  // a white highlight
void sparkle(cairo_t* cr, double x, double y, double size, Rgb c);

}  // namespace asset_gen
