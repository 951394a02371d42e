#pragma once
// Binding a sprite to an extracted picture, in place, and releasing it to the placeholder. A sprite keeps its
// identity, so every instance that shows it shows the new picture at once.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "assets/asset_manifest.hpp"
#include "platform/gfx/sprites.hpp"

namespace game {

// Replaces the sprite's picture by the file of the working directory, cut into `imgnumb` frames (0 = a single
// picture), with the origin (xorig, yorig). A file that is missing, unreadable, damaged or larger than the
// manifest's strip for it leaves the sprite as it was and is reported once on stderr; its pixels are decoded
// off the frame thread.
void load_file_sprite(platform::SpriteId sprite, std::string_view filename, int imgnumb, double xorig, double yorig);
void load_file_sprite(std::string_view sprite, std::string_view filename, int imgnumb, double xorig, double yorig);

// A picture of the working directory and the sprite it is to be bound to.
struct PictureToBind {
    std::string file;
    std::string sprite;
};
// The reading and checking of those pictures, for a worker to run once their files are in place (a pack's
// unpacking ahead): a later load_file_sprite of one of them takes what was read instead of reading the file in
// its frame, unless the file has changed since. What it binds is the same either way.
std::function<void()> read_pictures_ahead(std::span<const PictureToBind> pictures);
// Drops the pictures read ahead and not bound. Only while no reading ahead is running.
void forget_pictures_read_ahead();

// Puts the sprite back on its placeholder picture; its frame count, size and collision box stay.
void load_file_sprite_null(platform::SpriteId sprite);
void load_file_sprite_null(std::string_view sprite);

// Binds every sprite that the manifest's picture fills, with the picture's frame count and origin.
void bind_picture(const PictureRecord& picture);

// Gives every sprite the picture the application ships for it (the game's manifest's picture of that sprite,
// read from the built-in folder when it is first drawn) and sets the placeholder picture that releases show.
void use_builtin_pictures(platform::SpriteRegistry& sprites, platform::Renderer& renderer);

}  // namespace game
