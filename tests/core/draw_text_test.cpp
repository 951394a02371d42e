// Text and sprite drawing helpers: number and list formatting, wrapping, the mark-up parser, the outline
// variants, alignment, tiling, shadows, and a screenshot of every language's fonts.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/draw_text.hpp"
#include "core/draw_text_markup.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/globals.hpp"
#include "core/text_format.hpp"
#include "core/translation.hpp"
#include "platform/runtime/world.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "core/ground.hpp"
#include "core/base_kinds.hpp"
#include "world/world_kinds.hpp"

namespace {

namespace fs = std::filesystem;
using platform::c_black;
using platform::c_white;
using platform::Color;
using platform::make_color_rgb;

// Mark-up gives a colour as one number with red in the lowest byte, so the tag [$=255] in the
// cases below stands for this red.
const Color red = make_color_rgb(255, 0, 0);
const Color green = make_color_rgb(0, 255, 0);
const Color blue = make_color_rgb(0, 0, 255);

// ---- Formatting (no drawing) ----------------------------------------------------------------------------

TEST(StringThousands, GroupsTheWholePartByThree) {
    // The fraction is dropped by rounding down and not towards zero: 12345.9 gives 12.345, but
    // -0.5 gives -1. The sign takes no part in the grouping, and values that are not finite are
    // shown as 0.
    const std::pair<double, const char*> numbers[] = {
        {0, "0"},          {7, "7"},           {999, "999"},       {1000, "1.000"},       {12345.9, "12.345"},
        {999999, "999.999"}, {1234567, "1.234.567"}, {1e12, "1.000.000.000.000"}, {-1234, "-1.234"},
        {-0.5, "-1"},      {0.4, "0"},         {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& [value, shown] : numbers) EXPECT_EQ(game::string_thousands(value), shown) << value;
    // Text is read as a number first: blanks around it and a leading plus disappear, 1234.99 loses
    // its fraction, and text that is no number, or empty, becomes 0.
    const std::pair<const char*, const char*> texts[] = {
        {"250000", "250.000"}, {" 1000 ", "1.000"}, {"+12", "12"}, {"1234.99", "1.234"}, {"abc", "0"}, {"", "0"},
    };
    for (const auto& [text, shown] : texts) EXPECT_EQ(game::string_thousands(std::string_view(text)), shown) << text;
}

TEST(StringExtract, GivesTheFieldAtTheIndex) {
    struct Case {
        const char* text;
        const char* separator;
        int index;
        const char* field;
    };
    // Fields count from 0, and an index below 0 or past the last field gives an empty string. A
    // separator at the very start or end makes an empty field there, so ",x," has three. The
    // separator may be longer than one character, and an empty one leaves the whole text as field
    // 0.
    const Case cases[] = {
        {"10,20,30", ",", 2, "30"}, {"a,b", ",", 0, "a"}, {"a,b", ",", 1, "b"},  {"a,b", ",", 2, ""},
        {"a,b", ",", 5, ""},        {"a,b", ",", -1, ""}, {",x,", ",", 0, ""},   {",x,", ",", 2, ""},
        {"a::b::c", "::", 1, "b"},  {"abc", "", 0, "abc"}, {"abc", "", 1, ""},   {"", ",", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::string_extract(c.text, c.separator, c.index), c.field)
            << c.text << " / " << c.separator << " / " << c.index;
}

// ---- The mark-up parser ---------------------------------------------------------------------------------

using game::MarkupRun;
using game::MarkupUnderline;

// Builds an expected run. A colour left out means that no tag has set one yet, so the run is drawn
// in the current drawing colour; the underline's colour is left out in the same way.
MarkupRun run(std::string text, int line, std::optional<Color> colour = std::nullopt,
              std::optional<MarkupUnderline> underline = std::nullopt,
              std::optional<Color> underline_colour = std::nullopt) {
    return {std::move(text), line, colour, underline, underline_colour};
}

struct MarkupCase {
    const char* markup;
    std::vector<MarkupRun> runs;
    // The text with the tags and the # breaks taken out. A tag that can't be read is still taken
    // out, while an unclosed one stays.
    const char* plain;
};

TEST(MarkupParse, CutsTheTextIntoStyledRuns) {
    // Halfway between black and white is 127.5 in each channel, and 128 is what the merge must
    // give.
    const Color grey = make_color_rgb(128, 128, 128);
    const MarkupCase cases[] = {
        {"ab[$=255]cd#ef", {run("ab", 0), run("cd", 0, red), run("ef", 1, red)}, "abcdef"},
        {"[$=rgb(0,255,0)]go#on", {run("go", 0, green), run("on", 1, green)}, "goon"},
        {"[$=hsv(0,0,255)]w", {run("w", 0, c_white)}, "w"},
        {"[$=hsv(0,255,255)]r[$=hsv(85,255,255)]g", {run("r", 0, red), run("g", 0, green)}, "rg"},
        {"[$=make_colour_rgb(0,0,255)]b[$=make_colour_hsv(0,0,0)]k", {run("b", 0, blue), run("k", 0, c_black)}, "bk"},
        {"[$=merge_colour(0,16777215,0.5)]m[$=merge_colour(red,c_blue,1)]n", {run("m", 0, grey), run("n", 0, blue)},
         "mn"},
        {"[$=c_red]x[$=blue]y", {run("x", 0, red), run("y", 0, blue)}, "xy"},
        // An underline keeps the colour before it and covers only the next piece.
        {"x[$=u(2,3)]yy[$=255]z", {run("x", 0), run("yy", 0, std::nullopt, MarkupUnderline{2, 3}), run("z", 0, red)},
         "xyyz"},
        {"[$=255]a[$=u(0,1)]b#c", {run("a", 0, red), run("b", 0, red, MarkupUnderline{0, 1}, red), run("c", 1, red)},
         "abc"},
        // At the very start the underlined text is white and its line takes the call's colour.
        {"[$=u(1,2)]ab", {run("ab", 0, c_white, MarkupUnderline{1, 2})}, "ab"},
        // Unreadable tags change nothing; an unclosed one is plain text.
        {"[$=255]a[$=nonsense]b[$=rgb(1,2)]c[$=99999999]d", {run("a", 0, red), run("b", 0, red), run("c", 0, red),
                                                              run("d", 0, red)},
         "abcd"},
        {"a[$=255", {run("a[$=255", 0)}, "a[$=255"},
        {"#[$=255]#x##", {run("x", 2, red)}, "x"},
        {"[a]b", {run("[a]b", 0)}, "[a]b"},
        {"", {}, ""},
    };
    for (const MarkupCase& c : cases) {
        const game::Markup got = game::parse_markup(c.markup);
        EXPECT_EQ(got.plain, c.plain) << c.markup;
        // Stops here on a different count, since the loop below indexes the parsed runs by the
        // expected ones and could read past their end.
        ASSERT_EQ(got.runs.size(), c.runs.size()) << c.markup;
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            const MarkupRun& g = got.runs[i];
            const MarkupRun& w = c.runs[i];
            EXPECT_EQ(g.text, w.text) << c.markup << " run " << i;
            EXPECT_EQ(g.line, w.line) << c.markup << " run " << i;
            EXPECT_EQ(g.colour, w.colour) << c.markup << " run " << i;
            EXPECT_EQ(g.underline, w.underline) << c.markup << " run " << i;
            EXPECT_EQ(g.underline_colour, w.underline_colour) << c.markup << " run " << i;
        }
    }
}

TEST(OutlineOffsets, GridAndCircleShapes) {
    // The first and last offsets are the same across and down, so one number describes each corner
    // of the grid.
    struct Grid {
        double size;
        std::size_t copies;
        double first, last;
    };
    // Offsets start at minus the size and go up by 1 while they do not pass the size. 1.5 gives
    // -1.5, -0.5, 0.5 and 1.5, so 4 x 4 = 16 copies. 1.2 gives -1.2, -0.2 and 0.8, so 9 copies and
    // a grid that isn't symmetric. 1 gives -1, 0 and 1, which makes 9 less the centre. A negative
    // size gives none.
    for (const Grid& g : {Grid{1.5, 16, -1.5, 1.5}, Grid{1.2, 9, -1.2, 0.8}, Grid{1.4, 9, -1.4, 0.6},
                          Grid{1, 8, -1, 1}, Grid{-1, 0, 0, 0}}) {
        const auto offsets = game::outline_offsets_grid(g.size);
        ASSERT_EQ(offsets.size(), g.copies) << g.size;
        // The negative size has passed its check by now, and front() and back() must not be called
        // on an empty list.
        if (offsets.empty()) continue;
        EXPECT_DOUBLE_EQ(offsets.front().dx, g.first);
        EXPECT_DOUBLE_EQ(offsets.front().dy, g.first);
        EXPECT_DOUBLE_EQ(offsets.back().dx, g.last);
        EXPECT_DOUBLE_EQ(offsets.back().dy, g.last);
        EXPECT_DOUBLE_EQ(offsets[1].dx, g.first + 1) << "rows run left to right";
        EXPECT_DOUBLE_EQ(offsets[1].dy, g.first);
        // A copy at no offset would lie exactly under the text. Only whole sizes reach 0 on both
        // axes, so in this list only size 1 has a centre to leave out.
        for (const auto& o : offsets) EXPECT_FALSE(o.dx == 0 && o.dy == 0) << g.size;
    }
    // Four copies on a circle of radius 2, the first at 45 degrees, so each component is 2 x cos
    // 45 = 1.414, the square root of 2. The order counts as well, because the copies are compared
    // by index.
    const auto circle = game::outline_offsets_circle(2, 4);
    const double d = std::sqrt(2.0);
    const double want[4][2] = {{d, -d}, {-d, -d}, {-d, d}, {d, d}};  // 45, 135, 225, 315 degrees; y points down
    ASSERT_EQ(circle.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(circle[i].dx, want[i][0], 1e-9) << i;
        EXPECT_NEAR(circle[i].dy, want[i][1], 1e-9) << i;
    }
    // No copies asked for must give an empty list, with no angle step worked out from a count of
    // 0.
    EXPECT_EQ(game::outline_offsets_circle(2, 0).size(), 0u);
}

// ---- Drawing, recorded ----------------------------------------------------------------------------------

struct TextCall {
    // One record stands for one line of text, so a text with a break in it leaves two records for
    // each time it is drawn.
    std::string text;
    double x, y, xscale, yscale;
    Color top, bottom;
    double alpha;
};
// Holds both ways of drawing a sprite in one list, so that a test can see which came first. The
// silhouette flag tells them apart; a silhouette call has no angle, and its record holds 0.
struct SpriteCall {
    int frame;
    double x, y, xscale, yscale, angle;
    Color colour;
    double alpha;
    bool silhouette;
};
struct RectCall {
    double x1, y1, x2, y2;
    Color colour;
    double alpha;
    bool outline;
};
struct LineCall {
    double x1, y1, x2, y2, width;
    Color colour;
    double alpha;
};

// Keeps every draw; text measures 10 px per character and 20 px high.
class RecordingRenderer final : public platform::Renderer {
public:
    // Each list keeps the order of the calls, which is the order of painting: a later entry lies
    // over an earlier one. Beginning a frame does not empty them, so a test that draws several
    // times clears the list itself.
    std::vector<TextCall> texts;
    std::vector<SpriteCall> sprites;
    std::vector<RectCall> rects;
    std::vector<LineCall> lines;

    void set_logical_size(int, int) override {}
    // The size of the view that the tiling test counts on when it expects the row to reach past
    // 1024.
    int logical_width() const override { return 1024; }
    int logical_height() const override { return 576; }
    void begin_frame(Color) override {}
    void end_frame() override {}
    // Loading gives no picture, so a sprite that has to draw gets its texture from the fixture's
    // sprite() helper.
    platform::TextureId load_texture(const std::string&, int) override { return platform::no_texture; }
    void free_texture(platform::TextureId) override {}
    platform::TextSize texture_size(platform::TextureId) const override { return {}; }
    void flush_texture_cache() override {}
    void set_texture_filtering(bool) override {}
    // The unnamed arguments are not kept. A test sees the position, scale, angle, colour and
    // opacity it was drawn with, but not the frame's size or its origin.
    void draw_texture_frame(platform::TextureId, int frame, int, int, double, double, double x, double y,
                            double xscale, double yscale, double angle, Color blend, double alpha) override {
        sprites.push_back({frame, x, y, xscale, yscale, angle, blend, alpha, false});
    }
    void draw_texture_silhouette(platform::TextureId, int frame, int, int, double, double, double x, double y,
                                 double xscale, double yscale, Color color, double alpha) override {
        sprites.push_back({frame, x, y, xscale, yscale, 0, color, alpha, true});
    }
    void draw_rect(double x1, double y1, double x2, double y2, Color color, double alpha, bool outline) override {
        rects.push_back({x1, y1, x2, y2, color, alpha, outline});
    }
    void draw_rect_gradient(double, double, double, double, Color, Color, Color, Color, double) override {}
    void draw_circle(double, double, double, Color, double, bool) override {}
    void draw_line(double x1, double y1, double x2, double y2, double width, Color color, double alpha) override {
        lines.push_back({x1, y1, x2, y2, width, color, alpha});
    }
    void set_blend_mode(platform::BlendMode) override {}
    // Ids count up from 0. The file and the size are ignored, so two fonts measure alike and
    // differ only by id.
    platform::FontId load_font(const std::string&, int, int) override { return fonts_++; }
    platform::TextSize measure_text(platform::FontId font, const std::string& utf8) override {
        // An id that was not handed out, no_font among them, measures as empty. That is how a text
        // without a font comes to have width 0.
        if (font < 0 || font >= fonts_) return {};
        int chars = 0;
        // Counts characters and not bytes: in UTF-8 each byte after a character's first has 10 as
        // its top bits and is left out. "ção" is 5 bytes but 3 characters, so it measures 30 px.
        for (const unsigned char c : utf8) chars += (c & 0xC0) != 0x80;
        return {char_width_ * chars, 20};
    }
    // As a font given stand-ins does: the same text measures otherwise from now on.
    void change_fonts(int char_width) {
        // The new width is in place before the change is announced, so whoever measures again on
        // the news gets the new size.
        char_width_ = char_width;
        text_changed();
    }
    void draw_text_line(platform::FontId, const std::string& utf8, double x, double y, double xscale, double yscale,
                        double, Color top, Color bottom, double alpha) override {
        texts.push_back({utf8, x, y, xscale, yscale, top, bottom, alpha});
    }
    platform::SurfaceId create_surface(int, int) override { return platform::no_surface; }
    void free_surface(platform::SurfaceId) override {}
    void set_target(platform::SurfaceId) override {}
    void reset_target() override {}
    void clear_target(Color, double) override {}
    void draw_surface(platform::SurfaceId, double, double, double, double, Color, double) override {}
    bool save_screenshot(const std::string&) override { return false; }

private:
    // Both the next id to hand out and the number of fonts loaded, so the valid ids are those from
    // 0 up to just below it.
    int fonts_ = 0;
    int char_width_ = 10;
};

// Has no behaviour of its own; the shadow tests use it as the instance that is drawn.
struct test_body : platform::Instance {};

// A world in an empty 2048 x 1024 room drawing into the recording renderer, with one font current.
class DrawHelpers : public testing::Test {
protected:
    void SetUp() override {
        // The drawing state is shared by the whole process, so it is put aside before anything
        // here changes it, and TearDown puts it back for the tests that follow.
        saved_state = game::draw_state;
        game::register_base_kinds(reg);  // the world's kinds build on them
        game::register_world_kinds(reg);
        reg.add<test_body>("draw_text_test_body");
        // Comes after the last kind is added and before the world is built on the registry.
        reg.finalize();
        world.emplace(reg, sprite_registry, platform::Backends{&renderer, audio.get(), &clock});
        // Has to be set before start, which asks it for the room. It answers to any name with the
        // same empty room, whose one layer, inst, is where the tests create their instances.
        world->set_room_source([](const std::string& name) -> std::optional<platform::RoomData> {
            platform::RoomData room;
            room.name = name;
            room.width = 2048;
            room.height = 1024;
            platform::LayerData layer;
            layer.name = "inst";
            room.layers.push_back(layer);
            return room;
        });
        ASSERT_TRUE(world->start("draw_text_test_room"));
        font = renderer.load_font("stand-in", 0, 20);
        // Reset first and font second: the other way round the reset would throw the font away and
        // nothing would be drawn.
        game::draw_state = {};
        game::draw_set_font(font);
    }
    void TearDown() override { game::draw_state = saved_state; }

    // A sprite with a picture bound, so that it draws.
    platform::SpriteId sprite(const std::string& name, int frames, int w, int h, double ox, double oy) {
        const platform::SpriteId id = world->sprites().declare(name, frames, w, h, ox, oy);
        world->sprites().info(id).texture = 1;
        return id;
    }

    game::DrawState saved_state;
    RecordingRenderer renderer;
    std::unique_ptr<platform::Audio> audio = platform::make_null_audio();
    platform::VirtualClock clock;
    platform::KindRegistry reg;
    platform::SpriteRegistry sprite_registry;
    // Declared after the renderer, audio, clock and registries it was built on, so it is destroyed
    // before them. Moving it above them would leave it with dead pointers while it is torn down.
    std::optional<platform::World> world;
    platform::FontId font = platform::no_font;
};

TEST_F(DrawHelpers, StringWrapBreaksTheLineBeingFilled) {
    // With 10 px a character, "aa bb " is 60 px. A width of 60 holds it and the break comes before
    // cc; at 50 it is too wide, so the break falls after aa, and "bb cc" at exactly 50 then fits.
    // A line is broken only when it is wider than the limit, not when it is equal.
    struct Case {
        const char* text;
        double width;
        const char* wrapped;
    };
    // A trailing blank counts in the width measured, as the characters are added one by one.
    const Case cases[] = {
        {"aa bb cc", 60, "aa bb\ncc"},
        {"aa bb cc", 50, "aa\nbb cc"},
        {"aa bb cc", 20, "aa\nbb\ncc"},
        {"aa bb cc", 80, "aa bb cc"},
        {"abcdefgh", 30, "abcdefgh"},      // no blank: nothing changes
        {"a b cccccc", 40, "a b\ncccccc"},  // a long word does not split the finished line
        {"aaaaaa b c", 40, "aaaaaa\nb c"},  // nor does an overlong first line push every later word apart
        {"ção ção", 30, "ção\nção"},        // characters, not bytes
        {"ab\ncd ef", 40, "ab\ncd\nef"},    // a break already in the text starts a line
    };
    // Starting with no current font makes the last check mean something: the font can only have
    // been set by string_wrap.
    game::draw_set_font(platform::no_font);
    for (const Case& c : cases) EXPECT_EQ(game::string_wrap(c.text, c.width, font), c.wrapped) << c.text;
    EXPECT_EQ(game::draw_state.font, font) << "the font given is left current";
}

// A kept layout is the one laying the text out now would give: asked in turn with one thing changed at a time,
// and again after the renderer's fonts change, it must never hand back a layout made for other text or widths.
TEST_F(DrawHelpers, KeptLayoutsAreNeverStale) {
    // This font measures just like the first, so a layout kept under the wrong font would show
    // only in its font field.
    const platform::FontId other_font = renderer.load_font("stand-in", 0, 30);
    // NaN is not equal to itself, so it tests how kept layouts are matched: asking with it must
    // give the same as laying out anew, and must not disturb the case after it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* text;
        double wrap_width, line_sep;
        bool hash_breaks_line;
        bool other;
    };
    const Case cases[] = {
        {"aa bb#cc", -1, -1, false, false}, {"aa bb#cc", 30, -1, false, false}, {"aa bb#cc", 30, 25, false, false},
        {"aa bb#cc", 30, 25, true, false},  {"aa bb#cc", 30, 25, true, true},   {"aa bb#c", 30, 25, true, true},
        {"aa bb#cc", nan, -1, false, false}, {"aa bb#cc", -1, -1, false, false},
    };
    // Compares the widths and steps exactly, without a tolerance, because both layouts come from
    // the same sums and any difference means that an old one was handed back.
    const auto same = [](const game::TextLayout& a, const game::TextLayout& b) {
        return a.font == b.font && a.lines == b.lines && a.widths == b.widths && a.line_h == b.line_h &&
               a.step == b.step;
    };
    // The move from 10 to 14 px makes everything kept so far wrong: "aa bb" goes from 50 px to 70.
    // The second round asks for the same layouts again, when they may already be kept.
    for (int char_width : {10, 14}) {
        renderer.change_fonts(char_width);
        for (int round = 0; round < 2; ++round)
            for (const Case& c : cases) {
                game::TextLook look;
                look.wrap_width = c.wrap_width;
                look.line_sep = c.line_sep;
                look.hash_breaks_line = c.hash_breaks_line;
                const platform::FontId f = c.other ? other_font : font;
                EXPECT_TRUE(same(game::kept_layout(f, c.text, look), game::layout_text(f, c.text, look)))
                    << c.text << " wrap " << c.wrap_width << " sep " << c.line_sep << " # " << c.hash_breaks_line
                    << " font " << f << " width " << char_width << " round " << round;
            }
    }
    // Without a font there are no lines at all, not one line of width 0.
    EXPECT_TRUE(game::kept_layout(platform::no_font, "aa", {}).lines.empty());
}

// The eight offsets of the outline, in order, for offset s.
const double eight[8][2] = {{1, 1}, {-1, -1}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}, {1, -1}};

