// Draws one picture of the manifest as a PNG strip.
#pragma once

#include <string_view>
#include <vector>

#include "tools/asset_gen/manifest.hpp"

namespace asset_gen {

// The picture alone: no frame numbers, boxes or other marks are painted in (the game's debug overlay draws
// bodies and hit boxes instead), so two packs' copies of one file are the same.
std::vector<unsigned char> render_png(const Picture& picture);

}  // namespace asset_gen
