#pragma once
// The one balloon every spoken line goes through: the speaker's name, its portrait above, the world dimmed
// behind. The line types itself out, a tap speeds it up, and once complete an arrow comes up; a tap on the
// arrow moves global.t_cont on and fires the speaker's dialogue step (its timer 2) the next frame.
#include <string>

#include "platform/runtime/instance.hpp"

namespace game {

// Every speaker's per-line handler runs on this timer: it shows a line, takes a silent step or ends the talk.
inline constexpr int timer_dialogue_step = 2;

// Shows one line spoken by `speaker` (who must be the caller), with `portrait` at expression `frame` (wrapping
// past the strip's end). `name` and `line` are already translated.
void sc_balao_fala(platform::Instance& speaker, const std::string& name, platform::SpriteId portrait, int frame,
                   const std::string& line);

// Removes the balloon with its portrait and arrow and empties the typed text; nothing when none is shown.
void remove_dialogue_balloon();

// Ends a talk with a person whose follow-up (a shop, a reward window, a tutorial) has finished.
void npc_conversa_end();

}  // namespace game
