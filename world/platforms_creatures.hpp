#pragma once
// The life of the rooms: butterflies and glowing insects drifting about, the ground bird that hops and flies off
// when the hero comes near, decorative fish, and the cave drips with their sounds. None of them hurts.
#include <span>

#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// How one kind of drifting creature moves and glows.
struct DrifterKind {
    double heading_max;  // headings drawn from 0 to it (past 360 wraps)
    bool whole_degrees;
    std::span<const double> speeds;
    double first_image_speed;
    std::span<const double> image_speeds;  // drawn again at each new heading; empty keeps the first
    bool tinted_glow;                            // a tinted silhouette; else the light particle
};

// Wanders along a new heading now and then, straight up when near the ground; passes through walls.
class drifter : public ob_render {
public:
    explicit drifter(const DrifterKind& kind) : kind_(kind) {}
    static constexpr double ground_reach = 30;
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;
    platform::Color tint = platform::c_white;

private:
    const DrifterKind& kind_;
};

#define OB_STAGE_2_BIRD_FIELDS(F) \
    F(double, xvel, 0)            \
    F(double, yvel, 0)            \
    F(int, voar, 0)               \
    F(int, cont, 0)
class ob_stage_2_bird : public ob_render {
public:
    GAME_FIELDS(ob_stage_2_bird, ob_render, OB_STAGE_2_BIRD_FIELDS)
    static constexpr double scare_gap = 50;
    static constexpr int flight_frames = 100;
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;

private:
    void hop_about();
    void take_off();
};

#define OB_STAGE_2_PEIXE_FIELDS(F) \
    F(int, dir, 0)                 \
    F(double, vel, 0)
class ob_stage_2_peixe : public ob_render {
public:
    GAME_FIELDS(ob_stage_2_peixe, ob_render, OB_STAGE_2_PEIXE_FIELDS)
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    platform::Color tint = platform::c_white;
};

#define OB_STAGE_1_CRIA_GOTA_CAVE_FIELDS(F) F(int, e, 0)
class ob_stage_1_cria_gota_cave : public platform::Instance {
public:
    GAME_FIELDS(ob_stage_1_cria_gota_cave, platform::Instance, OB_STAGE_1_CRIA_GOTA_CAVE_FIELDS)
    ob_stage_1_cria_gota_cave() { visible = false; }
    void on_create() override;
    void on_alarm(int n) override;
};

// Falls until it meets the hero or the ground, splashes and is heard when the hero is within 400 px.
class ob_stage_1_gota_cave : public ob_render {
public:
    static constexpr double fall = 10;
    static constexpr double hearing_range = 400;
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
};

void register_creature_kinds(platform::KindRegistry& reg);

}  // namespace game