TEST_F(DrawHelpers, EightOffsetOutlinesDrawCopiesThenTheText) {
    const Color outline = make_color_rgb(58, 58, 58);
    struct Variant {
        const char* name;
        std::function<void()> draw;
        Color text_colour;
        double xscale, yscale;
    };
    // The second variant takes no text colour, so its text must be in the current drawing colour,
    // which the loop sets to white. The third one also scales the text, by 2 across and 0.5 down.
    const Variant variants[] = {
        {"outline", [&] { game::draw_text_outline(100, 50, "Hi", red, outline, 1.5); }, red, 1, 1},
        {"outline_ext", [&] { game::draw_text_outline_ext(100, 50, "Hi", 1.5, outline); }, c_white, 1, 1},
        {"outline_size", [&] { game::draw_text_outline_size(100, 50, "Hi", blue, outline, 1.5, 2, 0.5); }, blue, 2,
         0.5},
    };
    for (const Variant& v : variants) {
        renderer.texts.clear();
        game::draw_set_colour(c_white);
        // An opacity other than 1 shows that the copies take it from the drawing state, and that
        // it is still there after the call.
        game::draw_set_alpha(0.7);
        v.draw();
        // Eight copies and then the text, which has to come last to lie on top of them.
        ASSERT_EQ(renderer.texts.size(), 9u) << v.name;
        for (int i = 0; i < 8; ++i) {
            const TextCall& t = renderer.texts[i];
            // The offsets are in screen pixels and are not multiplied by the text's scale: the
            // first copy is at 101.5, 51.5 for the variant drawn at twice the width too.
            EXPECT_DOUBLE_EQ(t.x, 100 + 1.5 * eight[i][0]) << v.name << " copy " << i;
            EXPECT_DOUBLE_EQ(t.y, 50 + 1.5 * eight[i][1]) << v.name << " copy " << i;
            EXPECT_EQ(t.top, outline) << v.name;
            EXPECT_DOUBLE_EQ(t.xscale, v.xscale) << v.name;
            EXPECT_DOUBLE_EQ(t.alpha, 0.7) << v.name;
        }
        const TextCall& text = renderer.texts.back();
        EXPECT_EQ(text.x, 100) << v.name;
        EXPECT_EQ(text.y, 50) << v.name;
        EXPECT_EQ(text.top, v.text_colour) << v.name;
        EXPECT_EQ(text.bottom, v.text_colour) << v.name;
        EXPECT_DOUBLE_EQ(text.yscale, v.yscale) << v.name;
        EXPECT_EQ(game::draw_get_colour(), c_white) << v.name << " leaves the drawing colour as it was";
        EXPECT_DOUBLE_EQ(game::draw_get_alpha(), 0.7) << v.name;
    }
}

