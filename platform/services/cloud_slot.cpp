/*
 * Keeps the slot in a file and plays out a download as a countdown: request_download() starts it,
 * tick() lowers it, and poll() hands over the answer once when it reaches 0.
 */
#include "platform/services/cloud_slot.hpp"

#include <memory>

namespace platform {
namespace {
constexpr const char* slot_file = "cloud_slot.dat";
constexpr std::size_t largest_slot = 16u << 20;
CloudSlot* chosen_slot = nullptr;
}  // namespace

void LocalCloudSlot::upload(const std::string& bytes, const std::string&) {
    if (!signed_in_) return;
    ++uploads_;
    // An upload that fails is not retried, as with the real service; the next save sends again.
    (void)folder().write_atomic(slot_file, bytes);
}

void LocalCloudSlot::request_download() {
    waiting_ = answer_frames_;
    answered_ = false;
}

void LocalCloudSlot::tick() {
    if (waiting_ > 0 && !never_answer_) --waiting_;
}

std::optional<std::optional<std::string>> LocalCloudSlot::poll() {
    if (never_answer_ || waiting_ != 0 || answered_) return std::nullopt;
    answered_ = true;
    waiting_ = -1;
    // The outer optional says that the answer has come, the inner one whether it holds bytes;
    // signed out, the caller gets an answer without any.
    if (!signed_in_) return std::optional<std::string>{};
    return folder().read_text(slot_file, largest_slot);
}

CloudSlot& cloud_slot() {
    // The chosen slot is only pointed to, so it must outlive its use here.
    if (chosen_slot) return *chosen_slot;
    static LocalCloudSlot fallback(std::nullopt, false);
    return fallback;
}

void set_cloud_slot(CloudSlot* slot) { chosen_slot = slot; }

}  // namespace platform
