/*
 * Pairs raw SDL, SDL_mixer and SDL_ttf pointers with the call that frees them, through one
 * stateless deleter template.
 */
#pragma once
// Owning handles for SDL objects, so that every exit path frees them.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace platform::sdl {

template <auto Free>
struct SdlDeleter {
    template <class T>
    void operator()(T* p) const {
        // unique_ptr skips its deleter for null by itself; the test covers a deleter called
        // directly.
        if (p) Free(p);
    }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter<SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter<TTF_CloseFont>>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlDeleter<Mix_FreeChunk>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>>;

}  // namespace platform::sdl
