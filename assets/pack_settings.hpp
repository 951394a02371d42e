#pragma once
// Where the packs come from and what opening one accepts.
#include <filesystem>

#include "platform/io/zip_extract.hpp"

namespace game {

struct PackSettings {
    // The application package's folder of shipped packs; by default the generator's output in the build.
    std::filesystem::path package_dir;
    // What the application ships outside the packs: every sprite's own picture, the placeholder, the interface
    // sounds.
    std::filesystem::path builtin_dir;
    // A pack holds only pictures and sounds, each a plain top-level file within the size bounds.
    platform::ZipRules zip_rules;
};

PackSettings& pack_settings();

}  // namespace game
