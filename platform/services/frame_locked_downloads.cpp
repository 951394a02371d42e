/*
 * Gives out its own transfer ids and maps each to one of the service below, so that timing
 * underneath never shows. A fetch starts the lower transfer at once and add() records the entry;
 * state() then reports that entry's own copy, which stays untouched until hand_over_due() reaches
 * hand_over(). An entry leaves the map on cancel(), or once it is both handed over and no longer
 * watched.
 */
#include "platform/services/frame_locked_downloads.hpp"

#include <chrono>
#include <thread>
#include <utility>

namespace platform {

FrameLockedDownloads::~FrameLockedDownloads() {
    for (auto& [id, t] : transfers_)
        if (!t.handed_over) {
            below_.cancel(t.below);
            if (t.folder) t.folder->remove(staged_name(t.name, id));
        }
}

std::string FrameLockedDownloads::staged_name(const std::string& name, TransferId id) {
    return name + ".due" + std::to_string(id) + ".part";
}

TransferId FrameLockedDownloads::add(Transfer t) {
    const TransferId id = next_id_++;
    // Asked while the clock reads 41, a transfer is due at 42: a hand_over_due() call still at 41
    // passes it by, and the first at 42 or later takes it.
    t.due_frame = clock_.frames() + 1;  // the end of the frame it is asked in
    transfers_.emplace(id, std::move(t));
    return id;
}

TransferId FrameLockedDownloads::fetch_file(const std::string& url, const FileFolder& folder, const std::string& name,
                                            const TransferLimits& limits, std::optional<std::string> sha1) {
    Transfer t;
    t.folder = folder;
    t.name = name;
    // The staged name needs the id before add() gives it out, so next_id_ is read here without
    // advancing it. Nothing may take an id between this line and add(), or the later rename and
    // remove would look for another file.
    t.below = below_.fetch_file(url, folder, staged_name(name, next_id_), limits, std::move(sha1));
    return add(std::move(t));
}

TransferId FrameLockedDownloads::fetch_text(const std::string& url, const TransferLimits& limits) {
    Transfer t;
    t.below = below_.fetch_text(url, limits);
    return add(std::move(t));
}

std::optional<TransferState> FrameLockedDownloads::state(TransferId id) const {
    const auto it = transfers_.find(id);
    if (it == transfers_.end() || !it->second.watched) return std::nullopt;
    return it->second.state;
}

void FrameLockedDownloads::cancel(TransferId id) {
    const auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    if (!it->second.handed_over) {
        // Once the service below has forgotten it, it can no longer land: what it already staged goes.
        below_.cancel(it->second.below);
        // Only the staged file goes. After the hand-over, cancelling just forgets the entry and
        // leaves the finished file under its own name.
        if (it->second.folder) it->second.folder->remove(staged_name(it->second.name, id));
    }
    transfers_.erase(it);
}

void FrameLockedDownloads::let_go(TransferId id) {
    const auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    if (it->second.handed_over) transfers_.erase(it);
    else it->second.watched = false;
}

bool FrameLockedDownloads::busy() const {
    for (const auto& [id, t] : transfers_)
        if (!t.handed_over) return true;
    return false;
}

void FrameLockedDownloads::hand_over_due() {
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        Transfer& t = it->second;
        if (!t.handed_over && t.due_frame <= clock_.frames()) hand_over(it->first, t);
        // The erase comes after the hand-over, which still uses the entry, and erase() returns the
        // next iterator so the walk goes on.
        it = t.handed_over && !t.watched ? transfers_.erase(it) : std::next(it);
    }
}

void FrameLockedDownloads::hand_over(TransferId id, Transfer& t) {
    std::optional<TransferState> below = below_.state(t.below);
    while (below && below->phase == TransferPhase::in_progress) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        below = below_.state(t.below);
    }
    below_.let_go(t.below);
    t.handed_over = true;
    TransferState& s = t.state;
    // The service below no longer knows the transfer, so there is no outcome to copy and it counts
    // as unreachable.
    if (!below) {
        s.phase = TransferPhase::failed;
        s.fault = TransferFault::unreachable;
    } else if (below->phase == TransferPhase::failed) {
        // How far a failed transfer got is timing; only why it failed is kept.
        s.phase = TransferPhase::failed;
        s.fault = below->fault;
    } else {
        s.phase = TransferPhase::finished;
        s.received = s.content_length = below->received;
        s.body = std::move(below->body);
    }
    if (!t.folder) return;
    const std::string staged = staged_name(t.name, id);
    // The file takes its own name before the game can see the finished state; if the rename fails,
    // the whole state is replaced, sizes included.
    if (s.phase == TransferPhase::finished && !t.folder->rename(staged, t.name, Overwrite::yes)) {
        s = TransferState{TransferPhase::failed, 0, 0, {}, TransferFault::file_error};
    }
    t.folder->remove(staged);
}

}  // namespace platform
