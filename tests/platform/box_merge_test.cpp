/*
 * Feeds small sets of boxes to platform::merge_touching_boxes and compares the outcome with a list
 * written by hand. Both lists pass through sorted first, so the order in which the merge returns
 * its boxes is free, while their number and exact coordinates are not.
 */
#include "platform/runtime/box_merge.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using platform::Rect;

std::vector<Rect> sorted(std::vector<Rect> boxes) {
    std::sort(boxes.begin(), boxes.end(), [](const Rect& a, const Rect& b) {
        // All four coordinates take part in the key, so two equal sets of boxes end in the same
        // sequence.
        return std::tie(a.y1, a.x1, a.y2, a.x2) < std::tie(b.y1, b.x1, b.y2, b.x2);
    });
    return boxes;
}

TEST(BoxMerge, JoinsOnlyBoxesWhoseUnionIsABox) {
    struct Case {
        const char* name;
        std::vector<Rect> given, joined;
    };
    // In "rows then columns" the two upper boxes must first become {0, 0, 32, 8}; only then does
    // the lower {0, 8, 32, 16} share a full edge and give {0, 0, 32, 16}.
    const Case cases[] = {
        {"a run of tiles", {{32, 0, 48, 16}, {0, 0, 16, 16}, {16, 0, 32, 16}}, {{0, 0, 48, 16}}},
        {"overlapping and contained", {{0, 0, 20, 8}, {10, 0, 30, 8}, {12, 0, 14, 8}}, {{0, 0, 30, 8}}},
        {"a gap stays", {{0, 0, 16, 16}, {16.5, 0, 32, 16}}, {{0, 0, 16, 16}, {16.5, 0, 32, 16}}},
        {"other heights stay", {{0, 0, 16, 16}, {16, 0, 32, 15}}, {{0, 0, 16, 16}, {16, 0, 32, 15}}},
        {"stacked of one width", {{0, 0, 16, 16}, {0, 16, 16, 32}, {0, 32, 16, 40}}, {{0, 0, 16, 40}}},
        {"rows then columns", {{0, 0, 16, 8}, {16, 0, 32, 8}, {0, 8, 32, 16}}, {{0, 0, 32, 16}}},
        {"stacked of other widths", {{0, 0, 16, 8}, {0, 8, 17, 16}}, {{0, 0, 16, 8}, {0, 8, 17, 16}}},
        {"only corners touch", {{0, 0, 8, 8}, {8, 8, 16, 16}}, {{0, 0, 8, 8}, {8, 8, 16, 16}}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Rect> got = sorted(platform::merge_touching_boxes(c.given)), want = sorted(c.joined);
        // Stops here on a different count, since the loop below indexes both lists by the size of
        // got.
        ASSERT_EQ(got.size(), want.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(std::tie(got[i].x1, got[i].y1, got[i].x2, got[i].y2) ==
                        std::tie(want[i].x1, want[i].y1, want[i].x2, want[i].y2))
                << c.name << " box " << i;
    }
}

}  // namespace
