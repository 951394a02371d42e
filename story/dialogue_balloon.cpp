#include "story/dialogue_balloon.hpp"

namespace game {

// Stub until the balloon's kinds come: the talk interface exists so that speakers can be written against it.
void sc_balao_fala(platform::Instance&, const std::string&, platform::SpriteId, int, const std::string&) {}

// Stub until the balloon's kinds come.
void remove_dialogue_balloon() {}

// Stub until the balloon's kinds come.
void npc_conversa_end() {}

}  // namespace game
