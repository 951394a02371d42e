#pragma once
// Picture decoding on the loading work's worker threads, so that a loading step that binds dozens of pictures
// costs its frame only the reading of the files. Results come back through a mutex-protected list; the frame
// thread makes the textures, and when it needs one picture now it decodes it itself or waits for its worker.
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/worker_pool.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/trimmed_strip.hpp"

namespace platform::sdl {

// Decodes a picture file held in memory into a surface of `format`; null with `error` said when it fails.
SurfacePtr decode_picture(const std::vector<unsigned char>& bytes, Uint32 format, std::string& error);

class PictureDecoder {
public:
    struct Decoded {
        int id = 0;
        SurfacePtr pixels;  // null when the decode failed
        std::string error;
        StripLayout layout;  // of the pixels, when they were trimmed
    };

    // `format` is the pixel format the textures are made in.
    explicit PictureDecoder(Uint32 format, WorkerPool& pool = WorkerPool::shared());
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // A picture of `frames` frames (0: unknown) comes back trimmed when that saves memory.
    void submit(int id, std::vector<unsigned char> bytes, int frames = 0);
    // A finished decode, if any; never waits.
    std::optional<Decoded> take_finished();
    // The pixel bytes of the decode take_finished() gives next (0 for a failed one); nothing when none is finished.
    std::optional<std::size_t> next_finished_bytes();
    // The decode of `id`, done on this thread when no worker has begun it. `id` must have been submitted and not
    // taken or dropped.
    Decoded wait_for(int id);
    // Forgets a job not yet begun or finished; one running now is still handed back when done.
    void drop(int id);
    // Returns once every job submitted so far is finished (this thread helps with those not yet begun).
    void finish_all();

private:
    Decoded run(int id, const std::vector<unsigned char>& bytes, int frames) const;
    // Stops a job from beginning, if no worker has begun it.
    void forget(WorkerPool::JobId job);

    const Uint32 format_;
    WorkerPool& pool_;
    // Jobs submitted and not yet taken or dropped; the frame thread's alone.
    std::map<int, WorkerPool::JobId> jobs_;
    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<Decoded> finished_;  // filled by the workers
    int outstanding_ = 0;           // jobs submitted that have neither run nor been stopped from beginning
};

}  // namespace platform::sdl
