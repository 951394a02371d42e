#include "platform/sdl/kept_turned.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::sdl {
namespace {

// Below this many pixels drawn a frame turns in a few microseconds, about what keeping it costs.
constexpr double min_kept_area = 32 * 32;
// A kept frame holds at most this many pixels before it is turned: a sparkle keeps some hundred angles while it
// spins, and larger ones are drawn scaled up from there (soft glows, for which that shows nothing).
constexpr double max_kept_area = 64 * 64;
constexpr int quarters_round = 4 * 360;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

std::optional<TurnedLook> turned_look(const TurnedCopy& copy) {
    const double area = static_cast<double>(copy.src.w) * copy.src.h;
    const bool finite = std::isfinite(copy.scale) && std::isfinite(copy.angle);
    if (!finite || !(copy.scale > 0) || area <= 0 || area * copy.scale * copy.scale < min_kept_area) return std::nullopt;
    const double kept_scale =
        std::min(std::exp2(std::round(std::log2(copy.scale))), std::sqrt(max_kept_area / area));
    TurnedLook look;
    look.w = std::max(1, static_cast<int>(std::lround(copy.src.w * kept_scale)));
    look.h = std::max(1, static_cast<int>(std::lround(copy.src.h * kept_scale)));
    const long quarters = std::lround(std::fmod(copy.angle, 360.0) * 4);
    look.quarter_degrees = static_cast<int>((quarters % quarters_round + quarters_round) % quarters_round);
    // Room for the frame turned about its centre, and a pixel for the filtered edge.
    const double a = radians(look.degrees()), c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    const double turned_w = look.w * c + look.h * s, turned_h = look.w * s + look.h * c;
    look.pad_x = std::max(0, static_cast<int>(std::ceil((turned_w - look.w) / 2))) + 1;
    look.pad_y = std::max(0, static_cast<int>(std::ceil((turned_h - look.h) / 2))) + 1;
    return look;
}

SDL_FRect turned_place(const TurnedLook& look, const TurnedCopy& copy) {
    // The kept picture's pixels to the screen's: the copy's size over the kept one, on each axis.
    const double kx = copy.src.w * copy.scale / look.w, ky = copy.src.h * copy.scale / look.h;
    // The pivot in the kept frame, and where the kept picture turned it to (about the frame's centre).
    const double cx = look.w / 2.0, cy = look.h / 2.0;
    const double dx = copy.pivot.x / kx - cx, dy = copy.pivot.y / ky - cy;
    const double a = radians(look.degrees()), cs = std::cos(a), sn = std::sin(a);
    const double turned_x = look.pad_x + cx + dx * cs + dy * sn;
    const double turned_y = look.pad_y + cy - dx * sn + dy * cs;
    return {static_cast<float>(copy.x - turned_x * kx), static_cast<float>(copy.y - turned_y * ky),
            static_cast<float>(look.picture_w() * kx), static_cast<float>(look.picture_h() * ky)};
}

std::optional<PicturePart> part_on_target(const SDL_FRect& at, int picture_w, int picture_h, int target_w,
                                          int target_h) {
    if (!(at.w > 0) || !(at.h > 0) || picture_w <= 0 || picture_h <= 0) return std::nullopt;
    const double kx = at.w / static_cast<double>(picture_w), ky = at.h / static_cast<double>(picture_h);
    // Clamped before they become whole numbers: a place far off the target gives no part, not an overflow.
    auto within = [](double v, int most) { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(most))); };
    const int left = within(std::floor(-at.x / kx), picture_w), top = within(std::floor(-at.y / ky), picture_h);
    const int right = within(std::ceil((target_w - at.x) / kx), picture_w);
    const int bottom = within(std::ceil((target_h - at.y) / ky), picture_h);
    if (right <= left || bottom <= top) return std::nullopt;
    return PicturePart{{left, top, right - left, bottom - top},
                       {static_cast<float>(at.x + left * kx), static_cast<float>(at.y + top * ky),
                        static_cast<float>((right - left) * kx), static_cast<float>((bottom - top) * ky)}};
}

}  // namespace platform::sdl
