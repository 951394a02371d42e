/*
 * Decodes pictures on a worker pool and hands them back in the calling thread, as whole surfaces
 * or as bands of packed frames. Submitted pictures wait in held_ until the pixel budget lets them
 * begin; a worker then puts its result in finished_, and taking, waiting for or dropping it frees
 * its share and begins the next. mutex_ guards only finished_ and outstanding_; held_, jobs_ and
 * the budget's counts have no lock, so the public calls belong to one thread.
 */
#include "platform/sdl/sdl_picture_decoder.hpp"

#include <SDL_image.h>

#include <algorithm>

#include "platform/gfx/png_check.hpp"
#include "platform/sdl/trimmed_png.hpp"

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
    // The setting holds for the whole process, so one call serves however many decoders are made.
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_MMAP_THRESHOLD, 256 * 1024); });
#endif
}

SurfacePtr read_pixels(const std::vector<unsigned char>& bytes, std::string& error) {
    // SDL reads straight from `bytes` without copying them, so they must outlive the load; the 1
    // below has IMG_Load_RW close the reader even when it fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr loaded{rw ? IMG_Load_RW(rw, 1) : nullptr};
    if (!loaded) error = IMG_GetError();
    return loaded;
}

SurfacePtr in_format(SurfacePtr pixels, Uint32 format, std::string& error) {
    // Null passes through, which keeps the error already set by the step that failed.
    if (!pixels || pixels->format->format == format) return pixels;
    SurfacePtr converted{SDL_ConvertSurfaceFormat(pixels.get(), format, 0)};
    if (!converted) error = SDL_GetError();
    return converted;
}

// From this many bytes of pixels a strip is packed as it is read, at the cost of reading it twice.
constexpr std::size_t packed_while_read_from = std::size_t{4} << 20;

}  // namespace

SurfacePtr decode_picture(const std::vector<unsigned char>& bytes, Uint32 format, std::string& error) {
    return in_format(read_pixels(bytes, error), format, error);
}

// Negative sides count as zero, so they cannot wrap to a huge size; 100 x 50 gives 20,000 bytes.
std::size_t PictureDecoder::pixel_bytes(int width, int height) {
    return static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4;
}

PictureDecoder::PictureDecoder(Uint32 format, WorkerPool& pool, std::size_t budget)
    : format_(format), pool_(pool), budget_(budget) {
    // Initialised here, on one thread, so that the workers' decodes only read the library's state.
    IMG_Init(IMG_INIT_PNG);
    map_pixel_buffers_of_their_own();
}

// The workers' jobs write into this decoder: none may outlive it, dropped ones included.
PictureDecoder::~PictureDecoder() {
    // Cancels what it can first, then waits until the jobs already under way have counted
    // themselves out.
    for (const auto& [id, job] : jobs_) forget(job);
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return outstanding_ == 0; });
}

void PictureDecoder::forget(WorkerPool::JobId job) {
    // A cancelled job never reaches its own --outstanding_, so it is counted out here; one that
    // could not be cancelled does it itself, and counting it twice would end the destructor's wait
    // too early.
    if (!pool_.cancel(job)) return;
    const std::lock_guard lock(mutex_);
    --outstanding_;
}

void PictureDecoder::submit(int id, std::vector<unsigned char> bytes, int frames, std::size_t pixels) {
    held_.push_back(Held{id, {}, std::move(bytes), frames, pixels});
    begin_held();
}

void PictureDecoder::submit_file(int id, std::string path, int frames) {
    // The size is unknown until the file is read, so it counts as 0 pixels against the budget.
    held_.push_back(Held{id, std::move(path), {}, frames, 0});
    begin_held();
}

void PictureDecoder::begin(Held held) {
    {
        const std::lock_guard lock(mutex_);
        // Counted before the pool gets the job, since a quick worker could otherwise count it out
        // first.
        ++outstanding_;
    }
    in_hand_ += held.pixels;
    begun_pixels_[held.id] = held.pixels;
    // Copied out because `held` is moved into the job below.
    const int id = held.id;
    jobs_[id] = pool_.submit([this, held = std::move(held)] {
        Decoded d = run(held);
        const std::lock_guard lock(mutex_);
        finished_.push_back(std::move(d));
        --outstanding_;
        // Notified while the lock is held: the destructor cannot get past its wait, and destroy
        // idle_, until this job lets go of mutex_.
        idle_.notify_all();
    });
}

void PictureDecoder::begin_held() {
    // Begins strictly in order. With a budget of 100 and 60 in hand, a front picture of 50 waits,
    // and so do smaller ones behind it. When nothing is in hand the front begins whatever its
    // size, or one above the budget would wait for ever.
    while (!held_.empty() && (in_hand_ == 0 || in_hand_ + held_.front().pixels <= budget_)) {
        Held next = std::move(held_.front());
        held_.pop_front();
        begin(std::move(next));
    }
}

void PictureDecoder::settle(int id) {
    // An id that never began, or was settled before, gives nothing back, so calling this again
    // does no harm.
    if (const auto it = begun_pixels_.find(id); it != begun_pixels_.end()) {
        in_hand_ -= it->second;
        begun_pixels_.erase(it);
    }
    begin_held();
}

