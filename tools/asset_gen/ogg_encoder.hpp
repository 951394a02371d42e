// Mono samples to an Ogg Vorbis file in memory.
#pragma once

#include <cstdint>
#include <vector>

namespace asset_gen {

// `serial` names the logical stream; a fixed serial keeps the output the same from run to run.
std::vector<unsigned char> encode_ogg(const std::vector<float>& samples, int rate, std::uint32_t serial);

}  // namespace asset_gen
