/*
 * Counts the pixel bytes let go of and, once the threshold for the moment is reached, trims the
 * heap on a pool worker; without glibc no job is ever started.
 */
#include "platform/runtime/heap_giveback.hpp"

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {

std::atomic<std::size_t> freed_pixels{0};          // pictures and surfaces
std::atomic<std::size_t> freed_picture_pixels{0};  // of those, pictures

}  // namespace

void note_freed_pixels(std::size_t bytes, FreedPixels what) {
    freed_pixels += bytes;
    if (what == FreedPixels::picture) freed_picture_pixels += bytes;
}

std::optional<WorkerPool::JobId> give_back_freed_heap(WorkerPool& pool, GiveBack when) {
    const bool worth = when == GiveBack::room_settled
                           ? freed_pixels.load() >= pixels_worth_giving_back
                           : freed_picture_pixels.load() >= pictures_worth_giving_back_in_play;
#if defined(__GLIBC__)
    static std::atomic<bool> running{false};
    // Tested in this order: setting `running` without starting a job would block every later call.
    if (!worth || running.exchange(true)) return std::nullopt;
    // Cleared before submitting, so pixels freed during the trim count next time.
    freed_pixels = 0;
    freed_picture_pixels = 0;
    return pool.submit([] {
        ::malloc_trim(0);
        running = false;
    });
#else
    (void)pool;
    (void)worth;
    return std::nullopt;
#endif
}

}  // namespace platform
