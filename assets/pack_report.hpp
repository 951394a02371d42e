#pragma once
// A pack or picture that is missing or refused is said once a run on stderr, not at every loading room.
#include <string_view>

namespace game {

// Writes the message (one line) unless one was already written under the same key in this run.
void report_pack_problem_once(std::string_view key, std::string_view message);

}  // namespace game
