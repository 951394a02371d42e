#pragma once
// Whether the texts of a drawn window read: each text's colour against what lies under it in the picture, as
// the contrast ratio of their relative luminances (1:1 to 21:1). Normal text needs 4.5:1, large text 3:1.
#include <string>
#include <vector>

#include "platform/gfx/renderer.hpp"

namespace test_support {

struct TextBox {
    std::string text;        // what is drawn there, to name it in a failure
    int x, y, w, h;          // where its glyphs stand in the picture, in pixels
    platform::Color colour;  // the colour the window gives the text
    bool large = false;      // the large font at its full size
};

double relative_luminance(int r, int g, int b);
double contrast_ratio(double luminance_a, double luminance_b);

// Checks every box of the PNG file: the text's colour must be there (else the box misses its text), and the
// ground under it, the commonest colour of the box that is not the text's, must reach the ratio.
// The contrast ratio between two pixels of the PNG file (a control's edge against its neighbour's); 0 when the
// file cannot be read.
struct Point {
    int x, y;
};
double contrast_at(const std::string& png_path, Point a, Point b);

void expect_texts_read(const std::string& png_path, const std::vector<TextBox>& boxes);

}  // namespace test_support
