#pragma once
// Starting and stopping SDL for the game's executables, and the window options.
#include <string>

struct SDL_Window;

namespace platform::sdl {

// Holds SDL, SDL_image and SDL_ttf open for as long as it lives. A window run also opens video and game
// controllers (audio is opened by make_sdl_audio); a headless run needs no display and opens nothing else.
class SdlSystem {
public:
    enum class Mode { window, headless };
    explicit SdlSystem(Mode mode);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    bool ok() const { return ok_; }
    // What failed, when !ok().
    const std::string& error() const { return error_; }

private:
    bool ok_ = false;
    std::string error_;
};

// The window's size, full screen and position.
class WindowControl {
public:
    explicit WindowControl(SDL_Window* window) : window_(window) {}
    void set_size(int w, int h);
    void set_fullscreen(bool on);
    void center();

private:
    SDL_Window* window_;
};

}  // namespace platform::sdl
