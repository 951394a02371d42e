// Draws one picture of the manifest as a PNG strip.
#pragma once

#include <string_view>
#include <vector>

#include "tools/asset_gen/manifest.hpp"

namespace asset_gen {

// `pack_record` is the pack's record index, drawn as a small colour tag so that two packs' copies of one
// file differ; 0 for pictures that ship outside the packs.
std::vector<unsigned char> render_png(const Picture& picture, int pack_record);

}  // namespace asset_gen
