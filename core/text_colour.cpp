/*
 * Builds 24-bit colours from doubles and finds them by name. The HSV and blending functions
 * compute in floating point and hand their results to make_colour_rgb_clamped, so clamping and
 * rounding happen once, at the end. No state is kept between calls.
 */
#include "core/text_colour.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace game {
namespace {

using platform::Color;
using platform::make_color_rgb;

// 0..255; a value that is not a number counts as 0.
double clamp_255(double v) { return v > 0 ? std::min(v, 255.0) : 0.0; }
// Clamping first means that neither a huge value nor a NaN reaches the integer conversion.
int channel(double v) { return static_cast<int>(std::lround(clamp_255(v))); }

// Names are stored without "c_". The array size must match the rows: a spare one would hold an
// empty name, which an empty query would match.
constexpr std::array<std::pair<std::string_view, Color>, 19> named_colours{{
    {"aqua", make_color_rgb(0, 255, 255)},      {"black", make_color_rgb(0, 0, 0)},
    {"blue", make_color_rgb(0, 0, 255)},        {"dkgray", make_color_rgb(64, 64, 64)},
    {"fuchsia", make_color_rgb(255, 0, 255)},   {"gray", make_color_rgb(128, 128, 128)},
    {"green", make_color_rgb(0, 128, 0)},       {"lime", make_color_rgb(0, 255, 0)},
    {"ltgray", make_color_rgb(192, 192, 192)},  {"maroon", make_color_rgb(128, 0, 0)},
    {"navy", make_color_rgb(0, 0, 128)},        {"olive", make_color_rgb(128, 128, 0)},
    {"orange", make_color_rgb(255, 160, 64)},   {"purple", make_color_rgb(128, 0, 128)},
    {"red", make_color_rgb(255, 0, 0)},         {"silver", make_color_rgb(192, 192, 192)},
    {"teal", make_color_rgb(0, 128, 128)},      {"white", make_color_rgb(255, 255, 255)},
    {"yellow", make_color_rgb(255, 255, 0)},
}};

}  // namespace

Color make_colour_rgb_clamped(double r, double g, double b) {
    return make_color_rgb(channel(r), channel(g), channel(b));
}

Color make_colour_hsv(double h, double s, double v) {
    // With s and v at 255, h = 85 gives hue 2, c = 255, x = 0 and m = 0; row 2 then yields (0,
    // 255, 0).
    const double hue = clamp_255(h) / 255.0 * 6.0;  // sector 0..6
    const double sat = clamp_255(s) / 255.0;
    const double val = clamp_255(v);
    const double c = val * sat;
    const double x = c * (1 - std::abs(std::fmod(hue, 2.0) - 1));
    const double m = val - c;
    static constexpr std::array<std::array<int, 3>, 6> sectors{{
        {0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1},
    }};  // which of (c, x, 0) each of red, green and blue takes
    // A hue of exactly 6 would index past the table. Held to row 5, where x is then 0, it gives
    // the same red as hue 0.
    const auto& pick = sectors[std::min(static_cast<std::size_t>(hue), std::size_t{5})];
    const double parts[3] = {c, x, 0};
    return make_colour_rgb_clamped(parts[pick[0]] + m, parts[pick[1]] + m, parts[pick[2]] + m);
}

Color merge_colour(Color a, Color b, double f) {
    const double t = f > 0 ? std::min(f, 1.0) : 0.0;
    auto mix = [t](int p, int q) { return p + (q - p) * t; };
    return make_colour_rgb_clamped(mix(platform::color_red(a), platform::color_red(b)),
                                   mix(platform::color_green(a), platform::color_green(b)),
                                   mix(platform::color_blue(a), platform::color_blue(b)));
}

std::optional<Color> colour_by_name(std::string_view name) {
    // One prefix is dropped at most, and "c_" alone becomes an empty name that matches no row.
    if (name.starts_with("c_")) name.remove_prefix(2);
    for (const auto& [n, c] : named_colours)
        if (n == name) return c;
    return std::nullopt;
}

}  // namespace game
