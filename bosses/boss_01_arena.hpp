#pragma once
// The first boss's portal and the loading of its arena: once the region's seven crystals are broken, walking up
// to the portal darkens the screen, swaps the stage's pictures and sounds for the fight's without leaving the
// room, puts the hero before the portal and hands over to the intro.
#include "core/base_kinds.hpp"
#include "story/cutscene_kit.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The portal the boss comes through: still until the opening scene plays its opening, then open.
class ob_gate_boss : public ob_render {
public:
    // Its picture is 663 x 485 px; the scenes frame it and place things by these.
    static constexpr double width = 663, height = 485;
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
};

// A stone floating about the portal, drifting up and down over a band above its rest line.
#define OB_GATE_PEDRA_PARENT_FIELDS(F) \
    /* its rest line */                \
    F(double, pos_y, 0)
class ob_gate_pedra_parent : public ob_render {
public:
    static constexpr double band = 20;
    void on_create() override;
    void on_step() override;
    GAME_FIELDS(ob_gate_pedra_parent, ob_render, OB_GATE_PEDRA_PARENT_FIELDS)
};
// The stones in front of the portal, which the opening hides.
class ob_gate_pedra_frente : public ob_gate_pedra_parent {};

// The loading scene: black from frame 100 to 360, releasing the stage at 100, loading the fight at 200, cleaning
// up and placing the hero at 300, clearing and starting the intro at 360. It stays, unseen, for the visit, so the
// portal loads once per visit.
#define OB_CENA_BOS_01_LOAD_FIELDS(F) \
    F(double, alpha, 0)               \
    /* 1 once the screen clears */    \
    F(double, abrir_tela, 0)
class ob_cena_bos_01_load : public ob_cenas_parent {
public:
    static constexpr int timer_release = 0, timer_load = 1, timer_clean = 2, timer_clear = 3;
    static constexpr int step_frames = 100, clear_frames = 60;
    static constexpr double veil_step = 0.01;
    static constexpr double hero_x = 1600;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_cena_bos_01_load, ob_cenas_parent, OB_CENA_BOS_01_LOAD_FIELDS)
};

}  // namespace game
