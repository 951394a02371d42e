#pragma once
// The collect gates: a shielded crystal that counts the marked enemies of its room as the hero defeats them.
// Once enough are down an opening scene breaks its base and drops the shield, and three strikes of the hero,
// at least 20 frames apart, break the crystal through the shared crystal break. The prologue's crystal can be
// struck at once. A broken gate stays broken: at every later room start it is gone and its base broken.
#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "world/placed_kinds.hpp"

namespace platform {
class World;
}

namespace game {

// The marked kills a gate needing `needed` has already had when it is made: the marked enemies whose kills
// reach a gate and that are still missing from the room (the kill records keep the defeated placed ones away).
// Only those are counted: dummies, hives and their bees, which no gate counts, are left out.
int collect_gate_start_count(platform::World& world, int needed);

// ini_complete: 1 once the crystal may be struck; cont: strikes taken; levando_dano: 1 during the 20 frames
// after a strike, when no other counts; pisca: 1 while the strike's flash shows.
#define OB_CRISTAL_GATE_COLECT_FIELDS(F) \
    F(int, ini_complete, 0)              \
    F(int, cont, 0)                      \
    F(int, levando_dano, 0)              \
    F(int, pisca, 0)
class ob_cristal_gate_colect : public collect_crystal_gate {
public:
    static constexpr int timer_sparkle = 0;
    static constexpr int timer_strike = 1;
    static constexpr int sparkle_every = 24;
    static constexpr int strike_frames = 20;
    static constexpr int strikes_to_break = 3;

    GAME_FIELDS(ob_cristal_gate_colect, collect_crystal_gate, OB_CRISTAL_GATE_COLECT_FIELDS)
    void on_create() override;
    void on_room_start() override;
    void on_alarm(int n) override;
    void on_step() override;
    // Strikes: after the step, so the hero's boxes of this frame are there.
    void on_end_step() override;
    void on_draw() override;

private:
    void take_strike();
    void shatter();
    void draw_marks();
};

// The picture under a collect gate's crystal; the gate and its opening scene set its picture, wherever the view
// is. Its values are the wave base's, which the rooms give it and it never reads.
#define OB_CRISTAL_BASE_COLECT_FIELDS(F) \
    F(int, Cristal_id, 0)                \
    F(int, batle_limit_x, 0)             \
    F(int, batle_limit_x2, 0)
class ob_cristal_base_colect : public ob_render {
public:
    GAME_FIELDS(ob_cristal_base_colect, ob_render, OB_CRISTAL_BASE_COLECT_FIELDS)
};

// The gate's shield: a slowly breathing, turning picture; once told to go it fades out.
#define OB_CRISTAL_GATE_SHILD_COLECT_FIELDS(F) \
    F(double, scala, 0)                        \
    F(int, sumir, 0)
class ob_cristal_gate_shild_colect : public ob_render {
public:
    GAME_FIELDS(ob_cristal_gate_shild_colect, ob_render, OB_CRISTAL_GATE_SHILD_COLECT_FIELDS)
    void on_create() override;
    void on_step() override;
};

// The opening: a short scene that breaks the bases and drops the shields. It stays, inert, for the rest of the
// room visit, so the opening plays once per visit.
class ob_cristal_gate_coletc_cena : public ob_render {
public:
    static constexpr int timer_end = 0;
    static constexpr int scene_frames = 60;
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override {}
};

// The collect gates, the crystal door and the crystal break's kinds; enemy_kinds.cpp calls it.
void register_collect_gate_kinds(platform::KindRegistry& reg);

}  // namespace game
