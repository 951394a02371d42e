#pragma once
// A few worker threads of our own for the slow work of loading (unpacking packs, decoding pictures), so that the
// frame thread only starts jobs and collects their results. A job the frame thread needs now is waited for, or
// run on the frame thread when no worker has begun it, so nothing the game sees depends on thread timing.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class WorkerPool {
public:
    using JobId = std::uint64_t;

    // Workers start with the first job.
    explicit WorkerPool(int workers);
    // Jobs not yet begun are dropped; running ones are waited for.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The job must hand its result over by itself (behind its own mutex or through state it owns).
    JobId submit(std::function<void()> job);
    // Returns once the job has run: at once when it is done or unknown, after running it on this thread when no
    // worker has begun it, else when its worker is done.
    void wait(JobId job);
    // Forgets a job no worker has begun; false when it is running or done.
    bool cancel(JobId job);

    // The pool the loading work shares: a core left to the frame thread and one to the rest.
    static WorkerPool& shared();

private:
    struct Queued {
        JobId id = 0;
        std::function<void()> run;
    };
    void work();
    bool running(JobId job) const;

    const int worker_count_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Queued> queued_;
    std::vector<JobId> running_;
    JobId last_id_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace platform
