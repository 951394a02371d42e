#pragma once
// The one cloud saved-game slot and the player's sign-in. No cloud service exists on this machine: the local
// stand-in keeps the slot as a file of the game's folder and answers a download a few frames after it is
// asked, or never, so that every path of its callers runs.
#include <optional>
#include <string>
#include <utility>

#include "platform/io/files.hpp"

namespace platform {

class CloudSlot {
public:
    virtual ~CloudSlot() = default;
    virtual bool signed_in() const = 0;
    // Sends the bytes with a description; the answer is not awaited.
    virtual void upload(const std::string& bytes, const std::string& description) = 0;
    // Asks for the slot's bytes; poll() gives the answer once it has come (nothing while it has not).
    virtual void request_download() = 0;
    virtual std::optional<std::optional<std::string>> poll() = 0;
    // One frame passes.
    virtual void tick() = 0;
};

// Stand-in: the slot is the file cloud_slot.dat in `folder` (the working directory when none is given); a
// download answers after `answer_frames` frames, or never when `never_answer` is set.
class LocalCloudSlot : public CloudSlot {
public:
    LocalCloudSlot(std::optional<FileFolder> folder, bool signed_in, int answer_frames = 30, bool never_answer = false)
        : folder_(std::move(folder)), signed_in_(signed_in), answer_frames_(answer_frames),
          never_answer_(never_answer) {}
    bool signed_in() const override { return signed_in_; }
    void upload(const std::string& bytes, const std::string& description) override;
    void request_download() override;
    std::optional<std::optional<std::string>> poll() override;
    void tick() override;
    int uploads() const { return uploads_; }

private:
    const FileFolder& folder() const { return folder_ ? *folder_ : working_directory(); }
    std::optional<FileFolder> folder_;
    bool signed_in_;
    int answer_frames_;
    bool never_answer_;
    int waiting_ = -1;  // frames until the download answers; -1 when none is asked
    bool answered_ = false;
    int uploads_ = 0;
};

// The slot the game uses: a signed-out stand-in on the working directory unless one is set (tests, builds).
CloudSlot& cloud_slot();
void set_cloud_slot(CloudSlot* slot);  // nullptr goes back to the default

}  // namespace platform
