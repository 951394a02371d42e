#pragma once
// The third region's wind: fast sand streaks that blow one at a time, and now and then the sandstorm they raise,
// which slows the hero facing into it and pushes moving enemies along with it.
#include "core/base_kinds.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// Keeps one streak blowing somewhere over the view; its room needs an instance layer "vento".
class ob_stage_3_ventania_control : public platform::Instance {
public:
    ob_stage_3_ventania_control() { visible = false; }
    void on_step() override;
};

#define OB_STAGE_3_VENTO_FIELDS(F) \
    F(double, alpha_vel, 0)        \
    F(double, sumir_time, 0)       \
    F(int, sumir, 0)
class ob_stage_3_vento : public ob_render {
public:
    GAME_FIELDS(ob_stage_3_vento, ob_render, OB_STAGE_3_VENTO_FIELDS)
    static constexpr double speed = 30;
    static constexpr double storm_percent = 2;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

// The storm's speeds for a hero, by whether he faces into the wind.
struct RunSpeeds {
    double vel_run, dash_vel;
};
inline constexpr RunSpeeds calm_speeds{7, 16};
inline constexpr RunSpeeds against_wind_speeds{2, 6};
RunSpeeds storm_speeds(double facing, const std::string& wind);

// At most one. Rises for 900 frames and falls for as long; the sand band scrolls over the view with the wind.
#define OB_STAGE_3_VENTO_AREIA_FIELDS(F) \
    F(double, a, 0)                      \
    F(double, alpha, 0)                  \
    F(int, sumir, 0)
class ob_stage_3_vento_areia : public ob_render {
public:
    GAME_FIELDS(ob_stage_3_vento_areia, ob_render, OB_STAGE_3_VENTO_AREIA_FIELDS)
    static constexpr int rise_frames = 900;
    static constexpr double scroll = 35;
    static constexpr double alpha_step = 0.005;
    static constexpr double felt_above = 0.2;  // opacity from which the wind pushes
    static constexpr double enemy_push = 7;
    void on_create() override;
    void on_draw_begin() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    void on_destroy() override;
    // A storm cut short by the room's end winds up as one that died down.
    void on_room_end() override;

private:
    void blow_on_heroes();
    void push_enemies();
    void wind_up();
    bool wound_up_ = false;
};

void register_stage3_wind_kinds(platform::KindRegistry& reg);

}  // namespace game
