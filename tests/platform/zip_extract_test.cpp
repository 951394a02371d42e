// Extraction of archives that may come from a download: anything but plain top-level files refuses the whole
// archive and writes nothing; a good archive lands whole. Read ahead on a worker and moved into place later, an
// archive ends exactly as it does extracted in one go.
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/io/background_commits.hpp"
#include "platform/io/zip_extract.hpp"
#include "platform/runtime/worker_pool.hpp"

namespace {

namespace fs = std::filesystem;

struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::path(testing::TempDir()) / "zip_extract_test.XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

struct ZipEntry {
    std::string name;
    std::string data;
    bool folder = false;        // added as a folder entry
    zip_uint32_t unix_type = 0;  // S_IFLNK, S_IFDIR: written into the Unix attributes
    zip_int32_t method = ZIP_CM_DEFLATE;
};

void write_zip(const fs::path& path, const std::vector<ZipEntry>& entries) {
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const ZipEntry& e : entries) {
        zip_int64_t index = -1;
        if (e.folder) {
            index = zip_dir_add(z, e.name.c_str(), 0);
        } else {
            zip_source_t* src = zip_source_buffer(z, e.data.data(), e.data.size(), 0);
            index = zip_file_add(z, e.name.c_str(), src, 0);
        }
        ASSERT_GE(index, 0) << e.name << ": " << zip_strerror(z);
        const auto i = static_cast<zip_uint64_t>(index);
        if (e.unix_type != 0) {
            ASSERT_EQ(zip_file_set_external_attributes(z, i, 0, ZIP_OPSYS_UNIX, (e.unix_type | 0777) << 16), 0);
        }
        if (!e.folder) {
            ASSERT_EQ(zip_set_file_compression(z, i, e.method, 0), 0);
        }
    }
    ASSERT_EQ(zip_close(z), 0) << zip_strerror(z);
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every name in the folder, hidden ones included.
std::set<std::string> listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

const std::string picture_bytes(300, 'p');
const ZipEntry good{"good.png", picture_bytes};

struct Hostile {
    const char* label;
    // Writes the archive; each holds a good entry beside the bad one, which must not land either.
    std::function<void(const fs::path&)> make;
    const char* why;  // part of the refusal's text
    platform::ZipRules rules = {};
    const char* folder_in_the_way = nullptr;  // a folder made in the destination before the extraction
};

platform::ZipRules small_bounds() {
    platform::ZipRules r;
    r.max_entry_bytes = 1024;
    r.max_total_bytes = 1200;
    return r;
}

platform::ZipRules pictures_only() {
    platform::ZipRules r;
    r.suffixes = {".png"};
    return r;
}

platform::ZipRules pictures_and_sounds() {
    platform::ZipRules r;
    r.suffixes = {".png", ".ogg"};
    return r;
}

auto with_bad(ZipEntry bad) {
    return [bad](const fs::path& p) { write_zip(p, {good, bad}); };
}

const Hostile hostile_archives[] = {
    {"parent folder", with_bad({"../x.png", "x"}), "not a plain file name"},
    {"absolute path", with_bad({"/abs.png", "x"}), "not a plain file name"},
    {"file in a folder", with_bad({"dir/x.png", "x"}), "not a plain file name"},
    {"folder entry", with_bad({"dir/", "", true}), "not a plain file name"},
    {"folder by its attributes", with_bad({"dir", "", false, S_IFDIR}), "it is a folder"},
    {"symlink entry", with_bad({"link.png", "/etc/passwd", false, S_IFLNK}), "it is a link"},
    {"empty name", with_bad({"", "x"}), "not a plain file name"},
    {"backslash", with_bad({"a\\b.png", "x"}), "not a plain file name"},
    {"hidden name", with_bad({".x.png", "x"}), "not a plain file name"},
    {"entry over the bound", with_bad({"big.png", std::string(2048, 'b')}), "larger than an entry", small_bounds()},
    {"total over the bound", with_bad({"more.png", std::string(1000, 'm')}), "larger than an archive",
     small_bounds()},
    {"kind not accepted", with_bad({"save.dat", "x"}), "not a file of an accepted kind", pictures_only()},
    {"not a zip", [](const fs::path& p) { write_file(p, "this is not an archive\n"); }, "not a readable zip"},
    {"truncated",
     [](const fs::path& p) {
         write_zip(p, {good, {"second.png", std::string(4000, 's')}});
         const std::string whole = read_file(p);
         write_file(p, whole.substr(0, whole.size() / 2));
     },
     "not a readable zip"},
    {"damaged data",
     [](const fs::path& p) {
         write_zip(p, {good, {"stored.png", std::string(500, 'd') + "MARK" + std::string(500, 'd'), false, 0,
                              ZIP_CM_STORE}});
         std::string bytes = read_file(p);
         bytes[bytes.find("MARK")] = 'W';  // the checksum no longer matches
         write_file(p, bytes);
     },
     "damaged"},
    {"entry name taken by a folder", with_bad({"taken.png", "x"}), "would replace a folder", {}, "taken.png"},
};

void PrintTo(const Hostile& h, std::ostream* os) { *os << h.label; }

class ZipExtractHostile : public testing::TestWithParam<Hostile> {};

TEST_P(ZipExtractHostile, RefusesTheWholeArchiveAndWritesNothing) {
    TempFolder tmp;
    const fs::path archive = tmp.path / "pack.zip", out = tmp.path / "out";
    fs::create_directory(out);
    write_file(out / "good.png", "old");
    std::set<std::string> before{"good.png"};
    if (const char* taken = GetParam().folder_in_the_way) {
        fs::create_directory(out / taken);
        before.insert(taken);
    }
    GetParam().make(archive);

    const platform::ZipExtractResult result = platform::extract_zip(archive, out, GetParam().rules);

    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(GetParam().why), std::string::npos) << result.error;
    EXPECT_TRUE(result.files.empty());
    EXPECT_EQ(listing(out), before);
    EXPECT_EQ(read_file(out / "good.png"), "old");
    EXPECT_EQ(listing(tmp.path), (std::set<std::string>{"out", "pack.zip"}));
}

