/*
 * Keeps a table of sprites whose ids are indices into it, and decides which texture and shape each
 * one shows. A sprite starts with its own picture, if it has one, moves to a bound texture through
 * replace, and falls back to the shared placeholder on release. The flags bound and released
 * record that state, and later declarations or placeholder changes consult them before touching
 * what is shown. The registry frees bound and own textures through the renderer, but leaves the
 * placeholder texture to whoever set it.
 */
#include "platform/gfx/sprites.hpp"

namespace platform {
namespace {

void show_shape(SpriteInfo& s, const SpriteShape& shape) {
    s.frames = shape.frames;
    s.width = shape.width;
    s.height = shape.height;
    s.origin_x = shape.origin_x;
    s.origin_y = shape.origin_y;
    s.bbox = shape.bbox;
}

}  // namespace

// Without a box given, the whole frame is used with inclusive edges: a width of 32 gives 0 to 31.
SpriteId SpriteRegistry::declare(const std::string& name, int frames, int width, int height, double origin_x,
                                 double origin_y) {
    return declare(name, frames, width, height, origin_x, origin_y,
                   BBox{0, 0, static_cast<double>(width - 1), static_cast<double>(height - 1)});
}

SpriteId SpriteRegistry::declare(const std::string& name, int frames, int width, int height, double origin_x,
                                 double origin_y, BBox bbox) {
    SpriteId id = find(name);
    // Declaring a known name again keeps its id and updates the entry in place. Only a new name
    // changes the names serial.
    const bool is_new = id == no_sprite;
    if (is_new) {
        id = static_cast<SpriteId>(sprites_.size());
        sprites_.emplace_back();
        by_name_[name] = id;
        names_serial_ = new_lookup_serial();
    }
    SpriteInfo& s = sprites_[static_cast<size_t>(id)];
    s.name = name;
    // Sizes are raised to at least 1 because replace divides by the declared width and height.
    s.declared = SpriteShape{frames > 0 ? frames : 1, width > 0 ? width : 1, height > 0 ? height : 1, origin_x,
                             origin_y, bbox};
    s.placeholder = placeholder_texture_;
    if (is_new) give_own_picture(s);
    // A bound or released sprite keeps what it shows; the new declared shape then matters only as
    // the base for scaling the box in a later replace.
    if (!s.bound && !s.released) {
        show_shape(s, s.declared);
        s.texture = s.own;
    }
    return id;
}

SpriteId SpriteRegistry::find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? no_sprite : it->second;
}

SpriteId SpriteRegistry::get(const std::string& name) {
    SpriteId id = find(name);
    // An unknown name becomes a 1 x 1 sprite, so the caller always gets a usable id, and a later
    // declare fills in the real shape under that same id.
    return id != no_sprite ? id : declare(name, 1, 1, 1, 0, 0);
}

void SpriteRegistry::set_own_pictures(Renderer& renderer, std::function<std::string(const std::string&)> file_of) {
    // The renderer is kept by pointer for sprites declared later, so it must outlive those calls.
    own_renderer_ = &renderer;
    own_file_of_ = std::move(file_of);
    for (SpriteInfo& s : sprites_) {
        if (s.own != no_texture) continue;
        give_own_picture(s);
        if (!s.bound && !s.released) s.texture = s.own;
    }
}

void SpriteRegistry::give_own_picture(SpriteInfo& s) {
    // The placeholder's own sprite shares the placeholder texture instead of loading a file, which
    // is why free_own_picture has to compare against it.
    if (!placeholder_sprite_.empty() && s.name == placeholder_sprite_ && placeholder_texture_ != no_texture) {
        s.own = placeholder_texture_;
        return;
    }
    if (!own_renderer_ || !own_file_of_) return;
    const std::string file = own_file_of_(s.name);
    if (!file.empty()) s.own = own_renderer_->load_texture_on_first_use(file, s.declared.frames);
}

bool SpriteRegistry::replace(Renderer& renderer, SpriteId id, const std::string& png_path, int frames,
                             double origin_x, double origin_y) {
    return replace(renderer, id, read_checked_png(png_path, PictureLimit{}), frames, origin_x, origin_y);
}

