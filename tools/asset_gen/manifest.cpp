/*
 * Turns the JSON manifest into plain structs and stops at the first fault, so a caller gets either
 * a filled Manifest or an exception. load_manifest walks the sections in a fixed order and needs
 * max_strip_width first, because read_picture takes it as a limit. The readers judge one entry by
 * itself; check_unique then compares the entries of a finished list. A missing key or a value of
 * the wrong type ends the load through the JSON library's own exception.
 */
#include "tools/asset_gen/manifest.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <stdexcept>

namespace asset_gen {
namespace {

using json = nlohmann::ordered_json;

[[noreturn]] void fault(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// Archive entries and output files carry plain names only: letters, digits, '_', '-', '.', no leading dot.
void check_plain_name(const std::string& name, const std::string& where) {
  // The empty test comes first because front() needs a character. No slash passes, so a name stays
  // in the folder it is joined to. The casts matter since isalnum is undefined for a negative
  // char.
  const bool plain = !name.empty() && name.front() != '.' && name.front() != '-' &&
                     std::all_of(name.begin(), name.end(), [](char c) {
                       return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
                     });
  if (!plain) fault(where, "not a plain file name: '" + name + "'");
}

// N for a "<stem>_stripN.png" file, else 1.
int frames_named_by(const std::string& file) {
  const std::size_t dot = file.rfind('.'), strip = file.rfind("_strip");
  // "_strip" is six characters long, so the digits run from strip + 6 to the dot: in
  // "a_strip12.png" that is 7 to 9, giving 12. With nothing between, as in "a_strip.png", 7 >= 7
  // holds and the file counts as one frame.
  if (dot == std::string::npos || strip == std::string::npos || strip + 6 >= dot) return 1;
  const std::string digits = file.substr(strip + 6, dot - strip - 6);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return 1;
  return std::stoi(digits);
}

Picture read_picture(const json& j, int max_strip_width) {
  Picture p;
  p.file = j.at("file").get<std::string>();
  p.sprite = j.at("sprite").get<std::string>();
  p.frames = j.at("frames").get<int>();
  p.origin_x = j.at("origin").at("x").get<int>();
  p.origin_y = j.at("origin").at("y").get<int>();
  p.width = j.at("frame").at("width").get<int>();
  p.height = j.at("frame").at("height").get<int>();
  const json& b = j.at("box");
  p.box = {b.at("left").get<int>(), b.at("top").get<int>(), b.at("right").get<int>(), b.at("bottom").get<int>()};
  p.look = j.at("look");

  check_plain_name(p.file, p.file);
  const int named_frames = frames_named_by(p.file);
  if (p.file.size() < 5 || p.file.substr(p.file.size() - 4) != ".png") fault(p.file, "pictures are PNG files");
  if (p.frames < 1 || p.frames != named_frames) fault(p.file, "frame count does not match the file name");
  if (p.width < 1 || p.height < 1) fault(p.file, "empty frame");
  if (p.width * p.frames > max_strip_width) fault(p.file, "strip wider than the limit");
  if (p.origin_x < 0 || p.origin_y < 0) fault(p.file, "negative origin");
  // A box may touch the frame's far edges: in a frame 32 wide, right may be 32. Left equal to
  // right would be an empty box and is refused.
  if (p.box.left < 0 || p.box.top < 0 || p.box.right > p.width || p.box.bottom > p.height ||
      p.box.left >= p.box.right || p.box.top >= p.box.bottom)
    fault(p.file, "collision box outside the frame");
  if (!p.look.contains("style")) fault(p.file, "look without a style");
  return p;
}

Sound read_sound(const json& j) {
  Sound s;
  s.file = j.at("file").get<std::string>();
  s.kind = j.at("kind").get<std::string>();
  s.seconds = j.at("seconds").get<double>();
  s.loop = j.at("loop").get<bool>();
  // Without a stem the name up to its last dot serves, so "hit.ogg" gives "hit". ogg_of in
  // main.cpp also hashes the stem for the encoder, so it is more than a label.
  s.stem = j.contains("stem") ? j.at("stem").get<std::string>() : s.file.substr(0, s.file.rfind('.'));
  check_plain_name(s.file, s.file);
  if (s.file != s.stem + ".ogg") fault(s.file, "a sound file is its stem with \".ogg\"");
  if (s.kind != "sfx" && s.kind != "bgm" && s.kind != "voice") fault(s.file, "unknown kind " + s.kind);
  if (!(s.seconds > 0 && s.seconds <= 60)) fault(s.file, "length out of range");
  return s;
}

template <typename T, typename Key>
void check_unique(const std::vector<T>& items, Key key, const std::string& where) {
  std::set<std::string> seen;
  for (const T& item : items)
    if (!seen.insert(key(item)).second) fault(where, "'" + key(item) + "' appears twice");
}

}  // namespace

Manifest load_manifest(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  const json j = json::parse(in);

  Manifest m;
  m.max_strip_width = j.at("max_strip_width").get<int>();

  const json& ph = j.at("placeholder");
  m.placeholder.file = ph.at("file").get<std::string>();
  m.placeholder.width = ph.at("width").get<int>();
  m.placeholder.height = ph.at("height").get<int>();
  m.placeholder.red = ph.at("colour").at(0).get<unsigned char>();
  m.placeholder.green = ph.at("colour").at(1).get<unsigned char>();
  m.placeholder.blue = ph.at("colour").at(2).get<unsigned char>();
  check_plain_name(m.placeholder.file, "placeholder");
  if (m.placeholder.width < 1 || m.placeholder.width > 64 || m.placeholder.height < 1 || m.placeholder.height > 64)
    fault("placeholder", "size out of range");

  const json& sv = j.at("server");
  m.server.version_file = sv.at("version_file").get<std::string>();
  m.server.savedate = sv.at("savedate").get<double>();
  m.server.servedata_files = sv.at("servedata_files").get<std::vector<std::string>>();
  m.server.servedata = sv.at("servedata");
  check_plain_name(m.server.version_file, "server");
  for (const std::string& f : m.server.servedata_files) check_plain_name(f, "server");

  for (const json& pj : j.at("packs")) {
    Pack p;
    p.name = pj.at("name").get<std::string>();
    p.file = pj.at("file").get<std::string>();
    p.version = pj.at("version").get<double>();
    p.record = pj.at("record").get<int>();
    // This ties name to file, so the plain-name check on file covers name too, which main.cpp uses
    // for the mirror's text file. An empty name gives ".pak" and fails on the leading dot.
    if (p.file != p.name + ".pak") fault(p.name, "a pack file is its name with \".pak\"");
    check_plain_name(p.file, p.name);
    if (pj.contains("pictures"))
      for (const json& r : pj.at("pictures")) p.pictures.push_back(read_picture(r, m.max_strip_width));
    if (pj.contains("sounds"))
      for (const json& r : pj.at("sounds")) p.sounds.push_back(read_sound(r));
    // Both empty or both filled makes the two sides equal, so a pack with 3 pictures and no sounds
    // passes and a pack with neither does not.
    if (p.pictures.empty() == p.sounds.empty()) fault(p.name, "a pack holds either pictures or sounds");
    check_unique(p.pictures, [](const Picture& x) { return x.file; }, p.name);
    check_unique(p.sounds, [](const Sound& x) { return x.file; }, p.name);
    m.packs.push_back(std::move(p));
  }
  // write_all writes the packs in parallel jobs, so two with one file name would write the same
  // path at once.
  check_unique(m.packs, [](const Pack& x) { return x.file; }, "packs");
  check_unique(m.packs, [](const Pack& x) { return std::to_string(x.record); }, "pack records");

  const json& bj = j.at("builtin");
  for (const json& r : bj.at("sounds")) {
    // render_all hands a sound's position to synthesise_interface, so position and index must
    // agree: the third entry, with two read before it, must say 2.
    if (r.at("index").get<std::size_t>() != m.ui_sounds.size()) fault("builtin sounds", "indexes run from 0 in order");
    m.ui_sounds.push_back(read_sound(r));
  }
  for (const json& r : bj.at("pictures")) m.builtin_pictures.push_back(read_picture(r, m.max_strip_width));
  check_unique(m.builtin_pictures, [](const Picture& x) { return x.file; }, "builtin pictures");
  return m;
}

}  // namespace asset_gen