std::optional<PictureDecoder::Decoded> PictureDecoder::take_finished() {
    std::optional<Decoded> d;
    {
        const std::lock_guard lock(mutex_);
        if (finished_.empty()) return std::nullopt;
        d = std::move(finished_.front());
        finished_.pop_front();
    }
    jobs_.erase(d->id);
    // Done after the lock is released, because settle() can begin another job and begin() takes
    // mutex_ itself.
    settle(d->id);
    return d;
}

std::optional<std::size_t> PictureDecoder::next_finished_bytes() {
    const std::lock_guard lock(mutex_);
    if (finished_.empty()) return std::nullopt;
    const Decoded& next = finished_.front();
    // A banded result has no whole surface, so its first band is measured; a failed decode has
    // neither and gives 0.
    const SDL_Surface* pixels = next.bands.empty() ? next.pixels.get() : next.bands.front().pixels.get();
    return pixels ? static_cast<std::size_t>(pixels->h) * static_cast<std::size_t>(pixels->pitch) : 0;
}

PictureDecoder::Decoded PictureDecoder::wait_for(int id) {
    // Not begun yet, so it is decoded here and now in the calling thread. It never counted against
    // the budget, so there is nothing to settle.
    if (const auto held = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.id == id; });
        held != held_.end()) {
        const Held job = std::move(*held);
        held_.erase(held);
        return run(job);
    }
    const auto job = jobs_.find(id);
    if (job == jobs_.end()) return Decoded{id, nullptr, "it was never read", {}};
    pool_.wait(job->second);
    jobs_.erase(job);
    // Stays as the answer if the finished job left no result under this id.
    Decoded d{id, nullptr, "it was never read", {}};
    {
        const std::lock_guard lock(mutex_);
        const auto done =
            std::find_if(finished_.begin(), finished_.end(), [&](const Decoded& f) { return f.id == id; });
        if (done != finished_.end()) {
            d = std::move(*done);
            finished_.erase(done);
        }
    }
    settle(id);
    return d;
}

void PictureDecoder::drop(int id) {
    std::erase_if(held_, [&](const Held& h) { return h.id == id; });
    if (const auto job = jobs_.find(id); job != jobs_.end()) {
        forget(job->second);
        jobs_.erase(job);
    }
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(finished_, [&](const Decoded& d) { return d.id == id; });
    }
    settle(id);
}

std::optional<PictureDecoder::Decoded> PictureDecoder::take_next() {
    // What is ready goes first, then a job already begun, and only then a held one, which is
    // decoded on the spot.
    if (std::optional<Decoded> done = take_finished()) return done;
    if (!jobs_.empty()) return wait_for(jobs_.begin()->first);
    if (!held_.empty()) return wait_for(held_.front().id);
    return std::nullopt;
}

// Runs on a worker or in the calling thread, so it touches only the job, its own result and
// format_, which needs no lock. A failure returns early with the error set and no pixels.
PictureDecoder::Decoded PictureDecoder::run(const Held& job) const {
    Decoded d{job.id, nullptr, {}, {}};
    CheckedPicture file;
    if (!job.path.empty()) {
        file = read_checked_png(job.path, PictureLimit{});
        if (!file.ok()) {
            d.error = file.error;
            return d;
        }
        d.width = file.width;
        d.height = file.height;
    }
    const int frames = job.frames;
    const std::vector<unsigned char>& bytes = job.path.empty() ? job.bytes : file.bytes;
    const std::size_t whole = job.path.empty() ? job.pixels : pixel_bytes(file.width, file.height);
    // A strip of 1024 x 1024 is exactly 4 MiB and takes this way; smaller ones, and pictures with
    // no frames, are read whole. If packing gives nothing, the ordinary way below still follows.
    if (frames > 0 && whole >= packed_while_read_from) {
        if (std::optional<PackedStrip> packed = decode_trimmed_png(bytes, frames, format_)) {
            d.layout = std::move(packed->layout);
            d.pixels = in_format(std::move(packed->pixels), format_, d.error);
            for (BandPixels& b : packed->bands) {
                b.pixels = in_format(std::move(b.pixels), format_, d.error);
                if (!b.pixels) return d;
            }
            d.bands = std::move(packed->bands);
            d.cells = cut_cells(d.layout, d.bands);
            return d;
        }
    }
    SurfacePtr pixels = read_pixels(bytes, d.error);
    // Trimmed before the conversion, so that only the packed frames are copied.
    if (pixels && frames > 0) {
        // When trimming gives nothing, the strip goes on untrimmed with an empty layout.
        if (std::optional<TrimmedStrip> trimmed = trim_strip(*pixels, frames)) {
            pixels = std::move(trimmed->pixels);
            d.layout = std::move(trimmed->layout);
        }
    }
    d.pixels = in_format(std::move(pixels), format_, d.error);
    if (!d.pixels) return d;
    const std::vector<SDL_Rect> areas = band_areas(d.layout, frames, d.pixels->w, d.pixels->h);
    // No areas means the picture need not be cut and stays whole in d.pixels.
    if (areas.empty()) return d;
    d.bands = cut_bands(*d.pixels, areas);
    if (d.bands.empty()) d.error = SDL_GetError();
    // The bands replace the whole surface, so its memory is released before the result waits to be
    // taken.
    d.pixels.reset();
    d.cells = cut_cells(d.layout, d.bands);
    return d;
}

}  // namespace platform::sdl
