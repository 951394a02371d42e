#pragma once
// The autosave overlay: saves at once and says so for 50 frames over the running game (it never pauses it).
// A save that could not be written says that instead.
#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_save : public ob_render {
public:
    static constexpr int shown_frames = 50;
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw_begin() override;
    void on_draw() override;
    // False once the save is known not to have been written (a failed sync is known some frames later).
    bool saved() const;

private:
    bool saved_ = false;
};

void register_save_kinds(platform::KindRegistry& reg);

}  // namespace game
