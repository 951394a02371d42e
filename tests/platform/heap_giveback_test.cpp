// The heap is handed back only after pixels were let go: a run that draws nothing would pay page faults at every
// room entry for nothing to give back.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "platform/runtime/heap_giveback.hpp"

namespace {

using namespace platform;

TEST(HeapGiveBack, StartsOnlyOnceEnoughPixelsWereLetGoSinceTheLastTime) {
    WorkerPool pool(1);
    const auto give_back = [&] {
        const std::optional<WorkerPool::JobId> job = give_back_freed_heap(pool);
        if (job) pool.wait(*job);
        return job.has_value();
    };
    (void)give_back();  // whatever the process let go before
    struct Step {
        const char* what;
        std::size_t freed;
        bool started;
    };
    const Step steps[] = {
        {"nothing let go", 0, false},
        {"a little", pixels_worth_giving_back / 4, false},
        {"a little more, still short", pixels_worth_giving_back / 2, false},
        {"the rest of the way", pixels_worth_giving_back / 4, true},
        {"counted from nothing again", pixels_worth_giving_back - 1, false},
        {"a large picture", 16 * pixels_worth_giving_back, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        note_freed_pixels(s.freed);
        EXPECT_EQ(give_back(), s.started);
    }
}

}  // namespace
