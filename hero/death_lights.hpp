#pragma once
// The rising lights of the death sequence: the death timeline sends them up from frame 200 of the death, and
// the game-over screen keeps them just in front of it.
#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// A rising light of the death sequence; it keeps rising while the world is frozen.
#define OB_EFFECT_GAMEOVER_FIELDS(F) \
    F(double, start_scala, 1)        \
    F(double, scala, 0)              \
    F(double, life, 0)               \
    F(double, movx, 0)               \
    F(double, w, 120)                \
    F(double, rise, 1)
class ob_effect_gameover : public ob_render {
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    GAME_FIELDS(ob_effect_gameover, ob_render, OB_EFFECT_GAMEOVER_FIELDS)
};

}  // namespace game
