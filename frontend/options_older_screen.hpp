#pragma once
// The earlier form of the options screen: seven rows by room on every build (no screen-mode or filter row),
// growing and shrinking in both directions, building after 4 frames and writing four settings when it closes.
// Nothing in the game opens it. It belongs to the options screen's family, so that the notices and the rows
// treat it as the options screen.
#include "frontend/options_screen.hpp"

namespace game {

// The rows top to bottom for the room; the last two slots stay empty.
OptionsSlots older_options_slots(bool title_room);

class ob_menu_options_control_old : public ob_menu_options_control {
public:
    static constexpr int build_frames = 4;
    static constexpr double highest_row = 6;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_room_end() override;

private:
    void close_older();
    int grown_frames_ = 0;
};

void register_older_options_kinds(platform::KindRegistry& reg);

}  // namespace game
