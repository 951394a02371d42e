#pragma once
// A renderer that answers as the null renderer does and keeps, in order, every draw of the last frame: what was
// drawn, with which texture, where, at which scale, tint, opacity and blending, and into which surface.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/renderer.hpp"
#include "platform/gfx/sprites.hpp"

namespace test_support {

struct Drawn {
    enum class What { frame, silhouette, rect, text, surface };
    What what = What::frame;
    platform::TextureId texture = platform::no_texture;
    int frame = 0;
    double x = 0, y = 0;  // a frame's origin, a rectangle's first corner
    double x2 = 0, y2 = 0;  // a rectangle's second corner
    double xscale = 1, yscale = 1;
    platform::Color colour = platform::c_white;
    double alpha = 1;
    platform::BlendMode blend = platform::BlendMode::normal;
    platform::SurfaceId surface = platform::no_surface;  // the surface drawn
    platform::SurfaceId target = platform::no_surface;   // where it went: the screen, or a surface
};

class DrawLog final : public platform::Renderer {
public:
    std::vector<Drawn> draws;
    bool texture_filtering = true;  // as the last call set it
    std::set<platform::TextureId> not_ready;  // textures whose pixels are not in yet, as a renderer may say

    void set_logical_size(int w, int h) override { inner_->set_logical_size(w, h); }
    int logical_width() const override { return inner_->logical_width(); }
    int logical_height() const override { return inner_->logical_height(); }
    void begin_frame(platform::Color) override { draws.clear(); }
    void end_frame() override {}
    platform::TextureId load_texture(const std::string& path, int frames) override {
        return inner_->load_texture(path, frames);
    }
    void free_texture(platform::TextureId id) override { inner_->free_texture(id); }
    bool texture_ready(platform::TextureId id) const override { return not_ready.count(id) == 0; }
    platform::TextSize texture_size(platform::TextureId id) const override { return inner_->texture_size(id); }
    void flush_texture_cache() override {}
    void set_texture_filtering(bool on) override { texture_filtering = on; }
    void draw_texture_frame(platform::TextureId tex, int frame, int, int, double, double, double x, double y,
                            double xscale, double yscale, double, platform::Color blend, double alpha) override {
        log({Drawn::What::frame, tex, frame, x, y, 0, 0, xscale, yscale, blend, alpha, mode_});
    }
    void draw_texture_silhouette(platform::TextureId tex, int frame, int, int, double, double, double x, double y,
                                 double xscale, double yscale, platform::Color colour, double alpha) override {
        log({Drawn::What::silhouette, tex, frame, x, y, 0, 0, xscale, yscale, colour, alpha, mode_});
    }
    void draw_rect(double x1, double y1, double x2, double y2, platform::Color colour, double alpha,
                   bool) override {
        log({Drawn::What::rect, platform::no_texture, 0, x1, y1, x2, y2, 1, 1, colour, alpha, mode_});
    }
    void draw_rect_gradient(double, double, double, double, platform::Color, platform::Color, platform::Color,
                            platform::Color, double) override {}
    void draw_circle(double, double, double, platform::Color, double, bool) override {}
    void draw_line(double, double, double, double, double, platform::Color, double) override {}
    void set_blend_mode(platform::BlendMode mode) override { mode_ = mode; }
    platform::FontId load_font(const std::string& path, int face, int size) override {
        return inner_->load_font(path, face, size);
    }
    platform::TextSize measure_text(platform::FontId font, const std::string& text) override {
        return inner_->measure_text(font, text);
    }
    void draw_text_line(platform::FontId, const std::string&, double x, double y, double xscale, double yscale,
                        double, platform::Color top, platform::Color, double alpha) override {
        log({Drawn::What::text, platform::no_texture, 0, x, y, 0, 0, xscale, yscale, top, alpha, mode_});
    }
    platform::SurfaceId create_surface(int w, int h) override {
        const platform::SurfaceId id = inner_->create_surface(w, h);
        if (id != platform::no_surface) into[id] = {};
        ++surfaces_made;
        return id;
    }
    void free_surface(platform::SurfaceId id) override {
        inner_->free_surface(id);
        into.erase(id);
        if (target_ == id) target_ = platform::no_surface;
    }
    void set_target(platform::SurfaceId id) override { target_ = into.count(id) ? id : platform::no_surface; }
    void reset_target() override { target_ = platform::no_surface; }
    void clear_target(platform::Color, double) override {
        if (target_ != platform::no_surface) into[target_].clear();
    }
    void draw_surface(platform::SurfaceId id, double x, double y, double xscale, double yscale,
                      platform::Color blend, double alpha) override {
        Drawn d{Drawn::What::surface, platform::no_texture, 0, x, y, 0, 0, xscale, yscale, blend, alpha, mode_};
        d.surface = id;
        log(d);
    }
    bool save_screenshot(const std::string&) override { return false; }

    // Every live surface with what was drawn into it since it was last cleared, whichever frame that was.
    std::map<platform::SurfaceId, std::vector<Drawn>> into;
    int surfaces_made = 0;

    // This frame's draws onto the screen, each surface drawn at 1:1 giving way to what it holds, moved to its place.
    std::vector<Drawn> screen() const {
        std::vector<Drawn> out;
        for (const Drawn& d : draws) {
            if (d.target != platform::no_surface) continue;
            auto held = into.find(d.surface);
            if (d.what != Drawn::What::surface || held == into.end()) {
                out.push_back(d);
                continue;
            }
            for (Drawn inner : held->second) {
                inner.x += d.x;
                inner.y += d.y;
                if (inner.what == Drawn::What::rect) {
                    inner.x2 += d.x;
                    inner.y2 += d.y;
                }
                inner.target = platform::no_surface;
                out.push_back(inner);
            }
        }
        return out;
    }

    // The position in this frame's draws of the first that matches, or -1.
    template <class Match>
    int first(Match match) const {
        for (size_t i = 0; i < draws.size(); ++i)
            if (match(draws[i])) return static_cast<int>(i);
        return -1;
    }

private:
    void log(Drawn d) {
        d.target = target_;
        draws.push_back(d);
        if (target_ != platform::no_surface) into[target_].push_back(d);
    }

    std::unique_ptr<platform::Renderer> inner_ = platform::make_null_renderer();
    platform::BlendMode mode_ = platform::BlendMode::normal;
    platform::SurfaceId target_ = platform::no_surface;
};

// Gives every declared sprite a texture of its own (its id plus this base), so that everything draws and each
// draw names its sprite.
constexpr platform::TextureId logged_texture_base = 100000;
inline void give_every_sprite_a_texture(platform::SpriteRegistry& sprites) {
    for (size_t id = 0; id < sprites.size(); ++id)
        sprites.info(static_cast<platform::SpriteId>(id)).texture =
            logged_texture_base + static_cast<platform::TextureId>(id);
}
inline platform::TextureId logged_texture(platform::SpriteId sprite) { return logged_texture_base + sprite; }

}  // namespace test_support
