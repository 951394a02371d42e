#pragma once
// Deleting the saved data from the title's options: the save is reset, the reset save loaded, and the title's
// data loading brings the buttons back, under a "deleting" overlay that holds every other control meanwhile.
#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_reset_save : public ob_render {
public:
    static constexpr int reset_at = 10;        // frames after creation
    static constexpr int load_wait = 60;       // after the reset's own wait
    static constexpr int hand_over_wait = 60;  // after the load's save
    static constexpr double loading_x = 219, loading_y = 403;  // where the title makes its data loading

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;

    int resete_completo = 0;  // 1 once the reset save is loaded
};

void register_reset_save_kinds(platform::KindRegistry& reg);

}  // namespace game
