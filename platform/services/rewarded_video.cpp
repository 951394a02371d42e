/*
 * Both services run on one counter, waiting_: -1 means idle, above 0 counts frames down in tick(),
 * and 0 means an outcome is ready. show() sets it, and poll() hands the outcome out once by
 * putting it back to -1. With 3 frames, three ticks must pass before poll() answers.
 */
#include "platform/services/rewarded_video.hpp"

#include <cmath>
#include <string>

#include "platform/io/ini.hpp"

namespace platform {
namespace {

constexpr std::size_t largest_settings = 16u << 10;
constexpr int longest_video = 5 * 60 * 60;
RewardedVideo* chosen_video = nullptr;

}  // namespace

LocalRewardedVideo::LocalRewardedVideo(std::optional<FileFolder> folder) {
    const FileFolder& f = folder ? *folder : working_directory();
    const std::optional<std::string> text = f.read_text(settings_file, largest_settings);
    if (!text) return;
    const IniValues ini = IniValues::parse(*text);
    const double frames = ini.number_or("video", "frames", default_frames);
    // The range is tested before rounding, so the conversion to int cannot overflow; a value
    // outside 1 to 18000 leaves the default of 1800.
    if (frames >= 1 && frames <= longest_video) frames_ = static_cast<int>(std::lround(frames));
    if (ini.text_or("video", "outcome", "granted") == "failed") outcome_ = VideoOutcome::failed;
}

bool LocalRewardedVideo::show() {
    if (waiting_ >= 0) return false;
    waiting_ = frames_;
    return true;
}

void LocalRewardedVideo::tick() {
    if (waiting_ > 0) --waiting_;
}

std::optional<VideoOutcome> LocalRewardedVideo::poll() {
    if (waiting_ != 0) return std::nullopt;
    waiting_ = -1;
    return outcome_;
}

bool ScriptedRewardedVideo::show() {
    if (waiting_ >= 0) return false;
    ++shown_;
    if (answers_.empty()) {
        current_ = Answer{VideoOutcome::failed, 0};
    } else {
        current_ = answers_.front();
        answers_.pop_front();
    }
    // A negative count becomes 0, ready without a tick, because -1 would read as idle and the
    // outcome would never come.
    waiting_ = current_.frames < 0 ? 0 : current_.frames;
    return true;
}

void ScriptedRewardedVideo::tick() {
    if (waiting_ > 0) --waiting_;
}

std::optional<VideoOutcome> ScriptedRewardedVideo::poll() {
    if (waiting_ != 0) return std::nullopt;
    waiting_ = -1;
    return current_.outcome;
}

RewardedVideo& rewarded_video() {
    if (chosen_video) return *chosen_video;
    // Built on the first call that finds nothing chosen, so video.ini is read then and not again.
    static LocalRewardedVideo fallback;
    return fallback;
}

void set_rewarded_video(RewardedVideo* chosen) { chosen_video = chosen; }

}  // namespace platform
