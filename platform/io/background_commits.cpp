#include "platform/io/background_commits.hpp"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/io/files.hpp"

namespace platform {
namespace {

void committer_waits_for_all();
void committer_forked();

// What the commits' threads share with the game's thread.
struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::filesystem::path> pending;  // the targets of the commits not yet done
    std::atomic<int> pending_count{0};
};

// Worker threads (a pack's unpacking ahead) wait for commits too, and may still run while the statics are
// destroyed at exit: the shared state is never freed.
Shared& shared_state() {
    static Shared* const state = new Shared;
    return *state;
}

// Set while a commit's job runs: the jobs run one after another in the order handed over, so a job's own file
// operations have nothing to wait for (the commit pending on its file is itself).
thread_local bool in_commit_job = false;

// Returns once no pending target passes the test.
template <class Matches>
void wait_while_pending(Matches matches) {
    if (in_commit_job) return;
    Shared& shared = shared_state();
    if (shared.pending_count.load() == 0) return;
    std::unique_lock lock(shared.mutex);
    shared.changed.wait(lock, [&] { return std::none_of(shared.pending.begin(), shared.pending.end(), matches); });
}

struct Outcome {
    bool done = false;
    bool ok = false;
};

// Kept on the game's thread until its outcome is told.
struct Unsettled {
    std::shared_ptr<Outcome> outcome;
    CommitSettled settled;
    int frames_left = commit_frames;
};

// The commits run on one thread, started with the first and then kept, so they land in the order they were
// handed over and no frame pays for making a thread. Its queue is never freed (the thread may still wait on it
// while the statics are destroyed at exit); a forked child, which has no such thread, starts one of its own.
class CommitThread {
public:
    void run(std::function<void()> job) {
        std::lock_guard lock(queue_->mutex);
        queue_->jobs.push_back(std::move(job));
        if (!queue_->started) {
            queue_->started = true;
            std::thread([queue = queue_] { work(*queue); }).detach();
        }
        queue_->wake.notify_one();
    }
    // In a forked child: the old queue's thread is not there, and its lock may have been held as the fork came.
    void forget_parents() {
        left_by_parent_ = queue_;  // kept, never freed: its lock may be held for good
        queue_ = new Queue;
    }

private:
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::function<void()>> jobs;
        bool started = false;
    };
    static void work(Queue& queue) {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(queue.mutex);
                queue.wake.wait(lock, [&] { return !queue.jobs.empty(); });
                job = std::move(queue.jobs.front());
                queue.jobs.pop_front();
            }
            job();
        }
    }
    Queue* queue_ = new Queue;
    Queue* left_by_parent_ = nullptr;
};

class Committer {
public:
    Committer() {
        // A child forked while a commit runs would wait for it for ever: the fork waits for it first.
        ::pthread_atfork([] { committer_waits_for_all(); }, nullptr, [] { committer_forked(); });
    }
    ~Committer() {
        // A commit handed over is never dropped: the process ends only once the disk has it.
        if (last_) wait_done(*last_);
    }

    void submit(std::vector<std::filesystem::path> targets, CommitJob job, CommitSettled settled) {
        auto outcome = std::make_shared<Outcome>();
        {
            std::lock_guard lock(shared_->mutex);
            shared_->pending.insert(shared_->pending.end(), targets.begin(), targets.end());
            shared_->pending_count = static_cast<int>(shared_->pending.size());
        }
        thread_.run([shared = shared_, outcome, targets = std::move(targets), job = std::move(job)] {
            in_commit_job = true;
            const bool ok = job();
            in_commit_job = false;
            std::lock_guard lock(shared->mutex);
            for (const std::filesystem::path& t : targets)
                if (auto it = std::find(shared->pending.begin(), shared->pending.end(), t); it != shared->pending.end())
                    shared->pending.erase(it);
            shared->pending_count = static_cast<int>(shared->pending.size());
            outcome->ok = ok;
            outcome->done = true;
            shared->changed.notify_all();
        });
        last_ = outcome;
        // One with nothing to tell is never waited for on a frame.
        if (settled) unsettled_.push_back({std::move(outcome), std::move(settled)});
    }

    void forked() { thread_.forget_parents(); }

    void frame() {
        std::size_t due = 0;
        for (std::size_t i = 0; i < unsettled_.size(); ++i)
            if (--unsettled_[i].frames_left <= 0) due = i + 1;
        settle(due);
    }

    void settle_all() {
        tell_all();
        wait_for_all();
    }

    void tell_all() { settle(unsettled_.size()); }

    void wait_for_all() {
        if (last_) wait_done(*last_);
    }

private:
    void wait_done(const Outcome& outcome) {
        std::unique_lock lock(shared_->mutex);
        shared_->changed.wait(lock, [&] { return outcome.done; });
    }

    // Tells the first `count`, oldest first; a `settled` call may hand over new commits.
    void settle(std::size_t count) {
        std::deque<Unsettled> now;
        for (; count > 0; --count) {
            now.push_back(std::move(unsettled_.front()));
            unsettled_.pop_front();
        }
        for (Unsettled& u : now) {
            wait_done(*u.outcome);
            u.settled(u.outcome->ok);
        }
    }

    Shared* const shared_ = &shared_state();
    CommitThread thread_;
    std::shared_ptr<Outcome> last_;
    std::deque<Unsettled> unsettled_;
};

Committer& committer() {
    static Committer c;
    return c;
}

void committer_waits_for_all() { committer().wait_for_all(); }
void committer_forked() { committer().forked(); }

}  // namespace

void commit_in_background(std::vector<std::filesystem::path> targets, CommitJob job, CommitSettled settled) {
    committer().submit(std::move(targets), std::move(job), std::move(settled));
}

void settle_background_commits() { committer().settle_all(); }

void tell_background_commits() { committer().tell_all(); }

void background_commits_frame() { committer().frame(); }

void wait_for_commit_of(const std::filesystem::path& target) {
    wait_while_pending([&](const std::filesystem::path& t) { return t == target; });
}

void wait_for_commits_in(const std::filesystem::path& folder) {
    wait_while_pending([&](const std::filesystem::path& t) { return t.parent_path() == folder; });
}

void remove_in_background(std::vector<std::filesystem::path> files) {
    if (files.empty()) return;
    std::vector<std::filesystem::path> targets = files;
    commit_in_background(
        std::move(targets),
        [files = std::move(files)] {
            bool all = true;
            for (const std::filesystem::path& f : files) all = remove_plain_file(f) && all;
            return all;
        },
        nullptr);
}

}  // namespace platform
