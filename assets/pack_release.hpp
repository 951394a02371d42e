#pragma once
// The loading room's release of pack assets, one pack per step so that no frame carries more than one pack:
// each step puts a set of sprites back on the placeholder, except the sound pack's step, which destroys the
// streams of the sound globals and sets them to 0. The steps are the table data/assets/release_steps.json.
#include <span>
#include <string>
#include <vector>

#include "assets/release_table.hpp"

namespace game {

// The 27 steps in the order the loading room runs them.
std::span<const ReleaseStep> pack_release_steps();
// Sound globals whose own screens open and close them, so the release leaves them alone.
const std::vector<std::string>& sound_globals_kept_by_release();

// Runs release step `cont` of the caller and adds 1 to it; a counter that names no step (below 0, above 26,
// not whole, or a release table that failed to read) is left as it is and nothing happens.
void sc_load_null(double& cont);

}  // namespace game
