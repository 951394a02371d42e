// Synthesised placeholder sounds: effects, voices and music loops, all mono.
#pragma once

#include <vector>

#include "tools/asset_gen/manifest.hpp"

namespace asset_gen {

constexpr int sample_rate = 22050;

// A sound of the sound pack. Its character comes from a hash of its stem and a few words in it, so that
// every stem sounds different and the same stem always sounds the same. Looping sounds end where they begin.
std::vector<float> synthesise(const Sound& sound);

// Interface sound `index` (0 start, 1 window open, 2 confirm, 3 close, 4 refusal, 5 notice, 6 tap).
std::vector<float> synthesise_interface(int index, const Sound& sound);

}  // namespace asset_gen