TEST_F(DrawHelpers, GridOutlineShadesCopiesAndTextAndBreaksAtHash) {
    const Color top = make_color_rgb(10, 10, 10), bottom = make_color_rgb(90, 90, 90);
    game::draw_text_outline_transformed_colour(200, 100, "12#34", 1.5, top, bottom, 2, 2, red, red, blue, blue, 0.5);
    // 16 copies and the text, each two lines (20 px high, scaled by 2).
    ASSERT_EQ(renderer.texts.size(), 34u);
    // The first grid offset is -1.5 both ways, which puts the first copy at 198.5, 98.5. Its
    // second line is one scaled line height lower, 20 x 2 = 40.
    const TextCall& copy_top = renderer.texts[0];
    const TextCall& copy_bottom = renderer.texts[1];
    EXPECT_EQ(copy_top.text, "12");
    EXPECT_DOUBLE_EQ(copy_top.x, 198.5);
    EXPECT_DOUBLE_EQ(copy_top.y, 98.5);
    EXPECT_EQ(copy_top.top, top);
    EXPECT_EQ(copy_bottom.text, "34");
    EXPECT_DOUBLE_EQ(copy_bottom.y, 98.5 + 40);
    EXPECT_EQ(copy_bottom.bottom, bottom);
    // The 16 copies of two lines fill records 0 to 31, so the text itself starts at 32.
    const TextCall& text_top = renderer.texts[32];
    const TextCall& text_bottom = renderer.texts[33];
    EXPECT_EQ(text_top.x, 200);
    EXPECT_EQ(text_top.top, red);
    EXPECT_EQ(text_bottom.bottom, blue);
    EXPECT_DOUBLE_EQ(text_bottom.alpha, 0.5);
    EXPECT_DOUBLE_EQ(text_bottom.xscale, 2);
}

