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
    const auto give_back = [&](std::size_t worth) {
        const std::optional<WorkerPool::JobId> job = give_back_freed_heap(pool, worth);
        if (job) pool.wait(*job);
        return job.has_value();
    };
    (void)give_back(0);  // whatever the process let go before
    constexpr std::size_t at_room_end = pixels_worth_giving_back, in_play = pixels_worth_giving_back_in_play;
    struct Step {
        const char* what;
        std::size_t freed;
        std::size_t worth;
        bool started;
    };
    const Step steps[] = {
        {"nothing let go", 0, at_room_end, false},
        {"a little", at_room_end / 4, at_room_end, false},
        {"a little more, still short", at_room_end / 2, at_room_end, false},
        {"the rest of the way", at_room_end / 4, at_room_end, true},
        {"counted from nothing again", at_room_end - 1, at_room_end, false},
        {"a large picture", 16 * at_room_end, at_room_end, true},
        {"a room's pictures, in play", in_play / 2, in_play, false},
        {"what a room's end would give back, in play", in_play / 4, in_play, false},
        {"a region's pictures, in play", in_play / 4, in_play, true},
        {"counted from nothing again in play", in_play - 1, in_play, false},
        {"the room's end gives back what play held on to", 0, at_room_end, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        note_freed_pixels(s.freed);
        EXPECT_EQ(give_back(s.worth), s.started);
    }
}

}  // namespace
