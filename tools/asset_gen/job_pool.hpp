// Runs independent jobs on all cores; the first failure is rethrown once every job has stopped.
#pragma once

#include <functional>
#include <vector>

namespace asset_gen {

void run_jobs(const std::vector<std::function<void()>>& jobs);

}  // namespace asset_gen
