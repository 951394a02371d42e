// play: the game in a window, with keyboard, gamepads and the mouse as touch. `--record FILE` writes the
// input of the session, with where it starts, so that `sim --script FILE` replays it to the same end state.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "app/game/command_line.hpp"
#include "app/game/first_trip.hpp"
#include "app/game/game.hpp"
#include "app/game/input_script.hpp"
#include "app/game/recorded_run.hpp"
#include "platform/io/files.hpp"
#include "save/save_data.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_events.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"

namespace {

// The window options of the settings, applied to the SDL window.
class WindowDevice : public platform::RecordingDevice {
public:
    // The control borrows the renderer's window, so the device must not outlive that renderer; in
    // main it is declared after it and destroyed before it.
    explicit WindowDevice(SDL_Window* window) : control_(window) {}
    // The new mode is compared with window_mode() before the base class is told of it, so a
    // repeated request leaves the window alone. Going from 1280x720 windowed to 1280x720
    // fullscreen differs in one field and goes through.
    void set_window_mode(const platform::WindowMode& mode) override {
        if (mode.width == window_mode().width && mode.height == window_mode().height &&
            mode.fullscreen == window_mode().fullscreen)
            return;
        platform::RecordingDevice::set_window_mode(mode);
        control_.set_fullscreen(mode.fullscreen);
        // Width and height reach the window in windowed mode only. Fullscreen is left first, then
        // the size is set, then the window is centred, because the centre depends on the final
        // size.
        if (!mode.fullscreen) {
            control_.set_size(mode.width, mode.height);
            control_.center();
        }
    }
    void centre_window() override {
        platform::RecordingDevice::centre_window();
        control_.center();
    }

private:
    platform::sdl::WindowControl control_;
};

}  // namespace

int main(int argc, char** argv) {
    game::CommandLineStart start = game::read_command_line(game::Program::play, argc, argv);
    if (!start.line) return start.exit_status;
    const game::CommandLine& args = *start.line;
    std::string why;
    std::optional<game::GameBuild> build = game::chosen_build(args, why);
    if (!build) {
        std::fprintf(stderr, "play: %s\n", why.c_str());
        return 1;
    }
    // Said before any window opens.
    if (!args.room.empty()) {
        why = game::room_unavailable(GAME_DATA_DIR "/rooms", args.room);
        if (!why.empty()) {
            std::fprintf(stderr, "play: %s\n", why.c_str());
            return 1;
        }
    }
    // Declared before the renderer, the audio and the game, so that it is destroyed after all of
    // them.
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::window);
    if (!sdl.ok()) {
        std::fprintf(stderr,
                     "play: no display to open the game's window on (%s); sim runs the game without one\n",
                     sdl.error().c_str());
        return 1;
    }
    auto renderer = platform::sdl::make_window_renderer("Crystal Roads", 1280, 720);
    if (!renderer) {
        std::fprintf(stderr, "play: no window could be opened\n");
        return 1;
    }
    std::unique_ptr<platform::Audio> audio = platform::sdl::make_sdl_audio();
    // A machine without usable sound still plays: the null audio takes the place of the device.
    if (!audio) audio = platform::make_null_audio();
    auto clock = platform::make_system_clock();
    WindowDevice device(renderer->window());

    game::InputScript recording;
    // The mask keeps the low 31 bits of the clock's count, so the seed lies in 0 to 2147483647; a
    // count of 0x180000005 gives 5.
    recording.seed = static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count() & 0x7fffffff);
    recording.start.room = args.room;
    recording.start.continue_saved_game = args.continue_saved_game;
    // The save the session begins with goes with it, so that it replays in a folder without that save.
    recording.start.save = platform::working_directory().read_text(game::save_file, game::max_script_save);
    game::GameOptions options;
    options.first_room = args.room;
    options.continue_saved_game = args.continue_saved_game;
    // The game and the recording share one seed, without which a replay would draw other random
    // numbers.
    options.seed = recording.seed;
    options.build = *build;
    options.debug_boxes = args.debug_boxes;
    // The game is handed plain pointers; their owners stand earlier in main and so live longer
    // than it.
    game::Game g({renderer.get(), audio.get(), clock.get(), &device}, options);
    std::uint64_t frame = 0;
    const std::string& record_path = args.record;
    // A session started with --room or --continue is recorded from the moment play begins there.
    bool recording_begun = record_path.empty() || !recording.start.from_play_begun();
    // Set before start(), so input arriving from then on passes through it. The lambda holds
    // references, so an event takes the value the frame counter has when it arrives, and events
    // before the recording begins are dropped.
    if (!record_path.empty())
        g.world().input().set_recorder([&](const platform::InputEvent& e) {
            if (recording_begun) recording.add(frame, e);
        });
    if (!g.start()) {
        std::fprintf(stderr, "play: %s\n", g.start_error().c_str());
        return 1;
    }
    while (!device.end_requested()) {
        // Reseeding here, ahead of the pump and the step, makes frame 0 of the recording start
        // from the known seed, however many random numbers the way into play has used.
        if (!recording_begun && game::recording_may_begin(g.world())) {
            g.world().random().seed(recording.seed);
            recording_begun = true;
        }
        // Input is pumped before the step, so an event stamped 0 acts in the first recorded step.
        // Leaving here skips the step and the count: after 600 recorded steps the frames are 0 to
        // 599.
        if (!platform::sdl::pump_sdl_events(g.world().input(), {})) break;
        g.step();
        if (recording_begun) ++frame;
    }
    if (!record_path.empty()) {
        recording.frames = frame;
        // The text goes to a temporary file first, so a failed write leaves an earlier recording
        // under the real name untouched.
        std::string tmp = record_path + ".tmp";
        std::ofstream out(tmp, std::ios::trunc);
        out << recording.to_json();
        // Closing flushes the buffer, so a late write error shows in the test below, which then
        // skips the rename.
        out.close();
        if (!out || std::rename(tmp.c_str(), record_path.c_str()) != 0) {
            std::fprintf(stderr, "play: the recording could not be written to %s\n", record_path.c_str());
            return 1;
        }
        std::printf("recorded %llu frames to %s\n", static_cast<unsigned long long>(frame), record_path.c_str());
    }
    return 0;
}