TEST_F(DrawHelpers, CircleOutlineUsesTheCallsColourForTheText) {
    // This variant's colour argument is for the outline alone. The text takes the drawing colour,
    // so green has to show up in the last records and be current afterwards.
    game::draw_set_colour(green);
    game::draw_text_outline_old(10, 10, "a#b", 2, red, 8);
    ASSERT_EQ(renderer.texts.size(), 18u);  // 8 copies and the text, two lines each
    EXPECT_EQ(renderer.texts[0].top, red);
    EXPECT_EQ(renderer.texts[17].top, green);
    EXPECT_EQ(renderer.texts[17].text, "b");
    EXPECT_EQ(game::draw_get_colour(), green);
}

TEST_F(DrawHelpers, AlignmentPlacesEveryLine) {
    struct Case {
        platform::HAlign h;
        platform::VAlign v;
        // "ab" is 20 px wide, "cdef" 40, and the two lines are 40 high. Each line is aligned by
        // its own width: centred they start at 100 - 10 = 90 and 100 - 20 = 80, and to the right
        // at 80 and 60. The height is taken for the whole block: middle starts at 100 - 20 = 80
        // and bottom at 100 - 40 = 60.
        double x0, y0, x1, y1;  // where "ab" and "cdef" land for (100, 100)
    };
    using platform::HAlign;
    using platform::VAlign;
    const Case cases[] = {
        {HAlign::left, VAlign::top, 100, 100, 100, 120},
        {HAlign::center, VAlign::middle, 90, 80, 80, 100},
        {HAlign::right, VAlign::bottom, 80, 60, 60, 80},
    };
    for (const Case& c : cases) {
        renderer.texts.clear();
        game::draw_set_halign(c.h);
        game::draw_set_valign(c.v);
        game::draw_text(100, 100, "ab\ncdef");
        ASSERT_EQ(renderer.texts.size(), 2u);
        EXPECT_DOUBLE_EQ(renderer.texts[0].x, c.x0);
        EXPECT_DOUBLE_EQ(renderer.texts[0].y, c.y0);
        EXPECT_DOUBLE_EQ(renderer.texts[1].x, c.x1);
        EXPECT_DOUBLE_EQ(renderer.texts[1].y, c.y1);
    }
    // "#" is a plain character outside the two outline variants that break at it.
    renderer.texts.clear();
    game::draw_text(0, 0, "a#b");
    ASSERT_EQ(renderer.texts.size(), 1u);
    EXPECT_EQ(renderer.texts[0].text, "a#b");
}

