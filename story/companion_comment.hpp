#pragma once
// The companion's short comments in a small balloon at the top of the screen, over play.
#include <string>

namespace game {

// Shows `text` (already translated) in the comment balloon; a new comment replaces the one shown.
void sc_balao_comentario(const std::string& text);

}  // namespace game
