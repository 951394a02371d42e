/*
 * Workers take closures from one shared queue, oldest first, and run them outside the lock. Under
 * the mutex a worker moves a job's id from the queue to the running list and later removes it, so
 * wait treats an id found in neither as finished.
 */
#include "platform/runtime/worker_pool.hpp"

#include <algorithm>

namespace platform {

WorkerPool::WorkerPool(int workers) : worker_count_(std::max(workers, 1)) {}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so a worker about to sleep cannot miss the wake-up.
        stopping_ = true;
        queued_.clear();
    }
    changed_.notify_all();
    for (std::thread& t : workers_) t.join();
}

WorkerPool::JobId WorkerPool::submit(std::function<void()> job) {
    JobId id = 0;
    {
        const std::lock_guard lock(mutex_);
        id = ++last_id_;
        queued_.push_back(Queued{id, std::move(job)});
        if (workers_.empty())
            for (int i = 0; i < worker_count_; ++i) workers_.emplace_back([this] { work(); });
    }
    changed_.notify_one();
    return id;
}

// Takes no lock itself; the caller must hold mutex_.
bool WorkerPool::running(JobId job) const { return std::find(running_.begin(), running_.end(), job) != running_.end(); }

void WorkerPool::wait(JobId job) {
    std::unique_lock lock(mutex_);
    const auto waiting = std::find_if(queued_.begin(), queued_.end(), [&](const Queued& q) { return q.id == job; });
    if (waiting != queued_.end()) {
        std::function<void()> run = std::move(waiting->run);
        queued_.erase(waiting);
        // Released first because the job may submit more work, and the mutex is not recursive.
        lock.unlock();
        run();
        return;
    }
    changed_.wait(lock, [&] { return !running(job); });
}

bool WorkerPool::cancel(JobId job) {
    const std::lock_guard lock(mutex_);
    return std::erase_if(queued_, [&](const Queued& q) { return q.id == job; }) > 0;
}

// Small, leaving a core to the frame thread and one to the rest; enough that the largest pack's pictures are
// decoded within its loading room's closing pause.
WorkerPool& WorkerPool::shared() {
    // 8 hardware threads give 6 workers; 2, or 0 when the count is unknown, give 1.
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 2, 1, 6));
    return pool;
}

void WorkerPool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
        if (stopping_) return;
        Queued job = std::move(queued_.front());
        queued_.pop_front();
        // Listed before unlocking, or wait could miss a begun job and return early.
        running_.push_back(job.id);
        lock.unlock();
        job.run();
        job.run = nullptr;  // what the job holds goes before its waiters are told
        lock.lock();
        std::erase(running_, job.id);
        changed_.notify_all();
    }
}

}  // namespace platform
