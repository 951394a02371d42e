#pragma once
// Whether a copy can reach the picture it is drawn into. The software renderer turns and scales a whole copy
// before it clips it, so one that lies wholly outside still costs as much as one in full view.
namespace platform {

struct DrawnBox {
    double x, y, w, h;           // where the copy lies before it is turned
    double centre_x, centre_y;   // what it turns about, from its top-left corner
    double angle;                // degrees, clockwise on the screen
};

// True only when no pixel of the turned box can fall inside a target of target_w x target_h pixels; a box with a
// coordinate that is not a number is never said to miss.
bool misses_target(const DrawnBox& box, int target_w, int target_h);

}  // namespace platform
