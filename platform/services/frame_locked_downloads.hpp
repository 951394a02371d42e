#pragma once
// Downloads whose results the game takes at a frame fixed by the input alone, for runs on the virtual clock.
// Each transfer runs on the service below as usual, but into a staged name; until the end of the frame it was
// asked in the game sees it in progress with nothing received, and at that frame's end the frame thread waits
// for it to end, puts a finished file under its own name and hands the result over. So a slow server or a
// loaded machine costs wall time, never a different game.
#include <cstdint>
#include <map>

#include "platform/runtime/clock.hpp"
#include "platform/services/downloads.hpp"

namespace platform {

class FrameLockedDownloads final : public Downloads {
public:
    // Runs its transfers on `below`, counting frames on `clock`; both must outlive it.
    FrameLockedDownloads(Downloads& below, const VirtualClock& clock) : below_(below), clock_(clock) {}
    // What is not handed over yet is cancelled, its staged file deleted.
    ~FrameLockedDownloads() override;
    FrameLockedDownloads(const FrameLockedDownloads&) = delete;
    FrameLockedDownloads& operator=(const FrameLockedDownloads&) = delete;

    TransferId fetch_file(const std::string& url, const FileFolder& folder, const std::string& name,
                          const TransferLimits& limits, std::optional<std::string> sha1 = {}) override;
    TransferId fetch_text(const std::string& url, const TransferLimits& limits) override;
    std::optional<TransferState> state(TransferId id) const override;
    void cancel(TransferId id) override;
    void let_go(TransferId id) override;
    // True while a transfer is not handed over yet.
    bool busy() const override;

    // Hands over every transfer due by the clock's frame count, waiting for those still running; called at the
    // end of each frame.
    void hand_over_due();

    // The name a file transfer is written under until it is handed over; it ends in ".part" like every file
    // that is not whole yet.
    static std::string staged_name(const std::string& name, TransferId id);

private:
    struct Transfer {
        TransferId below = no_transfer;
        std::uint64_t due_frame = 0;
        std::optional<FileFolder> folder;  // set for a file transfer
        std::string name;
        bool handed_over = false;
        bool watched = true;
        TransferState state;
    };
    TransferId add(Transfer t);
    void hand_over(TransferId id, Transfer& t);

    Downloads& below_;
    const VirtualClock& clock_;
    std::map<TransferId, Transfer> transfers_;
    TransferId next_id_ = 1;
};

}  // namespace platform
