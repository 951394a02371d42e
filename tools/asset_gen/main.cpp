// asset_gen <manifest.json> <output folder>
//
// Draws and synthesises every picture and sound the manifest lists and writes:
//   <out>/package/  the 27 packs as the application package ships them
//   <out>/mirror/   the download mirror: packs, their SHA-1 texts, the version record, the server data
//                   and the placeholder picture
//   <out>/builtin/  what ships outside the packs: interface sounds, the placeholder, and every sprite's own
//                   picture, the pack pictures included, which a sprite shows until a pack binds it
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <iostream>
#include <string>
#include <vector>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "tools/asset_gen/job_pool.hpp"
#include "tools/asset_gen/jpeg_writer.hpp"
#include "tools/asset_gen/manifest.hpp"
#include "tools/asset_gen/ogg_encoder.hpp"
#include "tools/asset_gen/pak_writer.hpp"
#include "tools/asset_gen/picture_writer.hpp"
#include "tools/asset_gen/server_files.hpp"
#include "tools/asset_gen/sound_synth.hpp"
#include "tools/asset_gen/stable_hash.hpp"

namespace fs = std::filesystem;
using namespace asset_gen;

namespace {

template <typename Bytes>
void write_file(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<unsigned char> ogg_of(const std::vector<float>& samples, const Sound& s) {
  return encode_ogg(samples, sample_rate, stable_hash(s.stem));
}

struct Output {
  std::vector<std::vector<Entry>> packs;  // parallel to manifest.packs
  std::vector<Entry> builtin;
};

// Every picture and sound becomes one job; each writes only its own slot.
Output render_all(const Manifest& m) {
  Output out;
  std::vector<std::function<void()>> jobs;
  out.packs.resize(m.packs.size());
  for (std::size_t p = 0; p < m.packs.size(); ++p) {
    const Pack& pack = m.packs[p];
    out.packs[p].resize(pack.pictures.size() + pack.sounds.size());
    for (std::size_t i = 0; i < pack.pictures.size(); ++i)
      jobs.emplace_back([&, p, i] {
        out.packs[p][i] = {pack.pictures[i].file, render_png(pack.pictures[i])};
      });
    for (std::size_t i = 0; i < pack.sounds.size(); ++i)
      jobs.emplace_back([&, p, i] {
        const Sound& s = pack.sounds[i];
        out.packs[p][pack.pictures.size() + i] = {s.file, ogg_of(synthesise(s), s)};
      });
  }
  out.builtin.resize(m.builtin_pictures.size() + m.ui_sounds.size());
  for (std::size_t i = 0; i < m.builtin_pictures.size(); ++i)
    jobs.emplace_back([&, i] { out.builtin[i] = {m.builtin_pictures[i].file, render_png(m.builtin_pictures[i])}; });
  for (std::size_t i = 0; i < m.ui_sounds.size(); ++i)
    jobs.emplace_back([&, i] {
      const Sound& s = m.ui_sounds[i];
      out.builtin[m.builtin_pictures.size() + i] = {s.file, ogg_of(synthesise_interface(static_cast<int>(i), s), s)};
    });
  run_jobs(jobs);
  return out;
}

void write_all(const Manifest& m, const Output& rendered, const fs::path& root) {
  const fs::path package = root / "package", mirror = root / "mirror", builtin = root / "builtin";
  // Only our own three folders are cleared, so nothing an earlier manifest named lingers.
  for (const fs::path& dir : {package, mirror, builtin}) {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  std::vector<std::function<void()>> jobs;
  for (std::size_t p = 0; p < m.packs.size(); ++p)
    jobs.emplace_back([&, p] {
      const std::string& file = m.packs[p].file;
      write_pak(package / file, rendered.packs[p]);
      fs::copy_file(package / file, mirror / file);
      const std::string hash = sha1_hex(package / file);
      write_file(mirror / (m.packs[p].name + ".txt"), hash);
    });
  run_jobs(jobs);

  for (const Entry& e : rendered.builtin) write_file(builtin / e.name, e.data);
  // Two packs' copies of one file are the same picture, so each file is written once.
  std::set<std::string> written;
  for (std::size_t p = 0; p < m.packs.size(); ++p)
    for (std::size_t i = 0; i < m.packs[p].pictures.size(); ++i) {
      const Entry& e = rendered.packs[p][i];
      if (written.insert(e.name).second) write_file(builtin / e.name, e.data);
    }
  const Placeholder& ph = m.placeholder;
  const std::vector<unsigned char> jpeg = flat_jpeg(ph.width, ph.height, ph.red, ph.green, ph.blue);
  write_file(builtin / ph.file, jpeg);
  write_file(mirror / ph.file, jpeg);
  write_file(mirror / m.server.version_file, version_record(m));
  for (const std::string& f : m.server.servedata_files) write_file(mirror / f, server_data(m));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: asset_gen <manifest.json> <output folder>\n";
    return 2;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    const Manifest m = load_manifest(argv[1]);
    const Output rendered = render_all(m);
    write_all(m, rendered, argv[2]);
    std::size_t pictures = m.builtin_pictures.size(), sounds = m.ui_sounds.size();
    for (const Pack& p : m.packs) {
      pictures += p.pictures.size();
      sounds += p.sounds.size();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("asset_gen: %zu packs, %zu pictures, %zu sounds in %.1f s\n", m.packs.size(), pictures, sounds, seconds);
    // The hint labels' fonts stay in cairo's and fontconfig's caches until told to go; every surface is gone.
    cairo_debug_reset_static_data();
    FcFini();
  } catch (const std::exception& e) {
    std::cerr << "asset_gen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
