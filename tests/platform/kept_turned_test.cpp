#include "platform/sdl/kept_turned.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using platform::sdl::TurnedCopy;
using platform::sdl::turned_look;

// What a turned copy is kept as: small ones not at all, the angle on its grid whichever way it was wound, the
// size at the nearest power of two of the drawn one and never above the area kept.
TEST(KeptTurned, ACopyIsKeptAtItsAngleAndAKeptScale) {
    struct Case {
        const char* what;
        int src_w, src_h;
        double scale, angle;
        bool kept;
        int w, h, quarter_degrees;
    };
    const Case cases[] = {
        {"too small to pay for keeping", 24, 24, 1, 30, false, 0, 0, 0},
        {"shrunk away", 40, 40, 0, 30, false, 0, 0, 0},
        {"turned by no number", 40, 40, 1, std::nan(""), false, 0, 0, 0},
        {"at its size", 40, 60, 1, 91, true, 40, 60, 364},
        {"grown a little: kept at its size", 40, 60, 1.3, 91, true, 40, 60, 364},
        {"grown to nearer twice", 30, 30, 1.6, 10, true, 60, 60, 40},
        {"grown to nearer twice, past the area kept", 40, 40, 1.6, 10, true, 64, 64, 40},
        {"turned back", 40, 60, 1, -90, true, 40, 60, 1080},
        {"wound past a turn", 40, 60, 1, 721.25, true, 40, 60, 5},
        {"a hair short of a whole turn", 40, 60, 1, 359.9, true, 40, 60, 0},
        {"larger than a kept frame holds", 160, 240, 1, 45, true, 52, 78, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto look = turned_look(TurnedCopy{{0, 0, c.src_w, c.src_h}, c.scale, c.angle, {0, 0}, 0, 0});
        ASSERT_EQ(look.has_value(), c.kept);
        if (!look) continue;
        EXPECT_EQ(look->w, c.w);
        EXPECT_EQ(look->h, c.h);
        EXPECT_EQ(look->quarter_degrees, c.quarter_degrees);
        // The frame turned fits in the picture with a pixel to spare on every side.
        const double a = look->degrees() * std::numbers::pi / 180;
        const double turned_w = look->w * std::abs(std::cos(a)) + look->h * std::abs(std::sin(a));
        const double turned_h = look->w * std::abs(std::sin(a)) + look->h * std::abs(std::cos(a));
        EXPECT_GE(look->picture_w(), turned_w + 2);
        EXPECT_GE(look->picture_h(), turned_h + 2);
    }
}

// Only the part of a kept picture that lands on the target is drawn, in whole pixels of the picture, at the place
// and scale the whole would have given it.
TEST(KeptTurned, OnlyThePartOnTheTargetIsDrawn) {
    using platform::sdl::part_on_target;
    struct Case {
        const char* what;
        SDL_FRect at;
        bool drawn;
        SDL_Rect src;
    };
    const Case cases[] = {
        {"wholly inside", {10, 20, 50, 100}, true, {0, 0, 100, 200}},
        {"over the top edge", {10, -30, 50, 100}, true, {0, 60, 100, 140}},
        {"over the left and bottom edges", {-10.25f, 150, 50, 100}, true, {20, 0, 80, 100}},
        {"wholly right of the target", {200, 20, 50, 100}, false, {}},
        {"wholly above it", {10, -100, 50, 100}, false, {}},
        {"far beyond any whole number of pixels", {1e12f, 20, 50, 100}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto part = part_on_target(c.at, 100, 200, 200, 200);
        ASSERT_EQ(part.has_value(), c.drawn);
        if (!part) continue;
        EXPECT_EQ(part->src.x, c.src.x);
        EXPECT_EQ(part->src.y, c.src.y);
        EXPECT_EQ(part->src.w, c.src.w);
        EXPECT_EQ(part->src.h, c.src.h);
        EXPECT_FLOAT_EQ(part->dst.x, c.at.x + c.src.x * 0.5f);
        EXPECT_FLOAT_EQ(part->dst.y, c.at.y + c.src.y * 0.5f);
        EXPECT_FLOAT_EQ(part->dst.w, c.src.w * 0.5f);
        EXPECT_FLOAT_EQ(part->dst.h, c.src.h * 0.5f);
    }
}

}  // namespace
