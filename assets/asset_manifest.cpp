/*
 * Turns the manifest's JSON text into records and declares the sprites they name. The read
 * functions build the records from the inside out, and the first fault in the text ends the parse
 * as an exception that parse_asset_manifest turns into an error string. use_asset_manifest joins
 * the steps: it reads the file, parses it, declares the sprites and stores the result as the one
 * manifest that asset_manifest returns. Nothing is declared or stored until the whole text has
 * parsed. Where several pictures fill one sprite, picture_of_sprite decides whose geometry counts,
 * and the declaring code follows its choice.
 */
#include "assets/asset_manifest.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/data_table.hpp"
#include "platform/io/files.hpp"

namespace game {
namespace {

using nlohmann::json;

// Thrown inside the parser only, to carry the first fault out as text.
struct ManifestFault {
    std::string why;
};

// N for a "<stem>_stripN.png" file, else 0.
int strip_frames(std::string_view file) {
    const std::size_t dot = file.rfind('.'), strip = file.rfind("_strip");
    // At least one character must stand between "_strip" and the last dot. In "sp_bau_strip4.png"
    // the number starts at 12 and the dot is at 13, which leaves "4"; "a_strip.png" leaves nothing
    // and gives 0.
    if (dot == std::string_view::npos || strip == std::string_view::npos || strip + 6 >= dot) return 0;
    int n = 0;
    for (const char c : file.substr(strip + 6, dot - strip - 6)) {
        // Testing n before the multiplication keeps it at 1000009 or less, so a long row of digits
        // cannot overflow the int. A single non-digit makes the whole name count as no strip.
        if (c < '0' || c > '9' || n > 100000) return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A missing key or a value that is not a string throws a JSON exception, caught in
// parse_asset_manifest. The default empty suffix accepts every ending. Names must be plain because
// they are later joined to a directory.
std::string plain_name(const json& j, const char* key, std::string_view suffix = {}) {
    std::string name = j.at(key).get<std::string>();
    if (!platform::is_plain_file_name(name) || !name.ends_with(suffix))
        throw ManifestFault{std::string(key) + " '" + name + "' is not a plain name" +
                            (suffix.empty() ? "" : " ending in " + std::string(suffix))};
    return name;
}

// Numbers are checked as the data tables check theirs, before any narrowing.
int whole(const json& j, const char* key, int lowest) {
    try {
        return game::data::whole_value(j.at(key), key, lowest);
    } catch (const game::data::RowFault& f) {
        // Rethrown under this file's own type, the only one besides JSON exceptions that
        // parse_asset_manifest catches.
        throw ManifestFault{f.why};
    }
}

// Accepts fractions, from 0 up to the data tables' largest number.
double number(const json& j, const char* key) {
    try {
        return game::data::number_value(j.at(key), key, 0, game::data::largest_number);
    } catch (const game::data::RowFault& f) {
        throw ManifestFault{f.why};
    }
}

PictureRecord read_picture(const json& j) {
    PictureRecord p;
    p.file = plain_name(j, "file", ".png");
    p.sprite = plain_name(j, "sprite");
    if (j.contains("also_sprites"))
        for (const json& s : j.at("also_sprites")) {
            if (!s.is_string() || !platform::is_plain_file_name(s.get<std::string>()))
                throw ManifestFault{p.file + ": a further sprite is not a plain name"};
            p.also_sprites.push_back(s.get<std::string>());
        }
    p.frames = whole(j, "frames", 1);
    // The manifest and the file name must agree: "sp_bau_strip4.png" needs 4 frames, and a name
    // without a strip number gives 0, raised to 1.
    if (p.frames != std::max(1, strip_frames(p.file)))
        throw ManifestFault{p.file + ": the frame count differs from the file name's"};
    p.origin_x = whole(j.at("origin"), "x", 0);
    p.origin_y = whole(j.at("origin"), "y", 0);
    p.frame_width = whole(j.at("frame"), "width", 1);
    p.frame_height = whole(j.at("frame"), "height", 1);
    const json& box = j.at("box");
    const int left = whole(box, "left", 0), top = whole(box, "top", 0);
    // Requiring right and bottom to lie past left and top keeps the box at least one pixel wide
    // and high.
    const int right = whole(box, "right", left + 1), bottom = whole(box, "bottom", top + 1);
    // The exclusive edges become inclusive ones: left 2 and right 10 cover pixels 2 to 9, left 2
    // and right 3 only pixel 2.
    p.box = platform::BBox{static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - 1),
                           static_cast<double>(bottom - 1)};
    return p;
}

SoundRecord read_sound(const json& j) {
    // The values are matched to the fields by position, so their order must follow SoundRecord;
    // the same holds for the built-in sounds and the placeholder.
    return SoundRecord{plain_name(j, "file", ".ogg"), plain_name(j, "stem"), j.at("kind").get<std::string>(),
                       number(j, "seconds"), j.at("loop").get<bool>()};
}

PackRecord read_pack(const json& j) {
    PackRecord p;
    p.name = plain_name(j, "name");
    p.file = plain_name(j, "file", ".pak");
    if (p.file != p.name + ".pak") throw ManifestFault{"pack " + p.name + ": its file is " + p.file};
    p.version = number(j, "version");
    p.record = whole(j, "record", 1);
    p.release_step = whole(j, "release_step", 0);
    // Either list may be absent and then stays empty. A fault inside one gets the pack's name in
    // front; JSON exceptions pass through without it.
    try {
        if (j.contains("pictures"))
            for (const json& r : j.at("pictures")) p.pictures.push_back(read_picture(r));
        if (j.contains("sounds"))
            for (const json& r : j.at("sounds")) p.sounds.push_back(read_sound(r));
    } catch (const ManifestFault& f) {
        throw ManifestFault{"pack " + p.name + ": " + f.why};
    }
    return p;
}

BuiltinSound read_builtin_sound(const json& j) {
    return BuiltinSound{whole(j, "index", 0),          plain_name(j, "file", ".ogg"), j.at("role").get<std::string>(),
                        j.at("kind").get<std::string>(), number(j, "seconds"), j.at("loop").get<bool>()};
}

AssetManifest read_manifest(const json& j) {
    AssetManifest m;
    // The file's order is kept, and picture_of_sprite depends on it when it takes the first match.
    for (const json& p : j.at("packs")) m.packs.push_back(read_pack(p));
    const json& builtin = j.at("builtin");
    for (const json& p : builtin.at("pictures")) m.builtin_pictures.push_back(read_picture(p));
    for (const json& s : builtin.at("sounds")) m.builtin_sounds.push_back(read_builtin_sound(s));
    const json& ph = j.at("placeholder");
    // No suffix is asked of the placeholder's file, which need not be a PNG.
    m.placeholder = PlaceholderRecord{plain_name(ph, "file"), plain_name(ph, "sprite"), whole(ph, "width", 1),
                                      whole(ph, "height", 1)};
    return m;
}

AssetManifest& current_manifest() {
    // Built on first use, and empty until set_asset_manifest fills it.
    static AssetManifest manifest;
    return manifest;
}

void declare(platform::SpriteRegistry& sprites, const std::string& name, const PictureRecord& p) {
    sprites.declare(name, p.frames, p.frame_width, p.frame_height, p.origin_x, p.origin_y, p.box);
}

}  // namespace

// A file named "_strip1" gives 1 and one without a strip number 0, though both have a single
// frame.
int PictureRecord::bind_frames() const { return strip_frames(file) > 0 ? frames : 0; }

// The pointer leads into this manifest's own list and is null when no pack has the name.
const PackRecord* AssetManifest::find_pack(std::string_view name) const {
    for (const PackRecord& p : packs)
        if (p.name == name) return &p;
    return nullptr;
}

const PictureRecord* AssetManifest::picture_of_sprite(std::string_view sprite) const {
    const PictureRecord* first = nullptr;
    // Returns true only for the sprite's own picture, which ends the search; any other picture
    // that fills the sprite is merely remembered if it is the first. For "sp_bau", the file
    // "sp_bau_strip4.png" ends it.
    auto visit = [&](const PictureRecord& p) {
        const bool fills = p.sprite == sprite ||
                           std::find(p.also_sprites.begin(), p.also_sprites.end(), sprite) != p.also_sprites.end();
        if (!fills) return false;
        if (first == nullptr) first = &p;
        // Cutting four characters relies on each picture's file ending in ".png", as read_picture
        // ensures.
        const std::string_view stem = std::string_view(p.file).substr(0, p.file.size() - 4);  // without ".png"
        return p.sprite == sprite && (stem == sprite || stem.starts_with(std::string(sprite) + "_strip"));
    };
    for (const PackRecord& pack : packs)
        for (const PictureRecord& p : pack.pictures)
            if (visit(p)) return &p;
    for (const PictureRecord& p : builtin_pictures)
        if (visit(p)) return &p;
    return first;
}

std::optional<AssetManifest> parse_asset_manifest(std::string_view json_text, std::string& error) {
    try {
        return read_manifest(json::parse(json_text));
    } catch (const ManifestFault& f) {
        error = f.why;
    } catch (const json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

const AssetManifest& asset_manifest() { return current_manifest(); }

// Replaces the contents in place, so record pointers taken from the earlier manifest must not be
// used afterwards.
void set_asset_manifest(AssetManifest manifest) { current_manifest() = std::move(manifest); }

void declare_manifest_sprites(platform::SpriteRegistry& sprites, const AssetManifest& manifest) {
    auto declare_filled = [&](const PictureRecord& p) {
        // The comparison is by address, so the records must be those of this very manifest and not
        // copies. It keeps a picture that merely also fills a sprite from overriding the geometry
        // of the chosen one.
        if (manifest.picture_of_sprite(p.sprite) == &p) declare(sprites, p.sprite, p);
        for (const std::string& name : p.also_sprites)
            if (manifest.picture_of_sprite(name) == &p) declare(sprites, name, p);
    };
    for (const PackRecord& pack : manifest.packs)
        for (const PictureRecord& p : pack.pictures) declare_filled(p);
    for (const PictureRecord& p : manifest.builtin_pictures) declare_filled(p);
    const PlaceholderRecord& ph = manifest.placeholder;
    // A default manifest has no placeholder name, and then nothing is declared for it.
    if (!ph.sprite.empty()) sprites.declare(ph.sprite, 1, ph.width, ph.height, 0, 0);
}

bool use_asset_manifest(platform::SpriteRegistry& sprites, const std::string& path) {
    // This text stands when the file does not open; a failed parse overwrites it.
    std::string error = "it cannot be read";
    std::optional<AssetManifest> manifest;
    if (std::ifstream in(path, std::ios::binary); in) {
        std::ostringstream text;
        text << in.rdbuf();
        manifest = parse_asset_manifest(text.str(), error);
    }
    if (!manifest) {
        std::fprintf(stderr, "asset manifest %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    // Declaring comes first because the next line moves the manifest away.
    declare_manifest_sprites(sprites, *manifest);
    set_asset_manifest(std::move(*manifest));
    return true;
}

}  // namespace game
