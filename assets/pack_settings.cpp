#include "assets/pack_settings.hpp"

// The build tells where the asset generator writes; a build without it has no shipped packs to copy.
#ifndef GAME_ASSETS_DIR
#define GAME_ASSETS_DIR ""
#endif

namespace game {
namespace {

PackSettings default_settings() {
    PackSettings s;
    if (const std::filesystem::path assets{GAME_ASSETS_DIR}; !assets.empty()) {
        s.package_dir = assets / "package";
        s.builtin_dir = assets / "builtin";
    }
    s.zip_rules.suffixes = {".png", ".ogg"};
    return s;
}

}  // namespace

PackSettings& pack_settings() {
    static PackSettings settings = default_settings();
    return settings;
}

}  // namespace game
