#pragma once
// The loading room's release of pack assets, one pack per step so that no frame carries more than one pack:
// each step puts a set of sprites back on the placeholder, except the sound pack's step, which destroys the
// streams of the sound globals and sets them to 0.
#include <span>
#include <string_view>

namespace game {

struct ReleaseStep {
    std::string_view pack;
    std::span<const std::string_view> sprites;  // put back on the placeholder
    bool streams = false;                       // destroy the sound globals' streams instead
};

inline constexpr int release_step_count = 27;

// The 27 steps in the order the loading room runs them.
std::span<const ReleaseStep> pack_release_steps();
// Sound globals whose own screens open and close them, so the release leaves them alone.
std::span<const std::string_view> sound_globals_kept_by_release();

// Runs release step `cont` of the caller and adds 1 to it; a counter that names no step (below 0, above 26,
// not whole) is left as it is and nothing happens.
void sc_load_null(double& cont);

}  // namespace game
