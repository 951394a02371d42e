#pragma once
// The hero's death: the hero changes in place into a lying body, a white veil and a slow white fade cover the
// screen, the game-over screen opens 300 frames later, and its respawn request sends the hero through a loading
// room to the camp of the current region, where a get-up body lies still, stands up and turns back into the
// hero. global.hero names whichever body is current.
#include <optional>
#include <string_view>

#include "core/base_kinds.hpp"
#include "core/hero_body.hpp"
#include "core/required_hook.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The death hand-off, run by the play controller at the end of every frame in which the hero has no HP left.
// It ends a running pit fall first, so that a fatal fall turns into a death and the room is not restarted.
void sc_cutscene_morte();
// The end of the get-up: the hero is back, and play with him.
void sc_cutscene_morte_end();

// What a death costs: HP refilled, 5 % of the current experience (rounded), poison and the special ended.
void apply_death_costs();

// Where a beaten hero gets up, by global.map_stage.
struct RespawnRow {
    double map_stage;
    std::string_view loading_room;
    std::string_view camp;
    double x, y;
};
// The row of that region; none for a value that is no region with a camp.
std::optional<RespawnRow> respawn_row(double map_stage);

// The death body: the hero instance itself, changed in kind. It does not move on its own and goes with its
// room (nothing carries it along, and after the respawn nothing may find one). It falls with the body's yvel.
class ob_hero_morte : public HeroBody {
public:
    static constexpr double animation_speed = 0.2;
    static constexpr double last_animated_frame = 29;
    static constexpr double settle_reach = 2;  // ground this close below is settled onto

    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void on_room_end() override;

private:
    bool ground_at(double px, double py) const;
};

// The death veil: white up to 0.2 over the view and the music ducked while it lives; it makes the timeline.
#define OB_HERO_MORTE_CONTROL_FIELDS(F) \
    F(double, alpha, 0)
class ob_hero_morte_control : public ob_render {
public:
    static constexpr double veil_depth = 0.1;  // the body (at -1) shows through it
    static constexpr double veil_step = 0.05;
    static constexpr double veil_max = 0.2;
    static constexpr double ducked_gain = 0.2;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_room_end() override;
    GAME_FIELDS(ob_hero_morte_control, ob_render, OB_HERO_MORTE_CONTROL_FIELDS)
};

// The death timeline: the slow white fade, the game-over particles from frame 200, the game-over screen at
// frame 300, and the respawn request on timer 0 (armed by the game-over screen).
#define OB_HERO_MORTE_TRANSITION_FIELDS(F) \
    F(double, alpha, 0)                    \
    /* 1 once the particles run */         \
    F(double, efeito, 0)
class ob_hero_morte_transition : public ob_render {
public:
    static constexpr int timer_respawn = 0;
    static constexpr int timer_game_over = 1;
    static constexpr int timer_particles = 2;
    static constexpr int game_over_frames = 300;
    static constexpr int particles_frames = 200;
    static constexpr int respawn_delay = 4;  // what a caller arms the respawn request with
    static constexpr double fade_step = 0.003;
    static constexpr double particle_y = 584;  // below the view's top edge, just under its bottom

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_hero_morte_transition, ob_render, OB_HERO_MORTE_TRANSITION_FIELDS)

private:
    void request_respawn();
};

// Arms the respawn request of the running death timeline; the first request made ends the timeline, so a later
// arming finds none and does nothing.
void arm_respawn_request();

// The get-up body at the camp: lies still for 200 frames, stands up, and 160 frames later is the hero again.
class ob_hero_morte_levantando : public HeroBody {
public:
    static constexpr int timer_stand_up = 0;
    static constexpr int timer_hero_back = 1;
    static constexpr int lying_frames = 200;
    static constexpr int standing_frames = 160;
    static constexpr double lying_frame = 50;
    static constexpr double animation_speed = 0.15;

    void on_create() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
    void on_draw() override;
};

// The game-over screen belongs to the menus above; they fill this as they register their kinds.
struct DeathHooks {
    // Opens the screen with its corner at (x, y).
    RequiredHook<void(double x, double y)> open_game_over{"death: open_game_over"};
};
DeathHooks& death_hooks();

void register_death_kinds(platform::KindRegistry& reg);

}  // namespace game
