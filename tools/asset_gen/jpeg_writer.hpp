// A baseline JPEG of one flat colour: the placeholder picture that released sprites show.
#pragma once

#include <vector>

namespace asset_gen {

// `width` and `height` are whole multiples of 8, at most 64.
std::vector<unsigned char> flat_jpeg(int width, int height, unsigned char red, unsigned char green, unsigned char blue);

}  // namespace asset_gen
