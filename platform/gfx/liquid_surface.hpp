#pragma once
// A liquid surface: a row of spring columns across a rectangle whose top line ripples. Splashes push columns,
// each column springs back to rest, and a share of every column's height passes to its neighbours each step.
#include <vector>

#include "platform/gfx/renderer.hpp"

namespace platform {

struct LiquidSettings {
    int columns = 450;
    double tension = 0.1;     // pull of a column back to its rest height
    double dampening = 0.025;  // loss of a column's speed per step
    double spread = 0.5;      // share of a height difference handed to the neighbours' speeds
    double wave = 0.5;        // height in px of the calm swell that runs along the surface
    double speed = 10;        // neighbour passes per step: how far a splash travels in one step
    double left = 0, top = 0, right = 0, bottom = 0;
};

class LiquidSurface {
public:
    void setup(const LiquidSettings& settings);
    void advance();
    // The y of the surface line at x; the rest line outside the span.
    double height_at(double x) const;
    // Gives the column at x the vertical speed (positive pushes the surface down); nothing for 0 or outside.
    void splash(double x, double speed);
    bool spans(double x) const { return x >= s_.left && x < s_.right; }
    // A vertical gradient from the surface line (colour top, opacity top_alpha) to the bottom; (ox, oy) is
    // taken off room positions.
    void draw(Renderer& r, double ox, double oy, Color top, Color bottom, double top_alpha,
              double bottom_alpha) const;
    const LiquidSettings& settings() const { return s_; }
    double column_offset(int i) const { return height_[static_cast<size_t>(i)]; }

private:
    int column_at(double x) const;
    LiquidSettings s_;
    std::vector<double> height_, speed_, push_;
    long steps_ = 0;
};

}  // namespace platform
