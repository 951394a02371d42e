#pragma once
// The rewarded-video ad service: a video is shown and either grants its reward or fails (no video to show, or
// closed early). No ad network exists on this machine: LocalRewardedVideo plays for a set time and grants, or
// fails, as the settings file video.ini of the game's folder says. ScriptedRewardedVideo answers with the
// outcomes a test lines up.
#include <deque>
#include <optional>

#include "platform/io/files.hpp"

namespace platform {

enum class VideoOutcome { granted, failed };

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    // Starts a video; false while one is showing.
    virtual bool show() = 0;
    // The video's outcome once it has come, then nothing until the next one.
    virtual std::optional<VideoOutcome> poll() = 0;
    // Stops a video that is showing; it gives no outcome.
    virtual void stop() = 0;
    // One frame passes.
    virtual void tick() = 0;
};

// video.ini:  [video] frames=1800  outcome=granted|failed
// A missing or unreadable file gives a 30-second video that grants.
class LocalRewardedVideo : public RewardedVideo {
public:
    static constexpr const char* settings_file = "video.ini";
    static constexpr int default_frames = 30 * 60;

    explicit LocalRewardedVideo(std::optional<FileFolder> folder = std::nullopt);
    bool show() override;
    std::optional<VideoOutcome> poll() override;
    void stop() override { waiting_ = -1; }
    void tick() override;

private:
    int frames_ = default_frames;
    VideoOutcome outcome_ = VideoOutcome::granted;
    int waiting_ = -1;
};

// One lined-up outcome per video, each after its frames; a video with none lined up fails at once.
class ScriptedRewardedVideo : public RewardedVideo {
public:
    struct Answer {
        VideoOutcome outcome = VideoOutcome::granted;
        int frames = 1;
    };
    void line_up(Answer answer) { answers_.push_back(answer); }
    bool show() override;
    std::optional<VideoOutcome> poll() override;
    void stop() override { waiting_ = -1; }
    void tick() override;
    int shown() const { return shown_; }

private:
    std::deque<Answer> answers_;
    Answer current_;
    int waiting_ = -1;
    int shown_ = 0;
};

// The service the game uses: a LocalRewardedVideo on the working directory unless one is set.
RewardedVideo& rewarded_video();
void set_rewarded_video(RewardedVideo* chosen);  // nullptr goes back to the default

}  // namespace platform
