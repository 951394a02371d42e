// The asset manifest is consistent, and the generated packs hold exactly what it lists.
#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <zip.h>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// The file is parsed on the first call and kept in a function-local static, so pointers and
// references into the tree stay valid for the whole run. A missing or malformed file makes the
// parse throw; the static then stays unset and the next call tries again.
const json& manifest() {
  static const json m = [] {
    std::ifstream in(fs::path(GAME_DATA_DIR) / "assets" / "manifest.json");
    return json::parse(in);
  }();
  return m;
}

// The picture pointer owns nothing: it points into the static tree behind manifest(), so a Located
// can be copied freely.
struct Located {
  std::string where;  // pack name, or "builtin"
  const json* picture;
};

// Flattens the manifest into one list, packs first in manifest order and then the built-in set. A
// pack without pictures adds nothing.
std::vector<Located> all_pictures() {
  std::vector<Located> out;
  for (const json& pack : manifest().at("packs"))
    if (pack.contains("pictures"))
      for (const json& p : pack.at("pictures")) out.push_back({pack.at("name").get<std::string>(), &p});
  for (const json& p : manifest().at("builtin").at("pictures")) out.push_back({"builtin", &p});
  return out;
}

// An empty string gives false, which keeps std::stoi in frames_named_by from being called on no
// digits. The cast matters because isdigit is undefined for negative char values.
bool all_digits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// N for a "<stem>_stripN.png" file, else 1.
int frames_named_by(const std::string& file) {
  // For "hero_strip4.png" the strip begins at 4 and the dot is at 11, so the digits start at 4 + 6
  // = 10 and are 11 - 4 - 6 = 1 long, giving 4.
  const std::size_t dot = file.rfind('.'), strip = file.rfind("_strip");
  // The 6 is the length of "_strip". Without the last test, a dot lying before the digits would
  // make the unsigned length below wrap round; "hero_strip.png" (4 + 6 = 10, dot at 10) stops here
  // and counts as one frame.
  if (dot == std::string::npos || strip == std::string::npos || strip + 6 >= dot) return 1;
  const std::string digits = file.substr(strip + 6, dot - strip - 6);
  return all_digits(digits) ? std::stoi(digits) : 1;
}

// Letters, digits, '_', '-' and '.', not starting with a dot or a dash: nothing that could name a folder.
bool plain_name(const std::string& name) {
  // The empty test has to come first, since front() on an empty string is undefined. Slashes,
  // backslashes and spaces fail the character test, and ".." already fails on its first character.
  return !name.empty() && name.front() != '.' && name.front() != '-' &&
         std::all_of(name.begin(), name.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
         });
}

TEST(AssetManifest, ListsTwentySevenPacksWithDistinctFilesRecordsAndSteps) {
  const json& packs = manifest().at("packs");
  ASSERT_EQ(packs.size(), 27u);
  std::set<std::string> files;
  std::set<int> records, steps;
  int sound_packs = 0;
  for (const json& p : packs) {
    const std::string name = p.at("name").get<std::string>();
    EXPECT_EQ(p.at("file").get<std::string>(), name + ".pak");
    EXPECT_TRUE(files.insert(p.at("file").get<std::string>()).second) << name;
    records.insert(p.at("record").get<int>());
    steps.insert(p.at("release_step").get<int>());
    EXPECT_GT(p.at("version").get<double>(), 0) << name;
    // Comparing the two bools for inequality is an exclusive or: a pack with both lists fails, and
    // so does one with neither.
    EXPECT_NE(p.contains("pictures"), p.contains("sounds")) << name << " must hold pictures or sounds";
    sound_packs += p.contains("sounds") ? 1 : 0;
  }
  EXPECT_EQ(sound_packs, 1);
  // Duplicates collapse in the set, so 27 distinct integers with smallest 1 and largest 27 can
  // only be 1 to 27, each used once. The steps below are pinned to 0 to 26 in the same way.
  EXPECT_EQ(records.size(), 27u);
  EXPECT_EQ(*records.begin(), 1);
  EXPECT_EQ(*records.rbegin(), 27);
  EXPECT_EQ(steps.size(), 27u);
  EXPECT_EQ(*steps.begin(), 0);
  EXPECT_EQ(*steps.rbegin(), 26);
}

