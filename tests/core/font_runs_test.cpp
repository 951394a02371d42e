// Lines in several fonts: which font draws which characters, how a mixed line measures and draws, and which
// fonts stand in for each set's missing glyphs.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/font_fallbacks.hpp"
#include "platform/sdl/sdl_font_runs.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using namespace platform::sdl;

// ctest sets it too; this keeps a run by hand off the desktop's display.
const bool dummy_video = setenv("SDL_VIDEODRIVER", "dummy", 0) == 0;

// Keys both script_files and the fixture's open fonts, so a chain can be written as a list of
// scripts.
enum class Script { latin, japanese, korean, thai };
// The two numbers are the face index and the pixel size. Japanese and Korean name the same
// collection file and differ only in the face, 0 and 1, so losing the index on the way would open
// one face for both.
const std::map<Script, FontFile> script_files{
    {Script::latin, {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0, 20}},
    {Script::japanese, {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0, 20}},
    {Script::korean, {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1, 20}},
    {Script::thai, {"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", 0, 20}},
};

// Opens its own copy of the fonts, so that a test can ask SDL_ttf directly what a chain should
// give. Members are destroyed in reverse order, so fonts lets go of its handles while system still
// exists.
class FontRuns : public testing::Test {
protected:
    void SetUp() override {
        // All paths are checked before anything is opened, and a missing file skips the test
        // instead of failing it, since the fonts belong to the machine. A skip or a failed ASSERT
        // in SetUp keeps the test body from running.
        for (const auto& [script, file] : script_files)
            if (!fs::exists(file.path)) GTEST_SKIP() << "Noto font missing: " << file.path;
        ASSERT_TRUE(system.ok()) << system.error();
        for (const auto& [script, file] : script_files) {
            // SDL_ttf takes the size before the face index, the reverse of the order in FontFile.
            // Both are integers, so a swap would still compile.
            fonts[script].reset(TTF_OpenFontIndex(file.path.c_str(), file.pixel_size, file.face_index));
            ASSERT_NE(fonts[script], nullptr) << TTF_GetError();
        }
    }
    // The order of the scripts is the order of preference, and a position in the result is what
    // FontRun::font counts from 0. The pointers are borrowed from fonts and last as long as the
    // fixture.
    std::vector<TTF_Font*> chain(const std::vector<Script>& scripts) {
        std::vector<TTF_Font*> out;
        for (const Script s : scripts) out.push_back(fonts[s].get());
        return out;
    }

    SdlSystem system{SdlSystem::Mode::headless};
    std::map<Script, FontPtr> fonts;
};

// The runs as (chain index, text), easier to read in a table than byte offsets.
using Pieces = std::vector<std::pair<std::size_t, std::string>>;
// A run covers the bytes [begin, end), not characters. In "ด่าน 12: " the Thai word is four code
// points of three bytes, so with its space the first run is [0, 13) and "12: " is [13, 17).
Pieces pieces_of(const std::string& text, const std::vector<FontRun>& runs) {
    Pieces out;
    for (const FontRun& r : runs) out.emplace_back(r.font, text.substr(r.begin, r.end - r.begin));
    return out;
}

TEST_F(FontRuns, EachCharacterGoesToTheFirstFontThatHasIt) {
    using enum Script;
    const std::vector<Script> thai_chain{thai, latin, japanese, korean};
    const std::vector<Script> latin_chain{latin, japanese, korean, thai};
    struct Case {
        const char* what;
        std::vector<Script> chain;
        std::string text;
        Pieces expected;
    };
    // A space goes with the run before it, even where an earlier font in the chain has one: the
    // space in "12: " stays with font 1 although the Thai font could draw it. The cut-off row
    // holds the first two bytes of a three-byte character, which must neither vanish nor start a
    // run. Empty text gives no runs at all, not one empty run.
    const Case cases[] = {
        {"Thai with Latin digits and punctuation", thai_chain, "ด่าน 12: ภารกิจสำเร็จ!",
         {{0, "ด่าน "}, {1, "12: "}, {0, "ภารกิจสำเร็จ"}, {1, "!"}}},
        {"Japanese with Latin, all in its own font", {japanese, latin, korean, thai}, "レベル 10 HP！",
         {{0, "レベル 10 HP！"}}},
        {"Korean, all in its own font", {korean, latin, japanese, thai}, "레벨 10 달성", {{0, "레벨 10 달성"}}},
        {"Russian in the Latin font", latin_chain, "Уровень 10!", {{0, "Уровень 10!"}}},
        {"plain Latin", latin_chain, "Missão Completa", {{0, "Missão Completa"}}},
        {"other scripts inside a Latin line", latin_chain, "ไทย, 日本語 ok",
         {{3, "ไทย"}, {0, ", "}, {1, "日本語 "}, {0, "ok"}}},
        {"a line break stays in the run it ends", thai_chain, "12\n34", {{1, "12\n34"}}},
        {"a character no font has stays with the first font", thai_chain, "ก\U0010FFFD1",
         {{0, "ก\U0010FFFD"}, {1, "1"}}},
        {"a cut-off sequence stays in the text", thai_chain, "1\xE0\xB8", {{1, "1\xE0\xB8"}}},
        {"empty", thai_chain, "", {}},
    };
    for (const Case& c : cases) {
        const std::vector<TTF_Font*> fonts_of_case = chain(c.chain);
        const std::vector<FontRun> runs = split_font_runs(c.text, fonts_of_case);
        // The expected pieces of a row join up to the whole text again, so a dropped or doubled
        // byte fails here as surely as a wrong font.
        EXPECT_EQ(pieces_of(c.text, runs), c.expected) << c.what;
    }
}

