#pragma once
// The look the delete and repair overlays share: a dark violet veil over the view, the turning picture and a
// line 50 px below it.
#include <string>

#include "platform/runtime/instance.hpp"

namespace game {

void draw_data_overlay(platform::Instance& overlay, const std::string& line);

}  // namespace game
