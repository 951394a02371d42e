#pragma once
// Sprites by name: frame count, origin, frame size and collision box, and the picture currently bound to them.
// A sprite always exists once declared; its picture can be replaced at run time from a PNG strip and put back
// on its placeholder, which keeps size and collision box so that play never depends on a pack being present.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gfx/renderer.hpp"

namespace platform {

using SpriteId = int;
constexpr SpriteId no_sprite = -1;

struct BBox {
    double left = 0, top = 0, right = 0, bottom = 0;  // relative to the frame's top-left corner, inclusive
};

struct SpriteInfo {
    std::string name;
    int frames = 1;
    int width = 1, height = 1;  // one frame
    double origin_x = 0, origin_y = 0;
    BBox bbox;                  // collision box
    double speed = 1;           // animation frames per game frame at image_speed 1
    TextureId texture = no_texture;
    TextureId placeholder = no_texture;
    bool bound = false;  // picture replaced from a file
};

class SpriteRegistry {
public:
    // Declares a sprite (or updates its geometry when it exists). The collision box defaults to the frame.
    SpriteId declare(const std::string& name, int frames, int width, int height, double origin_x,
                     double origin_y);
    SpriteId declare(const std::string& name, int frames, int width, int height, double origin_x,
                     double origin_y, BBox bbox);
    SpriteId find(const std::string& name) const;
    // Finds or declares a 1 x 1 placeholder sprite of that name.
    SpriteId get(const std::string& name);
    const SpriteInfo& info(SpriteId id) const { return sprites_.at(static_cast<size_t>(id)); }
    SpriteInfo& info(SpriteId id) { return sprites_.at(static_cast<size_t>(id)); }
    bool valid(SpriteId id) const { return id >= 0 && static_cast<size_t>(id) < sprites_.size(); }
    size_t size() const { return sprites_.size(); }

    // Replaces the picture from a PNG strip of `frames` frames with the given origin. The frame size comes from
    // the image; the collision box is kept in proportion. False (and the sprite unchanged) when it fails.
    bool replace(Renderer& renderer, SpriteId id, const std::string& png_path, int frames, double origin_x,
                 double origin_y);
    // Puts the sprite back on its placeholder picture (geometry kept).
    void release(Renderer& renderer, SpriteId id);
    void set_placeholder_texture(TextureId tex) { placeholder_texture_ = tex; }

private:
    std::vector<SpriteInfo> sprites_;
    std::unordered_map<std::string, SpriteId> by_name_;
    TextureId placeholder_texture_ = no_texture;
};

}  // namespace platform