TEST(AssetManifest, EveryPictureFitsItsFrameAndStrip) {
  const int max_strip = manifest().at("max_strip_width").get<int>();
  for (const Located& at : all_pictures()) {
    const json& p = *at.picture;
    const std::string file = p.at("file").get<std::string>();
    SCOPED_TRACE(at.where + "/" + file);
    const int frames = p.at("frames").get<int>();
    const int w = p.at("frame").at("width").get<int>(), h = p.at("frame").at("height").get<int>();
    const json& b = p.at("box");
    EXPECT_GE(frames, 1);
    EXPECT_EQ(frames, frames_named_by(file)) << "a _stripN file has N frames, any other one";
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    // Frames lie side by side in one image, so the whole strip has to fit: 8 frames of 64 pixels
    // need a limit of at least 512.
    EXPECT_LE(frames * w, max_strip);
    EXPECT_GE(p.at("origin").at("x").get<int>(), 0);
    EXPECT_GE(p.at("origin").at("y").get<int>(), 0);
    EXPECT_GE(b.at("left").get<int>(), 0);
    EXPECT_GE(b.at("top").get<int>(), 0);
    // Strict comparison here and below rules out an empty box, while right and bottom may equal
    // the frame size: in a frame 32 wide, left 0 with right 32 passes and right 33 fails.
    EXPECT_LT(b.at("left").get<int>(), b.at("right").get<int>());
    EXPECT_LT(b.at("top").get<int>(), b.at("bottom").get<int>());
    EXPECT_LE(b.at("right").get<int>(), w);
    EXPECT_LE(b.at("bottom").get<int>(), h);
    EXPECT_TRUE(p.at("look").contains("style"));
  }
}

TEST(AssetManifest, FileNamesArePlainAndUniqueWithinEachArchive) {
  // The set of seen names is new on each call, so a name must be unique within one list but may
  // appear again in another pack. The extension is compared with its dot and its case, so ".PNG"
  // fails.
  auto check = [](const json& list, const std::string& where, const std::string& extension) {
    std::set<std::string> seen;
    for (const json& item : list) {
      const std::string file = item.at("file").get<std::string>();
      EXPECT_TRUE(plain_name(file)) << where << ": " << file;
      EXPECT_TRUE(seen.insert(file).second) << where << ": " << file << " twice";
      EXPECT_EQ(fs::path(file).extension(), extension) << where << ": " << file;
    }
  };
  for (const json& p : manifest().at("packs")) {
    const std::string name = p.at("name").get<std::string>();
    if (p.contains("pictures")) check(p.at("pictures"), name, ".png");
    if (p.contains("sounds")) check(p.at("sounds"), name, ".ogg");
  }
  check(manifest().at("builtin").at("pictures"), "builtin", ".png");
  check(manifest().at("builtin").at("sounds"), "builtin", ".ogg");
  EXPECT_EQ(fs::path(manifest().at("placeholder").at("file").get<std::string>()).extension(), ".jpg");
}

TEST(AssetManifest, SoundsHaveAKindALengthAndTheirStemsFile) {
  static const std::set<std::string> kinds{"sfx", "bgm", "voice"};
  for (const json& p : manifest().at("packs")) {
    if (!p.contains("sounds")) continue;
    for (const json& s : p.at("sounds")) {
      const std::string stem = s.at("stem").get<std::string>();
      EXPECT_EQ(s.at("file").get<std::string>(), stem + ".ogg");
      EXPECT_TRUE(kinds.count(s.at("kind").get<std::string>())) << stem;
      EXPECT_GT(s.at("seconds").get<double>(), 0) << stem;
      // The loop flag is read for music alone, so other kinds may leave it out; a bgm entry
      // without it makes at() throw and fails the test.
      if (s.at("kind") == "bgm") {
        EXPECT_TRUE(s.at("loop").get<bool>()) << stem << ": music loops";
      }
    }
  }
  const json& ui = manifest().at("builtin").at("sounds");
  ASSERT_EQ(ui.size(), 7u);
  // Each built-in sound's index must equal its position in the list, so inserting or reordering
  // entries means renumbering them from 0.
  for (std::size_t i = 0; i < ui.size(); ++i) EXPECT_EQ(ui[i].at("index").get<std::size_t>(), i);
}

