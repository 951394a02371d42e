#pragma once
// A picture file read into memory and checked before any decoder sees it: the image libraries loop for ever on a
// chunk that runs past the end of the file and allocate whatever size a header declares, and pack pictures can
// come from a download.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The largest picture a file may hold.
struct PictureLimit {
    int width = 16384;
    int height = 4096;
    // A strip of `frames` frames of frame_w x frame_h.
    static PictureLimit strip(int frames, int frame_w, int frame_h);
    bool operator==(const PictureLimit&) const = default;
};

struct CheckedPicture {
    std::string path;
    std::vector<unsigned char> bytes;  // the whole file; empty when refused
    int width = 0, height = 0;         // from its header
    std::string error;                 // why it was refused; empty when it may be decoded
    bool ok() const { return error.empty(); }
};

// True when the bytes begin with the PNG signature.
bool looks_like_png(const std::vector<unsigned char>& bytes);
// Walks the PNG chunk list of `bytes`: the signature, a header chunk first, every chunk's length, type and CRC
// within the file up to the end chunk, at least one data chunk, and a size from 1 x 1 up to the limit.
// Fills width and height, or error with the reason.
void check_png(CheckedPicture& picture, const PictureLimit& limit);
// Reads the file whole, unchecked; error says so when it cannot be read.
CheckedPicture read_picture_file(const std::string& path);
// Reads the file whole and checks it.
CheckedPicture read_checked_png(const std::string& path, const PictureLimit& limit);

}  // namespace platform
