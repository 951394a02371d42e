#pragma once
// Where the resident memory goes, to find what holds it: the renderer's pixels by what they are for and the
// heap's bytes in use and free. Shown beside the tour's table when GAME_TOUR_HELD is set.
#include <string>

#include "platform/sdl/sdl_renderer.hpp"

namespace bench {

struct HeldMemory {
    platform::sdl::SdlRenderer::HeldPixels pixels;
    double heap_used_mb = 0;   // allocated from the heap's arenas
    double heap_free_mb = 0;   // freed into them and still resident
    double mapped_mb = 0;      // allocations mapped on their own
};

bool show_held_memory();
HeldMemory held_memory(const platform::sdl::SdlRenderer& renderer);
void print_held_header();
void print_held(const std::string& room, double resident_mb, const HeldMemory& held);

}  // namespace bench
