#pragma once
// Picture decoding on a few worker threads of our own, so that a loading step that binds dozens of pictures
// costs its frame only the reading of the files. Results come back through a mutex-protected list; the frame
// thread makes the textures, and when it needs one picture now it decodes it itself or waits for its worker.
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {

// Decodes a picture file held in memory into a surface of `format`; null with `error` said when it fails.
SurfacePtr decode_picture(const std::vector<unsigned char>& bytes, Uint32 format, std::string& error);

class PictureDecoder {
public:
    struct Decoded {
        int id = 0;
        SurfacePtr pixels;  // null when the decode failed
        std::string error;
    };

    // Workers start with the first job; `format` is the pixel format the textures are made in.
    explicit PictureDecoder(Uint32 format);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    void submit(int id, std::vector<unsigned char> bytes);
    // A finished decode, if any; never waits.
    std::optional<Decoded> take_finished();
    // The decode of `id`, done on this thread when no worker has begun it. `id` must have been submitted and not
    // taken or dropped.
    Decoded wait_for(int id);
    // Forgets a job not yet begun or finished; one running now is still handed back when done.
    void drop(int id);
    // Returns once every job submitted so far is finished (this thread helps with those not yet begun).
    void finish_all();

private:
    struct Job {
        int id = 0;
        std::vector<unsigned char> bytes;
    };
    Decoded run(Job& job) const;
    void work();

    const Uint32 format_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queued_;
    std::deque<Decoded> finished_;
    std::vector<int> running_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace platform::sdl
