// The drawing, sound, input and clock backends: null devices, the offscreen SDL renderer, SDL_mixer, SDL events.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <unistd.h>

#include "platform/audio/audio.hpp"
#include "platform/gfx/renderer.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_events.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"

namespace {

namespace fs = std::filesystem;
using namespace platform;

// ctest sets these too; this keeps a run by hand off the desktop's display and speakers.
const bool dummy_drivers = setenv("SDL_VIDEODRIVER", "dummy", 0) == 0 && setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

// The tests that draw text with this font skip themselves when it is not installed, so a run
// without it passes with less checked.
const char* const noto_sans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";

// The channels are ints rather than bytes, so that differences between two colours can go negative
// and sums over many pixels do not wrap at 255. Alpha is not carried.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

// One folder per process: ctest runs the cases in parallel processes.
fs::path temp_file(const std::string& name) {
    // The folder is made by the constructor and removed with all its files by the destructor, so
    // its life is that of the static below.
    struct Folder {
        fs::path path = fs::path(testing::TempDir()) / ("backends_test_" + std::to_string(getpid()));
        Folder() { fs::create_directories(path); }
        ~Folder() {
            // With an error code, a failed removal is ignored instead of throwing out of a
            // destructor during the program's exit, which would end the process.
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    // Built on the first call and destroyed at the program's exit, so a file written by one test
    // is still there for a later one in the same process. Tests that reuse a name overwrite each
    // other's file.
    static const Folder folder;
    return folder.path / name;
}

// A PNG whose pixel (x, y) is paint(x, y), opaque.
void write_png(const fs::path& path, int w, int h, const std::function<Rgb(int, int)>& paint) {
    // RGBA32 names the byte order in memory, red first, whatever the machine's endianness. The
    // writes to p[0] to p[3] below rely on that.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // An ASSERT in a helper leaves the helper alone: the test that called it goes on, marked as
    // failed, with no file written.
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = paint(x, y);
            // Rows are stepped by the pitch, which is in bytes and may be more than w * 4 when SDL
            // pads the rows.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<Uint8>(c.r), p[1] = static_cast<Uint8>(c.g), p[2] = static_cast<Uint8>(c.b), p[3] = 255;
        }
    // IMG_SavePNG returns 0 when it succeeds.
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
}

// A short silent 16-bit mono WAV: SDL_mixer recognises a file by its content, not its name.
void write_wav(const fs::path& path, double seconds) {
    // The sample count is cut to a whole number: 0.05 s gives 22050 * 0.05 = 1102.5, so 1102
    // samples and 2204 bytes.
    const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(rate * seconds), bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // The numbers go out in the host's byte order, which is the little-endian order WAV expects on
    // a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data chunk's header, then the samples, hence 36 + bytes.
    u32(36 + bytes);
    out << "WAVEfmt ";
    // In order: the format chunk's length, the tag for plain PCM, the channel count, the sample
    // rate, bytes a second, bytes a sample and bits a sample. With one channel of 2 bytes the byte
    // rate is 22050 * 2 = 44100.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(bytes);
    // Samples of 16 bits are signed, so zero bytes are silence.
    out << std::string(bytes, '\0');
}

// ---- Null renderer -------------------------------------------------------------------------------------------

TEST(NullRendererTest, TextureReportsTheSizeInItsPngHeader) {
    // The strip holds 3 frames of 16 pixels, yet the size asked for below is that of the whole
    // picture, 48 x 16. A freed texture then reports a width of 0 rather than its old one.
    const fs::path png = temp_file("strip_48x16.png");
    write_png(png, 48, 16, [](int, int) { return Rgb{1, 2, 3}; });
    auto r = make_null_renderer();
    const TextureId tex = r->load_texture(png.string(), 3);
    ASSERT_NE(tex, no_texture);
    EXPECT_EQ(r->texture_size(tex).w, 48);
    EXPECT_EQ(r->texture_size(tex).h, 16);
    r->free_texture(tex);
    EXPECT_EQ(r->texture_size(tex).w, 0);
    // Loading the same file again must give a new id, or a caller still holding the freed one
    // would find itself drawing another texture.
    EXPECT_NE(r->load_texture(png.string(), 1), tex) << "a freed id is not handed out again";
}

TEST(NullRendererTest, RefusesFilesThatAreNotPngs) {
    // Three ways to fail: contents that are not a PNG, a PNG that ends too soon, and no file at
    // all. The names all end in .png, so a check of the extension would let them through.
    const fs::path text = temp_file("not_a_png.png"), cut = temp_file("cut.png"), full = temp_file("full.png");
    std::ofstream(text) << "hello, this is a text file of some length";
    write_png(full, 4, 4, [](int, int) { return Rgb{}; });
    fs::copy_file(full, cut, fs::copy_options::overwrite_existing);
    // A PNG begins with 8 bytes of signature, then 4 of chunk length and 4 of chunk name; the
    // width and height follow at bytes 16 and 20. Cut at 20 bytes, the file ends just before the
    // height.
    fs::resize_file(cut, 20);  // signature and chunk name, but no size
    auto r = make_null_renderer();
    // Nothing writes missing.png, and the folder belongs to this process, so no other run can have
    // left one there.
    for (const fs::path& path : {text, cut, temp_file("missing.png")})
        EXPECT_EQ(r->load_texture(path.string(), 1), no_texture) << path;
}

TEST(NullRendererTest, FontsLoadWhenTheFileExistsAndMeasureByCodePoints) {
    const fs::path font = temp_file("any.ttf");
    // The contents are no font at all: the null renderer needs the file to exist, and does not
    // read its glyphs.
    std::ofstream(font) << "not parsed";
    auto r = make_null_renderer();
    EXPECT_EQ(r->load_font(temp_file("missing.ttf").string(), 0, 20), no_font);
    const FontId f = r->load_font(font.string(), 0, 20);
    ASSERT_NE(f, no_font);
    // The 55 expected is 11 for each of 5 code points; counting bytes at the same width would give
    // 66. The hex escape ends at the "l", which is no hex digit; a letter from a to f there would
    // be read as part of it.
    const TextSize size = r->measure_text(f, "h\xC3\xA9llo");  // "héllo": 6 bytes, 5 code points
    EXPECT_EQ(size.w, 55);
    EXPECT_EQ(size.h, 25);
    EXPECT_EQ(r->measure_text(no_font, "x").w, 0);
    // With nothing drawn there is nothing to save, and the caller is told so by false rather than
    // given an empty file.
    EXPECT_FALSE(r->save_screenshot(temp_file("null.png").string()));
}

// ---- Audio: what both devices promise ------------------------------------------------------------------------

struct AudioDevice {
    // The name ends up in the test's name, so it must keep to letters, digits and underscores,
    // which is what GoogleTest accepts there.
    const char* name;
    std::function<std::unique_ptr<Audio>()> make;
};
// GoogleTest finds this by its argument's type and prints the device's name in its messages;
// otherwise it would fall back to the struct's raw bytes.
void PrintTo(const AudioDevice& device, std::ostream* os) { *os << device.name; }

// Each TEST_P on this fixture runs once for each device listed in the instantiation below, so what
// it asserts has to hold both for a device that counts frames and for one that plays in real time.
class AudioContractTest : public testing::TestWithParam<AudioDevice> {
protected:
    void SetUp() override {
        audio = GetParam().make();
        // The skip also returns from SetUp, so the lines below do not reach through a null
        // pointer, and GoogleTest then leaves out the test's body. A machine without a usable
        // sound device passes this way.
        if (!audio) GTEST_SKIP() << "no audio device";
        write_wav(sound_file, 0.05);
        // Two emitters let a test show that playing or setting the gain on one leaves the other as
        // it was.
        effects = audio->create_emitter();
        music = audio->create_emitter();
    }
    // Set when the fixture is built, before SetUp writes the file. The name says ogg while the
    // contents are WAV, which the devices have to accept.
    fs::path sound_file = temp_file("blip.ogg");
    std::unique_ptr<Audio> audio;
    EmitterId effects = 0, music = 0;
};

TEST_P(AudioContractTest, StreamsExistOnlyForReadableFiles) {
    EXPECT_EQ(audio->stream_create(temp_file("missing.ogg").string()), no_sound);
    const SoundId s = audio->stream_create(sound_file.string());
    ASSERT_NE(s, no_sound);
    EXPECT_TRUE(audio->sound_exists(s));
    EXPECT_FALSE(audio->sound_exists(no_sound));
    // Played as a loop so that the sound is surely still going when its stream is destroyed; a
    // one-shot of 0.05 s might have ended by itself and proved nothing.
    audio->play(music, s, true);
    audio->stream_destroy(s);
    EXPECT_FALSE(audio->sound_exists(s));
    EXPECT_FALSE(audio->is_playing(s)) << "destroying a stream stops it";
    // A play that does not start returns 0. A destroyed id must come to that rather than to an
    // error.
    EXPECT_EQ(audio->play(effects, s, false), 0);
}

TEST_P(AudioContractTest, LoopsPlayUntilStopped) {
    // Two streams of one file are two sounds with their own ids, which is what lets one be stopped
    // below while the other plays on.
    const SoundId loop = audio->stream_create(sound_file.string()), other = audio->stream_create(sound_file.string());
    EXPECT_NE(audio->play(music, loop, true), 0);
    EXPECT_NE(audio->play(effects, other, true), 0);
    // Both kinds of time are moved well past the sound's end: 600 frames for the null device,
    // whose one-shots last 30, and a real sleep for SDL_mixer, which plays on a thread of its own.
    audio->update(600);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // three times the sound's length
    EXPECT_TRUE(audio->is_playing(loop));
    audio->stop(loop);
    EXPECT_FALSE(audio->is_playing(loop));
    EXPECT_TRUE(audio->is_playing(other)) << "stop ends only that sound";
    audio->stop_all();
    EXPECT_FALSE(audio->is_playing(other));
}

// Gains are clamped when set, not refused: 3.0 reads back as 1.0 and -1 as 0.0. The effects
// emitter must still read 0.25 after the music emitter has changed.
TEST_P(AudioContractTest, GainIsKeptPerEmitterWithinZeroToOne) {
    EXPECT_DOUBLE_EQ(audio->emitter_gain(effects), 1.0);
    audio->set_emitter_gain(effects, 0.25);
    audio->set_emitter_gain(music, 3.0);
    EXPECT_DOUBLE_EQ(audio->emitter_gain(effects), 0.25);
    EXPECT_DOUBLE_EQ(audio->emitter_gain(music), 1.0);
    audio->set_emitter_gain(music, -1);
    EXPECT_DOUBLE_EQ(audio->emitter_gain(music), 0.0);
    const SoundId s = audio->stream_create(sound_file.string());
    // SetUp made two emitters and the test makes no more, so an id five past the second belongs to
    // none.
    EXPECT_EQ(audio->play(music + 5, s, false), 0) << "no such emitter";
}

TEST_P(AudioContractTest, OneShotEndsByItself) {
    const SoundId s = audio->stream_create(sound_file.string());
    ASSERT_NE(audio->play(effects, s, false), 0);
    EXPECT_TRUE(audio->is_playing(s));
    // The deadline turns a sound that does not end into a failure instead of a hang. The steady
    // clock is used because a change of the system's time does not move it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (audio->is_playing(s) && std::chrono::steady_clock::now() < deadline) {
        // One frame and 5 ms go by each turn, so either device gets to the end: the null one after
        // 30 turns, about 150 ms, SDL_mixer after the sound's own 50 ms.
        audio->update(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(audio->is_playing(s));
}

// The last argument names each instance after its device, so a failure reads as ending in "null"
// or "sdl_mixer" instead of in an index.
INSTANTIATE_TEST_SUITE_P(Devices, AudioContractTest,
                         testing::Values(AudioDevice{"null", make_null_audio},
                                         AudioDevice{"sdl_mixer", sdl::make_sdl_audio}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(NullAudioTest, OneShotLastsThirtyFrames) {
    const fs::path file = temp_file("null_one_shot.ogg");
    // One letter is enough: the null device takes a file it cannot play, so its one-shot's length
    // comes from counted frames and not from the contents.
    std::ofstream(file) << "x";
    auto audio = make_null_audio();
    const EmitterId e = audio->create_emitter();
    const SoundId s = audio->stream_create(file.string());
    audio->play(e, s, false);
    // The two updates stand on either side of the limit: after 29 frames the sound still plays,
    // and the 30th ends it.
    audio->update(29);
    EXPECT_TRUE(audio->is_playing(s));
    audio->update(1);
    EXPECT_FALSE(audio->is_playing(s));
}

// ---- Clock and dates -----------------------------------------------------------------------------------------

bool same(const DateTime& a, const DateTime& b) {
    // Field by field, so two dates that mean the same moment but are written differently, such as
    // month 13 and the next January, do not count as the same.
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}
std::string show(const DateTime& t) {
    // A date with a four-digit year takes 19 characters and the terminator. Should broken
    // arithmetic give huge fields, snprintf cuts the text to the buffer instead of running past
    // it.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

TEST(ClockDatesTest, AddSecondsCrossesDaysMonthsAndLeapYears) {
    struct Case {
        DateTime from;
        std::int64_t seconds;
        DateTime to;
    };
    // Each case crosses a border by hand-checkable steps. From 31 January 2026, 28 days lead to 28
    // February and 2 more to 2 March; from 23:59:30, 30 of the 45 seconds reach midnight and 15
    // are left. The pair 1900 and 2000 tells the century rule from its 400-year exception.
    const Case cases[] = {
        {{2024, 2, 28, 23, 59, 59}, 1, {2024, 2, 29, 0, 0, 0}},         // leap year
        {{2023, 2, 28, 12, 0, 0}, 86400, {2023, 3, 1, 12, 0, 0}},       // common year
        {{1900, 2, 28, 0, 0, 0}, 86400, {1900, 3, 1, 0, 0, 0}},         // century, not leap
        {{2000, 2, 28, 0, 0, 0}, 86400, {2000, 2, 29, 0, 0, 0}},        // 400th year, leap
        {{2025, 12, 31, 23, 59, 30}, 45, {2026, 1, 1, 0, 0, 15}},       // new year
        {{2024, 3, 1, 0, 0, 0}, -1, {2024, 2, 29, 23, 59, 59}},         // backwards
        {{2026, 1, 31, 10, 0, 0}, 30 * 86400, {2026, 3, 2, 10, 0, 0}},  // through February
    };
    for (const Case& c : cases) {
        const DateTime got = add_seconds(c.from, c.seconds);
        EXPECT_TRUE(same(got, c.to)) << show(c.from) << " + " << c.seconds << " gave " << show(got);
    }
}

TEST(ClockDatesTest, UnixSecondsRoundTrip) {
    // The second entry lies before 1970, where a division that rounds towards zero would give the
    // wrong day. The last is one more than a signed 32-bit count can hold, so the seconds have to
    // stay 64 bits wide all through.
    const std::pair<DateTime, std::int64_t> known[] = {
        {{1970, 1, 1, 0, 0, 0}, 0},
        {{1969, 12, 31, 23, 59, 59}, -1},
        {{2000, 3, 1, 0, 0, 0}, 951868800},
        {{2038, 1, 19, 3, 14, 8}, 2147483648},
    };
    for (const auto& [date, unix] : known) {
        // Both directions are checked against the known number, not just against each other: two
        // conversions wrong in the same way would still make a round trip.
        EXPECT_EQ(to_unix_seconds(date), unix) << show(date);
        EXPECT_TRUE(same(from_unix_seconds(unix), date)) << unix;
    }
    // A month past 12 is carried into the year, so callers may add to the month without
    // normalising it first.
    EXPECT_EQ(to_unix_seconds({2026, 13, 1, 0, 0, 0}), to_unix_seconds({2027, 1, 1, 0, 0, 0})) << "month rolls over";
}

TEST(ClockDatesTest, VirtualClockDateFollowsVirtualTime) {
    VirtualClock clock({2024, 2, 29, 23, 59, 59});
    // 59 frames of a sixtieth are about 983 ms, so the second must not have turned yet.
    for (int i = 0; i < 59; ++i) clock.wait_next_frame(60);
    EXPECT_TRUE(same(clock.utc_now(), {2024, 2, 29, 23, 59, 59})) << "less than a second has passed";
    clock.wait_next_frame(60);
    // The sixtieth frame completes one second and the stall adds another: 23:59:59 plus 2 s is
    // 00:00:01 on 1 March, the 29th being the last day. A total that came out a hair under 2 s and
    // was cut to whole seconds would show 00:00:00.
    clock.stall_ms(1000);
    EXPECT_TRUE(same(clock.utc_now(), {2024, 3, 1, 0, 0, 1})) << show(clock.utc_now());
}

TEST(ClockDatesTest, SystemClockHoldsTheFrameRate) {
    auto clock = make_system_clock();
    const double start = clock->now_ms();
    // Six frames at 100 a second are 10 ms each. The lower bound of 50 ms allows for one wait that
    // returns at once, as the first may with no frame before it; the wide upper bound is for a
    // busy machine.
    for (int i = 0; i < 6; ++i) clock->wait_next_frame(100);
    const double elapsed = clock->now_ms() - start;
    EXPECT_GE(elapsed, 50.0);
    EXPECT_LT(elapsed, 2000.0);
    EXPECT_GE(clock->utc_now().year, 2024);
}

// ---- Offscreen SDL renderer ----------------------------------------------------------------------------------

class OffscreenRendererTest : public testing::Test {
protected:
    // SDL has to be up before a renderer can be made. A fatal failure here makes GoogleTest leave
    // out the test's body, so the tests use the renderer without checking it.
    void SetUp() override {
        ASSERT_TRUE(system.ok()) << system.error();
        renderer = sdl::make_offscreen_renderer(1024, 576);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    // Ends the frame, writes the screenshot and reads it back.
    void capture() {
        // The frame must be ended first, since no screenshot can be had while one is drawn. The
        // ASSERTs below leave this method alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE or
        // ask HasFatalFailure before they read pixels.
        renderer->end_frame();
        // The file is named after the running test, so a failed one can be told apart; a second
        // capture in the same test overwrites the first.
        const fs::path png =
            temp_file(std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
        ASSERT_TRUE(renderer->save_screenshot(png.string()));
        SDL_Surface* loaded = IMG_Load(png.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // Converted so that at() can read red, green and blue at fixed bytes whatever format the
        // PNG came back in. The conversion makes a new surface: reset frees the one of the capture
        // before, and the loaded one is freed apart.
        shot.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
        // With the size settled, probes up to (1023, 575) lie inside the surface.
        ASSERT_EQ(shot->w, 1024);
        ASSERT_EQ(shot->h, 576);
    }
    Rgb at(int x, int y) const {
        // There is no bounds check: x has to be within 0 to 1023 and y within 0 to 575, and
        // capture() must have succeeded before.
        const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // A frame strip of two 4 x 4 frames: frame 0 green on the left half and white on the right, frame 1 blue.
    TextureId load_strip() { return renderer->load_texture(strip_png().string(), 2); }
    // Apart from load_strip because another test also loads the same file through SDL, to compare
    // the two drawings.
    static fs::path strip_png() {
        const fs::path png = temp_file("strip_8x4.png");
        write_png(png, 8, 4, [](int x, int) {
            // The halves of frame 0 differ so that a mirrored or turned copy can be told from a
            // plain one, and frame 1 has a colour that frame 0 lacks.
            return x >= 4 ? Rgb{0, 0, 255} : x < 2 ? Rgb{0, 255, 0} : Rgb{255, 255, 255};
        });
        return png;
    }

    // Declared first, so destroyed last: the renderer and the screenshot are gone before SDL shuts
    // down. Moving it below them would have them freed after SDL.
    sdl::SdlSystem system{sdl::SdlSystem::Mode::headless};
    std::unique_ptr<sdl::SdlRenderer> renderer;
    // The deleter is a plain function pointer, so it has to be handed over here. It is not called
    // while the pointer is null.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot{nullptr, SDL_FreeSurface};
};

// Each channel is compared on its own. It uses EXPECT, so one wrong probe does not hide the rest
// of a table, and prints both colours because the condition alone would not show them.
void expect_near(Rgb got, Rgb want, int tolerance, const std::string& what) {
    EXPECT_TRUE(std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
                std::abs(got.b - want.b) <= tolerance)
        << what << ": got " << got.r << "," << got.g << "," << got.b << " want " << want.r << "," << want.g << ","
        << want.b;
}

TEST_F(OffscreenRendererTest, NoScreenshotBeforeAFrameEnds) {
    EXPECT_FALSE(renderer->save_screenshot(temp_file("early.png").string()));
}

// The screenshot is the canvas itself between frames: none while the next frame is drawn over it.
TEST_F(OffscreenRendererTest, AScreenshotIsTheLastFinishedFrameAndNoneWhileOneIsDrawn) {
    // Two frames of different colours: if the second capture still showed the first frame, the
    // second colour check would fail.
    const Rgb colours[] = {{200, 30, 40}, {10, 220, 90}};
    for (const Rgb& c : colours) {
        renderer->begin_frame(make_color_rgb(c.r, c.g, c.b));
        renderer->draw_rect(0, 0, 10, 10, c_white, 1, false);
        // Asked in the middle of each frame, the second included, when a finished frame already
        // exists: that older one is not offered either.
        EXPECT_FALSE(renderer->save_screenshot(temp_file("drawing.png").string()));
        capture();
        // A capture that failed has left no picture, or an old one, so the probes are not read.
        ASSERT_FALSE(HasFatalFailure());
        // The tolerance is 0 because nothing blends here: the clear colour and the opaque
        // rectangle must come back exactly.
        expect_near(at(500, 300), c, 0, "the frame's colour");
        expect_near(at(5, 5), Rgb{255, 255, 255}, 0, "what was drawn over it");
    }
}

// Each thing drawn has a place of its own on one frame, so a single capture serves all the probes
// listed after it.
TEST_F(OffscreenRendererTest, DrawsShapesAndSpritesWhereAndHowAsked) {
    const TextureId strip = load_strip();
    ASSERT_NE(strip, no_texture);
    EXPECT_EQ(renderer->texture_size(strip).w, 8);

    renderer->begin_frame(make_color_rgb(0, 0, 40));
    renderer->draw_rect(10, 10, 50, 50, make_color_rgb(255, 0, 0), 1, false);
    renderer->draw_rect(60, 10, 100, 50, c_white, 0.5, false);
    renderer->draw_rect(110, 10, 150, 50, c_white, 7, false);  // alpha above 1: opaque
    renderer->draw_rect(160, 10, 200, 50, make_color_rgb(255, 0, 0), 1, false);
    // The mode stays set until it is changed, so it is put back to normal two lines on; otherwise
    // everything drawn after would be added too. Full green added to full red gives the yellow
    // probed at (180, 30).
    renderer->set_blend_mode(BlendMode::additive);
    renderer->draw_rect(160, 10, 200, 50, make_color_rgb(0, 255, 0), 1, false);
    renderer->set_blend_mode(BlendMode::normal);
    // The four colours go round the corners: the first and fourth are the left side, red, and the
    // second and third the right side, blue.
    renderer->draw_rect_gradient(210, 10, 410, 50, make_color_rgb(255, 0, 0), make_color_rgb(0, 0, 255),
                                 make_color_rgb(0, 0, 255), make_color_rgb(255, 0, 0), 1);
    renderer->draw_circle(500, 30, 20, make_color_rgb(0, 255, 0), 1, false);
    // A width of 6 about y = 30 reaches some 3 pixels to either side, so the probe at y = 31 is
    // yellow and the one at 36 is background.
    renderer->draw_line(550, 30, 650, 30, 6, make_color_rgb(255, 255, 0), 1);
    // Frame 1 at 4x; frame 0 mirrored about its origin; frame 0 turned 90 degrees counter-clockwise; tinted.
    renderer->draw_texture_frame(strip, 1, 4, 4, 0, 0, 200, 100, 4, 4, 0, c_white, 1);
    // A negative scale mirrors about the origin, not within the same rectangle: 4 pixels at 4x go
    // from 300 down to 284. The first columns, green, end up from 292 to 299 and the white ones
    // from 284 to 291.
    renderer->draw_texture_frame(strip, 0, 4, 4, 0, 0, 300, 100, -4, 4, 0, c_white, 1);
    // Turned by 90 degrees, the frame's x axis points up the screen and its y axis to the right,
    // so it covers 400 to 416 across and 184 to 200 down, the green half lowest.
    renderer->draw_texture_frame(strip, 0, 4, 4, 0, 0, 400, 200, 4, 4, 90, c_white, 1);
    // The origin (2, 2) is scaled too: 2 * 4 = 8 pixels, so the frame runs from 492 to 508. A tint
    // multiplies the channels, which leaves nothing of green under red and turns white into red.
    renderer->draw_texture_frame(strip, 0, 4, 4, 2, 2, 500, 200, 4, 4, 0, make_color_rgb(255, 0, 0), 1);
    renderer->draw_texture_frame(strip, 3, 4, 4, 0, 0, 600, 200, 4, 4, 0, c_white, 1);  // wraps to frame 1
    // A silhouette keeps the frame's shape and replaces its colours, so the green and the white
    // half must both come out yellow; a tint would have left the green half green.
    renderer->draw_texture_silhouette(strip, 0, 4, 4, 0, 0, 700, 200, 4, 4, make_color_rgb(255, 255, 0), 1);
    ASSERT_NO_FATAL_FAILURE(capture());

    const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255}, yellow{255, 255, 0},
        clear{0, 0, 40};
    // A point to look at, the colour it should have, and the words that name it when it fails.
    struct Probe {
        int x, y;
        Rgb want;
        const char* what;
    };
    // The half-transparent one works out as (0 + 255) / 2 = 128 for red and green, and (40 + 255)
    // / 2 = 148 rounded for blue.
    const Probe probes[] = {
        {5, 5, clear, "clear colour"},
        {30, 30, red, "red rect (red in the low byte)"},
        {80, 30, {128, 128, 148}, "half-transparent white over the clear colour"},
        {130, 30, white, "alpha above 1"},
        {180, 30, yellow, "additive green over red"},
        {212, 30, red, "gradient left"},
        {408, 30, blue, "gradient right"},
        {500, 30, green, "circle centre"},
        {500, 52, clear, "outside the circle"},
        {600, 31, yellow, "wide line"},
        {600, 36, clear, "beyond the line's width"},
        {208, 108, blue, "frame 1"},
        {296, 104, green, "mirrored: green half now nearest the origin"},
        {288, 104, white, "mirrored: white half furthest left"},
        {304, 104, clear, "mirrored sprite stays left of its origin"},
        {402, 194, green, "turned counter-clockwise: goes up from the origin"},
        {402, 210, clear, "turned: nothing below the origin"},
        {490, 196, clear, "origin at the centre: starts 8 pixels left"},
        {494, 196, {0, 0, 0}, "green tinted red is black"},
        {502, 196, red, "white tinted red"},
        {608, 208, blue, "frame index wraps"},
        {702, 202, yellow, "silhouette over the green half"},
        {712, 202, yellow, "silhouette over the white half"},
    };
    // A tolerance of 12 takes in the gradient's probes, which lie 2 pixels inside a 200-pixel run
    // and so carry about 3 of the other colour.
    for (const Probe& p : probes) expect_near(at(p.x, p.y), p.want, 12, p.what);
}

// Copies that lie outside the view are left out before they are turned; one that reaches in only once turned
// about its origin must still be drawn, at every edge.
TEST_F(OffscreenRendererTest, ACopyThatReachesTheViewOnlyOnceTurnedIsDrawn) {
    const TextureId strip = load_strip();
    ASSERT_NE(strip, no_texture);
    struct Case {
        const char* what;
        double origin_x, x, y, angle;
        int probe_x, probe_y;
    };
    // At 10x the frame is 40 x 40. The first, unturned, would cover 1030 to 1070, past the 1024
    // edge; turned by 180 degrees about its corner it covers 990 to 1030 and 60 to 100, so the
    // probe at (1010, 80) lies inside. The others do the same at the remaining edges.
    const Case cases[] = {
        {"right of the view, turned back over it", 0, 1030, 100, 180, 1010, 80},
        {"left of the view, turned about its right edge", 4, -5, 300, 180, 15, 280},
        {"below the view, turned up into it", 0, 300, 580, 90, 320, 560},
        {"above the view, turned down into it", 0, 500, -5, -90, 480, 15},
    };
    const Rgb clear{0, 0, 40};
    renderer->begin_frame(make_color_rgb(clear.r, clear.g, clear.b));
    for (const Case& c : cases)
        renderer->draw_texture_frame(strip, 0, 4, 4, c.origin_x, 0, c.x, c.y, 10, 10, c.angle, c_white, 1);
    ASSERT_NO_FATAL_FAILURE(capture());
    for (const Case& c : cases) {
        const Rgb got = at(c.probe_x, c.probe_y);
        // Any colour but the background will do: the question is whether the copy was drawn, not
        // which half of it lies under the probe.
        EXPECT_FALSE(got.r == clear.r && got.g == clear.g && got.b == clear.b) << c.what;
    }
}

TEST_F(OffscreenRendererTest, SurfacesAreDrawnIntoAndThenDrawn) {
    const SurfaceId s = renderer->create_surface(32, 32);
    ASSERT_NE(s, no_surface);
    renderer->begin_frame(c_black);
    renderer->set_target(s);
    // This clears the surface that is the target, not the frame, which stays black as the last
    // probe shows.
    renderer->clear_target(make_color_rgb(0, 0, 255), 1);
    renderer->draw_rect(0, 0, 16, 32, make_color_rgb(255, 0, 0), 1, false);
    // Without this the surface would still be the target when it is itself drawn, and the frame
    // would get nothing.
    renderer->reset_target();
    // At 2x the 32 pixels become 64, from 100 to 164. The probe at 110 is the surface's column 5,
    // in the red half, and the one at 150 its column 25, in the blue.
    renderer->draw_surface(s, 100, 100, 2, 2, c_white, 1);
    ASSERT_NO_FATAL_FAILURE(capture());
    expect_near(at(110, 130), {255, 0, 0}, 8, "left half drawn red into the surface");
    expect_near(at(150, 130), {0, 0, 255}, 8, "surface's clear colour");
    expect_near(at(170, 130), {0, 0, 0}, 8, "the surface at 2x ends at 164");
}

TEST_F(OffscreenRendererTest, ASettledSurfaceDrawsAsItsDrawingsDid) {
    // Into a clear 96 x 40 surface: two half-covering rectangles, one over the other, above an opaque one, the right
    // third left empty; drawn at (100, 100), and the same drawn directly at (300, 100). The soft parts match where
    // they cover the background and each other, the solid and the empty ones too, and so does a drawing at a scale.
    const SurfaceId s = renderer->create_surface(96, 40);
    ASSERT_NE(s, no_surface);
    // The same calls serve for the surface and for the direct drawing, with the position as the
    // one difference, so the test needs no colours worked out by hand.
    auto draw_all = [&](double x, double y) {
        renderer->draw_rect(x, y, x + 30, y + 20, make_color_rgb(255, 0, 0), 0.5, false);
        renderer->draw_rect(x + 10, y, x + 40, y + 20, make_color_rgb(0, 255, 0), 0.25, false);
        renderer->draw_rect(x, y + 20, x + 64, y + 40, make_color_rgb(250, 250, 250), 1, false);
    };
    renderer->begin_frame(make_color_rgb(0, 0, 200));
    renderer->set_target(s);
    draw_all(0, 0);
    renderer->reset_target();
    // Settled after the last drawing into it and before the first drawing of it, with the target
    // already given back.
    renderer->settle_surface(s);
    renderer->draw_surface(s, 100, 100, 1, 1, c_white, 1);
    renderer->draw_surface(s, 500, 100, 2, 2, c_white, 1);
    draw_all(300, 100);
    ASSERT_NO_FATAL_FAILURE(capture());
    const struct {
        int x, y;
    } probes[] = {{5, 10}, {20, 10}, {35, 10}, {50, 10}, {20, 30}, {60, 36}, {80, 10}, {80, 36}};
    // The points cover, in order: red alone, the overlap, green alone, nothing beside them, the
    // solid part, its far corner, and two in the empty third.
    for (const auto& p : probes) {
        const std::string at_probe = " at " + std::to_string(p.x) + ", " + std::to_string(p.y);
        expect_near(at(100 + p.x, 100 + p.y), at(300 + p.x, 100 + p.y), 2, "1:1" + at_probe);
        // At 2x a point p of the surface lies at twice its offset from (500, 100), and must have
        // the colour of the same point drawn directly at 1x.
        expect_near(at(500 + 2 * p.x, 100 + 2 * p.y), at(300 + p.x, 100 + p.y), 2, "2:1" + at_probe);
    }
}

// Surfaces settle through one buffer of pixels read back: one settled after a larger or a smaller one must still
// sort its own pixels, its empty part left out and its see-through part blended.
TEST_F(OffscreenRendererTest, SurfacesSettledOneAfterAnotherEachDrawAsDrawn) {
    const Rgb background{0, 0, 200};
    auto draw_small = [&](double x, double y) {
        renderer->draw_rect(x, y, x + 30, y + 30, make_color_rgb(255, 0, 0), 0.5, false);
    };
    // Both orders are run, because pixels left over from the larger surface could only be mistaken
    // for the smaller one's when the larger goes first, and a buffer too small only shows when it
    // goes second.
    for (const bool small_first : {false, true}) {
        SCOPED_TRACE(small_first ? "the small one first" : "the large one first");
        const SurfaceId large = renderer->create_surface(300, 200), small = renderer->create_surface(60, 30);
        ASSERT_NE(large, no_surface);
        ASSERT_NE(small, no_surface);
        renderer->begin_frame(make_color_rgb(background.r, background.g, background.b));
        renderer->set_target(large);
        renderer->draw_rect(0, 0, 300, 200, c_white, 1, false);
        // Neither surface is cleared by the test, and the half left bare must show the background
        // below: a new surface starts out empty.
        renderer->set_target(small);
        draw_small(0, 0);
        renderer->reset_target();
        for (const SurfaceId s : small_first ? std::array{small, large} : std::array{large, small})
            renderer->settle_surface(s);
        // Drawn at 1x from (100, 300), the small one's red half ends at 130, so the probe at 115
        // is in it and the one at 145 in the empty half. The large one's probe at (880, 480) is
        // its own pixel (280, 180).
        renderer->draw_surface(small, 100, 300, 1, 1, c_white, 1);
        draw_small(300, 300);
        renderer->draw_surface(large, 600, 300, 1, 1, c_white, 1);
        ASSERT_NO_FATAL_FAILURE(capture());
        expect_near(at(115, 315), at(315, 315), 2, "the see-through half");
        expect_near(at(145, 315), background, 0, "the empty half");
        expect_near(at(880, 480), {255, 255, 255}, 0, "the large one's far corner");
        // Freed within the loop, so the second pass starts with two new surfaces instead of the
        // settled ones.
        renderer->free_surface(large);
        renderer->free_surface(small);
    }
}

TEST_F(OffscreenRendererTest, TextIsMeasuredAndDrawnWithAVerticalGradient) {
    if (!fs::exists(noto_sans)) GTEST_SKIP() << "font missing";
    const FontId font = renderer->load_font(noto_sans, 0, 32);
    ASSERT_NE(font, no_font);
    EXPECT_EQ(renderer->load_font("/nonexistent/font.ttf", 0, 32), no_font);
    // Four letters of one kind, so the height of the ink is the same all along the line and the
    // halves compared below hold alike shares of it.
    const TextSize size = renderer->measure_text(font, "HHHH");
    EXPECT_GT(size.w, 40);
    EXPECT_GT(size.h, 30);
    EXPECT_LT(renderer->measure_text(font, "H").w, size.w);

    renderer->begin_frame(c_black);
    renderer->draw_text_line(font, "HHHH", 100, 100, 1, 1, 0, make_color_rgb(255, 0, 0), make_color_rgb(0, 0, 255), 1);
    ASSERT_NO_FATAL_FAILURE(capture());
    // The upper half of the glyphs leans red, the lower half blue; nothing is drawn outside the line.
    long top_r = 0, top_b = 0, bottom_r = 0, bottom_b = 0, outside = 0;
    // The area looked at goes 10 pixels past the measured size on each side, which also checks the
    // measurement: ink outside it would be counted in outside.
    for (int y = 90; y < 100 + size.h + 10; ++y)
        for (int x = 90; x < 100 + size.w + 10; ++x) {
            const Rgb c = at(x, y);
            const bool inside = x >= 100 && x < 100 + size.w && y >= 100 && y < 100 + size.h;
            // Sums over many pixels are compared, not single ones, since the edges of the glyphs
            // are mixed with the background. That background is black and adds nothing, which is
            // why outside can be asked to be exactly 0.
            if (!inside)
                outside += c.r + c.g + c.b;
            else if (y < 100 + size.h / 2)
                top_r += c.r, top_b += c.b;
            else
                bottom_r += c.r, bottom_b += c.b;
        }
    EXPECT_GT(top_r + top_b, 0) << "text was drawn";
    EXPECT_GT(top_r, top_b);
    EXPECT_GT(bottom_b, bottom_r);
    EXPECT_EQ(outside, 0);
}

// A frame drawn scaled, mirrored or tinted is weighed from its own pixels when small and blended normally, else
// kept so the second time, or the first when it is stretched over the view: whichever way, it must look as SDL's
// own copy of the frame does, blending included, its pixels weighed or the nearest taken.
TEST_F(OffscreenRendererTest, AFrameKeptScaledMirroredOrTintedDrawsAsSdlCopiesIt) {
    const TextureId strip = load_strip();
    ASSERT_NE(strip, no_texture);
    // Loaded by SDL on the renderer's own SDL_Renderer, as a texture belongs to the renderer that
    // made it. This local goes at the test's end, before the fixture's renderer does.
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> sdl_strip{
        IMG_LoadTexture(renderer->native(), strip_png().string().c_str()), SDL_DestroyTexture};
    ASSERT_NE(sdl_strip, nullptr) << IMG_GetError();
    struct Case {
        const char* what;
        double xscale, yscale;
        Uint8 red, green, blue;
        double alpha;
        BlendMode mode;
        // Whether the first drawing alone must leave the frame among the large kept ones.
        bool kept_at_once;
    };
    // The stretched case is 4 * 256 = 1024 by 4 * 144 = 576, just the view's size; the last, at
    // 400 x 400, is large but does not reach it, so the two stand on either side of the rule for
    // keeping at once.
    const Case cases[] = {
        {"scaled up", 6, 5, 255, 255, 255, 1, BlendMode::normal, false},
        {"mirrored", -6, 6, 255, 255, 255, 1, BlendMode::normal, false},
        {"turned upside down and flattened", 6, -1.5, 0, 0, 0, 0.2, BlendMode::normal, false},
        {"tinted and added", 5.5, 5.5, 0, 128, 128, 0.7, BlendMode::additive, false},
        {"at its size, half seen", 1, 1, 255, 255, 255, 0.5, BlendMode::normal, false},
        {"stretched as wide and high as the view, tinted, half seen", 256, 144, 255, 128, 0, 0.5, BlendMode::normal,
         true},
        {"stretched past the small ones but short of the view", 100, 100, 255, 255, 255, 0.5, BlendMode::normal,
         false},
    };
    const Rgb backdrop{60, 60, 160};
    // The half pixel in x makes the frame's edges fall between pixels for most of the scales,
    // where rounding and weighing would differ first.
    constexpr double x = 200.5, y = 100;  // the frame's middle
    auto draw = [&](const Case& c, bool by_sdl) {
        renderer->begin_frame(make_color_rgb(backdrop.r, backdrop.g, backdrop.b));
        if (by_sdl) {
            // SDL takes a rectangle and a flip where the renderer takes an origin and signed
            // scales. The origin is the frame's middle, so a flipped copy fills the same
            // rectangle: at a scale of 6 it starts at 200.5 - 12 = 188.5 and is 24 wide.
            const double sx = std::abs(c.xscale), sy = std::abs(c.yscale);
            const SDL_Rect src{0, 0, 4, 4};
            const SDL_FRect dst{static_cast<float>(x - 2 * sx), static_cast<float>(y - 2 * sy),
                                static_cast<float>(4 * sx), static_cast<float>(4 * sy)};
            const int flip = (c.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
            // Mode, tint and alpha stay with the SDL texture from one case to the next, so all
            // three are set each time.
            SDL_SetTextureBlendMode(sdl_strip.get(),
                                    c.mode == BlendMode::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(sdl_strip.get(), c.red, c.green, c.blue);
            // Rounded to the nearest step: an alpha of 0.5 is 127.5 and becomes 128. Cut instead,
            // it would be 127.
            SDL_SetTextureAlphaMod(sdl_strip.get(), static_cast<Uint8>(std::lround(c.alpha * 255)));
            SDL_RenderCopyExF(renderer->native(), sdl_strip.get(), &src, &dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        } else {
            renderer->set_blend_mode(c.mode);
            renderer->draw_texture_frame(strip, 0, 4, 4, 2, 2, x, y, c.xscale, c.yscale, 0,
                                         make_color_rgb(c.red, c.green, c.blue), c.alpha);
            renderer->set_blend_mode(BlendMode::normal);
        }
        capture();
        std::vector<Rgb> pixels;
        // A window of 60 x 60 around the frame's middle. The small cases lie wholly inside it with
        // backdrop around them, and the two largest cover it.
        for (int row = 70; row < 130; ++row)
            for (int col = 170; col < 230; ++col) pixels.push_back(at(col, row));
        return pixels;
    };
    // The counts expected at the end of each pass are the same, so what was kept under one choice
    // must be gone under the other.
    for (const bool filtered : {true, false}) {  // a new choice lets go of the kept frames
        SCOPED_TRACE(filtered ? "weighed" : "nearest");
        renderer->set_texture_filtering(filtered);
        // The comparison texture is separate from the renderer's own, so it has to be told of the
        // change by itself.
        SDL_SetTextureScaleMode(sdl_strip.get(), filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const std::vector<Rgb> by_sdl = draw(c, true);
            ASSERT_FALSE(HasFatalFailure());
            int drawn = 0;
            for (const Rgb& p : by_sdl) drawn += p.r != backdrop.r || p.g != backdrop.g || p.b != backdrop.b;
            // 16 is the smallest case, 4 x 4 pixels at its own size. Without this check two blank
            // pictures would agree.
            EXPECT_GE(drawn, 16) << "the frame was drawn";
            // Three drawings take in each way: as the frame first comes, the time it may be kept,
            // and from what was kept.
            for (int frame = 0; frame < 3; ++frame) {
                SCOPED_TRACE("drawn " + std::to_string(frame + 1) + " times");
                // Compared with the count before, since the large frames of earlier cases are
                // still kept.
                const std::size_t large_before = renderer->kept_pictures().large_frames.use.count;
                const std::vector<Rgb> px = draw(c, false);
                ASSERT_FALSE(HasFatalFailure());
                // Later drawings are not checked for this, as a large frame may by then be kept
                // for having been drawn before.
                if (frame == 0) {
                    EXPECT_EQ(renderer->kept_pictures().large_frames.use.count,
                              large_before + (c.kept_at_once ? 1 : 0));
                }
                int worst = 0;
                for (std::size_t i = 0; i < px.size(); ++i)
                    worst = std::max({worst, std::abs(px[i].r - by_sdl[i].r), std::abs(px[i].g - by_sdl[i].g),
                                      std::abs(px[i].b - by_sdl[i].b)});
                EXPECT_LE(worst, 2);
            }
        }
        const sdl::SdlRenderer::KeptPictures kept = renderer->kept_pictures();
        EXPECT_EQ(kept.frames.use.count, 1u) << "small frames blended normally are weighed from their own pixels: "
                                                "only the added one is kept";
        EXPECT_EQ(kept.large_frames.use.count, 1u) << "only the one stretched over the view is kept apart";
    }
    renderer->set_texture_filtering(true);
}

// A frame drawn turned is kept at its angle and drawn from there scaled to the size asked, and one scaled upright
// and tinted or faded is tinted at its size, then scaled, then blended: either must look as SDL's own copy of the
// picture does, pivot in place, tinted, faded and cut by the view alike; where it lands within a pixel, since both
// are put down by whole pixels.
TEST_F(OffscreenRendererTest, AFrameTurnedOrFadedAndScaledDrawsAsSdlDrawsIt) {
    const fs::path png = temp_file("gradient_40x60.png");
    // Red rises across and green down, so a copy that is shifted or mirrored shows in its colours.
    // The largest values are 39 * 6 = 234 and 59 * 4 = 236, within a byte.
    write_png(png, 40, 60, [](int x, int y) { return Rgb{x * 6, y * 4, 200 - x * 2}; });
    const TextureId picture = renderer->load_texture(png.string(), 1);
    ASSERT_NE(picture, no_texture);
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> sdl_picture{
        IMG_LoadTexture(renderer->native(), png.string().c_str()), SDL_DestroyTexture};
    ASSERT_NE(sdl_picture, nullptr) << IMG_GetError();
    SDL_SetTextureScaleMode(sdl_picture.get(), SDL_ScaleModeLinear);
    // One scale serves both axes: its sign mirrors the picture sideways, and its size is the
    // height's scale.
    struct Case {
        const char* what;
        double origin_x, origin_y, x, y, xscale, angle;
        Uint8 red, green, blue;
        double alpha;
        BlendMode mode;
    };
    const Case cases[] = {
        {"a sparkle by its foot, a degree past a quarter turn", 20, 60, 200, 300, 1, 91, 255, 255, 255, 1,
         BlendMode::normal},
        {"grown between the kept sizes, turned back", 20, 60, 400, 300, 1.3, -30, 255, 255, 255, 0.6,
         BlendMode::normal},
        {"mirrored about its corner, tinted and added", 0, 0, 600, 200, -0.9, 200, 255, 128, 0, 0.8,
         BlendMode::additive},
        {"larger than a kept frame holds, faint", 20, 30, 800, 300, 2.5, 45.25, 255, 255, 255, 0.3,
         BlendMode::normal},
        {"across the top of the view", 20, 60, 300, 40, 1.5, 10, 255, 255, 255, 1, BlendMode::normal},
        {"upright, faded and grown past the frames kept", 20, 30, 500, 300, 6, 0, 255, 255, 255, 0.4,
         BlendMode::normal},
        {"upright, mirrored, tinted, added and grown", 0, 0, 600, 200, -4.5, 0, 255, 128, 0, 0.8,
         BlendMode::additive},
        {"upright, faded and shrunk (blended by SDL, then kept)", 20, 30, 200, 300, 0.55, 0, 255, 255, 255, 0.5,
         BlendMode::normal},
        {"upright, darkened, grown across the top of the view", 20, 60, 300, 40, 6, 0, 60, 60, 60, 0.7,
         BlendMode::normal},
        {"grown past what is weighed pixel by pixel, turned, faint", 20, 30, 500, 300, 3.5, 30, 255, 255, 255, 0.3,
         BlendMode::normal},
    };
    const Rgb backdrop{30, 40, 60};
    // The pixels around the picture and the centre of what was drawn, so that the look and the
    // place can be judged apart.
    struct Drawn {
        std::vector<Rgb> pixels;
        double x = 0, y = 0;  // where what was drawn lies, weighed by how far it is from the backdrop
    };
    auto draw = [&](const Case& c, bool by_sdl) {
        renderer->begin_frame(make_color_rgb(backdrop.r, backdrop.g, backdrop.b));
        if (by_sdl) {
            const double scale = std::abs(c.xscale);
            // SDL mirrors inside the rectangle, so the pivot moves to the other side. For the
            // picture mirrored about its corner at 0.9, ox is (40 - 0) * 0.9 = 36: the rectangle
            // starts at 600 - 36 = 564 and turns about its right edge.
            const double ox = (c.xscale < 0 ? 40 - c.origin_x : c.origin_x) * scale, oy = c.origin_y * scale;
            const SDL_FRect dst{static_cast<float>(c.x - ox), static_cast<float>(c.y - oy),
                                static_cast<float>(40 * scale), static_cast<float>(60 * scale)};
            const SDL_FPoint pivot{static_cast<float>(ox), static_cast<float>(oy)};
            SDL_SetTextureBlendMode(sdl_picture.get(),
                                    c.mode == BlendMode::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(sdl_picture.get(), c.red, c.green, c.blue);
            SDL_SetTextureAlphaMod(sdl_picture.get(), static_cast<Uint8>(std::lround(c.alpha * 255)));
            // SDL turns clockwise for positive angles and the renderer counter-clockwise, hence
            // the minus.
            SDL_RenderCopyExF(renderer->native(), sdl_picture.get(), nullptr, &dst, -c.angle, &pivot,
                              c.xscale < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        } else {
            renderer->set_blend_mode(c.mode);
            renderer->draw_texture_frame(picture, 0, 40, 60, c.origin_x, c.origin_y, c.x, c.y, c.xscale,
                                         std::abs(c.xscale), c.angle, make_color_rgb(c.red, c.green, c.blue),
                                         c.alpha);
            renderer->set_blend_mode(BlendMode::normal);
        }
        capture();
        Drawn d;
        double weight = 0;
        // 160 pixels around the origin, cut to the view in height alone. A case's x therefore has
        // to lie between 160 and 864, or at() would read outside the row.
        for (int y = std::max(0, static_cast<int>(c.y) - 160); y < std::min(576, static_cast<int>(c.y) + 160); ++y)
            for (int x = static_cast<int>(c.x) - 160; x < static_cast<int>(c.x) + 160; ++x) {
                const Rgb p = at(x, y);
                // The weight is how far a pixel is from the backdrop, so untouched ones count for
                // nothing and faint edges for little.
                const double w = std::abs(p.r - backdrop.r) + std::abs(p.g - backdrop.g) + std::abs(p.b - backdrop.b);
                d.pixels.push_back(p);
                d.x += w * x, d.y += w * y, weight += w;
            }
        // With nothing drawn the weight is 0, and dividing by it would give no number at all.
        if (weight > 0) d.x /= weight, d.y /= weight;
        return d;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Drawn by_sdl = draw(c, true);
        ASSERT_FALSE(HasFatalFailure());
        const Drawn first = draw(c, false);  // as it comes, or turned at the size it is kept with its tint
        draw(c, false);                      // kept now, when it is kept
        const Drawn kept = draw(c, false);
        for (const Drawn* drawn : {&first, &kept}) {
            SCOPED_TRACE(drawn == &first ? "the first time" : "kept");
            // The summed difference judges the picture as a whole and worst its single worst
            // channel; which of them counts depends below on whether the picture was turned.
            double difference = 0;
            int worst = 0;
            for (std::size_t i = 0; i < by_sdl.pixels.size(); ++i) {
                const Rgb a = drawn->pixels[i], b = by_sdl.pixels[i];
                difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
            // Upright, every pixel is where SDL puts it, its colours off by the quick blend's rounding at most;
            // turned, the edges fall a little otherwise.
            if (c.angle == 0)
                EXPECT_LE(worst, 2);
            else
                EXPECT_LT(difference / static_cast<double>(by_sdl.pixels.size()), 2) << "per pixel, colours summed";
            // The centres are compared as well because an average over 320 x 320 pixels, mostly
            // backdrop, would hide a small picture put down in the wrong place.
            EXPECT_NEAR(drawn->x, by_sdl.x, 0.75);
            EXPECT_NEAR(drawn->y, by_sdl.y, 0.75);
        }
    }
    // A small frame turned in the normal blend is weighed from its own pixels: only the others are kept turned.
    const auto turned = std::count_if(std::begin(cases), std::end(cases), [](const Case& c) {
        // Of the six turned cases this counts two: the one that is added and the one at 3.5 times
        // its size. The upright ones are left out even when added.
        return c.angle != 0 && (c.mode == BlendMode::additive || std::abs(c.xscale) > 3);
    });
    EXPECT_EQ(renderer->kept_pictures().turned.use.count, static_cast<std::size_t>(turned));
}

// A battle's spinning glows keep hundreds of angles: they stay within their budget, the newest kept, and all of
// them go once nothing has been drawn turned for two seconds. (Frames this large are not weighed pixel by pixel.)
TEST_F(OffscreenRendererTest, TurnedFramesStayWithinTheirBudgetAndGoWhenNoLongerDrawn) {
    const fs::path png = temp_file("plain_160x120.png");
    write_png(png, 160, 120, [](int, int) { return Rgb{200, 100, 50}; });
    const TextureId picture = renderer->load_texture(png.string(), 1);
    ASSERT_NE(picture, no_texture);
    // Asked anew at each call, so it gives the numbers as they stand then, while a copy taken from
    // it stays as it was.
    auto turned = [&] { return renderer->kept_pictures().turned; };
    // 40 * 20 = 800 different angles, meant to be more than the budget holds.
    constexpr int frames = 40, angles_a_frame = 20;
    for (int frame = 0; frame < frames; ++frame) {
        renderer->begin_frame(c_black);
        for (int i = 0; i < angles_a_frame; ++i)
            for (int twice = 0; twice < 2; ++twice)
                renderer->draw_texture_frame(picture, 0, 160, 120, 80, 60, 500, 300, 1, 1,
                                             (frame * angles_a_frame + i) * 0.25 + 1, c_white, 1);
        renderer->end_frame();
    }
    // A copy of the numbers at the fullest, which the frames drawn below are measured against.
    const auto full = turned();
    EXPECT_GT(full.use.count, 100u);
    EXPECT_LT(full.use.count, static_cast<std::size_t>(frames * angles_a_frame)) << "the oldest made way";
    EXPECT_LE(full.use.count, full.budget.count);
    EXPECT_LE(full.use.bytes, full.budget.bytes);
    EXPECT_EQ(renderer->held_pixels().kept, full.use.bytes) << "nothing else is kept here";

    // 120 frames are two seconds at 60 a second. Up to the 119th nothing may go, and at the 120th
    // all of it must, so the limit is pinned to a single frame.
    for (int frame = 1; frame <= 120; ++frame) {
        renderer->begin_frame(c_black);
        // The same picture drawn upright: using the picture must not keep its turned copies alive.
        renderer->draw_texture_frame(picture, 0, 160, 120, 80, 60, 500, 300, 1, 1, 0, c_white, 1);  // not turned
        renderer->end_frame();
        // An ASSERT, so a wrong count stops at the first frame where it differs instead of failing
        // at each one after.
        ASSERT_EQ(turned().use.count, frame < 120 ? full.use.count : 0u) << "after " << frame << " frames";
    }
    EXPECT_EQ(turned().use.bytes, 0u);
}

// Large translucent fills take a quicker way than small or fractional ones: every way must blend the same
// colour over what lies beneath, and nothing outside the rectangle.
TEST_F(OffscreenRendererTest, TranslucentFillsBlendTheirColourWhicheverWayTheyAreDrawn) {
    const Rgb backdrop{200, 120, 40};
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        Color colour;
        double alpha;
    };
    // The cases differ in what could choose the way they are drawn: size, edges beyond the view, a
    // height of 71, fractions of pixels, and one small enough for the plain way.
    const Case cases[] = {
        {"the whole view", 0, 0, 1024, 576, make_color_rgb(28, 4, 50), 0.5},
        {"past the view's edges", -50, 300, 1100, 700, make_color_rgb(255, 0, 0), 0.3},
        {"an odd height, not a whole number of strips", 100, 100, 900, 171, make_color_rgb(0, 0, 255), 0.8},
        {"on fractions of pixels", 100.5, 100, 600, 300.5, make_color_rgb(0, 255, 0), 0.4},
        {"small", 10, 10, 30, 30, c_white, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer->begin_frame(make_color_rgb(backdrop.r, backdrop.g, backdrop.b));
        renderer->draw_rect(c.x1, c.y1, c.x2, c.y2, c.colour, c.alpha, false);
        ASSERT_NO_FATAL_FAILURE(capture());
        // The usual blend, under plus a share of the difference: for the whole view, red is 200 +
        // (28 - 200) * 0.5 = 114.
        auto mix = [&](int under, int over) { return static_cast<int>(std::lround(under + (over - under) * c.alpha)); };
        const Rgb blended{mix(backdrop.r, color_red(c.colour)), mix(backdrop.g, color_green(c.colour)),
                          mix(backdrop.b, color_blue(c.colour))};
        // Whole-pixel rectangles to their very edges; the renderer rounds fractional edges its own way.
        const bool whole = c.x1 == std::floor(c.x1) && c.y1 == std::floor(c.y1) && c.x2 == std::floor(c.x2) &&
                           c.y2 == std::floor(c.y2);
        // The 2 pixels are left out on both sides of a fractional edge, inside and outside, since
        // either may hold a partly covered pixel.
        const int margin = whole ? 0 : 2;
        // The rectangle is cut to the view, as the probes must lie on it: the one from -50 to 1100
        // is looked at from 0 to 1023.
        const int left = static_cast<int>(std::ceil(std::max(c.x1, 0.0))) + margin;
        const int top = static_cast<int>(std::ceil(std::max(c.y1, 0.0))) + margin;
        // The far edge is not part of the rectangle, hence the - 1. For the fractional case the
        // probes run from 101 + 2 = 103 to 600 - 1 - 2 = 597.
        const int right = static_cast<int>(std::min(c.x2, 1024.0)) - 1 - margin;
        const int bottom = static_cast<int>(std::min(c.y2, 576.0)) - 1 - margin;
        // The four corners and the middle: a fill put together from pieces would go wrong at its
        // ends first.
        for (auto [x, y] : {std::pair{left, top}, std::pair{right, top}, std::pair{left, bottom}, std::pair{right, bottom},
                            std::pair{(left + right) / 2, (top + bottom) / 2}})
            expect_near(at(x, y), blended, 3, "inside at " + std::to_string(x) + "," + std::to_string(y));
        // Asked only where there is room outside: with left at least margin + 2, the probe's x is
        // not below 0. The check below it keeps y under 576 in the same way.
        if (left > margin + 1) expect_near(at(left - margin - 2, top), backdrop, 0, "left of it");
        if (bottom < 574 - margin) expect_near(at(left, bottom + margin + 2), backdrop, 0, "below it");
    }
}

// An outlined line is drawn one copy at a time the first time and from its kept picture after: both must give
// the same pixels over a coloured backdrop, wherever the line falls within a pixel.
TEST_F(OffscreenRendererTest, AnOutlinedLineKeptWholeDrawsAsItsCopiesDid) {
    if (!fs::exists(noto_sans)) GTEST_SKIP() << "font missing";
    const FontId font = renderer->load_font(noto_sans, 0, 24);
    ASSERT_NE(font, no_font);
    // The eight neighbours at a distance of s, the usual outline.
    auto eight_at = [](double s) {
        return std::vector<TextOffset>{{s, s}, {-s, -s}, {0, s}, {s, 0}, {0, -s}, {-s, 0}, {-s, s}, {s, -s}};
    };
    const std::vector<TextOffset> eight = eight_at(1.5), eight_small = eight_at(1.2);
    // Nine copies at uneven steps, -1.2, -0.2 and 0.8, so no copy lies just on the text and the
    // outline is not the same on both sides.
    std::vector<TextOffset> grid;
    for (double dy : {-1.2, -0.2, 0.8})
        for (double dx : {-1.2, -0.2, 0.8}) grid.push_back({dx, dy});
    const Color backdrop = make_color_rgb(90, 140, 200), dark = make_color_rgb(20, 10, 60);
    struct Case {
        const char* what;
        double x, y;
        // A reference, so the lists above must outlive the cases.
        const std::vector<TextOffset>& offsets;
        Color outline_top, outline_bottom, top, bottom;
    };
    const Case cases[] = {
        {"on whole pixels", 100, 100, eight, c_black, c_black, c_white, c_white},
        {"half a pixel in", 100.5, 100.5, eight, dark, dark, make_color_rgb(255, 220, 0), make_color_rgb(255, 220, 0)},
        {"a grid, shaded, a quarter in", 99.25, 100.75, grid, c_black, make_color_rgb(120, 0, 0), c_white,
         make_color_rgb(0, 255, 0)},
        // Corners a fraction off whole pixels, which round as floats do where the line lies.
        {"offsets of 1.2", 100.5, 100, eight_small, c_black, c_black, c_white, c_white},
    };
    // From 20 pixels before the text's position, with room for its length and the outline's reach.
    // Comparing this part alone is enough, as nothing else is drawn.
    const SDL_Rect area{80, 80, 220, 70};
    auto region = [&] {
        std::vector<Rgb> px;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) px.push_back(at(x, y));
        return px;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with nothing kept, which the count of 1 further down depends on.
        renderer->flush_texture_cache();
        renderer->begin_frame(backdrop);
        // The copies of the outline come first and the text last, so the text lies on top: the
        // order the outlined drawing has to reproduce.
        for (const TextOffset& o : c.offsets)
            renderer->draw_text_line(font, "Gold 1.250", c.x + o.dx, c.y + o.dy, 1, 1, 0, c.outline_top,
                                     c.outline_bottom, 1);
        renderer->draw_text_line(font, "Gold 1.250", c.x, c.y, 1, 1, 0, c.top, c.bottom, 1);
        ASSERT_NO_FATAL_FAILURE(capture());
        const std::vector<Rgb> copies = region();

        // The first frame draws the line copy by copy and the second from the kept picture. The
        // second is left open, because capture() ends it.
        for (int frame = 0; frame < 2; ++frame) {
            renderer->begin_frame(backdrop);
            renderer->draw_text_line_outlined(font, "Gold 1.250", c.x, c.y, 1, 1, c.offsets, c.outline_top,
                                              c.outline_bottom, c.top, c.bottom, 1);
            if (frame == 0) renderer->end_frame();
        }
        ASSERT_NO_FATAL_FAILURE(capture());
        // This also proves which way was taken: without it, a line that was not kept would match
        // its copies and the test would show nothing.
        EXPECT_EQ(renderer->kept_pictures().outlines.use.count, 1u) << "the second drawing was kept";
        const std::vector<Rgb> kept = region();
        int worst = 0, drawn = 0;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            worst = std::max({worst, std::abs(kept[i].r - copies[i].r), std::abs(kept[i].g - copies[i].g),
                              std::abs(kept[i].b - copies[i].b)});
            // Counts the pixels that differ from the backdrop, whose three numbers are repeated
            // here and have to change with it.
            drawn += copies[i].r != 90 || copies[i].g != 140 || copies[i].b != 200;
        }
        EXPECT_GT(drawn, 500) << "the text was drawn";
        EXPECT_LE(worst, 3) << "kept and copied pixels differ by rounding at most";
    }
}

TEST_F(OffscreenRendererTest, OutlinedLinesAreKeptOnlyWhenOnePictureDrawsAlike) {
    if (!fs::exists(noto_sans)) GTEST_SKIP() << "font missing";
    const FontId font = renderer->load_font(noto_sans, 0, 24);
    ASSERT_NE(font, no_font);
    // In the second list the copies lie 60 pixels apart, so one picture of them all would be
    // mostly empty.
    const std::vector<TextOffset> one{{1, 1}}, far{{1, 1}, {60, 0}};
    struct Case {
        const char* what;
        double xscale, alpha;
        BlendMode blend;
        const std::vector<TextOffset>& offsets;
        // How many pictures must be there after three drawings: 1 where a single picture can stand
        // for all the copies, 0 where it cannot.
        std::size_t kept;
    };
    const Case cases[] = {
        {"plain", 1, 1, BlendMode::normal, one, 1},
        {"scaled: the copies' offsets are not scaled", 1.5, 1, BlendMode::normal, one, 0},
        {"translucent: the copies show through each other", 1, 0.5, BlendMode::normal, one, 0},
        {"additive", 1, 1, BlendMode::additive, one, 0},
        {"copies far apart", 1, 1, BlendMode::normal, far, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer->flush_texture_cache();
        renderer->set_blend_mode(c.blend);
        // A line is kept at its second drawing, so three are enough for a count of 0 to mean
        // refused rather than not yet.
        for (int frame = 0; frame < 3; ++frame) {
            renderer->begin_frame(c_black);
            renderer->draw_text_line_outlined(font, "Gem", 50, 50, c.xscale, 1, c.offsets, c_black, c_black, c_white,
                                              c_white, c.alpha);
            renderer->end_frame();
        }
        renderer->set_blend_mode(BlendMode::normal);
        EXPECT_EQ(renderer->kept_pictures().outlines.use.count, c.kept);
    }
}

// An outlined line that is not kept (scaled, moving, translucent) is drawn copy after copy: however the renderer
// blends them, the pixels must be those of each copy drawn by SDL one after another, wherever the line falls within
// a pixel and however far past the edge of the view.
TEST_F(OffscreenRendererTest, AnOutlinedLineDrawnCopyByCopyGivesTheCopiesPixels) {
    if (!fs::exists(noto_sans)) GTEST_SKIP() << "font missing";
    const FontId font = renderer->load_font(noto_sans, 0, 28);
    ASSERT_NE(font, no_font);
    std::vector<TextOffset> grid;  // sixteen copies, as the damage numbers' outline has
    for (double dy : {-1.5, -0.5, 0.5, 1.5})
        for (double dx : {-1.5, -0.5, 0.5, 1.5}) grid.push_back({dx, dy});
    const std::vector<TextOffset> eight{{1.2, 1.2}, {-1.2, -1.2}, {0, 1.2}, {1.2, 0}, {0, -1.2}, {-1.2, 0}, {-1.2, 1.2},
                                        {1.2, -1.2}};
    const Color dark = make_color_rgb(21, 25, 22), grey = make_color_rgb(58, 58, 58);
    const Color pink = make_color_rgb(225, 119, 240), purple = make_color_rgb(126, 4, 160);
    struct Case {
        // Text, place, size, opacity, outline and filtering vary together, since each can change
        // how the copies are blended. The scale is the same on both axes.
        const char* what;
        const char* text;
        double x, y, scale, alpha;
        const std::vector<TextOffset>& offsets;
        Color outline;
        bool filtered;
    };
    const Case cases[] = {
        {"grown, between pixels", "+1 XP", 300.37, 200.81, 1.79, 1, grid, grey, true},
        {"grown more, a number", "128", 500.5, 100.25, 2.8, 1, grid, dark, true},
        {"shrunk", "37", 100.9, 300.1, 0.61, 1, grid, dark, true},
        {"at its size, translucent", "Lv. 4", 200.3, 400.6, 1, 0.45, eight, c_black, true},
        {"at its size, opaque, first drawn", "Lv. 12", 700.75, 450.5, 1, 1, eight, dark, true},
        {"grown, faded", "+12 XP", 600.2, 300.7, 1.37, 0.3, grid, grey, true},
        {"past the top left corner", "9999", -20.4, -15.6, 2.3, 1, grid, dark, true},
        {"past the bottom right corner", "9999", 990.6, 560.3, 2.3, 1, grid, dark, true},
        {"a white outline", "+1 XP", 400.5, 250.5, 1.5, 1, grid, c_white, true},
        {"grown without filtering", "+1 XP", 300.4, 150.6, 1.79, 1, grid, grey, false},
    };
    auto draw = [&](const Case& c, bool copy_by_copy) {
        renderer->begin_frame(make_color_rgb(40, 90, 150));
        // A backdrop that changes all over the view: a blend that took the wrong pixel beneath
        // would go unseen over a single colour.
        renderer->draw_rect_gradient(0, 0, 1024, 576, make_color_rgb(250, 20, 0), make_color_rgb(0, 200, 90),
                                     make_color_rgb(30, 30, 255), make_color_rgb(255, 255, 255), 1);
        if (copy_by_copy) {
            for (const TextOffset& o : c.offsets)
                renderer->draw_text_line(font, c.text, c.x + o.dx, c.y + o.dy, c.scale, c.scale, 0, c.outline,
                                         c.outline, c.alpha);
            renderer->draw_text_line(font, c.text, c.x, c.y, c.scale, c.scale, 0, pink, purple, c.alpha);
        } else {
            renderer->draw_text_line_outlined(font, c.text, c.x, c.y, c.scale, c.scale, c.offsets, c.outline,
                                              c.outline, pink, purple, c.alpha);
        }
        capture();
        std::vector<Rgb> px;
        // The whole view is compared and not just the text, so a stray pixel at an edge or a
        // corner counts too.
        for (int y = 0; y < 576; ++y)
            for (int x = 0; x < 1024; ++x) px.push_back(at(x, y));
        return px;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before both drawings, so they are filtered alike.
        renderer->set_texture_filtering(c.filtered);
        const std::vector<Rgb> by_sdl = draw(c, true);
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<Rgb> outlined = draw(c, false);
        ASSERT_FALSE(HasFatalFailure());
        int differing = 0;
        for (std::size_t i = 0; i < by_sdl.size(); ++i)
            differing += by_sdl[i].r != outlined[i].r || by_sdl[i].g != outlined[i].g || by_sdl[i].b != outlined[i].b;
        // No tolerance here, unlike for kept pictures, where rounding may differ by a few steps.
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(renderer->kept_pictures().outlines.use.count, 0u) << "drawn once, so not kept";
    }
    renderer->set_texture_filtering(true);
}

// A screen full of new looks makes only so many pictures a frame; the rest are drawn as they come and kept in
// the frames after.
TEST_F(OffscreenRendererTest, OnlySoManyPicturesAreMadeInOneFrame) {
    if (!fs::exists(noto_sans)) GTEST_SKIP() << "font missing";
    const FontId font = renderer->load_font(noto_sans, 0, 24);
    ASSERT_NE(font, no_font);
    const std::vector<TextOffset> one{{1, 1}};
    // Draws one hundred different lines, all at one place because only the count matters, and
    // gives back how many are kept once the frame has ended.
    auto frame = [&] {
        renderer->begin_frame(c_black);
        for (int n = 0; n < 100; ++n)
            renderer->draw_text_line_outlined(font, std::to_string(n), 10, 10, 1, 1, one, c_black, c_black, c_white,
                                              c_white, 1);
        renderer->end_frame();
        return renderer->kept_pictures().outlines.use.count;
    };
    frame();  // each seen once
    // All hundred lines are now due to be kept, so what this frame leaves behind is its limit:
    // more than none and fewer than all.
    const std::size_t first = frame();
    EXPECT_GT(first, 0u);
    EXPECT_LT(first, 100u);
    // This frame and the ten more must hold all hundred between them, so the limit has to be at
    // least 10 a frame.
    for (int more = 0; more < 10; ++more) frame();
    EXPECT_EQ(renderer->kept_pictures().outlines.use.count, 100u);
}

TEST_F(OffscreenRendererTest, TextPicturesStayWithinTheirBudget) {
    if (!fs::exists(noto_sans)) GTEST_SKIP() << "font missing";
    const FontId font = renderer->load_font(noto_sans, 0, 24);
    ASSERT_NE(font, no_font);
    const std::vector<TextOffset> eight{{1, 1}, {-1, -1}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}, {1, -1}};
    // A counter that changes every frame, as a clock or a score does, each value drawn twice.
    for (int n = 0; n < 700; ++n) {
        // The multiplication gives 700 different numbers of one to seven digits, so the pictures
        // differ in width and bytes. The largest, 699 * 7919, is about 5.5 million and fits an
        // int.
        const std::string text = "Score " + std::to_string(n * 7919);
        renderer->begin_frame(c_black);
        // Twice in one frame, as the second drawing is what makes a line worth keeping.
        for (int twice = 0; twice < 2; ++twice)
            renderer->draw_text_line_outlined(font, text, 10, 10, 1, 1, eight, c_black, c_black, c_white, c_white, 1);
        renderer->end_frame();
    }
    const sdl::SdlRenderer::KeptPictures t = renderer->kept_pictures();
    // Single lines and whole outlined ones have budgets of their own, each limited both by count
    // and by bytes.
    for (const auto* kept : {&t.lines, &t.outlines}) {
        EXPECT_GT(kept->use.count, 0u);
        EXPECT_LE(kept->use.count, kept->budget.count);
        EXPECT_LE(kept->use.bytes, kept->budget.bytes);
    }
    // Exactly full, not just within bounds: making room has to drop no more than the new picture
    // needs. This holds as long as the 700 texts are more than the budget's count.
    EXPECT_EQ(t.outlines.use.count, t.outlines.budget.count) << "the newest were kept";
}

// ---- SDL events ----------------------------------------------------------------------------------------------

class SdlEventsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(system.ok()) << system.error();
        // 1024 x 768 shows the 1024 x 576 view with 96-pixel bars above and below.
        renderer = sdl::make_window_renderer("test", 1024, 768);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        renderer->begin_frame(c_black);
        renderer->end_frame();
        // Takes in the events that opening the window has queued, so that the tests begin with
        // their own.
        pump();
    }
    bool pump() {
        // The events are handed over first and begin_frame comes after, so that pressed and
        // released speak of what has just arrived. The size passed is the view's, which window
        // positions are turned into.
        const bool open = sdl::pump_sdl_events(input, {renderer->logical_width(), renderer->logical_height()});
        input.begin_frame();
        return open;
    }
    void push_key(Uint32 type, SDL_Scancode code) {
        // Zeroed, so the fields that are not set, such as the repeat flag, hold 0. SDL_PushEvent
        // copies the event, so a local one will do.
        SDL_Event e{};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(renderer->window());
        // The scancode alone is set, not the key's symbol, so the mapping has to go by the key's
        // position.
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    }
    void push_finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.windowID = SDL_GetWindowID(renderer->window());
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        // SDL gives a finger's place as a share of the window, 0 to 1, bars included.
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }

    // Declared before the renderer so that the window is gone before SDL shuts down.
    sdl::SdlSystem system{sdl::SdlSystem::Mode::window};
    std::unique_ptr<sdl::SdlRenderer> renderer;
    Input input;
};

TEST_F(SdlEventsTest, KeysMapByPosition) {
    const std::pair<SDL_Scancode, Key> cases[] = {
        {SDL_SCANCODE_Z, Key::z},
        {SDL_SCANCODE_LEFT, Key::left},
        {SDL_SCANCODE_RETURN, Key::enter},
        {SDL_SCANCODE_KP_ENTER, Key::enter},
        {SDL_SCANCODE_RSHIFT, Key::shift},
        {SDL_SCANCODE_F12, Key::f12},
        {SDL_SCANCODE_BACKSPACE, Key::backspace},
    };
    // Press and release go in with a pump each, so each shows up as an edge in its own frame. The
    // release also matters for the next case: two codes give enter, and the second press would not
    // be new if the first were still held.
    for (const auto& [code, key] : cases) {
        push_key(SDL_KEYDOWN, code);
        pump();
        EXPECT_TRUE(input.key_pressed(key)) << key_name(key);
        push_key(SDL_KEYUP, code);
        pump();
        EXPECT_TRUE(input.key_released(key)) << key_name(key);
    }
}

TEST_F(SdlEventsTest, MouseAndFingersLandInTheLetterboxedView) {
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = SDL_GetWindowID(renderer->window());
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 512;
    // The bar above is 96 pixels and half the view 288, so this is y = 384 in the window and must
    // come out as 288 in the view.
    click.button.y = 96 + 288;  // window pixels: the view's centre
    SDL_PushEvent(&click);
    // The place is again in window terms: x is 0.25 * 1024 = 256, and y is (96 + 144) / 768, that
    // is 240 pixels down, 144 of them in the view.
    push_finger(SDL_FINGERDOWN, 7, 0.25f, (96 + 144) / 768.0f);
    push_finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f);
    pump();
    // The mouse is point 0, and fingers take the points from 1 on in the order they come down.
    ASSERT_TRUE(input.touch_held(0));
    EXPECT_NEAR(input.touch_x(0), 512, 1);
    EXPECT_NEAR(input.touch_y(0), 288, 1);
    ASSERT_TRUE(input.touch_held(1));
    EXPECT_NEAR(input.touch_x(1), 256, 1);
    EXPECT_NEAR(input.touch_y(1), 144, 1);
    EXPECT_TRUE(input.touch_held(2));

    // The first finger lifts; a new finger takes its point again.
    push_finger(SDL_FINGERUP, 7, 0.25f, 0.3f);
    pump();
    EXPECT_FALSE(input.touch_held(1));
    // Finger 8 has held point 2 all along and must keep it. A new finger with another id gets the
    // free point 1, so the numbers go by what is free and not by the finger's id.
    push_finger(SDL_FINGERDOWN, 9, 0.75f, 0.5f);
    pump();
    EXPECT_TRUE(input.touch_held(1));
    EXPECT_NEAR(input.touch_x(1), 768, 1);
    EXPECT_TRUE(input.touch_held(2));
}

TEST_F(SdlEventsTest, GameControllersComeAndGoInSlots) {
    // A pad made by SDL itself, with all of its axes and buttons and no hats, so the test needs no
    // hardware. The result is a device index, negative when it fails.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The dummy window never has focus, and SDL ignores controllers while no window has.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // This handle is what the test moves the pad's sticks and buttons with.
    SDL_Joystick* joy = SDL_JoystickOpen(device);
    ASSERT_NE(joy, nullptr);
    // A trigger's axis here runs over the full range, from lowest when released to highest when
    // pulled, so one left at 0 would read as half pulled.
    for (auto trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
        SDL_JoystickSetVirtualAxis(joy, trigger, SDL_JOYSTICK_AXIS_MIN);  // released
    pump();
    ASSERT_TRUE(input.pad_connected(0));
    // Taking the notices also empties the list: the second call, near the end, must give the loss
    // alone.
    const auto notices = input.take_notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].type, SystemNotice::Type::gamepad_discovered);

    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_BACK, 1);
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    pump();
    EXPECT_TRUE(input.pad_pressed(0, PadButton::face1));
    EXPECT_TRUE(input.pad_held(0, PadButton::select));
    // The lowest value, -32768, has to come out as exactly -1; divided by 32767 it would be a
    // little beyond.
    EXPECT_DOUBLE_EQ(input.pad_axis(0, PadAxis::left_h), -1.0);
    EXPECT_TRUE(input.pad_held(0, PadButton::trigger_r)) << "trigger past half counts as held";
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    pump();
    EXPECT_TRUE(input.pad_released(0, PadButton::trigger_r));

    // The test's handle is closed before the pad is detached, and the next pump brings the news of
    // its loss, which frees slot 0.
    SDL_JoystickClose(joy);
    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_FALSE(input.pad_connected(0));
    const auto lost = input.take_notices();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].type, SystemNotice::Type::gamepad_lost);
}

TEST_F(SdlEventsTest, ClosingTheWindowEndsThePump) {
    // The first pump shows that the window counts as open by itself, so the false after the quit
    // event comes from that event.
    EXPECT_TRUE(pump());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(pump());
}

}  // namespace