std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : listing(folder))
        files[name] = fs::is_directory(folder / name) ? "<folder>" : read_file(folder / name);
    return files;
}

// What an extraction leaves: its result and every file of the destination with its bytes.
struct Outcome {
    platform::ZipExtractResult result;
    std::map<std::string, std::string> folder;
};

// The archive is opened under the name "pack.pak" and renamed "pack.zip" while the worker may be reading it, as
// a loading room does; `before_move` runs between the reading and the move.
Outcome read_ahead_then_move(const fs::path& archive_pak, const fs::path& out, const platform::ZipRules& rules,
                             const std::function<void()>& before_move = {}) {
    struct Job {
        platform::ArchiveFile file;
        std::optional<platform::StagedZip> staged;
    };
    auto job = std::make_shared<Job>();
    job->file = platform::ArchiveFile(archive_pak);
    platform::WorkerPool& pool = platform::WorkerPool::shared();
    const auto id =
        pool.submit([job, out, rules] { job->staged = platform::StagedZip::read(std::move(job->file), out, rules); });
    fs::rename(archive_pak, fs::path(archive_pak).replace_extension(".zip"));
    pool.wait(id);
    if (before_move) before_move();
    return {job->staged->move_into_place(), contents(out)};
}

Outcome extract_in_one_go(const fs::path& archive, const fs::path& out, const platform::ZipRules& rules) {
    return {platform::extract_zip(archive, out, rules), contents(out)};
}

// The destination of one run: an older file of a name the archive holds, and the case's folder in the way.
fs::path prepared_destination(const fs::path& tmp, const Hostile& h) {
    const fs::path out = tmp / "out";
    fs::create_directory(out);
    write_file(out / "good.png", "old");
    if (h.folder_in_the_way != nullptr) fs::create_directory(out / h.folder_in_the_way);
    return out;
}

void expect_same(const Outcome& ahead, const Outcome& at_once) {
    EXPECT_EQ(ahead.result.error, at_once.result.error);
    EXPECT_EQ(ahead.result.files, at_once.result.files);
    EXPECT_EQ(ahead.folder, at_once.folder);  // no hidden folder left behind either
}

TEST_P(ZipExtractHostile, ReadAheadOnAWorkerIsRefusedTheSame) {
    TempFolder one_go, ahead;
    GetParam().make(one_go.path / "pack.zip");
    GetParam().make(ahead.path / "pack.pak");
    const Outcome at_once =
        extract_in_one_go(one_go.path / "pack.zip", prepared_destination(one_go.path, GetParam()), GetParam().rules);
    const Outcome staged =
        read_ahead_then_move(ahead.path / "pack.pak", prepared_destination(ahead.path, GetParam()), GetParam().rules);
    EXPECT_FALSE(staged.result.ok());
    expect_same(staged, at_once);
}

