/*
 * Opens SDL, then SDL_image with PNG and SDL_ttf, undoing the earlier steps when a later one
 * fails, and closes them in reverse order.
 */
#include "platform/sdl/sdl_system.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/sdl/sdl_events.hpp"

namespace platform::sdl {

SdlSystem::SdlSystem(Mode mode) {
    const Uint32 systems = mode == Mode::window ? SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER : 0;
    if (SDL_Init(systems) != 0) {
        error_ = SDL_GetError();
        return;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
        // Copied before the quits below, which can clear SDL's message.
        error_ = SDL_GetError();
        if (IMG_Init(0)) IMG_Quit();
        SDL_Quit();
        return;
    }
    ok_ = true;
}

SdlSystem::~SdlSystem() {
    // A failed constructor has already undone its own steps, so nothing is left to close here.
    if (!ok_) return;
    forget_sdl_devices();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

void WindowControl::set_size(int w, int h) {
    if (window_ && w > 0 && h > 0) SDL_SetWindowSize(window_, w, h);
}

void WindowControl::set_fullscreen(bool on) {
    if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void WindowControl::center() {
    if (window_) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace platform::sdl
