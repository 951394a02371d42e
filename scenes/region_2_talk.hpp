#pragma once
// The second region's talks: each scene keeps its talk as a table of steps, indexed by global.t_cont from 1,
// and runs the step its dialogue timer reaches. A step shows a line, acts, or both.
#include <span>

#include "platform/runtime/instance.hpp"

namespace game::region_2 {

enum class Region2Voice { none, stranger, captain, radiru, rovor, riza };

struct TalkStep {
    Region2Voice who = Region2Voice::none;
    int frame = 0;               // the portrait's expression
    const char* line = nullptr;  // a Portuguese source, translated when shown
    void (*act)(platform::Instance& scene) = nullptr;
    bool untranslated = false;   // shown as written (a wordless reply)
};

// Runs step global.t_cont of `steps` for `scene`: a step with a speaker shows its line after its action; one
// without removes the balloon first. A counter outside the table does nothing, so a stray arrow press past the
// last line reads nothing.
void run_talk_step(platform::Instance& scene, std::span<const TalkStep> steps);

// Starts the scene mode unless it is on: a scene that holds the hero every frame, or takes him again while
// another hold still runs, must not stack starts that one end would not undo.
void hold_play();

// The scenes' talks: the boss's appearance, the briefing, the trainer's and the barrier's.
std::span<const TalkStep> appearance_talk();
std::span<const TalkStep> briefing_talk();
std::span<const TalkStep> trainer_talk();
std::span<const TalkStep> barrier_talk();

// The next step after `frames` frames, for the steps that move the talk on themselves.
void next_talk_step(platform::Instance& scene, int frames);

}  // namespace game::region_2
