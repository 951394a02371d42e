// The heap is handed back only after pixels on it were let go: a run that draws nothing would pay page faults at
// every room entry for nothing to give back, and a frame allocating meanwhile waits for the heap's lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>

#include "platform/runtime/heap_giveback.hpp"

namespace {

using namespace platform;

TEST(HeapGiveBack, StartsOnlyOnceEnoughPixelsWereLetGoSinceTheLastTime) {
    WorkerPool pool(1);
    const auto give_back = [&](GiveBack when) {
        const std::optional<WorkerPool::JobId> job = give_back_freed_heap(pool, when);
        if (job) pool.wait(*job);
        return job.has_value();
    };
    (void)give_back(GiveBack::in_play);  // whatever the process let go before
    (void)give_back(GiveBack::at_room_start);
    constexpr GiveBack room_start = GiveBack::at_room_start, play = GiveBack::in_play;
    constexpr std::size_t at_room_start = heap_pixels_worth_giving_back, in_play = pixels_worth_giving_back_in_play;
    constexpr std::size_t on_heap = mapped_block_bytes / 4, mapped = mapped_block_bytes;
    struct Step {
        const char* what;
        std::size_t freed;  // in blocks of block_bytes, the last one what is left over
        std::size_t block_bytes;
        GiveBack when;
        bool started;
    };
    const Step steps[] = {
        {"nothing let go", 0, on_heap, room_start, false},
        {"a little", at_room_start / 4, on_heap, play, false},
        {"a little more, still short", at_room_start / 2, on_heap, play, false},
        {"the rest of the way", at_room_start / 4, on_heap, room_start, true},
        {"counted from nothing again", at_room_start - 1, on_heap, room_start, false},
        {"what the room before let go is not counted on", 1, on_heap, room_start, false},
        {"a loading room's small pictures", 16 * at_room_start, on_heap, room_start, true},
        {"large pictures, each gone as it was freed", 64 * at_room_start, mapped, room_start, false},
        {"a room's pictures, in play", in_play / 2, on_heap, play, false},
        {"half a region's, in play", in_play / 4, mapped, play, false},
        {"a region's pictures, in play, however large", in_play / 4, mapped, play, true},
        {"counted from nothing again in play", in_play - 1, mapped, play, false},
        {"a room's start counts what play let go only on the heap", 0, on_heap, room_start, false},
        {"nor after it", in_play / 2, mapped, play, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        for (std::size_t left = s.freed; left > 0; left -= std::min(left, s.block_bytes))
            note_freed_pixels(std::min(left, s.block_bytes));
        EXPECT_EQ(give_back(s.when), s.started);
    }
}

}  // namespace
