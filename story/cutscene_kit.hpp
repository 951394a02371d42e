#pragma once
// Cutscene mode and the pieces scenes are built from. The mode takes play away from the player (no input, no
// touch controls, letterbox bars) and one shared end gives it back. The walk-out and walk-in carry the hero through a room exit that leads through a
// loading room.
#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The mode gives back, when it ends, the input layer that was in force when it came on (or `give_back_layer`,
// for a caller that took the layer itself just before). A scene that starts it while another holds it is nested:
// its end leaves the mode on, and only the outermost scene's end (or any end once the mode is already off)
// turns it off. Calls without a scene come from no scene in particular: one inside a scene's hold ends nothing.
void sc_cutscene_start();
void sc_cutscene_start(const platform::Instance& scene);
void sc_cutscene_start_from_layer(double give_back_layer);
// The walk-out's start: leaves the input layer, the special and the hero's speed alone, so the hero keeps
// running with whatever speed the walk-out gives it.
void sc_cutscene_start_warp_load();
void sc_cutscene_end();
void sc_cutscene_end(const platform::Instance& scene);

// Watches the mode while a scene holds it: whoever turns the flag off directly ends every hold.
class ob_cutscene_hold : public ob_render {
public:
    void on_step() override;
};

// The base of the scene objects. Scenes stand where their room puts them and must run wherever the view is,
// so the family is always live.
class ob_cenas_parent : public ob_render {};

// Letterbox bars: full height at once, 2 px shorter each frame once the mode is off, gone after 15 frames.
#define OB_FAIXA_CUTSCENE_FIELDS(F)         \
    /* retraction in px, only ever falls */ \
    F(double, abrir, 0)
class ob_faixa_cutscene : public ob_render {
public:
    static constexpr double height = 30;
    static constexpr double shrink_per_frame = 2;
    void on_step() override;
    void on_draw() override;
    void on_room_end() override;
    GAME_FIELDS(ob_faixa_cutscene, ob_render, OB_FAIXA_CUTSCENE_FIELDS)

protected:
    virtual void draw_band(double screen_w, double screen_h) const = 0;
};
class ob_faixa_up_cutscene : public ob_faixa_cutscene {
    void draw_band(double screen_w, double screen_h) const override;
};
class ob_faixa_donw_cutscene : public ob_faixa_cutscene {
    void draw_band(double screen_w, double screen_h) const override;
};

// The walk-out of a loading exit: the hero walks on in its facing; once it stands on the ground a white veil
// rises, and at 0.2 the room change is committed and the fade to dark started.
#define OB_CUTSCENE_WARP_LOAD_IN_FIELDS(F) \
    F(double, alpha, 0)
class ob_cutscene_warp_load_in : public ob_render {
public:
    static constexpr double walk_speed = 5;
    static constexpr double veil_per_frame = 0.01;
    static constexpr double veil_commit = 0.2;
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    GAME_FIELDS(ob_cutscene_warp_load_in, ob_render, OB_CUTSCENE_WARP_LOAD_IN_FIELDS)
};

// The walk-in at the destination: the hero walks in from the arrival point in the arrival facing for 80 frames
// behind a clearing veil, then stops and the mode ends (the camp-arrival controller ends it itself).
#define OB_CUTSCENE_WARP_LOAD_OUT_FIELDS(F) \
    F(double, alpha, 1)                     \
    /* 1 once the hero is stopped */        \
    F(double, hero_para, 0)
class ob_cutscene_warp_load_out : public ob_render {
public:
    static constexpr int timer_end = 0;
    static constexpr int walk_frames = 80;
    static constexpr double walk_speed = 5;
    static constexpr double veil_per_frame = 0.01;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    GAME_FIELDS(ob_cutscene_warp_load_out, ob_render, OB_CUTSCENE_WARP_LOAD_OUT_FIELDS)
};

// What a scene hands to the kit: one instance, or a kind meaning its instances.
struct SceneTarget {
    platform::InstanceId instance = platform::noone;
    platform::KindId kind = platform::no_kind;
};

// A facing flip that waits: turns the target to `dir` when its timer fires, then removes itself.
class ob_charge_xscale : public ob_render {
public:
    static constexpr int timer_turn = 0;
    void on_alarm(int n) override;

    SceneTarget alvo;
    double dir = 1;
};
// Turns the target (1 right, -1 left) `frames` frames from now (at least 1); made at the caller's place and depth.
void sc_cutscene_image_xscale(const platform::Instance& caller, SceneTarget target, int frames, double facing);

// The scene-skip button: a press blackens the screen, fires the scene's skip timer under the black and clears.
#define OB_CUTSCENE_BOTAO_SKIP_FIELDS(F)  \
    /* the scene's timer to fire */       \
    F(double, alarm_event, 0)             \
    /* the dialogue line to go on from */ \
    F(double, t_fala, 0)                  \
    /* 1 once pressed */                  \
    F(double, tela_preta, 0)              \
    F(double, alpha, 0)                   \
    /* 1 once the veil clears */          \
    F(double, sumir, 0)
class ob_cutscene_botao_skip : public ob_render {
public:
    static constexpr int timer_skip = 0;
    static constexpr int timer_clear = 1;
    static constexpr int press_delay = 4;
    static constexpr int skip_delay = 30;
    static constexpr double veil_per_frame = 0.04;
    static constexpr double view_x = 840, view_y = 0;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw_begin() override;
    void on_draw() override;
    GAME_FIELDS(ob_cutscene_botao_skip, ob_render, OB_CUTSCENE_BOTAO_SKIP_FIELDS)

    platform::InstanceId cena_skip = platform::noone;

private:
    bool released_over_me() const;
};
// Shows the skip button for a running scene unless one is showing.
void sc_cutscene_skip(platform::InstanceId scene, int timer, double line);

// The kit's kinds; the scene family ob_cenas_parent is registered with the story's kinds.
void register_cutscene_kit_kinds(platform::KindRegistry& reg);

}  // namespace game
