#include "platform/runtime/heap_giveback.hpp"

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {

std::atomic<std::size_t> freed_pixels{0};

}  // namespace

void note_freed_pixels(std::size_t bytes) { freed_pixels += bytes; }

std::optional<WorkerPool::JobId> give_back_freed_heap(WorkerPool& pool, std::size_t worth) {
#if defined(__GLIBC__)
    static std::atomic<bool> running{false};
    if (freed_pixels.load() < worth || running.exchange(true)) return std::nullopt;
    freed_pixels = 0;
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
