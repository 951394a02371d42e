#include "platform/runtime/heap_giveback.hpp"

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {

std::atomic<std::size_t> freed_pixels{0};       // all of them
std::atomic<std::size_t> freed_heap_pixels{0};  // those that lay on the heap

}  // namespace

void note_freed_pixels(std::size_t block_bytes) {
    freed_pixels += block_bytes;
    if (block_bytes < mapped_block_bytes) freed_heap_pixels += block_bytes;
}

std::optional<WorkerPool::JobId> give_back_freed_heap(WorkerPool& pool, GiveBack when) {
    const bool worth = when == GiveBack::at_room_start ? freed_heap_pixels.load() >= heap_pixels_worth_giving_back
                                                        : freed_pixels.load() >= pixels_worth_giving_back_in_play;
    const auto count_anew = [] {
        freed_pixels = 0;
        freed_heap_pixels = 0;
    };
    if (!worth) {
        if (when == GiveBack::at_room_start) count_anew();
        return std::nullopt;
    }
#if defined(__GLIBC__)
    static std::atomic<bool> running{false};
    if (running.exchange(true)) return std::nullopt;
    count_anew();
    return pool.submit([] {
        ::malloc_trim(0);
        running = false;
    });
#else
    (void)pool;
    count_anew();
    return std::nullopt;
#endif
}

}  // namespace platform
