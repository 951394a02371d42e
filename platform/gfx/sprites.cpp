#include "platform/gfx/sprites.hpp"

namespace platform {

SpriteId SpriteRegistry::declare(const std::string& name, int frames, int width, int height, double origin_x,
                                 double origin_y) {
    return declare(name, frames, width, height, origin_x, origin_y,
                   BBox{0, 0, static_cast<double>(width - 1), static_cast<double>(height - 1)});
}

SpriteId SpriteRegistry::declare(const std::string& name, int frames, int width, int height, double origin_x,
                                 double origin_y, BBox bbox) {
    SpriteId id = find(name);
    if (id == no_sprite) {
        id = static_cast<SpriteId>(sprites_.size());
        sprites_.emplace_back();
        by_name_[name] = id;
    }
    SpriteInfo& s = sprites_[static_cast<size_t>(id)];
    s.name = name;
    s.frames = frames > 0 ? frames : 1;
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
    s.origin_x = origin_x;
    s.origin_y = origin_y;
    s.bbox = bbox;
    if (!s.bound) s.texture = placeholder_texture_;
    s.placeholder = placeholder_texture_;
    return id;
}

SpriteId SpriteRegistry::find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? no_sprite : it->second;
}

SpriteId SpriteRegistry::get(const std::string& name) {
    SpriteId id = find(name);
    return id != no_sprite ? id : declare(name, 1, 1, 1, 0, 0);
}

bool SpriteRegistry::replace(Renderer& renderer, SpriteId id, const std::string& png_path, int frames,
                             double origin_x, double origin_y) {
    if (!valid(id) || frames < 1) return false;
    TextureId tex = renderer.load_texture(png_path, frames);
    if (tex == no_texture) return false;
    TextSize size = renderer.texture_size(tex);
    if (size.w < frames || size.h < 1) {
        renderer.free_texture(tex);
        return false;
    }
    SpriteInfo& s = sprites_[static_cast<size_t>(id)];
    if (s.bound && s.texture != no_texture && s.texture != s.placeholder) renderer.free_texture(s.texture);
    int w = size.w / frames;
    double sx = static_cast<double>(w) / s.width, sy = static_cast<double>(size.h) / s.height;
    s.bbox = BBox{s.bbox.left * sx, s.bbox.top * sy, s.bbox.right * sx, s.bbox.bottom * sy};
    s.frames = frames;
    s.width = w;
    s.height = size.h;
    s.origin_x = origin_x;
    s.origin_y = origin_y;
    s.texture = tex;
    s.bound = true;
    return true;
}

void SpriteRegistry::release(Renderer& renderer, SpriteId id) {
    if (!valid(id)) return;
    SpriteInfo& s = sprites_[static_cast<size_t>(id)];
    if (s.bound && s.texture != no_texture && s.texture != s.placeholder) renderer.free_texture(s.texture);
    s.texture = s.placeholder;
    s.bound = false;
}

}  // namespace platform
