#include "platform/sdl/sdl_picture_decoder.hpp"

#include <SDL_image.h>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform::sdl {
namespace {

// Small, leaving a core to the frame thread and one to the rest; enough that the largest pack's pictures are
// decoded within its loading room's closing pause.
int worker_count() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 2, 1, 6);
}

// Pixel buffers are megabytes each and come and go with every loading room. The allocator would otherwise
// raise its threshold for mapping blocks of their own after the first is freed and serve the next ones from
// its heaps, which keep what is freed resident (tens of megabytes over a game).
void map_pixel_buffers_of_their_own() {
#ifdef __GLIBC__
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_MMAP_THRESHOLD, 256 * 1024); });
#endif
}

}  // namespace

SurfacePtr decode_picture(const std::vector<unsigned char>& bytes, Uint32 format, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr loaded{rw ? IMG_Load_RW(rw, 1) : nullptr};
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    if (loaded->format->format == format) return loaded;
    SurfacePtr converted{SDL_ConvertSurfaceFormat(loaded.get(), format, 0)};
    if (!converted) error = SDL_GetError();
    return converted;
}

PictureDecoder::PictureDecoder(Uint32 format) : format_(format) {
    // Initialised here, on one thread, so that the workers' decodes only read the library's state.
    IMG_Init(IMG_INIT_PNG);
    map_pixel_buffers_of_their_own();
}

PictureDecoder::~PictureDecoder() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    changed_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void PictureDecoder::submit(int id, std::vector<unsigned char> bytes) {
    {
        const std::lock_guard lock(mutex_);
        queued_.push_back(Job{id, std::move(bytes)});
        if (workers_.empty())
            for (int i = 0; i < worker_count(); ++i) workers_.emplace_back([this] { work(); });
    }
    changed_.notify_one();
}

std::optional<PictureDecoder::Decoded> PictureDecoder::take_finished() {
    const std::lock_guard lock(mutex_);
    if (finished_.empty()) return std::nullopt;
    Decoded d = std::move(finished_.front());
    finished_.pop_front();
    return d;
}

PictureDecoder::Decoded PictureDecoder::wait_for(int id) {
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto done = std::find_if(finished_.begin(), finished_.end(), [&](const Decoded& d) { return d.id == id; });
        if (done != finished_.end()) {
            Decoded d = std::move(*done);
            finished_.erase(done);
            return d;
        }
        const auto waiting = std::find_if(queued_.begin(), queued_.end(), [&](const Job& j) { return j.id == id; });
        if (waiting != queued_.end()) {
            Job job = std::move(*waiting);
            queued_.erase(waiting);
            lock.unlock();
            return run(job);
        }
        if (std::find(running_.begin(), running_.end(), id) == running_.end())
            return Decoded{id, nullptr, "it was never read"};
        changed_.wait(lock);
    }
}

void PictureDecoder::drop(int id) {
    const std::lock_guard lock(mutex_);
    std::erase_if(queued_, [&](const Job& j) { return j.id == id; });
    std::erase_if(finished_, [&](const Decoded& d) { return d.id == id; });
}

void PictureDecoder::finish_all() {
    std::unique_lock lock(mutex_);
    while (!queued_.empty() || !running_.empty()) {
        if (queued_.empty()) {
            changed_.wait(lock);
            continue;
        }
        Job job = std::move(queued_.front());
        queued_.pop_front();
        lock.unlock();
        Decoded d = run(job);
        lock.lock();
        finished_.push_back(std::move(d));
    }
}

PictureDecoder::Decoded PictureDecoder::run(Job& job) const {
    Decoded d{job.id, nullptr, {}};
    d.pixels = decode_picture(job.bytes, format_, d.error);
    job.bytes = {};
    return d;
}

void PictureDecoder::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
        if (stopping_) return;
        Job job = std::move(queued_.front());
        queued_.pop_front();
        running_.push_back(job.id);
        lock.unlock();
        Decoded d = run(job);
        lock.lock();
        std::erase(running_, job.id);
        finished_.push_back(std::move(d));
        changed_.notify_all();
    }
}

}  // namespace platform::sdl
