#pragma once
// The null renderer, remembering the file of every texture it hands out, so that a test can tell what each draw
// showed: a picture whose file was never made (missing, or not a picture) or a texture it never handed out is
// a fault, kept with the file's name. It also counts box outlines and text lines, for the debug overlay.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/renderer.hpp"

namespace test_support {

class PictureCheckingRenderer final : public platform::Renderer {
public:
    std::set<std::string> unmade;  // what the faulty draws showed
    std::set<std::string> drawn;   // every file a draw showed
    std::vector<platform::Color> outlines;  // colour of each box outline drawn
    std::vector<std::string> text_lines;
    // Where each text line went: its top-left corner and scale.
    struct DrawnText {
        platform::FontId font;
        std::string text;
        double x, y, xscale, yscale;
    };
    std::vector<DrawnText> drawn_texts;

    // The file a texture was handed out for, "" for one it never handed out.
    std::string file_of(platform::TextureId id) const {
        const auto it = files_.find(id);
        return it == files_.end() ? std::string() : it->second;
    }

    void set_logical_size(int w, int h) override { inner_->set_logical_size(w, h); }
    int logical_width() const override { return inner_->logical_width(); }
    int logical_height() const override { return inner_->logical_height(); }
    void begin_frame(platform::Color c) override { inner_->begin_frame(c); }
    void end_frame() override { inner_->end_frame(); }

    platform::TextureId load_texture(const std::string& path, int frames) override {
        return remember(inner_->load_texture(path, frames), path);
    }
    platform::TextureId load_texture_on_first_use(const std::string& path, int frames) override {
        return remember(inner_->load_texture_on_first_use(path, frames), path);
    }
    void free_texture(platform::TextureId id) override {
        files_.erase(id);
        inner_->free_texture(id);
    }
    platform::TextSize texture_size(platform::TextureId id) const override { return inner_->texture_size(id); }
    void flush_texture_cache() override { inner_->flush_texture_cache(); }
    void unread_first_use_pictures() override { inner_->unread_first_use_pictures(); }
    void set_texture_filtering(bool on) override { inner_->set_texture_filtering(on); }

    void draw_texture_frame(platform::TextureId tex, int, int, int, double, double, double, double, double, double,
                            double, platform::Color, double) override {
        check(tex);
    }
    void draw_texture_silhouette(platform::TextureId tex, int, int, int, double, double, double, double, double,
                                 double, platform::Color, double) override {
        check(tex);
    }
    void draw_rect(double, double, double, double, platform::Color colour, double, bool outline) override {
        if (outline) outlines.push_back(colour);
    }
    void draw_rect_gradient(double, double, double, double, platform::Color, platform::Color, platform::Color,
                            platform::Color, double) override {}
    void draw_circle(double, double, double, platform::Color, double, bool) override {}
    void draw_line(double, double, double, double, double, platform::Color, double) override {}
    void set_blend_mode(platform::BlendMode) override {}

    platform::FontId load_font(const std::string& path, int face, int size) override {
        return inner_->load_font(path, face, size);
    }
    platform::TextSize measure_text(platform::FontId font, const std::string& utf8) override {
        return inner_->measure_text(font, utf8);
    }
    void draw_text_line(platform::FontId font, const std::string& utf8, double x, double y, double xscale,
                        double yscale, double, platform::Color, platform::Color, double) override {
        text_lines.push_back(utf8);
        drawn_texts.push_back({font, utf8, x, y, xscale, yscale});
    }

    platform::SurfaceId create_surface(int w, int h) override { return inner_->create_surface(w, h); }
    void free_surface(platform::SurfaceId id) override { inner_->free_surface(id); }
    void set_target(platform::SurfaceId) override {}
    void reset_target() override {}
    void clear_target(platform::Color, double) override {}
    void draw_surface(platform::SurfaceId, double, double, double, double, platform::Color, double) override {}
    bool save_screenshot(const std::string&) override { return false; }

private:
    platform::TextureId remember(platform::TextureId id, const std::string& path) {
        if (id != platform::no_texture) files_[id] = path;
        return id;
    }
    void check(platform::TextureId tex) {
        const auto it = files_.find(tex);
        if (it == files_.end()) {
            unmade.insert("texture " + std::to_string(tex) + ", never handed out or already freed");
            return;
        }
        drawn.insert(it->second);
        // The null renderer reads a picture's size from its file on first use: none means no picture there.
        const platform::TextSize size = inner_->texture_size(tex);
        if (size.w < 1 || size.h < 1) unmade.insert(it->second);
    }

    std::unique_ptr<platform::Renderer> inner_ = platform::make_null_renderer();
    std::map<platform::TextureId, std::string> files_;
};

}  // namespace test_support