TEST_F(DrawHelpers, TextExtWrapsAndSpacesLinesInRoomCoordinates) {
    // With the view moved, the recorded places show that the caller gives room coordinates: x 612
    // becomes 312 on the screen and y 140 becomes 100.
    world->view().x = 300;
    world->view().y = 40;
    game::draw_set_halign(platform::HAlign::center);
    // Lines are 25 px apart and may be 50 px wide. "aa bb" is exactly 50 and stays whole, because
    // the blank after it is not counted here; string_wrap does count it and would break the same
    // words after aa.
    game::draw_text_ext(612, 140, "aa bb cc dd", 25, 50);
    ASSERT_EQ(renderer.texts.size(), 2u);
    EXPECT_EQ(renderer.texts[0].text, "aa bb");
    EXPECT_DOUBLE_EQ(renderer.texts[0].x, 312 - 25);
    EXPECT_DOUBLE_EQ(renderer.texts[0].y, 100);
    EXPECT_EQ(renderer.texts[1].text, "cc dd");
    EXPECT_DOUBLE_EQ(renderer.texts[1].y, 125);
}

TEST_F(DrawHelpers, TextWithoutAFontDrawsNothing) {
    // The outline must leave no records at all, not nine empty ones, and measuring must give 0.
    game::draw_set_font(platform::no_font);
    game::draw_text_outline_ext(0, 0, "x", 1, red);
    EXPECT_TRUE(renderer.texts.empty());
    EXPECT_EQ(game::string_width("abc"), 0);
}

