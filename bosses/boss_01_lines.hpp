#pragma once
// The lines of the first boss's two talks, by the dialogue counter: before the fight (1 to 16) and after it (17
// to 26). A step with no line is a silent step that the director acts on itself.
#include <optional>

namespace game {

enum class BossTalker { captain, companion, boss };

struct BossLine {
    BossTalker who;
    int portrait_frame;
    const char* line;  // Portuguese source, translated when shown
};

// The line of step `step`; none for a silent step or a step outside the talks.
std::optional<BossLine> boss_01_line(int step);
inline constexpr int boss_01_last_step = 26;

}  // namespace game