// A file that two packs hold is bound the same way from either, since whichever was extracted last wins.
TEST(AssetManifest, APictureHeldByTwoPacksIsDescribedAlikeInBoth) {
  std::map<std::string, std::pair<std::string, const json*>> first;
  int shared = 0;
  for (const Located& at : all_pictures()) {
    if (at.where == "builtin") continue;
    const std::string file = at.picture->at("file").get<std::string>();
    // emplace leaves an existing entry alone, so later copies are compared with the first one met;
    // if each equals the first, they all equal one another.
    auto [it, fresh] = first.emplace(file, std::make_pair(at.where, at.picture));
    if (fresh) continue;
    ++shared;
    const json& a = *it->second.second;
    const json& b = *at.picture;
    // Whole JSON values are compared, so origin and frame must match in all their nested fields.
    for (const char* key : {"sprite", "frames", "origin", "frame"})
      EXPECT_EQ(a.at(key), b.at(key)) << file << " differs in '" << key << "' between " << it->second.first
                                      << " and " << at.where;
  }
  // If no file were shared, the loop would compare nothing and still pass; this makes sure the
  // rule was really exercised.
  EXPECT_GT(shared, 0);
}

// A sprite gets its picture either from packs or from the built-in set, never from both.
TEST(AssetManifest, BuiltinPicturesFillNoPackSprite) {
  // Collects the main sprite of each pack picture and the extra ones under also_sprites, since a
  // picture can fill several sprites. The placeholder's sprite must stay out of this set too.
  std::set<std::string> pack_sprites;
  for (const Located& at : all_pictures()) {
    if (at.where == "builtin") continue;
    pack_sprites.insert(at.picture->at("sprite").get<std::string>());
    if (at.picture->contains("also_sprites"))
      for (const json& s : at.picture->at("also_sprites")) pack_sprites.insert(s.get<std::string>());
  }
  for (const json& p : manifest().at("builtin").at("pictures"))
    EXPECT_FALSE(pack_sprites.count(p.at("sprite").get<std::string>())) << p.at("file");
  EXPECT_FALSE(pack_sprites.count(manifest().at("placeholder").at("sprite").get<std::string>()));
}

#ifdef GAME_ASSETS_DIR

// Binary mode keeps the bytes exactly as stored, which the hash and equality checks need. A file
// that cannot be opened gives an empty vector, not an error.
std::vector<unsigned char> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string sha1_hex(const std::vector<unsigned char>& data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  // The buffer has room for the largest digest; length comes back as the bytes really written, 20
  // for SHA-1, so the loop below yields 40 digits.
  EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha1(), nullptr);
  static constexpr char hex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first, one digit for each half, so a byte of 0x0A becomes "0a" and keeps its
    // leading zero.
    text += hex[digest[i] >> 4];
    text += hex[digest[i] & 15];
  }
  return text;
}

// Width and height from a PNG's header chunk; {0, 0} when the bytes are no PNG.
std::pair<unsigned, unsigned> png_size(const std::vector<unsigned char>& d) {
  static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes cover the 8-byte signature, the chunk's length and type (4 each), then width at 16
  // and height at 20. The size is tested first, so neither the comparison nor the reads below run
  // past the end.
  if (d.size() < 24 || !std::equal(signature.begin(), signature.end(), d.begin())) return {0, 0};
  auto be32 = [&](std::size_t at) {
    // Big-endian: bytes 00 00 01 40 give 256 + 64 = 320. Widening to unsigned before the shift
    // keeps a high first byte out of the sign bit of an int.
    return (unsigned{d[at]} << 24) | (unsigned{d[at + 1]} << 16) | (unsigned{d[at + 2]} << 8) | unsigned{d[at + 3]};
  };
  return {be32(16), be32(20)};
}

