#pragma once
// A region's pictures, and the rooms' instances and maps, leave holes all over the heap when they go; the C
// library keeps those pages resident for later, some 10 to 20 MB. Handing them back costs milliseconds of system
// calls, so a worker does it while the frames go on, but it holds each heap's lock meanwhile: a frame that
// allocates then waits for it. So it is done only where pictures were let go (a loading room, a boss's arena),
// not at each room change: a run that draws nothing has little to give back, and the next room's first frames
// would wait, then pay page faults for what they take again.
#include <cstddef>
#include <optional>

#include "platform/runtime/worker_pool.hpp"

namespace platform {

// Pixels of pictures and surfaces let go of since the heap was last handed back.
void note_freed_pixels(std::size_t bytes);

// Gives the free pages of every heap arena back to the system on a worker of `pool`, once at least `worth` bytes
// of pixels were let go since the last time; a call while the last one still runs does nothing. The job, when
// one was started. A room's end gives back what it let go; within a room, only letting go of a region's worth
// (a boss's arena making room for her pictures) is worth it, since the room goes on taking pages again.
inline constexpr std::size_t pixels_worth_giving_back = std::size_t{1} << 20;
inline constexpr std::size_t pixels_worth_giving_back_in_play = std::size_t{16} << 20;
std::optional<WorkerPool::JobId> give_back_freed_heap(WorkerPool& pool, std::size_t worth = pixels_worth_giving_back);

}  // namespace platform
