#pragma once
// A drawn room's pictures, tile pieces, instances and maps leave holes all over the heap when it ends; the C
// library keeps those pages resident for later, some 10 to 20 MB in a play room. Handing them back costs up to
// 12 ms of system calls, so a worker does it while the frames go on, but it holds each heap's lock meanwhile and
// a frame that allocates waits for it. A room's first frames allocate the most (its tile pieces, its pictures'
// textures): handed back as the room started, a first frame waited up to 11 ms. So it waits until the room has
// run a second. And it is done only where pixels were let go: a run that draws nothing has little to give back,
// and would pay page faults for what it takes again.
#include <cstddef>
#include <optional>

#include "platform/runtime/worker_pool.hpp"

namespace platform {

enum class FreedPixels { picture, surface };
// Pixels let go of since the heap was last handed back.
void note_freed_pixels(std::size_t bytes, FreedPixels what);

enum class GiveBack {
    // A room has run its first second: worth it once anything was let go, the last room's tile pieces included.
    room_settled,
    // Within a room: worth it only once a region's worth of pictures was let go (a boss's arena making room for
    // her pictures), since the room goes on taking pages again.
    in_play,
};
inline constexpr int frames_before_giving_back = 60;
inline constexpr std::size_t pixels_worth_giving_back = std::size_t{1} << 20;
inline constexpr std::size_t pictures_worth_giving_back_in_play = std::size_t{16} << 20;

// Gives the free pages of every heap arena back to the system on a worker of `pool` when `when` finds it worth
// it; a call while the last one still runs does nothing. The job, when one was started.
std::optional<WorkerPool::JobId> give_back_freed_heap(WorkerPool& pool, GiveBack when);

}  // namespace platform
