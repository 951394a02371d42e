#pragma once
// The staged loaders of the seven loading rooms. Each call does one step of its destination's load and adds 1 to
// the loading room's counter: step 0 opens the destination's sound streams, every later step opens one pack (a
// few steps more under a story flag), binds the destination's pictures from it and closes it again. Which
// pictures and sounds a destination takes is the table data/assets/staged_loads.json; the pack that holds each
// picture, its frame count and origin, and each sound's file come from the asset manifest.
#include <string>
#include <vector>

#include "assets/asset_manifest.hpp"
#include "assets/staged_load_table.hpp"

namespace game {

// A loader runs one step of its plan, chosen by the caller's counter, and advances it; a counter that names no
// step (past the end, a step absent under the current flags, not whole) is left alone and nothing happens.
using StagedLoader = void (*)(double& cont_file);

void sc_load_title(double& cont_file);
void sc_load_stage_1_lobby(double& cont_file);
void sc_load_stage_1(double& cont_file);
void sc_load_stage_2_lobby(double& cont_file);
void sc_load_stage_2(double& cont_file);
void sc_load_combat_test(double& cont_file);
void sc_load_stage_3(double& cont_file);

LoadFlags current_load_flags();

// What one step does under the given flags: nothing (no such step), the sound step, or pack visits.
struct PackBinding {
    std::string pack;
    std::vector<const PictureRecord*> pictures;  // bound in this order after the pack is opened
};
struct StepWork {
    bool exists = false;
    bool sound = false;
    std::vector<PackBinding> packs;  // opened, bound and closed in this order
};
struct StreamOpen {
    std::string global;  // sound global, without "global."
    std::string file;    // OGG file of the working directory
};

// Number of steps the destination's plan holds (whatever the flags) and what step `step` does under `flags`.
int loader_plan_length(Destination d);
StepWork loader_step(Destination d, int step, const LoadFlags& flags);
// The streams the sound step opens for the destination under `flags`.
std::vector<StreamOpen> loader_streams(Destination d, const LoadFlags& flags);
// Picture files and sound globals named by the plans that the manifest does not provide, said as
// "<pack>/<file>" or "sound/<global>"; empty when the tables and the manifest agree.
std::vector<std::string> loader_plan_problems();

StagedLoader staged_loader_of(Destination d);

// Starts unpacking, on worker threads, every pack that the destination's first `steps` steps will open under the
// current flags, so that each step only moves its packs' files into place.
void start_unpacking_for(Destination d, int steps);

}  // namespace game
