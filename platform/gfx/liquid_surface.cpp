#include "platform/gfx/liquid_surface.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

// Drawing strips are at least this wide, however many columns the surface has.
constexpr double strip_min_width = 4;
// Horizontal bands a strip is drawn in, so the opacity can change from the line to the bottom.
constexpr int bands = 4;
// Columns per swell, and steps per swell period.
constexpr double swell_columns = 60;
constexpr double swell_steps = 180;
constexpr double two_pi = 6.283185307179586;

Color mix(Color a, Color b, double t) {
    auto ch = [&](int shift) {
        const double va = (a >> shift) & 0xFF, vb = (b >> shift) & 0xFF;
        return static_cast<Color>(std::lround(va + (vb - va) * t)) << shift;
    };
    return ch(0) | ch(8) | ch(16) | (a & 0xFF000000u);
}

}  // namespace

void LiquidSurface::setup(const LiquidSettings& settings) {
    s_ = settings;
    s_.columns = std::max(2, s_.columns);
    if (s_.right < s_.left) std::swap(s_.left, s_.right);
    if (s_.bottom < s_.top) std::swap(s_.top, s_.bottom);
    height_.assign(static_cast<size_t>(s_.columns), 0);
    speed_.assign(static_cast<size_t>(s_.columns), 0);
    push_.assign(static_cast<size_t>(s_.columns), 0);
    steps_ = 0;
}

void LiquidSurface::advance() {
    const size_t n = height_.size();
    if (n == 0) return;
    for (size_t i = 0; i < n; ++i) {
        speed_[i] += -s_.tension * height_[i] - s_.dampening * speed_[i];
        height_[i] += speed_[i];
    }
    const int passes = std::max(1, static_cast<int>(s_.speed));
    for (int p = 0; p < passes; ++p) {
        // Each column gathers its share from the left neighbour, then from the right one, summed from 0 in that
        // order. A pair of neighbours hands each the same share with opposite signs, so it is worked out once;
        // an edge column's missing neighbour adds 0, which changes no sum that starts from 0.
        double last_pair = 0.0;  // what the pair (i - 1, i) hands to i - 1; i takes the opposite
        for (size_t i = 0; i < n; ++i) {
            const double next_pair = i + 1 < n ? s_.spread * (height_[i + 1] - height_[i]) / passes : 0.0;
            push_[i] = (0.0 - last_pair) + next_pair;
            last_pair = next_pair;
        }
        for (size_t i = 0; i < n; ++i) {
            speed_[i] += push_[i];
            height_[i] += push_[i];
        }
    }
    ++steps_;
}

int LiquidSurface::column_at(double x) const {
    if (!spans(x) || height_.empty()) return -1;
    const double w = (s_.right - s_.left) / static_cast<double>(height_.size());
    return std::clamp(static_cast<int>((x - s_.left) / w), 0, static_cast<int>(height_.size()) - 1);
}

double LiquidSurface::height_at(double x) const {
    const int c = column_at(x);
    if (c < 0) return s_.top;
    const double swell = s_.wave * std::sin(two_pi * (c / swell_columns + steps_ / swell_steps));
    return s_.top + height_[static_cast<size_t>(c)] + swell;
}

void LiquidSurface::splash(double x, double speed) {
    const int c = column_at(x);
    if (c < 0 || speed == 0) return;
    speed_[static_cast<size_t>(c)] = speed;
}

void LiquidSurface::draw(Renderer& r, double ox, double oy, Color top, Color bottom, double top_alpha,
                         double bottom_alpha) const {
    if (height_.empty()) return;
    const double width = s_.right - s_.left;
    const double column_w = width / static_cast<double>(height_.size());
    const int per_strip = std::max(1, static_cast<int>(std::ceil(strip_min_width / column_w)));
    const double depth = std::max(1.0, s_.bottom - s_.top);
    for (size_t c = 0; c < height_.size(); c += static_cast<size_t>(per_strip)) {
        const double x1 = s_.left + static_cast<double>(c) * column_w;
        const double x2 = std::min(s_.right, x1 + per_strip * column_w);
        const double line = std::min(s_.bottom, height_at(x1 + column_w / 2));
        // Each band's colour and opacity follow its place between the rest line and the bottom; neighbouring
        // bands share an edge, whose place and colour are found once.
        std::array<double, bands + 1> y{}, t{};
        std::array<Color, bands + 1> colour{};
        for (int b = 0; b <= bands; ++b) {
            y[b] = line + (s_.bottom - line) * b / bands;
            t[b] = std::clamp((y[b] - s_.top) / depth, 0.0, 1.0);
            colour[b] = mix(top, bottom, t[b]);
        }
        for (int b = 0; b < bands; ++b) {
            const double alpha = top_alpha + (bottom_alpha - top_alpha) * (t[b] + t[b + 1]) / 2;
            r.draw_rect_gradient(x1 - ox, y[b] - oy, x2 - ox, y[b + 1] - oy, colour[b], colour[b], colour[b + 1],
                                 colour[b + 1], alpha);
        }
    }
}

}  // namespace platform
