/*
 * Workers, the calling thread among them, claim job indexes from one shared counter until it
 * passes the end or a job throws.
 */
#include "tools/asset_gen/job_pool.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace asset_gen {

void run_jobs(const std::vector<std::function<void()>>& jobs) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr first;
  std::mutex guard;
  auto worker = [&] {
    for (std::size_t i = next++; i < jobs.size() && !failed; i = next++) {
      try {
        jobs[i]();
      } catch (...) {
        const std::lock_guard<std::mutex> lock(guard);
        if (!first) first = std::current_exception();
        failed = true;
      }
    }
  };
  const std::size_t count = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 32);
  std::vector<std::thread> threads;
  for (std::size_t t = 1; t < count; ++t) threads.emplace_back(worker);
  worker();
  // Joining comes before the rethrow because the workers hold this frame's locals by reference,
  // and first is read without the lock.
  for (std::thread& t : threads) t.join();
  if (first) std::rethrow_exception(first);
}

}  // namespace asset_gen
