#pragma once
// The game's reading of data/assets/manifest.json: the 27 packs in housekeeping order with their pictures and
// sounds, what ships outside the packs, and the placeholder picture. The manifest is the one list of sprites:
// every sprite named in it is declared with its geometry before any pack is opened.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/sprites.hpp"

namespace game {

struct PictureRecord {
    std::string file;                       // "sp_bau_strip4.png"
    std::string sprite;                     // the sprite it fills, "sp_bau"
    std::vector<std::string> also_sprites;  // further sprites the same picture fills
    int frames = 1;                         // N of a "_stripN" file, else 1
    int origin_x = 0, origin_y = 0;
    int frame_width = 1, frame_height = 1;
    platform::BBox box;  // in frame pixels, inclusive (the manifest's right and bottom are exclusive)

    // The frame count a binding passes: N for a strip, 0 for a single picture.
    int bind_frames() const;
};

struct SoundRecord {
    std::string file;  // "sfx_hit.ogg"
    std::string stem;  // the sound global's name, "sfx_hit"
    std::string kind;  // "sfx", "bgm" or "voice"
    double seconds = 0;
    bool loop = false;
};

struct PackRecord {
    std::string name;  // "hud"
    std::string file;  // "hud.pak"
    double version = 0;
    int record = 0;        // N of the version records' key fileN
    int release_step = 0;  // step of the loading room's release
    std::vector<PictureRecord> pictures;
    std::vector<SoundRecord> sounds;
};

struct BuiltinSound {
    int index = 0;  // interface sound number, 0 to 6
    std::string file;
    std::string role;
    std::string kind;
    double seconds = 0;
    bool loop = false;
};

struct PlaceholderRecord {
    std::string file;    // "sp_null.jpg"
    std::string sprite;  // "sp_null"
    int width = 1, height = 1;
};

struct AssetManifest {
    std::vector<PackRecord> packs;  // housekeeping order
    std::vector<PictureRecord> builtin_pictures;
    std::vector<BuiltinSound> builtin_sounds;
    PlaceholderRecord placeholder;

    const PackRecord* find_pack(std::string_view name) const;
    // The picture whose geometry a sprite is declared with: the one named after it, else the first that fills it.
    const PictureRecord* picture_of_sprite(std::string_view sprite) const;
};

// Parses the manifest's text; nothing, with the reason in `error`, when it is malformed or names a file or
// sprite that is not a plain name.
std::optional<AssetManifest> parse_asset_manifest(std::string_view json_text, std::string& error);

// The manifest the game runs on (empty until one is set).
const AssetManifest& asset_manifest();
void set_asset_manifest(AssetManifest manifest);

// Declares every sprite of the manifest (pack pictures, built-in pictures, the placeholder) with its frame
// count, frame size, origin and collision box, so that each exists on its placeholder from the start.
void declare_manifest_sprites(platform::SpriteRegistry& sprites, const AssetManifest& manifest);

// Reads the manifest file, makes it the game's manifest and declares its sprites; a file that cannot be read
// is reported on stderr and leaves everything as it was.
bool use_asset_manifest(platform::SpriteRegistry& sprites, const std::string& path);

}  // namespace game
