#pragma once
// Sprites by name: frame count, origin, frame size and collision box, and the picture they show. A sprite shows
// its own picture (shipped with the game, read on first use) until a file is bound to it in place; released, it
// shows the placeholder as one frame at the placeholder's own size with origin (0, 0). Its collision box stays
// where its own picture puts it whatever it shows, so that play never depends on a pack being present.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gfx/kept_lookup.hpp"
#include "platform/gfx/renderer.hpp"

namespace platform {

using SpriteId = int;
constexpr SpriteId no_sprite = -1;

struct BBox {
    double left = 0, top = 0, right = 0, bottom = 0;  // relative to the frame's top-left corner, inclusive
};

// Frame count, frame size, origin and collision box of a picture.
struct SpriteShape {
    int frames = 1;
    int width = 1, height = 1;  // one frame
    double origin_x = 0, origin_y = 0;
    BBox bbox;
};

struct SpriteInfo {
    std::string name;
    // The picture shown now.
    int frames = 1;
    int width = 1, height = 1;  // one frame
    double origin_x = 0, origin_y = 0;
    BBox bbox;                  // collision box
    double speed = 1;           // animation frames per game frame at image_speed 1
    TextureId texture = no_texture;
    TextureId placeholder = no_texture;
    TextureId own = no_texture;  // its own picture, no_texture once a bound file replaced it for good
    SpriteShape declared;        // the shape of its own picture
    bool bound = false;          // picture replaced from a file
    bool released = false;       // showing the placeholder
};

class SpriteRegistry {
public:
    // Declares a sprite (or updates its declared shape when it exists). The collision box defaults to the frame.
    SpriteId declare(const std::string& name, int frames, int width, int height, double origin_x,
                     double origin_y);
    SpriteId declare(const std::string& name, int frames, int width, int height, double origin_x,
                     double origin_y, BBox bbox);
    SpriteId find(const std::string& name) const;
    // Finds or declares a 1 x 1 sprite of that name.
    SpriteId get(const std::string& name);
    const SpriteInfo& info(SpriteId id) const { return sprites_.at(static_cast<size_t>(id)); }
    SpriteInfo& info(SpriteId id) { return sprites_.at(static_cast<size_t>(id)); }
    bool valid(SpriteId id) const { return id >= 0 && static_cast<size_t>(id) < sprites_.size(); }
    size_t size() const { return sprites_.size(); }

    // Where each sprite's own picture lies: the file for a sprite's name. Sprites declared before and after
    // get theirs from it; the renderer reads each file when the picture is first drawn.
    void set_own_pictures(Renderer& renderer, std::function<std::string(const std::string& sprite)> file_of);

    // Replaces the picture from a checked PNG strip of `frames` frames with the given origin. The frame size
    // comes from the image; the collision box is the declared one in proportion. False (and the sprite
    // unchanged) when it fails.
    bool replace(Renderer& renderer, SpriteId id, CheckedPicture picture, int frames, double origin_x,
                 double origin_y);
    // The same from a file, checked against the default picture limit.
    bool replace(Renderer& renderer, SpriteId id, const std::string& png_path, int frames, double origin_x,
                 double origin_y);
    // Shows the placeholder picture from now on; the collision box stays where it was.
    void release(Renderer& renderer, SpriteId id);
    // `own_sprite` names the sprite whose own picture the placeholder is: it shows the placeholder's texture,
    // which is never freed with it, instead of reading the placeholder's file a second time.
    void set_placeholder(TextureId tex, int width, int height, const std::string& own_sprite = {});
    // New whenever a name is added; ids of known names never change.
    std::uint64_t names_serial() const { return names_serial_; }

private:
    void give_own_picture(SpriteInfo& s);
    // Frees a sprite's own picture unless it is the shared placeholder.
    void free_own_picture(Renderer& renderer, SpriteInfo& s);

    std::vector<SpriteInfo> sprites_;
    std::unordered_map<std::string, SpriteId> by_name_;
    TextureId placeholder_texture_ = no_texture;
    int placeholder_w_ = 1, placeholder_h_ = 1;
    std::string placeholder_sprite_;
    Renderer* own_renderer_ = nullptr;
    std::function<std::string(const std::string&)> own_file_of_;
    std::uint64_t names_serial_ = new_lookup_serial();
};

// A sprite that code names, looked up once per registry instead of by name each time it is drawn.
class SpriteName {
public:
    constexpr explicit SpriteName(const char* name) : name_(name) {}
    // no_sprite while no sprite has the name.
    SpriteId find(const SpriteRegistry& reg) const {
        return kept_.get(reg.names_serial(), [&] { return reg.find(name_); });
    }
    // Declares a 1 x 1 sprite of the name when there is none, as SpriteRegistry::get does.
    SpriteId get(SpriteRegistry& reg) const {
        return kept_.get(reg.names_serial(), [&] { return reg.get(name_); });
    }
    const char* name() const { return name_; }

private:
    const char* name_;
    KeptAnswer<SpriteId> kept_;
};

}  // namespace platform
