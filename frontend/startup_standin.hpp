#pragma once
// Until the title exists, the last room of the start-up chain stands in for it and leads straight to the camp.
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_startup_standin : public platform::Instance {
public:
    // Not a round number: with it the whole way in is a whole number of the culling's 30-frame beats longer than
    // before the splash and pack rooms came, so the recorded runs meet the enemies on the same beat.
    static constexpr int frames_before_camp = 73;
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw_gui() override;
};

void register_startup_standin_kinds(platform::KindRegistry& reg);

}  // namespace game
