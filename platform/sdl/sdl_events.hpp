#pragma once
// SDL events turned into the engine's InputEvents.
#include "platform/input/input.hpp"

namespace platform::sdl {

// The logical view that SDL's renderer has already mapped mouse and finger coordinates onto.
struct SdlView {
    int logical_w = 1024;
    int logical_h = 576;
};

// Feeds every pending SDL event to `input`: keys, game controllers (opened and closed as they come and go,
// slots 0..3; one beyond the fourth waits for a free slot), the mouse's left button as touch point 0 and
// fingers as points 1..4. A window that loses the focus lets go of everything held.
// Returns false once the window has been closed.
bool pump_sdl_events(Input& input, const SdlView& view);

// Closes the controllers opened by pump_sdl_events and forgets all slots; called before SDL quits.
void forget_sdl_devices();

}  // namespace platform::sdl
