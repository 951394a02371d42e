// sim: runs the real game with no window for a number of frames, optionally replaying a recording, writing a
// screenshot every K frames and printing named globals as JSON at the end.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/game.hpp"
#include "app/game/input_script.hpp"
#include "core/globals.hpp"
#include "core/globals_dump.hpp"
#include "platform/io/files.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"

namespace {

struct Args {
    long frames = -1;  // the recording's length, else 600
    std::string script;
    long screenshot_every = 0;
    std::string screenshot_dir = "screenshots";
    std::vector<std::string> dump;
    std::string room;
    std::string data_dir = GAME_DATA_DIR;
    std::optional<std::uint64_t> seed;
    std::string workdir;  // the game's working directory; the player's data folder when empty
};

void usage() {
    std::fprintf(stderr,
                 "usage: sim [--frames N] [--script recording.json] [--screenshot-every K] "
                 "[--screenshot-dir DIR] [--dump-globals a,b,...] [--room NAME] [--seed N] [--data DIR] [--workdir DIR]\n");
}

std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    for (std::string item; std::getline(ss, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

bool parse_number(const char* text, long& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!end || *end || v < 0) return false;
    out = v;
    return true;
}

std::optional<Args> parse_args(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const char* val = argv[++i];
        long n = 0;
        if (opt == "--frames" && parse_number(val, n)) a.frames = n;
        else if (opt == "--script") a.script = val;
        else if (opt == "--screenshot-every" && parse_number(val, n)) a.screenshot_every = n;
        else if (opt == "--screenshot-dir") a.screenshot_dir = val;
        else if (opt == "--dump-globals") a.dump = split(val);
        else if (opt == "--room") a.room = val;
        else if (opt == "--data") a.data_dir = val;
        else if (opt == "--workdir") a.workdir = val;
        else if (opt == "--seed" && parse_number(val, n)) a.seed = static_cast<std::uint64_t>(n);
        else return std::nullopt;
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    auto args = parse_args(argc, argv);
    if (!args) {
        usage();
        return 2;
    }
    game::InputScript script;
    if (!args->script.empty()) {
        std::ifstream in(args->script);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string error;
        auto parsed = game::parse_input_script(ss.str(), &error);
        if (!in || !parsed) {
            std::fprintf(stderr, "sim: cannot read %s: %s\n", args->script.c_str(), error.c_str());
            return 1;
        }
        script = *parsed;
        if (!args->seed) args->seed = script.seed;
        if (args->frames < 0 && script.frames > 0) args->frames = static_cast<long>(script.frames);
    }
    if (args->frames < 0) args->frames = 600;

    if (!args->workdir.empty() && !platform::set_working_directory(args->workdir)) {
        std::fprintf(stderr, "sim: cannot use %s as the working directory\n", args->workdir.c_str());
        return 1;
    }
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    std::unique_ptr<platform::Renderer> renderer;
    if (args->screenshot_every > 0) {
        if (!sdl.ok()) {
            std::fprintf(stderr, "sim: %s\n", sdl.error().c_str());
            return 1;
        }
        renderer = platform::sdl::make_offscreen_renderer(1024, 576);
        std::filesystem::create_directories(args->screenshot_dir);
    }
    if (!renderer) renderer = platform::make_null_renderer();
    auto audio = platform::make_null_audio();
    platform::VirtualClock clock;
    game::GameOptions options;
    options.data_dir = args->data_dir;
    options.first_room = args->room;
    options.seed = args->seed.value_or(1);
    game::Game g({renderer.get(), audio.get(), &clock, nullptr}, options);
    if (!g.start()) {
        std::fprintf(stderr, "sim: the first room could not be entered\n");
        return 1;
    }
    for (long f = 0; f < args->frames; ++f) {
        script.feed(static_cast<std::uint64_t>(f), g.world().input());
        g.step();
        if (args->screenshot_every > 0 && (f + 1) % args->screenshot_every == 0) {
            char name[64];
            std::snprintf(name, sizeof name, "/frame_%06ld.png", f + 1);
            renderer->save_screenshot(args->screenshot_dir + name);
        }
    }
    if (!args->dump.empty()) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& name : args->dump) {
            auto v = game::global_to_json(name);
            if (!v) {
                std::fprintf(stderr, "sim: no global named %s\n", name.c_str());
                return 1;
            }
            out[name] = *v;
        }
        out["_room"] = g.world().room();
        std::cout << out.dump() << "\n";
    }
    return 0;
}
