#pragma once
// The updater's packs in its order, with the sizes the download notice adds up, and the links it fetches from.
// The built-in links point at the download mirror that the asset generator writes into the build, read through
// file:// links exactly as http:// ones would be; mirror.ini in the game's folder can point them elsewhere.
#include <array>
#include <string>
#include <string_view>

namespace game {

struct UpdaterPack {
    std::string_view name;  // its key in both version records; the file is the name and ".pak"
    double size_mb;
};
inline constexpr int updater_pack_count = 27;
extern const std::array<UpdaterPack, updater_pack_count> updater_packs;

struct PackLinks {
    std::string pack, sha1;
};

// Main and test variants of one file's link.
struct LinkPair {
    std::string main, test;
};

struct UpdaterLinks {
    std::array<PackLinks, updater_pack_count> main_packs, test_packs;
    LinkPair servedata, servedata2;
    std::string version_record, placeholder;
};

// Every link as `base` followed by the file's name ("sound.pak", "sound.txt", "servedata.ini", ...), for both
// sets.
UpdaterLinks links_below(const std::string& base);
// The built-in links: links_below(the generated mirror) unless a test sets others.
UpdaterLinks& updater_links();

}  // namespace game
