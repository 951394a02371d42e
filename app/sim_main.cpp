// sim: runs the real game with no window for a number of frames, optionally replaying a recording, writing a
// screenshot every K frames and printing named globals and instance fields as JSON at the end.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/command_line.hpp"
#include "app/game/game.hpp"
#include "app/game/input_script.hpp"
#include "app/game/instance_dump.hpp"
#include "app/game/recorded_run.hpp"
#include "core/globals.hpp"
#include "core/globals_dump.hpp"
#include "items/catalogue_json.hpp"
#include "items/item_data.hpp"
#include "platform/io/files.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_system.hpp"

namespace {

// Used when neither --frames nor the recording gives a length.
constexpr std::uint64_t default_frames = 600;

// Returns the exit status, so that main can report and leave in one statement.
int fail(const std::string& why) {
    std::fprintf(stderr, "sim: %s\n", why.c_str());
    return 1;
}

// The recording, or why it cannot be replayed.
std::optional<game::InputScript> read_recording(const std::string& path, std::string& why) {
    // With an error code the check does not throw; a missing path and a directory both end as "no
    // recording".
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        why = "no recording at " + path;
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto parsed = game::parse_input_script(text.str(), &error);
    if (!in || !parsed) {
        why = "cannot read " + path + ": " + error;
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

int main(int argc, char** argv) {
    game::CommandLineStart start = game::read_command_line(game::Program::sim, argc, argv);
    if (!start.line) return start.exit_status;
    const game::CommandLine& args = *start.line;
    // The two listings answer and leave before SDL or a game is created, and they ignore the
    // options for a run.
    if (args.list_kinds) {
        platform::KindRegistry kinds;
        game::register_all_kinds(kinds);
        std::fputs(game::kind_list(kinds).c_str(), stdout);
        return 0;
    }
    if (args.catalogue) {
        std::string error;
        if (!game::load_item_data(args.data_dir, error)) return fail(error);
        platform::KindRegistry kinds;
        game::register_all_kinds(kinds);
        std::fputs(game::catalogue_json_lines().c_str(), stdout);
        return 0;
    }

    // Done before the recording's save is laid out and the game is built, so that both find this
    // folder in use.
    if (args.workdir && !platform::set_working_directory(*args.workdir))
        return fail("cannot use " + *args.workdir + " as the working directory");
    std::string why;
    std::optional<game::GameBuild> build = game::chosen_build(args, why);
    if (!build) return fail(why);

    // Without --script this stays a default script, which the code below passes through the same
    // calls as a real one.
    game::InputScript script;
    if (!args.script.empty()) {
        auto recording = read_recording(args.script, why);
        if (!recording) return fail(why);
        script = std::move(*recording);
    }
    // A recording that says where it starts is replayed from there alone.
    if (script.start.from_play_begun() && (!args.room.empty() || args.continue_saved_game))
        return fail("the recording says where it starts; --room and --continue are for runs without a start");
    // --seed wins, then the recording's own seed, then 1 for a run without a recording.
    const std::uint64_t seed = args.seed.value_or(args.script.empty() ? 1 : script.seed);
    // --frames wins, even when it is 0. Otherwise a recording of 900 frames runs 900, and one that
    // gives 0 falls back to 600.
    const std::uint64_t frames = args.frames.value_or(script.frames > 0 ? script.frames : default_frames);
    // Checked ahead of the run, so that a mistyped name fails at once and not after the last
    // frame; the dump at the end dereferences the result without asking again.
    for (const std::string& name : args.dump_globals)
        if (!game::global_to_json(name)) return fail("no global named " + name);

    // A failure here matters only when screenshots are wanted, so ok() is asked in that branch
    // alone.
    platform::sdl::SdlSystem sdl(platform::sdl::SdlSystem::Mode::headless);
    std::unique_ptr<platform::Renderer> renderer;
    if (args.screenshot_every > 0) {
        if (!sdl.ok()) return fail(sdl.error());
        std::error_code ec;
        std::filesystem::create_directories(args.screenshot_dir, ec);
        if (ec || !std::filesystem::is_directory(args.screenshot_dir, ec))
            return fail("cannot write screenshots into " + args.screenshot_dir);
        renderer = platform::sdl::make_offscreen_renderer(1024, 576);
    }
    if (!renderer) renderer = platform::make_null_renderer();
    auto audio = platform::make_null_audio();
    platform::VirtualClock clock;
    game::GameOptions options;
    options.data_dir = args.data_dir;
    options.first_room = args.room;
    options.continue_saved_game = args.continue_saved_game;
    options.build = *build;
    options.debug_boxes = args.debug_boxes;
    // This replaces the whole struct, so the seed is assigned after it and holds in both cases.
    if (script.start.from_play_begun()) options = game::recording_options(script, seed, options);
    options.seed = seed;
    // The save has to be in place before the game is built and started, since the start may
    // continue from it.
    if (!game::lay_out_recording_save(script, why)) return fail(why);
    game::Game g({renderer.get(), audio.get(), &clock, nullptr}, options);

    // Names are resolved before the start, so an unknown one costs no run. The pairs keep the name
    // as typed, which becomes the key in the output.
    std::vector<std::pair<std::string, game::InstanceField>> fields;
    for (const std::string& name : args.dump_fields) {
        auto field = game::instance_field_named(g.kinds(), name, why);
        if (!field) return fail(why);
        fields.emplace_back(name, *field);
    }
    if (!g.start()) return fail(g.start_error());
    // The frames of a recording that counts from play begun, screenshots included, count from there.
    if (!game::begin_recording(g, script, seed)) return fail("play never began, so the recording cannot start");
    // Feeding before stepping matches the order in play, where an event stamped f was pumped just
    // ahead of step f.
    for (std::uint64_t f = 0; f < frames; ++f) {
        script.feed(f, g.world().input());
        g.step();
        // Pictures are numbered by steps completed, not by f: with K = 60 the first is taken when
        // f is 59 and is named frame_000060.png.
        if (args.screenshot_every > 0 && (f + 1) % args.screenshot_every == 0) {
            char name[64];
            std::snprintf(name, sizeof name, "/frame_%06llu.png", static_cast<unsigned long long>(f + 1));
            renderer->save_screenshot(args.screenshot_dir + name);
        }
    }
    if (!args.dump_globals.empty() || !fields.empty()) {
        // One object holds everything, so a field with the same name as a global replaces it, and
        // a name given twice appears once.
        nlohmann::json out = nlohmann::json::object();
        for (const std::string& name : args.dump_globals) out[name] = *game::global_to_json(name);
        for (const auto& [name, field] : fields) out[name] = game::instance_field_json(g.world(), field);
        out["_room"] = g.world().room();
        std::cout << out.dump() << "\n";
    }
    return 0;
}
