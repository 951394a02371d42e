#pragma once
// The loading room's release table, data/assets/release_steps.json: one pack per step, the sprites each step
// puts back on the placeholder, and the sound globals the sound pack's step leaves alone.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The loading room's frame schedule counts on exactly this many steps.
inline constexpr int release_step_count = 27;

struct ReleaseStep {
    std::string pack;
    std::vector<std::string> sprites;  // put back on the placeholder
    bool streams = false;              // destroy the sound globals' streams instead
};

struct ReleaseTable {
    std::vector<ReleaseStep> steps;        // release_step_count of them, in the order the loading room runs them
    std::vector<std::string> kept_sounds;  // sound globals whose own screens open and close them
};

// The table of the file's text, or nothing with "<path>: <table> row N: <why>" in `error`.
std::optional<ReleaseTable> parse_release_table(std::string_view json_text, const std::string& path,
                                                std::string& error);

// Reads <data_dir>/assets/release_steps.json and makes it the release's table; on a fault the release has no
// steps at all and `error` says why.
bool load_release_table(const std::string& data_dir, std::string& error);

// The release's table, read from the game's own data folder on first use when nothing has loaded one.
const ReleaseTable& release_table();

}  // namespace game
