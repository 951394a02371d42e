#pragma once
// The Renderer on SDL_Renderer: in a window (letterboxed logical view) or on an offscreen surface.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/gfx/outlined_text.hpp"
#include "platform/gfx/renderer.hpp"
#include "platform/sdl/kept_textures.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace platform::sdl {

class SdlRenderer : public Renderer, public OutlinedTextRenderer {
public:
    // Null for the offscreen renderer.
    virtual SDL_Window* window() const = 0;
    virtual SDL_Renderer* native() const = 0;
    // What the pictures made for drawing hold: rendered lines, outlined lines kept whole, and frames kept at the
    // size and mirroring they are drawn with (the small ones and those up to the view's size apart).
    struct Kept {
        TextureUse use;
        TextureBudget budget;
    };
    struct KeptPictures {
        Kept lines, outlines, frames, large_frames, turned;
    };
    virtual KeptPictures kept_pictures() const = 0;
    // Bytes of pixels every texture holds now, by what it is for, to find where memory goes.
    struct HeldPixels {
        std::size_t pictures = 0;     // sprites' pictures, decoded
        int pictures_count = 0;
        std::size_t silhouettes = 0;  // their white-flash copies
        std::size_t surfaces = 0;     // drawing surfaces (the tile pieces among them)
        std::size_t kept = 0;         // lines, outlines, kept frames, turned frames, scratch pictures
        int decoding = 0;             // pictures whose decode is not made into a texture yet
        std::size_t decoding_bytes = 0;  // what their decodes count against the decoder's budget (untrimmed)
    };
    virtual HeldPixels held_pixels() const = 0;
};

// What a draw does with a picture whose decode is not made into a texture yet.
enum class FirstDraw {
    waits,       // waits for it (or decodes it there), so that what is drawn never depends on the workers' timing
    takes_ready  // draws it from the frame its texture is made on, so that no frame waits for a decode
};

// A window whose drawing is scaled with letterbox from the logical size (1024 x 576). No vsync: the game loop
// keeps its own time. Its draws take the pictures that are ready. Null (with SDL_GetError set) when the window or
// its renderer cannot be made.
std::unique_ptr<SdlRenderer> make_window_renderer(const std::string& title, int window_w, int window_h);
// The software renderer on a w x h RGBA surface; needs no display. save_screenshot writes the last frame, between
// the end of a frame and the start of the next (none while one is drawn).
std::unique_ptr<SdlRenderer> make_offscreen_renderer(int w, int h, FirstDraw first_draw = FirstDraw::waits);

}  // namespace platform::sdl