TEST_F(DrawHelpers, CustomTextDrawsItsPiecesAndReturnsThePlainText) {
    game::draw_set_colour(green);
    game::draw_set_alpha(0.3);
    // Pieces follow one another by their measured width: "ab" is 20 px wide, so "cd" starts at 10
    // + 20 = 30. The # goes back to x 10 and down a line, to 25. The opacity in the call, 0.8, is
    // used in place of the current 0.3.
    EXPECT_EQ(game::draw_text_custom(10, 5, "ab[$=255]cd#ef[$=u(2,3)]gh", 0.8), "abcdefgh");
    ASSERT_EQ(renderer.texts.size(), 4u);
    const struct {
        const char* text;
        double x, y;
        Color colour;
    } want[] = {{"ab", 10, 5, green}, {"cd", 30, 5, red}, {"ef", 10, 25, red}, {"gh", 30, 25, red}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(renderer.texts[i].text, want[i].text);
        EXPECT_DOUBLE_EQ(renderer.texts[i].x, want[i].x) << want[i].text;
        EXPECT_DOUBLE_EQ(renderer.texts[i].y, want[i].y) << want[i].text;
        EXPECT_EQ(renderer.texts[i].top, want[i].colour) << want[i].text;
        EXPECT_DOUBLE_EQ(renderer.texts[i].alpha, 0.8);
    }
    ASSERT_EQ(renderer.lines.size(), 1u);
    const LineCall& underline = renderer.lines[0];
    EXPECT_DOUBLE_EQ(underline.x1, 30);
    EXPECT_DOUBLE_EQ(underline.x2, 50);
    // The line's top at 25, its height of 20 and the 2 from the tag u(2,3); the 3 is the
    // thickness. It runs under "gh" only, from 30 to 50, in the red that an earlier tag set.
    EXPECT_DOUBLE_EQ(underline.y1, 25 + 20 + 2);
    EXPECT_DOUBLE_EQ(underline.width, 3);
    EXPECT_EQ(underline.colour, red);
    EXPECT_EQ(game::draw_get_colour(), green);
    EXPECT_DOUBLE_EQ(game::draw_get_alpha(), 0.3);
}

TEST_F(DrawHelpers, RectangleBorderFirstThenFill) {
    game::draw_set_alpha(0.5);
    // Moving the view by 10 shows that the corners are room coordinates: the left edge at 20 is
    // drawn at 10, and the heights stay as they are.
    world->view().x = 10;
    game::draw_rectangle_outiline(20, 30, 60, 70, blue, red);
    // The first colour in the call is the fill and the second the border, while they are drawn the
    // other way round.
    ASSERT_EQ(renderer.rects.size(), 2u);
    EXPECT_TRUE(renderer.rects[0].outline);
    EXPECT_EQ(renderer.rects[0].colour, red);
    EXPECT_FALSE(renderer.rects[1].outline);
    EXPECT_EQ(renderer.rects[1].colour, blue);
    for (const RectCall& r : renderer.rects) {
        EXPECT_DOUBLE_EQ(r.x1, 10);
        EXPECT_DOUBLE_EQ(r.y2, 70);
        EXPECT_DOUBLE_EQ(r.alpha, 0.5);
    }
}

TEST_F(DrawHelpers, NotificationBadgePulsesWithRealTime) {
    // The drawing call takes only a position, so the badge's sprite has to be declared under this
    // name.
    sprite("sp_notification_icon", 1, 20, 20, 10, 10);
    const struct {
        // The values fit a swing of 0.2 around 0.8 that repeats every 800 ms. Width and height
        // swing in opposite directions, so a quarter of the way through, at 200 ms, it is widest
        // and flattest, and at 600 ms the reverse.
        double ms, xscale, yscale;
    } moments[] = {{0, 0.8, 0.8}, {200, 1, 0.6}, {600, 0.6, 1}, {800, 0.8, 0.8}};
    for (const auto& m : moments) {
        renderer.sprites.clear();
        // Only the clock is moved and the world is not stepped, so the pulse has to come from the
        // time and not from a count of frames.
        clock.set_ms(m.ms);
        game::draw_notification_icon(40, 50);
        ASSERT_EQ(renderer.sprites.size(), 1u);
        EXPECT_NEAR(renderer.sprites[0].xscale, m.xscale, 1e-9) << m.ms;
        EXPECT_NEAR(renderer.sprites[0].yscale, m.yscale, 1e-9) << m.ms;
        EXPECT_EQ(renderer.sprites[0].colour, c_white);
        EXPECT_DOUBLE_EQ(renderer.sprites[0].alpha, 1);
    }
}