// Owns the zip handle for its lifetime; copying is deleted because two owners would release the
// same handle twice. The handle is null when the archive cannot be opened, so callers assert on it
// before calling entries().
struct Archive {
  explicit Archive(const fs::path& path) : handle(zip_open(path.c_str(), ZIP_RDONLY, nullptr)) {}
  ~Archive() {
    // Discarding closes the archive without writing anything back, which suits a read-only open.
    if (handle) zip_discard(handle);
  }
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  // Reads each entry whole into memory, keyed by its name, so the result outlives the archive.
  std::map<std::string, std::vector<unsigned char>> entries() const {
    std::map<std::string, std::vector<unsigned char>> out;
    const zip_int64_t count = zip_get_num_entries(handle, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      zip_stat_t st;
      zip_stat_index(handle, static_cast<zip_uint64_t>(i), 0, &st);
      std::vector<unsigned char> data(st.size);
      zip_file_t* f = zip_fopen_index(handle, static_cast<zip_uint64_t>(i), 0);
      const zip_int64_t got = f ? zip_fread(f, data.data(), data.size()) : -1;
      if (f) zip_fclose(f);
      // An entry that cannot be opened (got is -1) or reads short keeps its name but loses its
      // data. Name checks still see it, and content checks then fail on the empty vector.
      if (got != static_cast<zip_int64_t>(data.size())) data.clear();
      out[st.name] = std::move(data);
    }
    return out;
  }

  zip_t* handle;
};

const fs::path assets_dir{GAME_ASSETS_DIR};

TEST(GeneratedAssets, EachPackHoldsExactlyTheManifestsFilesInBothFolders) {
  for (const json& pack : manifest().at("packs")) {
    const std::string file = pack.at("file").get<std::string>();
    // Relies on a pack holding exactly one of the two lists, which the manifest test above checks.
    const json& items = pack.contains("pictures") ? pack.at("pictures") : pack.at("sounds");
    for (const char* folder : {"package", "mirror"}) {
      SCOPED_TRACE(std::string(folder) + "/" + file);
      const Archive archive(assets_dir / folder / file);
      ASSERT_NE(archive.handle, nullptr) << "pack missing or not a zip";
      const auto entries = archive.entries();
      std::set<std::string> expected;
      for (const json& item : items) expected.insert(item.at("file").get<std::string>());
      std::set<std::string> found;
      for (const auto& [name, data] : entries) found.insert(name);
      // Comparing whole sets catches both a listed file that is absent and an extra file the
      // manifest does not list.
      EXPECT_EQ(found, expected);
      if (std::string(folder) == "mirror") continue;  // the same bytes, checked below
      for (const json& item : items) {
        const std::string name = item.at("file").get<std::string>();
        const auto it = entries.find(name);
        // The set comparison has already reported a missing name; skipping it here avoids
        // dereferencing the end iterator.
        if (it == entries.end()) continue;
        if (pack.contains("sounds")) {
          EXPECT_TRUE(it->second.size() > 4 && std::equal(it->second.begin(), it->second.begin() + 4, "OggS")) << name;
          continue;
        }
        const auto [w, h] = png_size(it->second);
        // The image is as wide as all its frames together and one frame high: 4 frames of 32 by 48
        // must give 128 by 48. Data that is no PNG measures 0 by 0 and fails here.
        EXPECT_EQ(w, item.at("frames").get<unsigned>() * item.at("frame").at("width").get<unsigned>()) << name;
        EXPECT_EQ(h, item.at("frame").at("height").get<unsigned>()) << name;
      }
    }
  }
}

