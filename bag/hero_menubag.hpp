#pragma once
// The hero figure that the items and status tabs show in their panels. It flashes over itself when its flags
// are set (the level-up step sets level_up) and clears them 40 frames after the first flash.
#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"

namespace game {

#define OB_HERO_MENUBAG_FIELDS(F) \
    F(double, alpha, 1)           \
    F(double, level_up, 0)        \
    F(double, brilho_hp_up, 0)    \
    F(double, brilho_sp_up, 0)

class ob_hero_menubag : public ob_render {
    GAME_FIELDS(ob_hero_menubag, ob_render, OB_HERO_MENUBAG_FIELDS)
    static constexpr int timer_clear = 0;
    static constexpr int flash_frames = 40;
    static constexpr double animation_speed = 0.1;

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

}  // namespace game
