#pragma once
// A room's instances, maps and tile pieces leave holes all over the heap when it ends; the C library keeps those
// pages resident for later, some 10 to 20 MB in a play room. Handing them back costs a few milliseconds of
// system calls, so a worker does it while the frames go on.
namespace platform {

class WorkerPool;

// Gives the free pages of every heap arena back to the system on a worker of `pool`; a call while the last one
// still runs does nothing.
void give_back_freed_heap(WorkerPool& pool);

}  // namespace platform
