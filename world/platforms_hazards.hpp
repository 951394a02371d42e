#pragma once
// The hazards: the spikes before the second boss, and the ground poison plant with the mist it puffs.
#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Hurts the living hero while he overlaps them (his invulnerability after a hit spaces the blows) and kills
// any enemy that touches them, whatever its HP.
class ob_stage_2_espinhos : public ob_render {
public:
    static constexpr double damage_percent = 30;  // of the hero's maximum HP, before his defence
    void on_create() override;
    void on_step() override;
    void on_collision(platform::Instance& other) override;
};

// Puffs a poison mist 144 px along its facing (image_angle 0 up, 90 left, 180 down, 270 right) every 100 frames,
// and breaks at once at a hero blow, to stand again when the room is entered anew.
#define OB_PLANTA_CHAO_FIELDS(F) \
    F(double, timer, 100)        \
    F(double, timer_start, 100)
class ob_planta_chao : public ob_render {
public:
    GAME_FIELDS(ob_planta_chao, ob_render, OB_PLANTA_CHAO_FIELDS)
    static constexpr double cycle_frames = 100;
    static constexpr double mist_reach = 144;
    void on_create() override;
    void on_step() override;
    void on_end_step() override;  // a blow this frame
    void on_animation_end() override;

private:
    void burst();
};

// Poisons the hero every frame it touches him, for the length of its animation.
class ob_planta_chao_nevoa : public ob_render {
public:
    static constexpr double hearing_range = 400;
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
};

void register_hazard_kinds(platform::KindRegistry& reg);

}  // namespace game
