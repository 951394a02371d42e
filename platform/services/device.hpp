#pragma once
// Device services the game asks for: the window's size and mode, opening a web page, ending the game, and the
// achievements service's readiness. The desktop build answers them with SDL; headless runs and tests use the
// recording stand-in, which remembers what was asked.
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The window options of the settings: 0 = 640 x 360, 1 = 1024 x 576, 2 = 1280 x 720, 3 = 1920 x 1080,
// 4 = full screen.
struct WindowMode {
    int width = 1024, height = 576;
    bool fullscreen = false;
};
WindowMode window_mode_for_option(int option);

class Device {
public:
    virtual ~Device() = default;
    // Applies a window mode; does nothing when the window already has it.
    virtual void set_window_mode(const WindowMode& mode) = 0;
    virtual WindowMode window_mode() const = 0;
    // Puts the window in the middle of the screen.
    virtual void centre_window() = 0;
    virtual void open_url(const std::string& url) = 0;
    virtual void end_game() = 0;
    virtual bool end_requested() const = 0;
    virtual bool achievements_ready() const = 0;
};

class RecordingDevice : public Device {
public:
    void set_window_mode(const WindowMode& mode) override {
        if (mode.width == mode_.width && mode.height == mode_.height && mode.fullscreen == mode_.fullscreen) return;
        mode_ = mode;
        ++window_changes;
    }
    WindowMode window_mode() const override { return mode_; }
    void centre_window() override { ++window_centrings; }
    void open_url(const std::string& url) override { opened_urls.push_back(url); }
    void end_game() override { ended_ = true; }
    bool end_requested() const override { return ended_; }
    bool achievements_ready() const override { return false; }

    int window_changes = 0;
    int window_centrings = 0;
    std::vector<std::string> opened_urls;

private:
    WindowMode mode_;
    bool ended_ = false;
};

}  // namespace platform
