#pragma once
// A region's pictures, and the rooms' instances and maps, leave holes all over the heap when they go; the C
// library keeps those pages resident for later, some 10 to 20 MB. Handing them back costs milliseconds of system
// calls, so a worker does it while the frames go on, but it holds each heap's lock meanwhile: a frame that
// allocates then waits for it (a room's first frame waited up to 11 ms). So it is done only where pictures were
// let go, which a run that draws nothing never does: where a loading room lets go of a region's, and where play
// lets go of a region's worth (a boss's arena making room for her pictures).
#include <cstddef>
#include <optional>

#include "platform/runtime/worker_pool.hpp"

namespace platform {

// Blocks from this size are mapped of their own (the pixel decoder sets it, for pictures of megabytes) and go back
// to the system as they are freed: they leave no hole to give back.
inline constexpr std::size_t mapped_block_bytes = std::size_t{256} << 10;

// A block of a picture's pixels let go of.
void note_freed_pixels(std::size_t block_bytes);

enum class GiveBack {
    // A room has just started: worth it when pictures on the heap were let go (a loading room's). Large ones alone
    // are given back already, and what little else the last room left is taken again by this one.
    at_room_start,
    // Within a room: worth it once a region's worth of pictures was let go since the room started.
    in_play,
};
inline constexpr std::size_t heap_pixels_worth_giving_back = std::size_t{1} << 20;
inline constexpr std::size_t pixels_worth_giving_back_in_play = std::size_t{16} << 20;

// Gives the free pages of every heap arena back to the system on a worker of `pool` when `when` finds it worth
// it; a call while the last one still runs does nothing. At a room's start what was let go is counted from
// nothing again either way. The job, when one was started.
std::optional<WorkerPool::JobId> give_back_freed_heap(WorkerPool& pool, GiveBack when);

}  // namespace platform
