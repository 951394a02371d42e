#pragma once
// The save notices: what the load or the save had to tell the player (a save that could not be read, the
// backup used instead, a save that could not be written) waits until the title's buttons are up or play is
// free, then shows as a notice with a confirm button, one after another. In play the game pauses under it.
#include <deque>
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"
#include "save/save_notice.hpp"

namespace game {

class ob_aviso_dados : public ob_render {
public:
    void on_create() override;
    void on_step() override;

    std::deque<SaveNotice> pending;
    platform::InstanceId shown = platform::noone;  // the notice open now
    bool paused_play = false;                       // it paused play, which it gives back when closed

private:
    bool can_show() const;
    void show(SaveNotice notice);
    void give_play_back();
};

// The two lines of a save notice, Portuguese sources of the translation tables.
struct SaveNoticeText {
    const char* line_1;
    const char* line_2;
};
SaveNoticeText save_notice_text(SaveNotice notice);

// Queues a notice in the current world, at most once while it waits.
void queue_save_notice(SaveNotice notice);

void register_save_notice_kinds(platform::KindRegistry& reg);

}  // namespace game