TEST_F(DrawHelpers, TiledRowCoversTheViewWithASpareEachSide) {
    const platform::SpriteId tile = sprite("draw_text_test_tile", 1, 64, 32, 0, 0);
    world->view().x = 100;
    // One start inside the view, one far to its left and one exactly on its left edge, where the
    // row still needs its spare copy.
    for (const double x0 : {130.0, -390.0, 100.0}) {
        renderer.sprites.clear();
        game::draw_sprite_tiled_horizontal(tile, 0, x0, 8);
        ASSERT_FALSE(renderer.sprites.empty());
        // Adding the view's 100 turns the screen position back into a room position. Its distance
        // from the given x must be a whole number of 64 px tiles, or the pattern would slide
        // against the room as the view moves.
        EXPECT_EQ(std::fmod(renderer.sprites.front().x + 100 - x0, 64), 0) << "the copies line up with " << x0;
        // Screen positions: the first copy starts left of the view, the last one reaches past its right edge.
        EXPECT_LE(renderer.sprites.front().x, 0) << x0;
        // More than one tile at the left would be wasted, so the first copy lies less than 128 px
        // outside the view.
        EXPECT_GT(renderer.sprites.front().x, -128) << x0;
        EXPECT_GE(renderer.sprites.back().x + 64, 1024 + 64) << x0;
        for (std::size_t i = 1; i < renderer.sprites.size(); ++i)
            EXPECT_DOUBLE_EQ(renderer.sprites[i].x - renderer.sprites[i - 1].x, 64);
    }
    renderer.sprites.clear();
    game::draw_sprite_tiled_horizontal(tile, 0, 130, 8);
    EXPECT_DOUBLE_EQ(renderer.sprites.front().x, 66 - 100);  // 100 + (30 mod 64) - 64 in room coordinates
}

TEST_F(DrawHelpers, AnimateReturnsTheNextFrameWrapped) {
    const platform::SpriteId strip = sprite("draw_text_test_strip", 4, 8, 8, 0, 0);
    // 3.5 + 0.75 = 4.25, which wraps to 0.25 in a strip of 4 frames. The frame drawn is the one
    // before the step, 3, and the caller has to keep the returned value for its next draw.
    EXPECT_DOUBLE_EQ(game::draw_sprite_animate(strip, 3.5, 0.75, 0, 0, 1, 1, 0, c_white, 1), 0.25);
    ASSERT_EQ(renderer.sprites.size(), 1u);
    EXPECT_EQ(renderer.sprites[0].frame, 3);
}

TEST_F(DrawHelpers, CharacterShadowFallsOnTheGroundWithin64Px) {
    // Declared without a picture on purpose: the ground then adds no record of its own to those
    // counted below. Scaled by 64 it is 1024 px wide from x 0, with its top at 500, so it lies
    // under the body at x 300.
    const platform::SpriteId block = world->sprites().declare("draw_text_test_block", 1, 16, 16, 0, 0);
    world->create<game::ob_chao>(0, 500, "inst", [&](platform::Instance& i) {
        i.sprite_index = block;
        i.image_xscale = 64;
    });
    const platform::SpriteId body = sprite("draw_text_test_body_sprite", 2, 20, 32, 10, 32);
    const struct {
        // How far the body's feet are above the ground. The sprite's origin is at its bottom edge,
        // so the feet are at the instance's y.
        double gap;
        // The shadow is drawn 10 px above the ground: at a gap of 40 it is 30 below the caller,
        // and at 0 it is 10 above. The limit itself is outside: 63 still has a shadow and 64 has
        // none.
        std::optional<double> shadow_y;  // relative to the caller
    } cases[] = {{40, 30}, {0, -10}, {63, 53}, {64, std::nullopt}, {200, std::nullopt}};
    for (const auto& c : cases) {
        renderer.sprites.clear();
        auto* who = world->create<test_body>(300, 500 - c.gap, "inst", [&](platform::Instance& i) {
            i.sprite_index = body;
            i.image_xscale = -1;
            i.image_index = 1.5;
        });
        game::sc_sombra_personagem(*who);
        // The caller is drawn by the same call, so one record is left when there is no shadow.
        // With one, the shadow comes first and lies under the caller.
        ASSERT_EQ(renderer.sprites.size(), c.shadow_y ? 2u : 1u) << c.gap;
        if (c.shadow_y) {
            const SpriteCall& shadow = renderer.sprites[0];
            EXPECT_DOUBLE_EQ(shadow.y, who->y + *c.shadow_y) << c.gap;
            EXPECT_DOUBLE_EQ(shadow.x, 300);
            EXPECT_DOUBLE_EQ(shadow.xscale, -1) << "the shadow faces as the caller does";
            // The minus turns the picture upside down and the 0.25 flattens it to a quarter of its
            // height.
            EXPECT_DOUBLE_EQ(shadow.yscale, -0.25);
            EXPECT_EQ(shadow.colour, c_black);
            EXPECT_DOUBLE_EQ(shadow.alpha, 0.2);
            EXPECT_EQ(shadow.frame, 1);
        }
        const SpriteCall& self = renderer.sprites.back();
        EXPECT_DOUBLE_EQ(self.y, who->y) << "then the caller itself";
        EXPECT_DOUBLE_EQ(self.yscale, 1);
        // Each case makes a new body at the same x, so the old one goes first and there is one in
        // the room at a time.
        world->destroy(*who);
    }
}

