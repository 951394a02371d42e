#pragma once
// The command lines of the two executables, play and sim: one table of options, each naming the programs that
// take it, read into one record. An unknown option, a missing or empty value or a number out of range is an
// error with its reason; the caller prints it with the usage.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/input_script.hpp"
#include "core/run_options.hpp"

namespace game {

enum class Program { play, sim };

// The longest run sim plays is the longest recording it replays.
inline constexpr std::uint64_t max_sim_frames = max_script_frames;

struct CommandLine {
    bool help = false;
    std::optional<GameBuild> build;  // none: the data folder's setting, else the PC build
    std::string room;                // a room to travel to once the packs are in place
    bool continue_saved_game = false;
    bool debug_boxes = false;
    // play
    std::string record;  // where to write the recording of the session
    // sim
    std::optional<std::uint64_t> frames;  // none: the recording's length, else 600
    std::string script;
    std::uint64_t screenshot_every = 0;
    std::string screenshot_dir = "screenshots";
    std::vector<std::string> dump_globals;
    std::vector<std::string> dump_fields;  // kind.field
    std::optional<std::uint64_t> seed;
    std::string data_dir = GAME_DATA_DIR;
    std::optional<std::string> workdir;  // none: the player's data folder
    bool list_kinds = false;             // print the registered kinds and stop
    bool catalogue = false;              // print the item definitions and stop
};

struct ParsedCommandLine {
    std::optional<CommandLine> line;
    std::string error;  // why, when there is no line
};
ParsedCommandLine parse_command_line(Program program, std::span<const std::string> args);
// The same for main's arguments, the program's own name left out.
ParsedCommandLine parse_command_line(Program program, int argc, char** argv);

// The options of a program, one a line, for --help and after an error.
std::string usage_text(Program program);

// The build's word on the command line and in the data folder's build setting ("pc", "android"), any case.
std::optional<GameBuild> build_named(std::string_view word);

// The name of the file in the game's working directory that holds the build setting, one word on one line.
inline constexpr std::string_view build_setting_file = "build.txt";

// The build to run: the command line's, else the working directory's setting, else the PC build. Nothing, and
// why in `error`, when the setting names no build.
std::optional<GameBuild> chosen_build(const CommandLine& line, std::string& error);

// Reads main's arguments: --help prints the usage on stdout, an error prints its reason and the usage on
// stderr. `exit_status` is what main returns when there is no line to run: 0 after --help, 2 after an error.
struct CommandLineStart {
    std::optional<CommandLine> line;
    int exit_status = 0;
};
CommandLineStart read_command_line(Program program, int argc, char** argv);

}  // namespace game