bool SpriteRegistry::replace(Renderer& renderer, SpriteId id, CheckedPicture picture, int frames, double origin_x,
                             double origin_y) {
    // Every check that can fail comes before the sprite is changed, so a false return leaves it
    // showing what it did.
    if (!valid(id) || frames < 1 || !picture.ok()) return false;
    TextureId tex = renderer.load_checked_texture(std::move(picture), frames);
    if (tex == no_texture) return false;
    TextSize size = renderer.texture_size(tex);
    // Each frame needs at least one pixel column. The sprite does not hold the new texture yet, so
    // it is freed here.
    if (size.w < frames || size.h < 1) {
        renderer.free_texture(tex);
        return false;
    }
    SpriteInfo& s = sprites_[static_cast<size_t>(id)];
    if (s.bound) renderer.free_texture(s.texture);
    // Bound once, a sprite never shows its own picture again: a release brings the placeholder.
    free_own_picture(renderer, s);
    // Whole pixels per frame; a remainder is dropped, so 100 px in 3 frames gives 33 each.
    const int w = size.w / frames;
    const BBox& d = s.declared.bbox;
    // The box scales with the picture: declared 32 wide with edges 0 and 31, a 64 px frame gives 0
    // and 62.
    const double sx = static_cast<double>(w) / s.declared.width, sy = static_cast<double>(size.h) / s.declared.height;
    show_shape(s, SpriteShape{frames, w, size.h, origin_x, origin_y,
                              BBox{d.left * sx, d.top * sy, d.right * sx, d.bottom * sy}});
    s.texture = tex;
    s.bound = true;
    s.released = false;
    return true;
}

void SpriteRegistry::release(Renderer& renderer, SpriteId id) {
    if (!valid(id)) return;
    SpriteInfo& s = sprites_[static_cast<size_t>(id)];
    if (s.bound) renderer.free_texture(s.texture);
    free_own_picture(renderer, s);
    // The box keeps its place around the instance while the origin moves to the corner.
    const BBox& b = s.bbox;
    // With left 4 and origin 16 the new left is -12. Releasing twice is harmless to the box, as
    // the origin is 0 by then.
    show_shape(s, SpriteShape{1, placeholder_w_, placeholder_h_, 0, 0,
                              BBox{b.left - s.origin_x, b.top - s.origin_y, b.right - s.origin_x,
                                   b.bottom - s.origin_y}});
    s.texture = s.placeholder;
    s.bound = false;
    s.released = true;
}

void SpriteRegistry::free_own_picture(Renderer& renderer, SpriteInfo& s) {
    // The placeholder is shared between sprites, so it is only let go of here, not freed.
    if (s.own != no_texture && s.own != placeholder_texture_) renderer.free_texture(s.own);
    s.own = no_texture;
}

void SpriteRegistry::set_placeholder(TextureId tex, int width, int height, const std::string& own_sprite) {
    // Remembered so that the loop can tell a sprite's own file from the previous placeholder,
    // which must not be freed as if it were one.
    const TextureId before = placeholder_texture_;
    placeholder_texture_ = tex;
    placeholder_w_ = width > 0 ? width : 1;
    placeholder_h_ = height > 0 ? height : 1;
    placeholder_sprite_ = own_sprite;
    for (SpriteInfo& s : sprites_) {
        s.placeholder = tex;
        // The placeholder's own sprite, if still unbound, shows the new placeholder; a file it was given before
        // is let go.
        if (!own_sprite.empty() && s.name == own_sprite && tex != no_texture && !s.bound && !s.released) {
            if (s.own != no_texture && s.own != before && own_renderer_) own_renderer_->free_texture(s.own);
            s.own = tex;
            s.texture = tex;
        }
        // Sprites already released follow the new placeholder in texture and size; their box and
        // origin stay as release left them.
        if (s.released) {
            s.texture = tex;
            s.width = placeholder_w_;
            s.height = placeholder_h_;
        }
    }
}

}  // namespace platform