TEST(ZipExtract, ReadAheadOnAWorkerLandsTheSameAndShowsNothingBeforeTheMove) {
    TempFolder one_go, ahead;
    const Hostile none{"good", nullptr, ""};
    for (const fs::path& p : {one_go.path / "pack.zip", ahead.path / "pack.pak"})
        write_zip(p, {{"good.png", picture_bytes}, {"b_2-x.ogg", std::string(5000, 'o'), false, 0, ZIP_CM_STORE},
                      {"empty.png", ""}});
    const Outcome at_once =
        extract_in_one_go(one_go.path / "pack.zip", prepared_destination(one_go.path, none), pictures_and_sounds());
    const fs::path out = prepared_destination(ahead.path, none);
    const Outcome staged = read_ahead_then_move(ahead.path / "pack.pak", out, pictures_and_sounds(), [&] {
        // Read whole, not yet moved: only the hidden folder is new, and the older file is untouched.
        std::set<std::string> seen = listing(out);
        EXPECT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen.count("good.png"), 1u);
        EXPECT_EQ(read_file(out / "good.png"), "old");
    });
    ASSERT_TRUE(staged.result.ok()) << staged.result.error;
    expect_same(staged, at_once);
}

// The destinations are checked when the files move, not when they were read: a folder made in between must not
// stop the move half-way.
TEST(ZipExtract, AFolderInTheWayAfterTheReadingRefusesTheWholeMove) {
    TempFolder tmp;
    write_zip(tmp.path / "pack.pak", {{"a.png", "a"}, {"b.png", "b"}});
    const fs::path out = tmp.path / "out";
    fs::create_directory(out);
    const Outcome o = read_ahead_then_move(tmp.path / "pack.pak", out, pictures_only(),
                                           [&] { fs::create_directory(out / "b.png"); });
    EXPECT_NE(o.result.error.find("would replace a folder"), std::string::npos) << o.result.error;
    EXPECT_TRUE(o.result.files.empty());
    EXPECT_EQ(o.folder, (std::map<std::string, std::string>{{"b.png", "<folder>"}}));
}

std::string test_name(const testing::TestParamInfo<Hostile>& param) {
    std::string name;
    for (const char c : std::string(param.param.label)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Archives, ZipExtractHostile, testing::ValuesIn(hostile_archives), test_name);

TEST(ZipExtract, GoodArchiveLandsWholeAndReplacesOlderFiles) {
    TempFolder tmp;
    const fs::path archive = tmp.path / "pack.zip", out = tmp.path / "out";
    fs::create_directory(out);
    write_file(out / "a.png", "older a");
    write_file(out / "keep.txt", "not in the archive");
    const std::string sound(5000, 'o');
    write_zip(archive, {{"a.png", picture_bytes}, {"b_2-x.ogg", sound, false, 0, ZIP_CM_STORE}, {"empty.png", ""}});

    const platform::ZipExtractResult result = platform::extract_zip(archive, out, pictures_and_sounds());

    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.files, (std::vector<std::string>{"a.png", "b_2-x.ogg", "empty.png"}));
    EXPECT_EQ(read_file(out / "a.png"), picture_bytes);
    EXPECT_EQ(read_file(out / "b_2-x.ogg"), sound);
    EXPECT_EQ(read_file(out / "empty.png"), "");
    EXPECT_EQ(read_file(out / "keep.txt"), "not in the archive");
    EXPECT_EQ(listing(out), (std::set<std::string>{"a.png", "b_2-x.ogg", "empty.png", "keep.txt"}));
}

// The last load's pictures are deleted in the background; the next pack holding the same names must land after
// that deletion, not under it. A commit that holds the background's queue makes the deletion come late.
TEST(ZipExtract, AnArchiveLandsAfterTheDeletionOfItsNamesStillUnderWay) {
    TempFolder tmp;
    const fs::path archive = tmp.path / "pack.zip", out = tmp.path / "out";
    fs::create_directory(out);
    write_file(out / "a.png", "the last load's a");
    write_zip(archive, {{"a.png", picture_bytes}});

    std::promise<void> release;
    platform::commit_in_background({tmp.path / "held"}, [held = release.get_future().share()] {
        held.wait();
        return true;
    }, [](bool) {});
    platform::remove_in_background({out / "a.png"});
    auto releasing = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release.set_value();
    });

    const platform::ZipExtractResult result = platform::extract_zip(archive, out, pictures_and_sounds());
    platform::settle_background_commits();

    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(read_file(out / "a.png"), picture_bytes);
}

}  // namespace
