// The heap is handed back only after pixels were let go: a run that draws nothing would pay page faults for
// nothing to give back, and a frame allocating meanwhile waits for the heap's lock.
#include <gtest/gtest.h>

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
    (void)give_back(GiveBack::room_settled);  // whatever the process let go before
    constexpr GiveBack settled = GiveBack::room_settled, play = GiveBack::in_play;
    constexpr FreedPixels picture = FreedPixels::picture, surface = FreedPixels::surface;
    constexpr std::size_t room = pixels_worth_giving_back, in_play = pictures_worth_giving_back_in_play;
    struct Step {
        const char* what;
        std::size_t freed;
        FreedPixels of;
        GiveBack when;
        bool started;
    };
    const Step steps[] = {
        {"nothing let go", 0, picture, settled, false},
        {"a little", room / 4, surface, settled, false},
        {"a little more, still short", room / 2, picture, settled, false},
        {"the rest of the way", room / 4, surface, settled, true},
        {"counted from nothing again", room - 1, picture, settled, false},
        {"the last room's tile pieces", 16 * room, surface, settled, true},
        {"a room's pictures, in play", in_play / 2, picture, play, false},
        {"tile pieces let go while walking, in play", 2 * in_play, surface, play, false},
        {"a region's pictures, in play", in_play / 2, picture, play, true},
        {"counted from nothing again in play", in_play - 1, picture, play, false},
        {"the next room's second gives back what play held on to", 0, picture, settled, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        note_freed_pixels(s.freed, s.of);
        EXPECT_EQ(give_back(s.when), s.started);
    }
}

}  // namespace
