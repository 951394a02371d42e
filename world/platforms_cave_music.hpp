#pragma once
// The switch between the first region's surface and cave music: in the cave's entrance room it follows the
// hero across its height, and entering some rooms sets the version those rooms need. The music changes 50
// frames after each change of version.
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_stage_1_music_cave : public platform::Instance {
public:
    static constexpr int swap_delay = 50;
    ob_stage_1_music_cave() { visible = false; }
    void on_step() override;
    void on_room_start() override;
    void on_alarm(int n) override;
};

void register_cave_music_kinds(platform::KindRegistry& reg);

}  // namespace game
