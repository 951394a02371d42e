#pragma once
// The lines of the second boss's intro and defeat and of the chapter's ending, by the dialogue counter of each
// talk. A step with no line is a silent step that its speaker acts on itself.
#include <optional>
#include <span>

#include "platform/runtime/instance.hpp"

namespace game {

enum class ChapterTalker { nameless_boss_2, boss_2, companion, nameless_boss_1 };

struct ChapterLine {
    int step;
    ChapterTalker who;
    int portrait_frame;
    const char* line;  // Portuguese source, translated when shown
};

std::span<const ChapterLine> boss_02_intro_lines();
std::span<const ChapterLine> boss_02_defeat_lines();
std::span<const ChapterLine> ending_portal_lines();    // before the companion seals the portal
std::span<const ChapterLine> ending_farewell_lines();  // her farewell

std::optional<ChapterLine> chapter_line(std::span<const ChapterLine> talk, int step);
// Shows the line of step `step` of `talk` in the balloon, spoken by `speaker`; false for a silent step.
bool say_chapter_line(platform::Instance& speaker, std::span<const ChapterLine> talk, int step);

}  // namespace game
