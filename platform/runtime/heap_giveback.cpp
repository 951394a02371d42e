#include "platform/runtime/heap_giveback.hpp"

#include <atomic>

#include "platform/runtime/worker_pool.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void give_back_freed_heap(WorkerPool& pool) {
#if defined(__GLIBC__)
    static std::atomic<bool> running{false};
    if (running.exchange(true)) return;
    pool.submit([] {
        ::malloc_trim(0);
        running = false;
    });
#else
    (void)pool;
#endif
}

}  // namespace platform
