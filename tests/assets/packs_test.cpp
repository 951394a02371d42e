// Asset packs end to end: the working directory's files, opening a pack, binding its pictures to sprites,
// releasing them, the clean-up that deletes only what was extracted, the start-up renaming and the repair,
// and the manifest that declares every sprite before any pack is opened.
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/game/game.hpp"
#include "assets/asset_manifest.hpp"
#include "assets/pack_binding.hpp"
#include "assets/pack_files.hpp"
#include "assets/pack_housekeeping.hpp"
#include "assets/pack_release.hpp"
#include "assets/sound_globals.hpp"
#include "core/globals.hpp"
#include "platform/audio/audio.hpp"
#include "platform/io/background_commits.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/world.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"

namespace {

namespace fs = std::filesystem;
using platform::FileFolder;
using platform::SpriteId;
using platform::SpriteInfo;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The stream is a temporary that closes at the end of the statement,
// so the bytes are on file before the next line runs.
void write_file(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Names of all entries directly in the folder, subfolders and names with a leading dot included.
// Comparing the whole set therefore also catches leftover temporary files and hidden folders.
std::set<std::string> listing(const fs::path& folder) {
    platform::wait_for_commits_in(folder);  // the clean-up's deletions run in the background
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// A fresh folder that lives as long as the object. Two of them never collide, as mkdtemp picks an
// unused name.
struct TempFolder {
    fs::path path;
    TempFolder() {
        // mkdtemp writes the final name over the X's, so the pattern must be a writable string and
        // not a literal.
        std::string pattern = (fs::path(testing::TempDir()) / "packs_test.XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The error code overload keeps a failed removal from throwing out of a destructor, which
        // would end the whole test run.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

struct PackEntry {
    std::string name;
    std::string data;
};

// Entry names go into the archive exactly as given, so tests can build packs with names such as
// "../escape.png". A failed ASSERT leaves only this helper, not the calling test.
void write_pack(const fs::path& path, const std::vector<PackEntry>& entries) {
    int error = 0;
    // Truncating lets a test write a second pack under the same name without entries of the first
    // surviving in it.
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    // The final 0 of zip_source_buffer leaves the bytes owned by `entries`. libzip reads them only
    // in zip_close, so they must stay alive and unchanged until then.
    for (const PackEntry& e : entries)
        ASSERT_GE(zip_file_add(z, e.name.c_str(), zip_source_buffer(z, e.data.data(), e.data.size(), 0), 0), 0);
    ASSERT_EQ(zip_close(z), 0);
}

// A world on the software renderer, so that bindings decode real PNG files, in a fresh working directory.
class Packs : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(system.ok()) << system.error();
        // A test's pictures are decoded by this renderer; its 64 x 64 target has no bearing on the
        // size of the pictures bound.
        renderer = platform::sdl::make_offscreen_renderer(64, 64);
        ASSERT_NE(renderer, nullptr);
        // No test here creates instances, so the registry is finalized empty; the World needs it
        // in that state.
        kinds.finalize();
        world = std::make_unique<platform::World>(kinds, sprites,
                                                  platform::Backends{renderer.get(), audio.get(), &clock});
        ASSERT_TRUE(platform::set_working_directory(work.path));
        // The manifest is shared by the whole test program, so the old one is kept here and
        // TearDown puts it back.
        saved_manifest = game::asset_manifest();
        // By default only the packs "a" and "b" are known, with no pictures listed. The renaming
        // and repair tests depend on this: "other.zip", "c.pak" and "ab.pak" are then no packs of
        // the game.
        game::AssetManifest packs_a_b;
        for (const char* name : {"a", "b"}) {
            game::PackRecord pack;
            pack.name = name;
            pack.file = pack.name + ".pak";
            packs_a_b.packs.push_back(pack);
        }
        game::set_asset_manifest(packs_a_b);
    }
    void TearDown() override {
        // Runs while the working folder still exists, since the TempFolder members go only after
        // TearDown. It keeps one test's extracted files from counting as the next one's.
        game::sc_load_file_delete_all();
        game::set_asset_manifest(saved_manifest);
    }

    // A w x h PNG of one colour, written by the software renderer.
    std::string png(int w, int h) {
        // The picture goes through a file in `scratch` and comes back as bytes, so it never
        // appears in a listing of `work`. Each call overwrites the same file. A strip is just a
        // wide picture: 48 x 16 serves as three frames of 16 x 16.
        auto r = platform::sdl::make_offscreen_renderer(w, h);
        r->begin_frame(platform::make_color_rgb(40, 160, 90));
        r->end_frame();
        const fs::path file = scratch.path / "picture.png";
        EXPECT_TRUE(r->save_screenshot(file.string()));
        return read_file(file);
    }
    fs::path at(const std::string& name) const { return work.path / name; }
    const SpriteInfo& info(SpriteId id) const { return sprites.info(id); }

    // Declared first so that it is destroyed last: the renderer must be gone before SDL shuts
    // down.
    platform::sdl::SdlSystem system{platform::sdl::SdlSystem::Mode::headless};
    std::unique_ptr<platform::sdl::SdlRenderer> renderer;
    std::unique_ptr<platform::Audio> audio = platform::make_null_audio();
    platform::VirtualClock clock;
    platform::KindRegistry kinds;
    platform::SpriteRegistry sprites;
    // Uses the registries, the renderer, the audio and the clock declared above it. Members are
    // destroyed in reverse order, so it goes before all of them.
    std::unique_ptr<platform::World> world;
    TempFolder work, scratch;
    game::AssetManifest saved_manifest;
};

// ---- The working directory ------------------------------------------------------------------------------------

TEST_F(Packs, FilesRefuseEveryNameThatIsNotAPlainFileName) {
    // Every name must be refused at each entry point, not only by the name check, because callers
    // may pass a name straight to an operation.
    const FileFolder& dir = platform::working_directory();
    write_file(scratch.path / "outside.txt", "outside");
    for (const char* name : {"", ".", "..", "../outside.txt", "/etc/passwd", "a/b", "a\\b", ".hidden", "-rf", "a b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(platform::is_plain_file_name(name));
        // An empty path is how path_of says no; there is no path that a caller could open by
        // mistake.
        EXPECT_TRUE(dir.path_of(name).empty());
        EXPECT_FALSE(dir.write_atomic(name, "x"));
        EXPECT_FALSE(dir.exists(name));
        EXPECT_FALSE(dir.remove(name));
        EXPECT_FALSE(dir.read_line(name));
    }
    EXPECT_EQ(read_file(scratch.path / "outside.txt"), "outside");
    // The listing includes names with a leading dot, so even a stray ".hidden" from the refused
    // write would show.
    EXPECT_TRUE(listing(work.path).empty());
}

TEST_F(Packs, FindMatchesPlainFilesByWildcardInTheRootOnly) {
    for (const char* name : {"a.png", "B.PNG", "c.png.txt", "d.ogg"}) write_file(at(name), "x");
    // A folder and a symbolic link with matching names, and a matching file one level down, must
    // all be left out: find reports regular files of the root only.
    fs::create_directory(at("folder.png"));
    fs::create_directory(at("sub"));
    write_file(at("sub") / "deep.png", "x");
    fs::create_symlink(at("d.ogg"), at("link.png"));
    const FileFolder& dir = platform::working_directory();
    EXPECT_EQ(dir.find("*.png"), std::vector<std::string>{"a.png"});
    // The order is by byte value, so "B.PNG" comes before "a.png" although case is ignored for the
    // match.
    EXPECT_EQ(dir.find("*.png", platform::NameCase::ignore), (std::vector<std::string>{"B.PNG", "a.png"}));
    EXPECT_EQ(dir.find("*png*"), (std::vector<std::string>{"a.png", "c.png.txt"}));
    EXPECT_EQ(dir.find("d.ogg"), std::vector<std::string>{"d.ogg"});
    // A pattern with a folder part finds nothing instead of searching the parent.
    EXPECT_TRUE(dir.find("../*").empty());
}

TEST_F(Packs, RenameKeepsAnExistingTargetUnlessAskedToReplaceIt) {
    const FileFolder& dir = platform::working_directory();
    write_file(at("x.zip"), "open");
    write_file(at("x.pak"), "newer");
    // The target exists, so the call fails and changes neither file; "x.zip" still holds "open"
    // until the next rename replaces it.
    EXPECT_FALSE(dir.rename("x.zip", "x.pak"));
    EXPECT_EQ(read_file(at("x.pak")), "newer");
    // With the overwrite flag the target takes the new content and the source name disappears.
    EXPECT_TRUE(dir.rename("x.pak", "x.zip", platform::Overwrite::yes));
    EXPECT_EQ(read_file(at("x.zip")), "newer");
    EXPECT_FALSE(dir.exists("x.pak"));
    // A source that does not exist is a plain false, not an exception.
    EXPECT_FALSE(dir.rename("missing.pak", "y.pak"));
}

TEST_F(Packs, OneLineFilesAreWrittenWholeOrNotAtAll) {
    const FileFolder& dir = platform::working_directory();
    ASSERT_TRUE(dir.write_line("save.dat", "first"));
    ASSERT_TRUE(dir.write_line("save.dat", "second"));
    EXPECT_EQ(dir.read_line("save.dat"), "second");
    EXPECT_EQ(read_file(at("save.dat")), "second");  // no line end
    // Text with a line break is refused outright: read_line returns one line, so the rest would be
    // lost on the way back.
    EXPECT_FALSE(dir.write_line("save.dat", "two\nlines"));
    write_file(at("crlf.ini"), "line one\r\nline two\n");
    // Both characters of a "\r\n" ending are cut, so "line one\r\n" comes back as "line one".
    EXPECT_EQ(dir.read_line("crlf.ini"), "line one");

    // A write that cannot be finished says so and leaves nothing behind, not even its temporary file.
    fs::create_directory(at("taken"));
    // A folder already has the target name, so the finished data cannot take its place; the call
    // must fail and leave the folder alone.
    EXPECT_FALSE(dir.write_atomic("taken", "data"));
    EXPECT_TRUE(fs::is_directory(at("taken")));
    // Here not even the temporary file can be made, as the folder itself does not exist.
    EXPECT_FALSE(FileFolder(work.path / "no_such_folder").write_atomic("save.dat", "data"));
    // The exact set proves that neither failed write left a temporary file.
    EXPECT_EQ(listing(work.path), (std::set<std::string>{"crlf.ini", "save.dat", "taken"}));
}

TEST_F(Packs, CopyFromThePackageFolderReplacesOnlyWhenComplete) {
    const FileFolder package(scratch.path);
    write_file(scratch.path / "hud.pak", std::string(100000, 'h'));
    // An older copy is already there, so the test shows replacement and not just creation.
    write_file(at("hud.pak"), "old");
    ASSERT_TRUE(package.copy_to("hud.pak", platform::working_directory(), "hud.pak"));
    EXPECT_EQ(read_file(at("hud.pak")), std::string(100000, 'h'));
    // A missing source must not leave an empty "missing.pak" behind, which the listing below would
    // show.
    EXPECT_FALSE(package.copy_to("missing.pak", platform::working_directory(), "missing.pak"));
    EXPECT_EQ(listing(work.path), std::set<std::string>{"hud.pak"});
}

// ---- Opening, binding, releasing ------------------------------------------------------------------------------

TEST_F(Packs, RoundTripOpenBindCloseReleaseAndDelete) {
    // Covers one pack's whole life: open renames ".pak" to ".zip" and extracts, bindings read the
    // extracted files, close gives the name back, release returns to the placeholder, and the
    // clean-up removes the pictures.
    write_pack(at("tiny.pak"), {{"sp_tiny_run_strip3.png", png(48, 16)},
                                {"sp_tiny_face.png", png(20, 10)},
                                {"sfx_tiny.ogg", "ogg bytes"}});
    write_file(at("keep.png"), "not from a pack");
    // Declared with the frame count, frame size, origin and collision box it will have when bound.
    // The box is given from the picture's corner; SpriteInfo holds it relative to the origin.
    const SpriteId run = sprites.declare("sp_tiny_run", 3, 16, 16, 8, 16, platform::BBox{2, 0, 13, 15});
    const SpriteId face = sprites.declare("sp_tiny_face", 1, 20, 10, 0, 0);

    game::load_file_open("tiny");
    EXPECT_FALSE(fs::exists(at("tiny.pak")));
    EXPECT_TRUE(fs::exists(at("tiny.zip")));
    EXPECT_TRUE(fs::exists(at("sp_tiny_run_strip3.png")));

    // Bound by id with three frames: the 48 pixels of width divide into frames of 16.
    game::load_file_sprite(run, "sp_tiny_run_strip3.png", 3, 8, 16);
    // The other overload finds the sprite by name. A frame count of 0 means that the picture is no
    // strip and counts as one frame. The new origin (5, 4) replaces the declared (0, 0).
    game::load_file_sprite("sp_tiny_face", "sp_tiny_face.png", 0, 5, 4);
    game::load_file_close("tiny");

    EXPECT_TRUE(info(run).bound);
    EXPECT_EQ(info(run).frames, 3);
    EXPECT_EQ(info(run).width, 16);
    EXPECT_EQ(info(run).height, 16);
    EXPECT_EQ(info(run).origin_x, 8);
    EXPECT_EQ(info(run).origin_y, 16);
    EXPECT_TRUE(info(face).bound);
    EXPECT_EQ(info(face).frames, 1);
    EXPECT_EQ(info(face).width, 20);
    EXPECT_EQ(info(face).height, 10);
    EXPECT_EQ(info(face).origin_x, 5);
    // The name is back to ".pak", so the next open can find the pack again.
    EXPECT_TRUE(fs::exists(at("tiny.pak")));
    EXPECT_FALSE(fs::exists(at("tiny.zip")));
    EXPECT_TRUE(fs::exists(at("sp_tiny_face.png")));  // the close keeps what was extracted

    // Releasing a sprite that is already released must change nothing. In particular the box must
    // not be shifted by the origin a second time.
    for (int twice = 0; twice < 2; ++twice) {
        game::load_file_sprite_null(run);
        EXPECT_FALSE(info(run).bound);
        EXPECT_EQ(info(run).texture, info(run).placeholder);
        // The placeholder: one frame, origin (0, 0); the collision box keeps its place around the instance.
        EXPECT_EQ(info(run).frames, 1);
        EXPECT_EQ(info(run).origin_x, 0);
        EXPECT_EQ(info(run).origin_y, 0);
        // The declared left edge 2 less the old origin 8 gives -6, the right edge 13 gives 5 and
        // the bottom 15 less 16 gives -1, although the origin itself is now (0, 0).
        EXPECT_EQ(info(run).bbox.left, 2 - 8);
        EXPECT_EQ(info(run).bbox.right, 13 - 8);
        EXPECT_EQ(info(run).bbox.bottom, 15 - 16);
    }

    game::sc_load_file_delete_all();
    // The clean-up deletes extracted pictures but leaves extracted sounds, and "keep.png" stays
    // because no pack brought it.
    EXPECT_EQ(listing(work.path), (std::set<std::string>{"keep.png", "sfx_tiny.ogg", "tiny.pak"}));
    EXPECT_EQ(read_file(at("keep.png")), "not from a pack");
}

// No pack is open here: load_file_sprite reads whatever picture lies in the working directory.
TEST_F(Packs, BindingAgainReplacesThePictureWithoutARelease) {
    write_file(at("wide_strip4.png"), png(64, 8));
    write_file(at("tall.png"), png(10, 30));
    const SpriteId s = sprites.declare("sp_rebound", 4, 16, 8, 0, 0);
    game::load_file_sprite(s, "wide_strip4.png", 4, 0, 0);
    // Replaces four frames of 16 x 8 by one of 10 x 30. Frames, size and origin must all come from
    // the new picture, with nothing kept from the old one.
    game::load_file_sprite(s, "tall.png", 0, 5, 30);
    EXPECT_EQ(info(s).frames, 1);
    EXPECT_EQ(info(s).width, 10);
    EXPECT_EQ(info(s).height, 30);
    EXPECT_EQ(info(s).origin_y, 30);
}

TEST_F(Packs, OpeningTwiceWithoutClosingExtractsOnce) {
    write_pack(at("twice.pak"), {{"sp_twice.png", png(4, 4)}});
    game::load_file_open("twice");
    // Removing the picture makes a second extraction visible: if the next open unpacked again, the
    // file would be back.
    fs::remove(at("sp_twice.png"));
    game::load_file_open("twice");  // finds no ".pak": the pack is already open
    EXPECT_FALSE(fs::exists(at("sp_twice.png")));
    game::load_file_close("twice");
    // A second close finds no ".zip" to rename and must leave the pack as it is.
    game::load_file_close("twice");
    EXPECT_EQ(listing(work.path), std::set<std::string>{"twice.pak"});
}

// The three rounds stand for three rooms that ask for the same missing pack. The game must carry
// on each time without filling the output with the same message.
TEST_F(Packs, MissingPackLeavesThePlaceholderAndSaysSoOnce) {
    const SpriteId s = sprites.declare("sp_from_missing_pack", 2, 8, 8, 4, 4);
    testing::internal::CaptureStderr();
    for (int room = 0; room < 3; ++room) {
        game::load_file_open("gone_pack");
        game::load_file_sprite(s, "sp_from_missing_pack_strip2.png", 2, 4, 4);
        game::load_file_close("gone_pack");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(info(s).bound);
    // The sprite was never bound, so it keeps the two frames it was declared with; a release, in
    // contrast, sets one frame.
    EXPECT_EQ(info(s).frames, 2);
    EXPECT_TRUE(listing(work.path).empty());
    // Counts how often a text occurs in the output, moving one character past each hit. It counts
    // occurrences rather than lines.
    const auto lines_naming = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = said.find(what); at != std::string::npos; at = said.find(what, at + 1)) ++n;
        return n;
    };
    // One message names the pack and one names the picture, however many rooms asked for them.
    EXPECT_EQ(lines_naming("gone_pack.pak"), 1u) << said;
    EXPECT_EQ(lines_naming("sp_from_missing_pack_strip2.png"), 1u) << said;
}

// A pack can come from a download: one bad entry and nothing of it lands.
TEST_F(Packs, PackWithAnyBadEntryIsRefusedWhole) {
    // In each case the first entry is fine and the second is not: one leads out of the folder, one
    // would replace the save, one lies in a subfolder. Landing entries one by one would leave
    // "sp_evil.png" behind.
    const std::vector<PackEntry> bad_entries[] = {
        {{"sp_evil.png", png(4, 4)}, {"../escape.png", "x"}},
        {{"sp_evil.png", png(4, 4)}, {"save.dat", "overwritten save"}},
        {{"sp_evil.png", png(4, 4)}, {"sub/sp_x.png", "x"}},
    };
    write_file(at("save.dat"), "the player's save");
    const SpriteId s = sprites.declare("sp_evil", 1, 4, 4, 0, 0);
    testing::internal::CaptureStderr();
    for (const auto& entries : bad_entries) {
        // Each round overwrites the same "evil.pak", so the three refusals concern one pack name.
        write_pack(at("evil.pak"), entries);
        game::load_file_open("evil");
        game::load_file_sprite(s, "sp_evil.png", 0, 0, 0);
        game::load_file_close("evil");
        EXPECT_FALSE(info(s).bound);
        // The pack has its own name again and neither "sp_evil.png" nor a hidden folder is left.
        EXPECT_EQ(listing(work.path), (std::set<std::string>{"evil.pak", "save.dat"}));
        // The parent is the shared temporary folder, which can hold other things, so only the one
        // escaping name is looked for.
        EXPECT_EQ(listing(work.path.parent_path()).count("escape.png"), 0u);
        EXPECT_EQ(read_file(at("save.dat")), "the player's save");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("evil.pak is refused"), std::string::npos) << said;
    // The first and the last occurrence are the same, so the refusal was said once for three
    // opens. The line above rules out the case where neither is found.
    EXPECT_EQ(said.find("evil.pak is refused"), said.rfind("evil.pak is refused")) << said;
}

// A loading room unpacks its packs ahead on a worker (a scene's binding lets the worker move the files into
// place too); each open must then leave exactly what an open without the unpacking ahead leaves, refusals and
// their messages included.
TEST_F(Packs, PacksUnpackedAheadLandAsTheyDoWhenOpenedAlone) {
    struct Case {
        const char* label;
        std::vector<PackEntry> entries;  // none: the pack is not a zip archive
    };
    const Case cases[] = {
        {"good", {{"sp_ahead_strip2.png", png(8, 4)}, {"sfx_ahead.ogg", "ogg bytes"}}},
        {"escaping", {{"sp_ahead.png", png(4, 4)}, {"../escape.png", "x"}}},
        {"save", {{"sp_ahead.png", png(4, 4)}, {"save.dat", "overwritten save"}}},
        {"not_zip", {}},
    };
    // Runs one case and returns everything it leaves: the error output and each file with its
    // content. Without `ahead` it opens the pack directly, which is the result the other two modes
    // must match.
    const auto run = [&](const Case& c, const std::string& pack, std::optional<game::UnpackAhead> ahead) {
        // Each run has its own folder and pack name. A problem is said only once for a name, so a
        // shared name would silence the later runs and make their output differ.
        const fs::path dir = work.path / (pack + "_dir");
        fs::create_directory(dir);
        EXPECT_TRUE(platform::set_working_directory(dir));
        write_file(dir / "save.dat", "the player's save");
        if (c.entries.empty()) write_file(dir / (pack + ".pak"), "not an archive");
        else write_pack(dir / (pack + ".pak"), c.entries);
        testing::internal::CaptureStderr();
        if (ahead) game::start_unpacking(pack, *ahead);
        // While unpacked in hidden mode, files may exist only under names with a leading dot; the
        // folder must otherwise look untouched until the open.
        if (ahead == game::UnpackAhead::hidden) {
            std::set<std::string> seen;
            for (const std::string& name : listing(dir))
                if (!name.starts_with(".")) seen.insert(name);
            EXPECT_EQ(seen, (std::set<std::string>{pack + ".pak", "save.dat"})) << c.label;
        }
        game::load_file_open(pack);
        game::load_file_close(pack);
        std::string said = testing::internal::GetCapturedStderr();
        // The pack name is replaced by a fixed mark so that the output of different runs can be
        // compared. The search can start from the beginning each time because the mark does not
        // contain the name.
        for (std::size_t at = said.find(pack); at != std::string::npos; at = said.find(pack))
            said.replace(at, pack.size(), "<pack>");
        std::map<std::string, std::string> left;
        // The archive's own name gets the same mark, since it too differs between runs. Its
        // content is compared as well, so an open may not alter the pack.
        for (const std::string& name : listing(dir))
            left[name == pack + ".pak" ? "<pack>.pak" : name] = read_file(dir / name);
        return std::pair{said, left};
    };
    for (const Case& c : cases) {
        // The baseline for the case: all that an open with no worker says and leaves.
        const auto alone = run(c, std::string("alone_") + c.label, std::nullopt);
        EXPECT_EQ(run(c, std::string("hidden_") + c.label, game::UnpackAhead::hidden), alone) << c.label;
        EXPECT_EQ(run(c, std::string("placed_") + c.label, game::UnpackAhead::in_place), alone) << c.label;
        // Equal results alone could all be wrong in the same way, so the save is checked on its
        // own too.
        EXPECT_EQ(alone.second.at("save.dat"), "the player's save") << c.label;
    }
}

// The unpacking ahead read the pack as it was; an open that finds it replaced since must not land the old one,
// and a file of the old one a worker already moved into place goes with the next deletion.
TEST_F(Packs, APackReplacedAfterItWasUnpackedAheadLandsAsItIsNow) {
    for (const game::UnpackAhead where : {game::UnpackAhead::hidden, game::UnpackAhead::in_place}) {
        // Plain text is enough as picture data here, because nothing in this test binds it.
        write_pack(at("tiny.pak"), {{"sp_tiny.png", "old picture"}, {"sp_gone.png", "only in the old pack"}});
        game::start_unpacking("tiny", where);
        // Replaces the pack after the worker was started and before the open, so what the worker
        // holds no longer matches the file. The new pack has no "sp_gone.png".
        write_pack(at("tiny.pak"), {{"sp_tiny.png", "new picture"}});
        game::load_file_open("tiny");
        game::load_file_close("tiny");
        EXPECT_EQ(read_file(at("sp_tiny.png")), "new picture");
        // Only the hidden mode promises this exact set at once. With the files moved in place,
        // "sp_gone.png" may already lie there and goes only with the deletion below.
        if (where == game::UnpackAhead::hidden) {
            EXPECT_EQ(listing(work.path), (std::set<std::string>{"sp_tiny.png", "tiny.pak"}));
        }
        game::sc_load_file_delete_all();
        EXPECT_EQ(listing(work.path), (std::set<std::string>{"tiny.pak"}));
    }
}

// A room that never opens a pack it unpacked ahead leaves no hidden folder behind, nor the pictures a worker
// moved into place, once its extracted pictures are deleted.
TEST_F(Packs, PacksUnpackedAheadAndNeverOpenedLeaveNothing) {
    // Pack "b" is opened and "a" never is, so the clean-up has to handle both a used and an unused
    // extraction in one call.
    for (const game::UnpackAhead where : {game::UnpackAhead::hidden, game::UnpackAhead::in_place}) {
        write_pack(at("a.pak"), {{"sp_a.png", png(4, 4)}});
        write_pack(at("b.pak"), {{"sp_b.png", png(4, 4)}});
        game::start_unpacking("a", where);
        game::start_unpacking("b", where);
        game::start_unpacking("a", where);  // already under way
        game::load_file_open("b");
        game::load_file_close("b");
        game::sc_load_file_delete_all();
        // The listing shows names with a leading dot too, so a forgotten hidden folder would fail
        // this.
        EXPECT_EQ(listing(work.path), (std::set<std::string>{"a.pak", "b.pak"}));
    }
}

// An extraction killed with its run leaves its hidden folder; the next run's first open in that folder clears it,
// whether it unpacks ahead or not.
TEST_F(Packs, TheFirstOpenInAFolderClearsWhatAKilledExtractionLeft) {
    // Each pass uses a folder of its own, because the clearing belongs to the first open in a
    // folder and a second pass in the same one would not trigger it.
    for (const bool ahead : {false, true}) {
        const fs::path dir = work.path / (ahead ? "ahead" : "alone");
        // Imitates the remains of an interrupted run: a hidden extraction folder with a picture
        // that was not finished.
        fs::create_directories(dir / ".unzip.Ab3xYz");
        write_file(dir / ".unzip.Ab3xYz" / "sp_half.png", "half a picture");
        write_pack(dir / "a.pak", {{"sp_a.png", png(4, 4)}});
        ASSERT_TRUE(platform::set_working_directory(dir));
        // Started ahead, the worker makes a hidden folder of its own. The clearing must come
        // before that, or it would take the new extraction with the old one.
        if (ahead) game::start_unpacking("a");
        game::load_file_open("a");
        game::load_file_close("a");
        EXPECT_EQ(listing(dir), (std::set<std::string>{"a.pak", "sp_a.png"})) << (ahead ? "ahead" : "alone");
    }
}

// The manifest's packs "a" and "b", each holding a picture of its own and one picture both hold.
game::AssetManifest manifest_sharing_a_picture() {
    // Lists "sp_shared.png" under both packs, which is how the loading code can tell that the file
    // has more than one possible source.
    game::AssetManifest manifest;
    for (const char* name : {"a", "b"}) {
        game::PackRecord pack;
        pack.name = name;
        pack.file = pack.name + ".pak";
        for (const std::string& file : {"sp_" + pack.name + ".png", std::string("sp_shared.png")}) {
            game::PictureRecord picture;
            picture.file = file;
            // Cuts the four characters of ".png", so "sp_a.png" belongs to the sprite "sp_a".
            picture.sprite = file.substr(0, file.size() - 4);
            pack.pictures.push_back(picture);
        }
        manifest.packs.push_back(pack);
    }
    return manifest;
}

// Whether the worker has moved the file into place within a few seconds.
bool lands(const fs::path& file) {
    // Polls up to 500 times with 10 ms between, about 5 seconds in all, and returns as soon as the
    // file is there. A worker that never delivers makes the test fail instead of hang.
    for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(file);
}

// A worker moves a pack's own files into place as soon as it has them; a file two packs hold waits for the
// opens, so the pack opened last gives it whatever order the workers finished in.
TEST_F(Packs, OnlyFilesNoOtherPackHoldsLandAheadAndTheOpensOrderTheRest) {
    game::set_asset_manifest(manifest_sharing_a_picture());
    // Both orders are tried, since one alone could pass by chance of which worker finishes last.
    for (const bool b_last : {true, false}) {
        write_pack(at("a.pak"), {{"sp_a.png", "a's own"}, {"sp_shared.png", "a's shared"}});
        write_pack(at("b.pak"), {{"sp_b.png", "b's own"}, {"sp_shared.png", "b's shared"}});
        game::start_unpacking("a");
        game::start_unpacking("b");
        // Waiting for both own files first gives the next check its meaning: the workers have got
        // as far as moving files, and the shared one is still held back.
        ASSERT_TRUE(lands(at("sp_a.png")) && lands(at("sp_b.png")));
        EXPECT_FALSE(fs::exists(at("sp_shared.png")));
        // Opens in the chosen order; the second open must overwrite the shared file that the first
        // one put there.
        for (const char* pack : b_last ? std::vector{"a", "b"} : std::vector{"b", "a"}) {
            game::load_file_open(pack);
            game::load_file_close(pack);
        }
        EXPECT_EQ(read_file(at("sp_shared.png")), b_last ? "b's shared" : "a's shared");
        EXPECT_EQ(read_file(at("sp_a.png")), "a's own");
        game::sc_load_file_delete_all();
        EXPECT_EQ(listing(work.path), (std::set<std::string>{"a.pak", "b.pak"}));
    }
}

// What a worker moved ahead for an open that never comes, or for a pack replaced before its open, goes again.
TEST_F(Packs, FilesLandedAheadForNoOpenAreDeleted) {
    // With "sp_shared.png" held by two packs, only "sp_a.png" lands ahead of an open.
    game::set_asset_manifest(manifest_sharing_a_picture());
    for (const bool replaced : {false, true}) {
        write_pack(at("a.pak"), {{"sp_a.png", "a's own"}, {"sp_shared.png", "a's shared"}});
        game::start_unpacking("a");
        ASSERT_TRUE(lands(at("sp_a.png")));
        if (replaced) {
            // The new pack lacks "sp_a.png", which the worker has already moved into place from
            // the old one.
            write_pack(at("a.pak"), {{"sp_shared.png", "the new a's shared"}});
            game::load_file_open("a");
            game::load_file_close("a");
            // The open must remove the stale "sp_a.png" and bring the shared picture of the new
            // pack.
            EXPECT_EQ(listing(work.path), (std::set<std::string>{"a.pak", "sp_shared.png"})) << "replaced";
        }
        game::sc_load_file_delete_all();
        // With no open at all, the landed "sp_a.png" is known only from the worker, and the
        // clean-up must still find it.
        EXPECT_EQ(listing(work.path), std::set<std::string>{"a.pak"}) << replaced;
    }
}

// A scene's pack unpacked in place has its pictures read and checked on the worker too. A binding takes what was
// read unless the file has changed since, so it binds what a binding reading the file in its frame binds, and
// says the same.
TEST_F(Packs, PicturesReadAheadBindWhatTheirFilesHoldAtTheBinding) {
    // One thing that can happen to a picture between its unpacking and its binding; each case is
    // run with and without reading ahead.
    struct Case {
        const char* label;
        bool damaged;                                       // the pack's picture is no PNG
        std::function<void(const fs::path&)> after_landing;  // done to the picture between its landing and binding
    };
    const Case cases[] = {
        {"untouched", false, [](const fs::path&) {}},
        {"rewritten", false, [&](const fs::path& file) { write_file(file, png(30, 10)); }},
        {"removed", false, [](const fs::path& file) { fs::remove(file); }},
        {"damaged", true, [](const fs::path&) {}},
    };
    // What a binding leaves behind, messages included. The defaulted comparison covers every
    // field, so a difference in wording alone fails the test too.
    struct Bound {
        bool bound;
        int frames, width, height;
        std::string said;
        bool operator==(const Bound&) const = default;
    };
    const auto run = [&](const Case& c, bool ahead) {
        // Each run its own names: a problem is said once a run.
        const std::string name = std::string(c.label) + (ahead ? "_ahead" : "_in_frame");
        const std::string file = "sp_" + name + "_strip3.png";
        write_pack(at(name + ".pak"), {{file, c.damaged ? std::string("no picture") : png(48, 16)}});
        const SpriteId s = sprites.declare("sp_" + name, 3, 16, 16, 0, 0);
        testing::internal::CaptureStderr();
        // The third argument gives the worker the pictures to read once the pack is unpacked, each
        // with the sprite it is for.
        if (ahead)
            game::start_unpacking(name, game::UnpackAhead::in_place,
                                  game::read_pictures_ahead(std::vector<game::PictureToBind>{{file, "sp_" + name}}));
        game::load_file_open(name);
        // Runs after the open has put the file in its final place and before the binding looks at
        // it, which is the only gap in which the two can disagree.
        c.after_landing(at(file));
        game::load_file_sprite(s, file, 3, 0, 0);
        game::load_file_close(name);
        std::string said = testing::internal::GetCapturedStderr();
        for (std::size_t at = said.find(name); at != std::string::npos; at = said.find(name))
            said.replace(at, name.size(), "<name>");
        return Bound{info(s).bound, info(s).frames, info(s).width, info(s).height, said};
    };
    for (const Case& c : cases) {
        const Bound in_frame = run(c, false);
        EXPECT_EQ(run(c, true), in_frame) << c.label;
        // Checks the baseline itself: a picture that exists and is valid binds, a removed or
        // damaged one does not. Otherwise two equal failures would pass.
        EXPECT_EQ(in_frame.bound, std::string_view(c.label) == "untouched" || std::string_view(c.label) == "rewritten")
            << c.label;
    }
}

// Deletion goes by the record of what was extracted, not by a pattern: "keep.png" has the same
// ending as the extracted pictures and must survive.
TEST_F(Packs, DeleteAllDeletesOnlyWhatWasExtracted) {
    write_pack(at("a.pak"), {{"sp_a.png", png(4, 4)}, {"sfx_a.ogg", "ogg"}});
    write_pack(at("b.pak"), {{"sp_b_strip2.png", png(8, 4)}});
    for (const char* foreign : {"keep.png", "sp_null.jpg", "save.dat", "photo.PNG"}) write_file(at(foreign), "mine");
    game::sc_load_file_delete_all();  // nothing extracted yet: nothing to delete
    // Two packs and four foreign files, all still there.
    EXPECT_EQ(listing(work.path).size(), 6u);
    for (const char* pack : {"a", "b"}) {
        game::load_file_open(pack);
        game::load_file_close(pack);
    }
    game::sc_load_file_delete_all();
    // "sp_a.png" and "sp_b_strip2.png" are gone; "sfx_a.ogg" stays although it came from a pack,
    // as the clean-up deletes pictures only.
    EXPECT_EQ(listing(work.path),
              (std::set<std::string>{"a.pak", "b.pak", "keep.png", "photo.PNG", "save.dat", "sfx_a.ogg",
                                     "sp_null.jpg"}));
}

// ---- Housekeeping and repair ----------------------------------------------------------------------------------

TEST_F(Packs, StartUpRenamingGivesPacksLeftOpenTheirNameBack) {
    // Pack "a" has only its open name and gets ".pak" back. Pack "b" has both names, so its ".zip"
    // must not overwrite the newer ".pak". "other.zip" is not in the manifest and is left alone.
    write_file(at("a.zip"), "left open");
    write_file(at("b.zip"), "stale");
    write_file(at("b.pak"), "newer");
    write_file(at("other.zip"), "not a pack");
    game::sc_load_file_name_ajuste();
    EXPECT_EQ(listing(work.path), (std::set<std::string>{"a.pak", "b.pak", "b.zip", "other.zip"}));
    EXPECT_EQ(read_file(at("a.pak")), "left open");
    EXPECT_EQ(read_file(at("b.pak")), "newer");
}

TEST_F(Packs, RepairDeletesEveryPackWhateverTheCaseOfItsName) {
    // Mixes the names to delete, the packs "a" and "b" under either ending and in any case plus
    // "filever.ini", with near misses: "ab.pak" contains both names but equals neither, and
    // "c.pak" is no known pack.
    for (const char* name : {"a.pak", "B.PAK", "a.ZIP", "b.Zip", "filever.ini", "save.dat", "qmsettings.ini",
                             "logfile.ini", "filediretory.ini", "sp_null.jpg", "sfx_hit.ogg", "c.pak", "ab.pak"})
        write_file(at(name), "x");
    game::sc_reparar_dados();
    // The save, the settings and the sounds outlive a repair.
    EXPECT_EQ(listing(work.path), (std::set<std::string>{"ab.pak", "c.pak", "filediretory.ini", "logfile.ini",
                                                         "qmsettings.ini", "save.dat", "sfx_hit.ogg", "sp_null.jpg"}));
}

// ---- The release of the loading room --------------------------------------------------------------------------

TEST_F(Packs, ReleaseRunsOneStepPerCallAndStopsOutsideTheTable) {
    // Loads the real manifest in place of the fixture's small one, since the release steps name
    // its sprites, and declares them in this registry.
    ASSERT_TRUE(game::use_asset_manifest(sprites, std::string(GAME_DATA_DIR) + "/assets/manifest.json"));
    write_file(at("hit_strip5.png"), png(40, 8));
    const SpriteId hit = sprites.find("sp_hit");
    game::load_file_sprite(hit, "hit_strip5.png", 5, 4, 4);
    ASSERT_TRUE(info(hit).bound);
    // The steps are 0 to 26, so 27 is the first value past the end; a negative and a fractional
    // value must be ignored as well.
    for (const double outside : {27.0, 40.0, -1.0, 3.5}) {
        // sc_load_null takes the counter by reference and advances it, so it needs a variable of
        // its own.
        double cont = outside;
        game::sc_load_null(cont);
        EXPECT_EQ(cont, outside);
    }
    EXPECT_TRUE(info(hit).bound);
    double cont = 0;
    // Goes three calls past the end: call 1 runs step 0, call 27 runs step 26, and calls 28 to 30
    // leave the counter at 27.
    for (int call = 1; call <= 30; ++call) {
        game::sc_load_null(cont);
        EXPECT_EQ(cont, std::min(call, 27));
        // Step 2 runs in the third call, so the sprite is still bound after calls 1 and 2 and
        // released from call 3 on.
        EXPECT_EQ(info(hit).bound, call < 3);  // step 2 releases the effects
    }
}

TEST_F(Packs, SoundStepDestroysTheStreamsAndLeavesTheMenusOwnSounds) {
    write_file(at("sfx_hit.ogg"), "ogg");
    const std::string path = at("sfx_hit.ogg").string();
    // Two streams of the same file have separate ids, so destroying one must leave the other
    // alone.
    const platform::SoundId hit = audio->stream_create(path), chest = audio->stream_create(path);
    ASSERT_NE(hit, platform::no_sound);
    game::global.sfx_hit = hit;
    game::global.bgm_stage_1 = audio->stream_create(path);
    game::global.sfx_bau_armazem = chest;

    // Starts the counter right at the sound step, so no other step runs in this test.
    double cont = 14;
    game::sc_load_null(cont);

    EXPECT_EQ(cont, 15);
    // The global is cleared along with the stream; an id left in it would refer to a stream that
    // no longer exists.
    EXPECT_EQ(game::global.sfx_hit, platform::no_sound);
    EXPECT_EQ(game::global.bgm_stage_1, platform::no_sound);
    EXPECT_FALSE(audio->sound_exists(hit));
    EXPECT_EQ(game::global.sfx_bau_armazem, chest);
    EXPECT_TRUE(audio->sound_exists(chest));
    // The kept sound has to be cleaned up by hand: the globals outlive this test, while the audio
    // that gave the id does not.
    audio->stream_destroy(chest);
    game::global.sfx_bau_armazem = platform::no_sound;
}

// Compares the release table with the shipped manifest and needs neither SDL nor a working
// directory, so it stands outside the fixture.
TEST(PackReleaseTable, CoversEveryPackOnceAndNamesOnlyItsOwnSprites) {
    std::string error;
    const auto manifest =
        game::parse_asset_manifest(read_file(fs::path(GAME_DATA_DIR) / "assets" / "manifest.json"), error);
    ASSERT_TRUE(manifest) << error;
    const auto steps = game::pack_release_steps();
    // The counts are fixed so that a pack added to the manifest without a release step is noticed
    // here.
    ASSERT_EQ(steps.size(), 27u);
    ASSERT_EQ(manifest->packs.size(), 27u);
    for (const game::PackRecord& pack : manifest->packs) {
        SCOPED_TRACE(pack.name);
        // The range is asserted before the value is used as an index two lines further down.
        ASSERT_GE(pack.release_step, 0);
        ASSERT_LT(pack.release_step, 27);
        const game::ReleaseStep& step = steps[static_cast<std::size_t>(pack.release_step)];
        EXPECT_EQ(step.pack, pack.name);
        // Streams are to be destroyed in exactly those steps whose pack holds sounds.
        EXPECT_EQ(step.streams, !pack.sounds.empty());
    }
    // hud and menubag feed each other's windows; any other sprite of a step comes from the step's own pack.
    const auto pack_feeds = [&](std::string_view pack, std::string_view sprite) {
        const game::PackRecord* p = manifest->find_pack(pack);
        return std::any_of(p->pictures.begin(), p->pictures.end(),
                           [&](const game::PictureRecord& r) { return r.sprite == sprite; });
    };
    for (const game::ReleaseStep& step : steps)
        for (std::string_view sprite : step.sprites) {
            SCOPED_TRACE(std::string(step.pack) + " " + std::string(sprite));
            const bool sibling = (step.pack == "hud" && pack_feeds("menubag", sprite)) ||
                                 (step.pack == "menubag" && pack_feeds("hud", sprite));
            EXPECT_TRUE(pack_feeds(step.pack, sprite) || sibling);
        }
    // The menus' own sounds must name real globals, or the release would destroy them.
    for (std::string_view kept : game::sound_globals_kept_by_release())
        EXPECT_NE(game::find_sound_global(kept), nullptr) << kept;
    // The number of sound globals the release clears. Adding a global changes it, which forces a
    // decision on whether the menus need that sound kept.
    EXPECT_EQ(game::sound_globals().size() - game::sound_globals_kept_by_release().size(), 206u);
}

// ---- The manifest ---------------------------------------------------------------------------------------------

TEST(AssetManifestReading, RefusesNamesThatCouldLeaveTheWorkingDirectory) {
    // Wraps one picture entry in the smallest manifest these cases need, so that the picture is
    // the only thing that varies.
    const auto manifest_with = [](const std::string& picture) {
        return R"({"packs": [{"name": "p", "file": "p.pak", "version": 0.1, "record": 1, "release_step": 0,
                   "pictures": [)" + picture + R"(]}],
                   "builtin": {"pictures": [], "sounds": []},
                   "placeholder": {"file": "sp_null.jpg", "sprite": "sp_null", "width": 16, "height": 16}})";
    };
    const auto picture = [](const std::string& file, int frames) {
        return R"({"file": ")" + file + R"(", "sprite": "sp_x", "frames": )" + std::to_string(frames) +
               R"(, "origin": {"x": 0, "y": 0}, "frame": {"width": 4, "height": 4},
                  "box": {"left": 0, "top": 0, "right": 4, "bottom": 4}})";
    };
    std::string error;
    const auto good = game::parse_asset_manifest(manifest_with(picture("sp_x_strip2.png", 2)), error);
    ASSERT_TRUE(good) << error;
    // The "_strip2" in the file name and the frame count 2 agree, so the picture binds as two
    // frames.
    EXPECT_EQ(good->packs.at(0).pictures.at(0).bind_frames(), 2);
    // The manifest gives the right edge as 4, one past the last column; the parsed box holds 3.
    EXPECT_EQ(good->packs.at(0).pictures.at(0).box.right, 3);  // inclusive
    // In order: a step out of the folder, a subfolder, an ending that is not ".png", a strip
    // suffix of 3 against a frame count of 2, and no frames at all.
    for (const std::string& bad : {picture("../sp_x.png", 1), picture("dir/sp_x.png", 1), picture("sp_x.jpg", 1),
                                   picture("sp_x_strip3.png", 2), picture("sp_x.png", 0)}) {
        // Emptied before each case, so an old message cannot pass for the new one.
        error.clear();
        EXPECT_FALSE(game::parse_asset_manifest(manifest_with(bad), error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    // Text that is no JSON gives an empty result rather than an exception.
    EXPECT_FALSE(game::parse_asset_manifest("{ not json", error));
}

TEST(AssetManifestReading, TheGameDeclaresEverySpriteWithItsGeometryFromTheStart) {
    auto renderer = platform::make_null_renderer();
    auto audio = platform::make_null_audio();
    platform::VirtualClock clock;
    // Building the game is all it takes: no pack is opened and no room is run before the sprites
    // are looked at.
    game::Game g({renderer.get(), audio.get(), &clock, nullptr});
    const game::AssetManifest& manifest = game::asset_manifest();
    ASSERT_EQ(manifest.packs.size(), 27u);
    for (const game::PackRecord& pack : manifest.packs)
        for (const game::PictureRecord& p : pack.pictures) {
            SCOPED_TRACE(p.file);
            const SpriteId id = g.sprites().find(p.sprite);
            ASSERT_NE(id, platform::no_sprite);
            const SpriteInfo& s = g.sprites().info(id);
            EXPECT_FALSE(s.bound);
            // Several rows can name one sprite, and its declaration follows the row that
            // picture_of_sprite returns. Other rows are only checked for being declared and
            // unbound. The comparison is by address, so it needs `p` to be a reference into the
            // manifest.
            if (manifest.picture_of_sprite(p.sprite) != &p) continue;
            EXPECT_EQ(s.frames, p.frames);
            EXPECT_EQ(s.width, p.frame_width);
            EXPECT_EQ(s.height, p.frame_height);
            EXPECT_EQ(s.origin_x, p.origin_x);
            EXPECT_EQ(s.origin_y, p.origin_y);
            EXPECT_EQ(s.bbox.right, p.box.right);
            EXPECT_EQ(s.bbox.bottom, p.box.bottom);
        }
    // The stage-3 debris fills the smoke puffs only in stage 3; they are declared as the effects pack draws them.
    const SpriteInfo& smoke = g.sprites().info(g.sprites().find("sp_fumaca_2"));
    EXPECT_EQ(smoke.frames, 1);
    EXPECT_EQ(smoke.width, 26);
}

// ---- A real generated pack ------------------------------------------------------------------------------------

#ifdef GAME_ASSETS_DIR
const fs::path generated_packs = fs::path(GAME_ASSETS_DIR) / "package";
#else
// An empty path makes the test below skip itself when the build has no generated packs.
const fs::path generated_packs;
#endif

TEST_F(Packs, GeneratedPackBindsEveryPictureWithTheManifestsGeometry) {
    const fs::path& package = generated_packs;
    if (package.empty() || !fs::exists(package / "hud.pak") || !fs::exists(package / "sound.pak"))
        GTEST_SKIP() << "no generated packs (the build defines GAME_ASSETS_DIR and runs the asset generator)";
    // The real manifest declares the sprites that the generated pictures are bound to; the
    // fixture's own one lists none.
    ASSERT_TRUE(game::use_asset_manifest(sprites, std::string(GAME_DATA_DIR) + "/assets/manifest.json"));
    const game::AssetManifest& manifest = game::asset_manifest();
    const FileFolder shipped(package);
    // Works on copies, because opening a pack renames it and the generated folder must stay as it
    // is.
    for (const char* pack : {"hud", "sound"}) ASSERT_TRUE(shipped.copy_to(std::string(pack) + ".pak",
                                                                          platform::working_directory(),
                                                                          std::string(pack) + ".pak"));
    write_file(at("keep.png"), "not from a pack");

    game::load_file_open("hud");
    // Bound between open and close, the same order the other tests follow for a pack's pictures.
    for (const game::PictureRecord& p : manifest.find_pack("hud")->pictures) game::bind_picture(p);
    game::load_file_close("hud");
    for (const game::PictureRecord& p : manifest.find_pack("hud")->pictures) {
        SCOPED_TRACE(p.file);
        const SpriteInfo& s = info(sprites.find(p.sprite));
        EXPECT_TRUE(s.bound);
        // The expected values come from the manifest, so this shows that the generator drew each
        // picture in the size and frame count that the manifest states.
        EXPECT_EQ(s.frames, p.frames);
        EXPECT_EQ(s.width, p.frame_width);
        EXPECT_EQ(s.height, p.frame_height);
        EXPECT_EQ(s.origin_x, p.origin_x);
        EXPECT_EQ(s.origin_y, p.origin_y);
    }

    game::load_file_open("sound");
    game::load_file_close("sound");
    for (const game::SoundRecord& sound : manifest.find_pack("sound")->sounds) {
        SCOPED_TRACE(sound.file);
        // Opening the stream shows that the extracted sound is there under the manifest's name; it
        // is destroyed at once to leave nothing behind in the audio.
        const platform::SoundId id = audio->stream_create(at(sound.file).string());
        EXPECT_NE(id, platform::no_sound);
        audio->stream_destroy(id);
    }

    double cont = 1;  // the hud step
    game::sc_load_null(cont);
    EXPECT_FALSE(info(sprites.find("sp_title")).bound);
    // A binding that no release step lists survives the release of its own pack.
    EXPECT_TRUE(info(sprites.find("sp_credits_fundo")).bound);  // no step releases it

    game::sc_load_file_delete_all();
    EXPECT_EQ(platform::working_directory().find("*.png"), std::vector<std::string>{"keep.png"});
    // Every sound of the pack is still there after the clean-up, while the extracted pictures are
    // gone.
    EXPECT_EQ(platform::working_directory().find("*.ogg").size(), manifest.find_pack("sound")->sounds.size());
    EXPECT_TRUE(fs::exists(at("hud.pak")));
    EXPECT_TRUE(fs::exists(at("sound.pak")));
}

}  // namespace