TEST_F(FontRuns, ThaiWithDigitsMeasuresAndDrawsAsOneLine) {
    const std::vector<TTF_Font*> thai_chain = chain({Script::thai, Script::latin});
    TTF_Font* const thai = fonts[Script::thai].get();
    TTF_Font* const latin = fonts[Script::latin].get();
    // Both checks guard the premise: if the Thai font had digits, or lacked a letter or the space,
    // the line would not split into the two runs measured below.
    ASSERT_FALSE(font_has_all(thai, "12")) << "the Thai font has no digits of its own";
    ASSERT_TRUE(font_has_all(thai, "ภารกิจ "));

    const std::string line = "ภารกิจ 12";
    const TextSize size = measure_line(thai_chain, line);
    int thai_w = 0, digits_w = 0, h = 0;
    // The expected width is the plain sum of the runs measured apart, so nothing may be added or
    // kerned where two fonts meet. Both calls write h, which is not used further.
    TTF_SizeUTF8(thai, "ภารกิจ ", &thai_w, &h);
    TTF_SizeUTF8(latin, "12", &digits_w, &h);
    EXPECT_EQ(size.w, thai_w + digits_w);
    EXPECT_GE(size.h, std::max(TTF_FontHeight(thai), TTF_FontHeight(latin))) << "the line holds both fonts";
    // The height belongs to the chain and not to the text, so a line does not change height when
    // its digits come or go.
    EXPECT_EQ(measure_line(thai_chain, "ภารกิจ").h, size.h) << "one height whatever the line holds";
    EXPECT_EQ(measure_line(thai_chain, "12").h, size.h);

    SurfacePtr drawn = render_line(thai_chain, line);
    SurfacePtr digits{TTF_RenderUTF8_Blended(latin, "12", SDL_Color{255, 255, 255, 255})};
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(drawn->w, size.w);
    EXPECT_EQ(drawn->h, size.h);
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha, so index 3 below is the
    // alpha. Blended text keeps its glyph shapes there.
    SurfacePtr line_px{SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0)};
    SurfacePtr digit_px{SDL_ConvertSurfaceFormat(digits.get(), SDL_PIXELFORMAT_RGBA32, 0)};
    auto pixel = [](SDL_Surface* s, int x, int y) {
        return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    };
    // The digits are the Latin font's, on the shared baseline, and every drawn pixel is white.
    const int dy = std::max(TTF_FontAscent(thai), TTF_FontAscent(latin)) - TTF_FontAscent(latin);
    // The digits start where the Thai run's width ends. Downwards, the line's baseline lies at the
    // larger ascent: with ascents of say 25 and 21 the Latin glyphs move down by 4, and by 0 if
    // the Latin ascent is the larger.
    const int dx = thai_w;
    int differing = 0, not_white = 0, lit = 0;
    for (int y = 0; y < digit_px->h; ++y)
        for (int x = 0; x < digit_px->w; ++x)
            differing += pixel(line_px.get(), dx + x, dy + y)[3] != pixel(digit_px.get(), x, y)[3];
    for (int y = 0; y < line_px->h; ++y)
        for (int x = 0; x < line_px->w; ++x) {
            const Uint8* p = pixel(line_px.get(), x, y);
            // Counting lit pixels keeps the colour check honest, because a fully transparent
            // surface would have no pixel that is not white.
            lit += p[3] > 0;
            // Fully transparent pixels are left out, as their colour is not seen. A half-covered
            // edge must still be 255, 255, 255 with a lower alpha; mixing it with transparent
            // black would darken it.
            not_white += p[3] > 0 && (p[0] < 255 || p[1] < 255 || p[2] < 255);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(lit, 100);
    EXPECT_EQ(not_white, 0) << "the runs' edges keep their colour when they are put together";
}

