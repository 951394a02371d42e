#include "platform/runtime/box_merge.hpp"

#include <algorithm>
#include <tuple>

namespace platform {
namespace {

using Edge = double Rect::*;

// Sorts by the band (the two edges that must match), then along it, and joins each run of a band whose next
// box starts no later than the run ends.
void join_runs(std::vector<Rect>& boxes, Edge band_lo, Edge band_hi, Edge start, Edge end) {
    const auto key = [&](const Rect& r) { return std::tuple(r.*band_lo, r.*band_hi, r.*start); };
    std::sort(boxes.begin(), boxes.end(), [&](const Rect& a, const Rect& b) { return key(a) < key(b); });
    size_t kept = 0;
    for (const Rect& box : boxes) {
        if (kept > 0) {
            Rect& run = boxes[kept - 1];
            if (run.*band_lo == box.*band_lo && run.*band_hi == box.*band_hi && box.*start <= run.*end) {
                run.*end = std::max(run.*end, box.*end);
                continue;
            }
        }
        boxes[kept++] = box;
    }
    boxes.resize(kept);
}

}  // namespace

std::vector<Rect> merge_touching_boxes(std::vector<Rect> boxes) {
    join_runs(boxes, &Rect::y1, &Rect::y2, &Rect::x1, &Rect::x2);
    join_runs(boxes, &Rect::x1, &Rect::x2, &Rect::y1, &Rect::y2);
    return boxes;
}

}  // namespace platform
