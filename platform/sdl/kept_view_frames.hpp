#pragma once
// Frames the size of the view (a small picture stretched over it: the hurt, low-health and poison veils), kept as
// their pixels for the renderer to blend into its canvas itself: SDL blends such a copy one pixel at a time, a
// millisecond a frame. A few at most, apart from the small frames so that one never pushes out hundreds of those;
// one let go lends its pixels to the next one made, which then takes no new pages (some 600 faults a frame).
#include <functional>

#include "platform/sdl/kept_textures.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/sdl_kept_pictures.hpp"

namespace platform::sdl {

struct ViewFrame {
    SurfacePtr pixels;   // RGBA32
    TexturePtr texture;  // made from the pixels only once the frame is drawn elsewhere than into the canvas
};

class KeptViewFrames {
public:
    explicit KeptViewFrames(TextureBudget budget) : kept_(budget) {}

    ViewFrame* find(const FrameKey& key) { return kept_.find(key); }
    // An RGBA32 surface of w x h to make a frame in: that of the frame drawn least recently when one more would not
    // fit beside the others, else a new one. Null when none can be had.
    SurfacePtr pixels_for(int w, int h);
    // Keeps a frame made in pixels_for's surface.
    ViewFrame& add(const FrameKey& key, SurfacePtr pixels);
    void clear() { kept_.clear(); }
    TextureUse use() const { return kept_.use(); }

private:
    KeptTextures<FrameKey, ViewFrame, std::less<>> kept_;
};

}  // namespace platform::sdl