// Through the renderer: a Thai font given its stand-ins measures and draws Latin digits with them, and lines
// drawn before they were given are drawn again.
TEST_F(FontRuns, TheRendererDrawsMissingGlyphsWithTheStandIns) {
    auto renderer = make_offscreen_renderer(320, 80);
    ASSERT_NE(renderer, nullptr);
    const FontFile& thai_file = script_files.at(Script::thai);
    const FontFile& latin_file = script_files.at(Script::latin);
    const FontId thai = renderer->load_font(thai_file.path, thai_file.face_index, thai_file.pixel_size);
    const FontId latin = renderer->load_font(latin_file.path, latin_file.face_index, latin_file.pixel_size);
    ASSERT_NE(thai, no_font);
    ASSERT_NE(latin, no_font);

    // Both fonts draw at the same x, so the lit pixels can be compared column by column.
    auto draw_digits = [&](FontId font, int y) {
        renderer->draw_text_line(font, "1234", 10, y, 1, 1, 0, c_white, c_white, 1);
    };
    // Which pixels of the rows are lit.
    auto lit_rows = [&](int y0, int rows) {
        // Reads the whole 320 x 80 target, one 32-bit value per pixel, with 320 * 4 bytes to a
        // row. It has to run after the drawing and before end_frame, as SDL does not promise the
        // pixels once a frame has been presented.
        std::vector<Uint32> px(320 * 80);
        SDL_RenderReadPixels(renderer->native(), nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), 320 * 4);
        std::vector<bool> lit;
        for (int y = y0; y < y0 + rows; ++y)
            for (int x = 0; x < 320; ++x) lit.push_back((px[static_cast<std::size_t>(y * 320 + x)] & 0xFF) > 128);
        return lit;
    };
    // The Latin digits sit on the Thai line's baseline.
    const int ascent_gap =
        std::max(0, TTF_FontAscent(fonts[Script::thai].get()) - TTF_FontAscent(fonts[Script::latin].get()));
    renderer->begin_frame(c_black);
    draw_digits(thai, 0);
    draw_digits(latin, 40);
    const auto boxes = lit_rows(0, 30), expected = lit_rows(40 + ascent_gap, 30);
    renderer->end_frame();
    ASSERT_NE(boxes, expected) << "without stand-ins the Thai font draws its missing-glyph boxes";

    renderer->set_font_fallbacks(thai, {latin_file});
    EXPECT_EQ(renderer->measure_text(thai, "1234").w, renderer->measure_text(latin, "1234").w);
    // Text, font and position repeat the first frame exactly, so a line kept from that frame would
    // show up as boxes here.
    renderer->begin_frame(c_black);
    draw_digits(thai, 0);
    draw_digits(latin, 40);
    EXPECT_EQ(lit_rows(0, 30), lit_rows(40 + ascent_gap, 30));
    renderer->end_frame();
}

TEST(FontFallbacks, EverySetFallsBackToLatinFirstThenTheOtherScripts) {
    const game::FontSetTable table = game::default_font_sets();
    auto file = [&](game::FontSet set) {
        const game::FontFace& f = table[static_cast<std::size_t>(set)].medium;
        return FontFile{f.path, f.face, f.pixel_size};
    };
    using enum game::FontSet;
    // The rows follow one order, Latin, Japanese, Korean, Thai, with the set itself left out. The
    // Cyrillic row leaves out Latin as well, since the same files would be tried twice.
    const std::pair<game::FontSet, std::vector<game::FontSet>> cases[] = {
        {thai, {latin, japanese, korean}},
        {japanese, {latin, korean, thai}},
        {korean, {latin, japanese, thai}},
        {latin, {japanese, korean, thai}},  // the Cyrillic set uses the Latin set's fonts
        {cyrillic, {japanese, korean, thai}},
    };
    for (const auto& [set, expected_sets] : cases) {
        std::vector<FontFile> expected;
        for (const game::FontSet s : expected_sets) expected.push_back(file(s));
        EXPECT_EQ(game::font_fallbacks(table, set, &game::FontSetFaces::medium), expected)
            << "set " << static_cast<int>(set);
    }
}

}  // namespace
