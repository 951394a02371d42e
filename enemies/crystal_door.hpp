#pragma once
// The crystal door in front of a passage that a breakable block closes. Used by the hero, it plays a short scene:
// its light goes out, it slides 200 px up into the ceiling with dust and shaking, and the block nearest to it is
// removed. It keeps no record: every visit finds it closed with its block in place.
#include "core/interactive_base.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// fechado: 1 while closed; abrindo: 1 while it rises; brilho_luz: the opacity of its light once opening began.
#define OB_PORTAO_CRISTAL_FIELDS(F) \
    F(int, fechado, 1)              \
    F(int, abrindo, 0)              \
    F(double, brilho_luz, 1)
class ob_portao_cristal : public ob_interativo_parent {
public:
    static constexpr int timer_open = 1;
    static constexpr int timer_raised = 2;
    static constexpr int wait_frames = 50;
    static constexpr int rise_frames = 200;
    static constexpr double opening_speed = 0.15;
    static constexpr double width = 92;
    static constexpr double dust_below = 340;

    GAME_FIELDS(ob_portao_cristal, ob_interativo_parent, OB_PORTAO_CRISTAL_FIELDS)
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_animation_end() override;
    void on_draw() override;

private:
    bool used_ = false;
};

void register_crystal_door_kinds(platform::KindRegistry& reg);

}  // namespace game
