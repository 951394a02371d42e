#pragma once
// Picture decoding on the loading work's worker threads, so that a loading step that binds dozens of pictures
// costs its frame only the reading of the files. Results come back through a mutex-protected list; the frame
// thread makes the textures, and when it needs one picture now it decodes it itself or waits for its worker.
// The pixels of decodes begun and not yet taken stay within a byte budget: a boss's strips of tens of megabytes
// each, decoded all at once, would otherwise hold more than the pictures themselves. Jobs past it wait their turn.
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/worker_pool.hpp"
#include "platform/sdl/picture_bands.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/strip_cells.hpp"
#include "platform/sdl/trimmed_strip.hpp"

namespace platform::sdl {

// Decodes a picture file held in memory into a surface of `format`; null with `error` said when it fails.
SurfacePtr decode_picture(const std::vector<unsigned char>& bytes, Uint32 format, std::string& error);

class PictureDecoder {
public:
    struct Decoded {
        int id = 0;
        SurfacePtr pixels;  // null when the decode failed, or when it came in bands
        std::string error;
        StripLayout layout;  // of the pixels, when they were trimmed
        int width = 0, height = 0;  // the file's, for a picture read here from its file
        std::vector<BandPixels> bands{};  // a large picture's pixels, cut into the bands it is made in
        std::optional<StripCells> cells{};  // a large strip's, when kept in cells
        bool ok() const { return pixels || !bands.empty() || cells; }
    };

    // A picture's bytes of pixels as decoded, before any trimming.
    static std::size_t pixel_bytes(int width, int height);
    static constexpr std::size_t default_budget = std::size_t{32} << 20;

    // `format` is the pixel format the textures are made in; `budget` bounds the pixels in hand (one picture
    // larger than it is decoded alone).
    explicit PictureDecoder(Uint32 format, WorkerPool& pool = WorkerPool::shared(),
                            std::size_t budget = default_budget);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // A picture of `frames` frames (0: unknown) comes back trimmed when that saves memory; `pixels` is its
    // pixel_bytes(), what it counts against the budget.
    void submit(int id, std::vector<unsigned char> bytes, int frames, std::size_t pixels);
    // The same for a picture not read yet: its file is read and checked on the worker too, so that a slow disk
    // holds up no frame. Its pixels are not known before, and count for nothing against the budget.
    void submit_file(int id, std::string path, int frames);
    // A finished decode, if any; never waits.
    std::optional<Decoded> take_finished();
    // The pixel bytes of the decode take_finished() gives next (0 for a failed one, its first band's for one in
    // bands); nothing when none is finished.
    std::optional<std::size_t> next_finished_bytes();
    // The decode of `id`, done on this thread when no worker has begun it. `id` must have been submitted and not
    // taken or dropped.
    Decoded wait_for(int id);
    // Forgets a job not yet begun or finished; one running now is still handed back when done.
    void drop(int id);
    // A finished decode, waiting for one (or running one held back here) when none is finished; none once
    // every job submitted has been taken or dropped.
    std::optional<Decoded> take_next();
    // Pixels of the decodes begun and not yet taken or dropped, at most the budget unless one picture is larger.
    std::size_t pixels_in_hand() const { return in_hand_; }

private:
    struct Held {
        int id = 0;
        std::string path;  // of a file still to read, else empty
        std::vector<unsigned char> bytes;
        int frames = 0;
        std::size_t pixels = 0;
    };
    Decoded run(const Held& job) const;
    void begin(Held job);
    // Begins the jobs held back, oldest first, while their pixels fit the budget.
    void begin_held();
    // The pixels of a job taken or dropped leave the budget.
    void settle(int id);
    // Stops a job from beginning, if no worker has begun it.
    void forget(WorkerPool::JobId job);

    const Uint32 format_;
    WorkerPool& pool_;
    const std::size_t budget_;
    // Jobs begun and not yet taken or dropped, jobs held back, and the pixels begun; the frame thread's alone.
    std::map<int, WorkerPool::JobId> jobs_;
    std::map<int, std::size_t> begun_pixels_;
    std::deque<Held> held_;
    std::size_t in_hand_ = 0;
    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<Decoded> finished_;  // filled by the workers
    int outstanding_ = 0;           // jobs submitted that have neither run nor been stopped from beginning
};

}  // namespace platform::sdl
