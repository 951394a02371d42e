// A shipped pack, one of its pictures and a sound, damaged: the archive is extracted whole or refused with
// nothing written, a picture is refused before decoding or decodes, and a sound opens or is no sound; never a
// crash or a hang.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/audio.hpp"
#include "platform/gfx/png_check.hpp"
#include "platform/io/zip_extract.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_picture_decoder.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "tests/fuzz/damage.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;

// Lists one level only and returns bare names, so a file in a subdirectory shows up as that
// directory's name. Sorted because directory_iterator gives no fixed order.
std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct PackFuzz : ::testing::Test {
    // The damaged files are written directly in dir and the archive is extracted into dir/out, so
    // the input is not counted among the extracted files.
    fs::path dir = test_support::unique_temp_dir("pack_fuzz");
    fs::path assets = GAME_ASSETS_DIR;
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "out");
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(PackFuzz, DamagedPacksAreExtractedWholeOrLeaveNothing) {
    const std::string pack = fuzz::file_text(assets / "mirror" / "ini_04.pak");
    ASSERT_FALSE(pack.empty());
    const platform::ZipRules rules{.suffixes = {".png"}};
    fuzz::run(pack, 3390, 200, [&](const fuzz::Damaged& d) {
        // Emptied for each round; a file left from an earlier pack would look like a partial
        // extraction of this one.
        fs::remove_all(dir / "out");
        fs::create_directories(dir / "out");
        std::ofstream(dir / "damaged.pak", std::ios::binary | std::ios::trunc) << d.bytes;
        const platform::ZipExtractResult r = platform::extract_zip(dir / "damaged.pak", dir / "out", rules);
        // A refusal may come after good entries were already read, so both the list and the
        // directory must be empty.
        if (!r.ok()) {
            EXPECT_TRUE(r.files.empty());
            EXPECT_TRUE(fs::is_empty(dir / "out")) << r.error;
            return;
        }
        // Comparing the two sorted lists catches a file written but not listed, one listed but not
        // written, and a name listed twice, since a directory holds each name once.
        std::vector<std::string> listed = r.files;
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(names_in(dir / "out"), listed);
    });
}

TEST_F(PackFuzz, DamagedPicturesAreRefusedBeforeDecodingOrDecode) {
    platform::sdl::SdlSystem system{platform::sdl::SdlSystem::Mode::headless};
    ASSERT_TRUE(system.ok()) << system.error();
    const std::string picture = fuzz::file_text(assets / "builtin" / "sp_effect_tela_hit.png");
    ASSERT_FALSE(picture.empty());
    fuzz::run(picture, 3391, 300, [&](const fuzz::Damaged& d) {
        platform::CheckedPicture p;
        p.path = "damaged.png";
        p.bytes.assign(d.bytes.begin(), d.bytes.end());
        platform::check_png(p, platform::PictureLimit{});
        // A refusal ends the round here, so the decoder gets just the pictures that passed the
        // check.
        if (!p.ok()) return;
        std::string error;
        const platform::sdl::SurfacePtr s = platform::sdl::decode_picture(p.bytes, SDL_PIXELFORMAT_RGBA32, error);
        if (s) {
            // The checked size must be the decoded size; otherwise a limit applied to the first
            // would not bind the second.
            EXPECT_EQ(s->w, p.width);
            EXPECT_EQ(s->h, p.height);
        } else {
            // Passing the check does not promise a picture: the decoder may still fail, but it has
            // to say why.
            EXPECT_FALSE(error.empty());
        }
    });
}

TEST_F(PackFuzz, DamagedSoundsOpenOrAreNoSound) {
    platform::sdl::SdlSystem system{platform::sdl::SdlSystem::Mode::headless};
    ASSERT_TRUE(system.ok()) << system.error();
    // Declared after system, so it is destroyed first, while SDL is still up.
    std::unique_ptr<platform::Audio> audio = platform::sdl::make_sdl_audio();
    if (!audio) GTEST_SKIP() << "no audio device, not even the dummy one";
    const std::string sound = fuzz::file_text(assets / "builtin" / "snd_ui_3.ogg");
    ASSERT_FALSE(sound.empty());
    // The undamaged sound has to open first. If it did not, every damaged one would be refused too
    // and the loop would pass without testing anything.
    ASSERT_NE(audio->stream_create((assets / "builtin" / "snd_ui_3.ogg").string()), platform::no_sound);
    const std::string path = (dir / "damaged.ogg").string();
    fuzz::run(sound, 3392, 150, [&](const fuzz::Damaged& d) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << d.bytes;
        const platform::SoundId id = audio->stream_create(path);
        // Closed again within the round, so streams do not pile up over the rounds and the file is
        // free to be rewritten. no_sound is not an id to destroy.
        if (id != platform::no_sound) audio->stream_destroy(id);
    });
}

}  // namespace