TEST_F(DrawHelpers, SceneryShadowSitsBelowTheSprite) {
    const platform::SpriteId rock = sprite("draw_text_test_rock", 1, 40, 50, 20, 50);
    auto* who = world->create<test_body>(100, 200, "inst", [&](platform::Instance& i) {
        i.sprite_index = rock;
        i.image_angle = 30;
    });
    // No ground is made in this test, and a shadow is still expected: for scenery it is placed
    // from the caller alone, here 60 px below its y of 200. It keeps the caller's angle and is
    // drawn before the caller.
    game::sc_sombra_cenario(*who);
    ASSERT_EQ(renderer.sprites.size(), 2u);
    EXPECT_DOUBLE_EQ(renderer.sprites[0].y, 260);
    EXPECT_DOUBLE_EQ(renderer.sprites[0].angle, 30);
    EXPECT_DOUBLE_EQ(renderer.sprites[0].yscale, -0.25);
    EXPECT_EQ(renderer.sprites[0].colour, c_black);
}

// ---- A screenshot of every language -----------------------------------------------------------------

// ctest sets these too; this keeps a run by hand off the desktop's display.
const bool dummy_video = setenv("SDL_VIDEODRIVER", "dummy", 0) == 0;

TEST(LanguageScreenshot, EveryLanguageDrawsItsSampleLine) {
    // One font file stands for the whole set. Without it the test is skipped, not failed, so a
    // machine without these fonts still passes.
    if (!fs::exists("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf")) GTEST_SKIP() << "Noto fonts missing";
    // Made before the renderer and so destroyed after it, because the renderer needs SDL running
    // for as long as it exists.
    platform::sdl::SdlSystem system{platform::sdl::SdlSystem::Mode::headless};
    ASSERT_TRUE(system.ok()) << system.error();
    auto renderer = platform::sdl::make_offscreen_renderer(1024, 576);
    ASSERT_NE(renderer, nullptr);
    platform::KindRegistry reg;
    game::register_base_kinds(reg);
    game::register_world_kinds(reg);
    reg.finalize();
    platform::SpriteRegistry sprites;
    auto audio = platform::make_null_audio();
    platform::VirtualClock clock;
    // No room is started and the world is not named again. The text helpers take no renderer
    // argument, and this world is what leads them to the offscreen one.
    platform::World world(reg, sprites, {renderer.get(), audio.get(), &clock});

    // The drawing state, the language and the translation settings belong to the whole process.
    // They are put back right after the frame, before the next ASSERT could leave the test early.
    const game::DrawState saved_state = game::draw_state;
    const double saved_linguage = game::global.linguage;
    const game::TranslationSettings saved_settings = game::translation_settings();
    game::translation_settings() = {};
    // Font ids mean something only to the renderer that gave them out, so those loaded for another
    // one are dropped here, and this one's are dropped again before it goes.
    game::forget_loaded_fonts();

    // Each language has its own band of this height, and the pixel count below uses the same
    // bands. A 576 px picture holds eleven of them in full.
    constexpr int row_h = 50;
    const Color background = make_color_rgb(30, 30, 40);
    const std::string digits = "1.234.567";
    // Filled in when the loop reaches English, so English has to come before a language that uses
    // the Thai fonts; otherwise the digits would be compared with 0.
    int latin_digits_w = 0;
    renderer->begin_frame(background);
    for (int linguage = 0; linguage < game::language_count; ++linguage) {
        game::global.linguage = linguage;
        // Reads the language number set just before and makes the fonts and texts for it. The font
        // is made current only after this, since font_large may be another one for each language.
        game::inittranslations();
        // The Thai font has no digits: they come from the Latin font of the same size.
        if (linguage == game::language_english) latin_digits_w = game::measure_text(game::global.font_large, digits).w;
        if (game::language_info(linguage).fonts == game::FontSet::thai) {
            EXPECT_EQ(game::measure_text(game::global.font_large, digits).w, latin_digits_w);
        }
        game::draw_set_font(game::global.font_large);
        game::draw_set_colour(c_white);
        // Digits and punctuation too: not every script's font has them.
        const std::string line = digits + "  " + game::text("NOVA HABILIDADE!") + "  " +
                                 game::text("Missão Completa") + "  " + game::text("FIM DE JOGO");
        if (linguage != game::language_portuguese) {
            // The Portuguese text is itself the key, and Portuguese gives it back unchanged. In
            // the other languages, getting the key back would mean that no translation was found.
            EXPECT_NE(game::text("Missão Completa"), "Missão Completa") << "language " << linguage << " is translated";
        }
        game::draw_text_outline_ext(16, 8 + linguage * row_h, line, 1.5, make_color_rgb(58, 58, 58));
    }
    // The frame has to be finished before it is saved as a picture.
    renderer->end_frame();
    game::global.linguage = saved_linguage;
    game::draw_state = saved_state;
    game::translation_settings() = saved_settings;
    game::forget_loaded_fonts();

    const fs::path png = fs::path(testing::TempDir()) / "draw_text_test_languages.png";
    ASSERT_TRUE(renderer->save_screenshot(png.string()));
    ASSERT_TRUE(fs::exists(png));
    std::cout << "language screenshot: " << png.string() << "\n";

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot{IMG_Load(png.string().c_str()), SDL_FreeSurface};
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // In this format the bytes in memory are red, green, blue and alpha on any machine, whatever
    // the saved picture used. The channel test below relies on that order.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba{SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0),
                                                              SDL_FreeSurface};
    ASSERT_NE(rgba, nullptr);
    // Every language's row holds white text pixels.
    for (int linguage = 0; linguage < game::language_count; ++linguage) {
        int bright = 0;
        // The second limit keeps a band that would run past the bottom of the picture from reading
        // beyond its pixels.
        for (int y = linguage * row_h; y < (linguage + 1) * row_h && y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x) {
                // Rows are pitch bytes apart, which may be more than the width times 4, so the
                // row's start can't be worked out from the width.
                const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
                // All three channels must be above 200. The outline at 58 and the background at
                // 30, 30, 40 fall well below, so only the white of the letters is counted.
                bright += p[0] > 200 && p[1] > 200 && p[2] > 200;
            }
        EXPECT_GT(bright, 200) << "language " << linguage << " drew no text";
    }
}

}  // namespace
