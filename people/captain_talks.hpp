#pragma once
// The captain's lines: after the prologue's crystal, the camp's random lines before the mission board, and the
// briefing before the second region.
#include <span>
#include <string_view>

#include "people/talk_lines.hpp"

namespace game {

struct CaptainTalks {
    std::span<const TalkStep> after_crystal;
    std::span<const std::string_view> camp_lines;
    std::span<const int> camp_frames;
    std::span<const TalkStep> briefing;
};
const CaptainTalks& captain_talks();

inline constexpr const char* captain_name = "Capitão";

}  // namespace game
