#pragma once
// Repairing the data: every pack and the record of shipped pack versions are deleted, then the updater's room
// fetches the packs again. The save and the settings stay.
#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_reparando_dados : public ob_render {
public:
    static constexpr int repair_at = 10;    // frames after creation
    static constexpr int leave_wait = 320;  // after the repair

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

void register_repair_kinds(platform::KindRegistry& reg);

}  // namespace game