TEST(GeneratedAssets, MirrorServesEachPackWithItsHashAndTheRecords) {
  for (const json& pack : manifest().at("packs")) {
    const std::string name = pack.at("name").get<std::string>();
    const auto shipped = read_file(assets_dir / "package" / (name + ".pak"));
    const auto served = read_file(assets_dir / "mirror" / (name + ".pak"));
    EXPECT_EQ(shipped, served) << name;
    const auto text = read_file(assets_dir / "mirror" / (name + ".txt"));
    EXPECT_EQ(std::string(text.begin(), text.end()), sha1_hex(served)) << name << ": 40 lower-case digits, no line end";
  }
  const auto record = read_file(assets_dir / "mirror" / manifest().at("server").at("version_file").get<std::string>());
  const std::string record_text(record.begin(), record.end());
  // With a start position of 0, rfind can match nowhere but at the beginning, so this is a
  // starts-with test.
  EXPECT_EQ(record_text.rfind("[Version]\n", 0), 0u);
  EXPECT_NE(record_text.find("\nsavedate="), std::string::npos);
  for (const json& pack : manifest().at("packs"))
    EXPECT_NE(record_text.find("\n" + pack.at("name").get<std::string>() + "="), std::string::npos) << pack.at("name");
  for (const json& f : manifest().at("server").at("servedata_files")) {
    const auto data = read_file(assets_dir / "mirror" / f.get<std::string>());
    // The key must stand directly under its section line; the value after the "=" is not checked.
    EXPECT_NE(std::string(data.begin(), data.end()).find("[Vidio]\nvidio_login="), std::string::npos) << f;
  }
}

TEST(GeneratedAssets, BuiltinFilesAndThePlaceholderAreThere) {
  for (const json& p : manifest().at("builtin").at("pictures")) {
    const auto [w, h] = png_size(read_file(assets_dir / "builtin" / p.at("file").get<std::string>()));
    EXPECT_EQ(w, p.at("frames").get<unsigned>() * p.at("frame").at("width").get<unsigned>()) << p.at("file");
    EXPECT_EQ(h, p.at("frame").at("height").get<unsigned>()) << p.at("file");
  }
  for (const json& s : manifest().at("builtin").at("sounds")) {
    const auto data = read_file(assets_dir / "builtin" / s.at("file").get<std::string>());
    EXPECT_TRUE(data.size() > 4 && std::equal(data.begin(), data.begin() + 4, "OggS")) << s.at("file");
  }
  for (const char* folder : {"builtin", "mirror"}) {
    const auto jpeg = read_file(assets_dir / folder / manifest().at("placeholder").at("file").get<std::string>());
    // An assertion rather than an expectation: on a shorter file the indexes below, counted back
    // from the size, would run out of range.
    ASSERT_GT(jpeg.size(), 4u) << folder;
    // A JPEG opens with the marker FF D8 and closes with FF D9. Testing the very last two bytes
    // also catches a truncated file or one with bytes appended.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    EXPECT_EQ(jpeg[jpeg.size() - 2], 0xFF);
    EXPECT_EQ(jpeg[jpeg.size() - 1], 0xD9);
  }
}

// A sprite that no pack has bound yet shows the same picture from the built-in folder; two packs' copies of one
// file are therefore one picture.
TEST(GeneratedAssets, EveryPackPictureAlsoShipsBuiltIn) {
  for (const json& pack : manifest().at("packs")) {
    if (!pack.contains("pictures")) continue;
    const std::string file = pack.at("file").get<std::string>();
    const Archive archive(assets_dir / "package" / file);
    ASSERT_NE(archive.handle, nullptr) << file;
    for (const auto& [name, data] : archive.entries()) {
      // An entry that failed to read is empty, and so is a built-in file that does not exist.
      // Without this stop the two would compare equal below and the test would pass on nothing.
      ASSERT_FALSE(data.empty()) << file << "/" << name;
      EXPECT_EQ(read_file(assets_dir / "builtin" / name), data) << file << "/" << name;
    }
  }
}

#endif  // GAME_ASSETS_DIR

}  // namespace
