#include "platform/sdl/sdl_picture_decoder.hpp"

#include <SDL_image.h>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform::sdl {
namespace {

// Pixel buffers are megabytes each and come and go with every loading room. The allocator would otherwise
// raise its threshold for mapping blocks of their own after the first is freed and serve the next ones from
// its heaps, which keep what is freed resident (tens of megabytes over a game).
void map_pixel_buffers_of_their_own() {
#ifdef __GLIBC__
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_MMAP_THRESHOLD, 256 * 1024); });
#endif
}

SurfacePtr read_pixels(const std::vector<unsigned char>& bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr loaded{rw ? IMG_Load_RW(rw, 1) : nullptr};
    if (!loaded) error = IMG_GetError();
    return loaded;
}

SurfacePtr in_format(SurfacePtr pixels, Uint32 format, std::string& error) {
    if (!pixels || pixels->format->format == format) return pixels;
    SurfacePtr converted{SDL_ConvertSurfaceFormat(pixels.get(), format, 0)};
    if (!converted) error = SDL_GetError();
    return converted;
}

}  // namespace

SurfacePtr decode_picture(const std::vector<unsigned char>& bytes, Uint32 format, std::string& error) {
    return in_format(read_pixels(bytes, error), format, error);
}

PictureDecoder::PictureDecoder(Uint32 format, WorkerPool& pool) : format_(format), pool_(pool) {
    // Initialised here, on one thread, so that the workers' decodes only read the library's state.
    IMG_Init(IMG_INIT_PNG);
    map_pixel_buffers_of_their_own();
}

// The workers' jobs write into this decoder: none may outlive it, dropped ones included.
PictureDecoder::~PictureDecoder() {
    for (const auto& [id, job] : jobs_) forget(job);
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return outstanding_ == 0; });
}

void PictureDecoder::forget(WorkerPool::JobId job) {
    if (!pool_.cancel(job)) return;
    const std::lock_guard lock(mutex_);
    --outstanding_;
}

void PictureDecoder::submit(int id, std::vector<unsigned char> bytes, int frames) {
    {
        const std::lock_guard lock(mutex_);
        ++outstanding_;
    }
    jobs_[id] = pool_.submit([this, id, frames, bytes = std::move(bytes)] {
        Decoded d = run(id, bytes, frames);
        const std::lock_guard lock(mutex_);
        finished_.push_back(std::move(d));
        --outstanding_;
        idle_.notify_all();
    });
}

std::optional<PictureDecoder::Decoded> PictureDecoder::take_finished() {
    const std::lock_guard lock(mutex_);
    if (finished_.empty()) return std::nullopt;
    Decoded d = std::move(finished_.front());
    finished_.pop_front();
    jobs_.erase(d.id);
    return d;
}

std::optional<std::size_t> PictureDecoder::next_finished_bytes() {
    const std::lock_guard lock(mutex_);
    if (finished_.empty()) return std::nullopt;
    const SDL_Surface* pixels = finished_.front().pixels.get();
    return pixels ? static_cast<std::size_t>(pixels->h) * static_cast<std::size_t>(pixels->pitch) : 0;
}

PictureDecoder::Decoded PictureDecoder::wait_for(int id) {
    const auto job = jobs_.find(id);
    if (job == jobs_.end()) return Decoded{id, nullptr, "it was never read", {}};
    pool_.wait(job->second);
    jobs_.erase(job);
    const std::lock_guard lock(mutex_);
    const auto done = std::find_if(finished_.begin(), finished_.end(), [&](const Decoded& d) { return d.id == id; });
    if (done == finished_.end()) return Decoded{id, nullptr, "it was never read", {}};
    Decoded d = std::move(*done);
    finished_.erase(done);
    return d;
}

void PictureDecoder::drop(int id) {
    if (const auto job = jobs_.find(id); job != jobs_.end()) {
        forget(job->second);
        jobs_.erase(job);
    }
    const std::lock_guard lock(mutex_);
    std::erase_if(finished_, [&](const Decoded& d) { return d.id == id; });
}

void PictureDecoder::finish_all() {
    for (const auto& [id, job] : jobs_) pool_.wait(job);
}

PictureDecoder::Decoded PictureDecoder::run(int id, const std::vector<unsigned char>& bytes, int frames) const {
    Decoded d{id, nullptr, {}, {}};
    SurfacePtr pixels = read_pixels(bytes, d.error);
    // Trimmed before the conversion, so that only the packed frames are copied.
    if (pixels && frames > 0) {
        if (std::optional<TrimmedStrip> trimmed = trim_strip(*pixels, frames)) {
            pixels = std::move(trimmed->pixels);
            d.layout = std::move(trimmed->layout);
        }
    }
    d.pixels = in_format(std::move(pixels), format_, d.error);
    return d;
}

}  // namespace platform::sdl
