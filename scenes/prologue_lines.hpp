#pragma once
// What the prologue's people say: each dialogue step that speaks is one row, by the dialogue counter's value.
#include <optional>
#include <span>
#include <string>

#include "platform/runtime/instance.hpp"

namespace game {

enum class PrologueVoice { captain, companion, companion_plain_name };

struct PrologueLine {
    int step;
    PrologueVoice speaker;
    int frame;  // the portrait's expression
    const char* line;  // Portuguese source, translated when shown
};

std::span<const PrologueLine> opening_lines();
std::span<const PrologueLine> camp_talk_lines();

// The row of `step` in a table, if that step speaks.
std::optional<PrologueLine> line_at(std::span<const PrologueLine> lines, double step);

// Shows the row through the balloon, spoken by `scene`.
void say(platform::Instance& scene, const PrologueLine& row);

// The companion's lines outside the talks.
inline constexpr const char* battle_start_comment = "Ajude o capitão! Aperte o botão de ataque para lutar!";
inline constexpr const char* movement_prompt = "Use o direcional na tela para se mover.";

}  // namespace game
