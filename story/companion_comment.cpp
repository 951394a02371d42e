#include "story/companion_comment.hpp"

namespace game {

// Stub until the comment balloon's kind comes.
void sc_balao_comentario(const std::string&) {}

}  // namespace game
