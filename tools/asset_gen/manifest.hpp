// The asset manifest as the generator reads it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace asset_gen {

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};

struct Picture {
  std::string file;
  std::string sprite;
  int frames = 1;
  int origin_x = 0, origin_y = 0;
  int width = 0, height = 0;  // of one frame
  Box box;
  nlohmann::ordered_json look;
};

struct Sound {
  std::string file;
  std::string stem;
  std::string kind;  // "sfx", "bgm" or "voice"
  double seconds = 0;
  bool loop = false;
};

struct Pack {
  std::string name;
  std::string file;
  double version = 0;
  int record = 0;
  std::vector<Picture> pictures;
  std::vector<Sound> sounds;
};

struct Placeholder {
  std::string file;
  int width = 0, height = 0;
  unsigned char red = 0, green = 0, blue = 0;
};

struct ServerData {
  std::string version_file;
  double savedate = 0;
  std::vector<std::string> servedata_files;
  nlohmann::ordered_json servedata;  // section -> key -> text, in file order
};

struct Manifest {
  int max_strip_width = 0;
  Placeholder placeholder;
  ServerData server;
  std::vector<Pack> packs;
  std::vector<Sound> ui_sounds;  // index order 0..6
  std::vector<Picture> builtin_pictures;
};

// Reads and checks the manifest; throws std::runtime_error naming the first fault.
Manifest load_manifest(const std::filesystem::path& path);

}  // namespace asset_gen
