#pragma once
// Until the start-up chain and the title exist, one room stands in for them and leads straight to the camp.
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_startup_standin : public platform::Instance {
public:
    static constexpr int frames_before_camp = 60;
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw_gui() override;
};

void register_frontend_kinds(platform::KindRegistry& reg);

}  // namespace game
