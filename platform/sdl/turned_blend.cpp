/*
 * Blends a turned, scaled frame by working backwards: it finds the box that the turned frame
 * covers, then for the target pixels in it works out the matching position in the frame and reads
 * the colour there. The box and the start of each row are worked out in doubles, while the walk
 * along a row only adds two 16.16 fixed-point steps. Reads beyond the frame's edges give clear
 * pixels, which lets smooth sampling fade out at the border.
 */
#include "platform/sdl/turned_blend.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "platform/sdl/tinted_pixel.hpp"

namespace platform::sdl {
namespace {

constexpr int fraction_bits = 16;
constexpr double one = 1 << fraction_bits;

struct FrameReader {
    const std::uint32_t* px;
    int w, h, pitch;  // in pixels
    std::uint32_t at(int x, int y) const {
        return x < 0 || y < 0 || x >= w || y >= h ? 0u : px[static_cast<std::ptrdiff_t>(y) * pitch + x];
    }
};

}  // namespace

void blend_turned(SDL_Surface& target, const SDL_Surface& frame, const TurnedCopy& copy, bool mirror_across,
                  bool mirror_up_down, SDL_Color tint, bool smooth) {
    // Written as !(scale > 0), the test also turns away NaN, and it keeps 1 / copy.scale below
    // from dividing by zero.
    if (tint.a == 0 || !(copy.scale > 0) || frame.w <= 0 || frame.h <= 0) return;
    const double a = copy.angle * std::numbers::pi / 180, cs = std::cos(a), sn = std::sin(a);
    const double fw = frame.w * copy.scale, fh = frame.h * copy.scale;
    // Where the scaled frame's corners land: the place to fill.
    double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
    for (const auto& [qx, qy] : {std::pair{0.0, 0.0}, {fw, 0.0}, {fw, fh}, {0.0, fh}}) {
        const double dx = qx - copy.pivot.x, dy = qy - copy.pivot.y;
        // With y growing downwards a positive angle turns counter-clockwise: at 90 degrees a
        // corner 10 to the right of the pivot lands 10 above (copy.x, copy.y). The pivot is
        // measured in the scaled frame's pixels, not the frame's own.
        const double x = copy.x + dx * cs + dy * sn, y = copy.y - dx * sn + dy * cs;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    const SDL_Rect& clip = target.clip_rect;
    const int x0 = std::max(clip.x, static_cast<int>(std::floor(std::max(left, -1e9))));
    const int y0 = std::max(clip.y, static_cast<int>(std::floor(std::max(top, -1e9))));
    const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(std::min(right, 1e9))));
    const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(std::min(bottom, 1e9))));
    if (x0 >= x1 || y0 >= y1) return;

    // A target pixel's middle back into the frame's pixels: u across, v down, in 16.16 fixed point. Sampled
    // between pixels, their middles are whole: half a pixel less.
    const double inv = 1 / copy.scale;
    // Along a row the position in the frame changes by the same amount each column, so one step
    // per axis is enough. Mirroring flips its sign, as moving right in the target then moves back
    // through the frame.
    const double du_dx = cs * inv * (mirror_across ? -1 : 1), dv_dx = sn * inv * (mirror_up_down ? -1 : 1);
    const auto frame_u = [&](double x, double y) {
        const double qx = copy.pivot.x + (x - copy.x) * cs - (y - copy.y) * sn;
        return (mirror_across ? fw - qx : qx) * inv;
    };
    const auto frame_v = [&](double x, double y) {
        const double qy = copy.pivot.y + (x - copy.x) * sn + (y - copy.y) * cs;
        return (mirror_up_down ? fh - qy : qy) * inv;
    };
    const double half = smooth ? 0.5 : 0;
    const FrameReader src{static_cast<const std::uint32_t*>(frame.pixels), frame.w, frame.h, frame.pitch / 4};
    // Rounding a step costs at most half of 1/65536 of a pixel per column, about 0.015 after 1920
    // columns. Each row starts afresh from doubles, so the error does not build up down the
    // picture.
    const auto step_u = static_cast<std::int64_t>(std::llround(du_dx * one));
    const auto step_v = static_cast<std::int64_t>(std::llround(dv_dx * one));
    // Smooth sampling starts a whole pixel early: between -1 and 0 the left neighbour is clear and
    // the right one is the frame's first, which softens that edge.
    const std::int64_t lo_u = smooth ? -static_cast<std::int64_t>(one) : 0, lo_v = lo_u;
    const std::int64_t hi_u = static_cast<std::int64_t>(frame.w) << fraction_bits;
    const std::int64_t hi_v = static_cast<std::int64_t>(frame.h) << fraction_bits;
    // The columns of a row whose middles fall within [lo, hi) on one axis, `start` at the row's first and moving by
    // `step` a column; a column or so wide of it, which the test in the loop cuts exactly.
    const auto within = [&](std::int64_t start, std::int64_t step, std::int64_t lo, std::int64_t hi, int& from,
                            int& to) {
        // With no movement on this axis the whole row is either in or out; making the range empty
        // also avoids a division by zero.
        if (step == 0) {
            if (start < lo || start >= hi) to = from;
            return;
        }
        // With start -2, step 0.5, lo 0 and hi 4 (in pixels), first is 4 and last 12, so the range
        // becomes 3 up to 13, and the loop's test drops columns 3 and 12. A negative step gives
        // the two ends in reverse, hence the swap.
        double first = static_cast<double>(lo - start) / static_cast<double>(step);
        double last = static_cast<double>(hi - start) / static_cast<double>(step);
        if (first > last) std::swap(first, last);
        from = std::max(from, static_cast<int>(std::max(std::floor(first) - 1, -1e9)));
        to = std::min(to, static_cast<int>(std::min(std::ceil(last) + 1, 1e9)));
    };
    const int inner_w = frame.w - 1, inner_h = frame.h - 1;
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target.pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * target.pitch);
        const auto u0 = static_cast<std::int64_t>(std::llround((frame_u(x0 + 0.5, y + 0.5) - half) * one));
        const auto v0 = static_cast<std::int64_t>(std::llround((frame_v(x0 + 0.5, y + 0.5) - half) * one));
        int from = 0, to = x1 - x0;
        within(u0, step_u, lo_u, hi_u, from, to);
        within(v0, step_v, lo_v, hi_v, from, to);
        std::int64_t u = u0 + step_u * from, v = v0 + step_v * from;
        for (int x = x0 + from; x < x0 + to; ++x, u += step_u, v += step_v) {
            if (u < lo_u || v < lo_v || u >= hi_u || v >= hi_v) continue;
            // The shift rounds down for negative values too: -0.25 gives pixel -1, not 0.
            const int iu = static_cast<int>(u >> fraction_bits), iv = static_cast<int>(v >> fraction_bits);
            std::uint32_t p;
            if (smooth) {
                std::uint32_t p00, p10, p01, p11;
                // As unsigned, -1 becomes a huge number, so one comparison per axis rules out both
                // ends. Comparing with the size less one leaves room for the neighbours at +1.
                if (static_cast<unsigned>(iu) < static_cast<unsigned>(inner_w) &&
                    static_cast<unsigned>(iv) < static_cast<unsigned>(inner_h)) {  // all four within the frame
                    const std::uint32_t* q = src.px + static_cast<std::ptrdiff_t>(iv) * src.pitch + iu;
                    p00 = q[0], p10 = q[1], p01 = q[src.pitch], p11 = q[src.pitch + 1];
                } else {
                    p00 = src.at(iu, iv), p10 = src.at(iu + 1, iv);
                    p01 = src.at(iu, iv + 1), p11 = src.at(iu + 1, iv + 1);
                }
                if (((p00 | p10 | p01 | p11) >> 24) == 0) continue;  // clear all round
                // The top 8 bits of the fraction are the weight: a middle at 3.25 becomes 2.75
                // after the half pixel is taken off, so iu is 2 and wu is 192 of 256.
                const auto wu = static_cast<std::uint32_t>((u >> (fraction_bits - 8)) & 0xff);
                const auto wv = static_cast<std::uint32_t>((v >> (fraction_bits - 8)) & 0xff);
                p = mix(mix(p00, p10, wu), mix(p01, p11, wu), wv);
            } else {
                p = src.at(iu, iv);
            }
            if ((p >> 24) != 0) row[x] = tinted_over(p, row[x], tint);
        }
    }
}

}  // namespace platform::sdl
