#pragma once
// The player character. Everything it does hangs on its `state` (a HeroState): each frame it reads its input,
// runs the handler of its state and then moves against the ground. Facing is image_xscale (+1 right, -1 left);
// every rule is mirrored by it.
#include <string>

#include "core/base_kinds.hpp"
#include "core/hero_body.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// Airborne frames in which a jump may still start after leaving the ground.
inline constexpr double hero_jump_grace_frames = 16;

// The hero's own fields with their values at creation (state, speeds and gravity are in HeroBodyFields);
// creation sets them all again, also when another body (the get-up after a death) turns back into the hero.
// The b_ fields are this frame's input: directions and attack held, the others pressed (jump also released).
#define HERO_FIELDS(F)                              \
    F(double, vel_run, 7)                           \
    F(double, pulo_forca, 17)                       \
    F(double, dash_vel, 16)                         \
    F(double, dash_time, 0)                         \
    F(double, dash_time_max, 24)                    \
    F(double, dash_sp_speed, 0.6)                   \
    F(double, dash_aerio, 0)                        \
    F(double, pulo_dash, 0)                         \
    F(double, b_jump_timer, hero_jump_grace_frames) \
    F(double, hit_aerio, 0)                         \
    F(double, vel, 0)                               \
    F(double, skill_time, 0)                        \
    F(double, bloqueio_time, 0)                     \
    F(double, slide_time, 0)                        \
    F(double, hit_forca_x, 0)                       \
    F(double, hit_forca_y, 0)                       \
    F(double, dano_sofrido, 0)                      \
    F(double, hero_dash_atack_pisca, 0)             \
    F(double, atk_1, 0.2)                           \
    F(double, atk_1_aerio, 0.3)                     \
    F(double, atk_2, 0.2)                           \
    F(double, atk_2_aerio, 0.4)                     \
    F(double, atk_3, 0.4)                           \
    F(double, atk_3_aerio, 0.25)                    \
    F(double, b_left, 0)                            \
    F(double, b_right, 0)                           \
    F(double, b_down, 0)                            \
    F(double, b_pulo, 0)                            \
    F(double, b_pulo_released, 0)                   \
    F(double, b_dash, 0)                            \
    F(double, b_especial, 0)                        \
    F(double, b_skill_1, 0)                         \
    F(double, b_skill_2, 0)                         \
    F(double, b_skill_3, 0)                         \
    F(double, b_ataque, 0)
struct HeroFields {
    HERO_FIELDS(GAME_FIELD_MEMBER)
    double b_ataque_pressed = 0;  // the talk to an interactive object starts on the press only

    bool hurt_animation_ended = false;  // the hurt states leave on the frame after their animation ends
};

// Always live: the culling must never leave the hero asleep where the view cannot reach him (below the room
// in a pit fall), or nothing would ever wake him again.
// The touch keys' handles of the Android build (0 = none). They go along when the body changes kind (death and
// get-up), so none is left behind; creation leaves them alone.
#define OB_HERO_TOUCH_KEY_FIELDS(F) \
    F(int, vb_ataque, 0)            \
    F(int, vb_pulo, 0)              \
    F(int, vb_dash, 0)              \
    F(int, vb_skill_1, 0)           \
    F(int, vb_skill_2, 0)           \
    F(int, vb_skill_3, 0)           \
    F(int, vb_especial, 0)
#define OB_HERO_FIELDS(F) HERO_FIELDS(F) OB_HERO_TOUCH_KEY_FIELDS(F)
class ob_hero : public HeroBody, public HeroFields {
public:
    // Timers.
    static constexpr int timer_afterimage = 1;   // each firing leaves one plain afterimage
    static constexpr int timer_untouchable = 3;  // enemy boxes pass through while it runs
    static constexpr double head_room = 126;     // the origin's distance from the top of a frame

    OB_HERO_TOUCH_KEY_FIELDS(GAME_FIELD_MEMBER)

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
    void on_collision(platform::Instance& other) override;  // a pit
    void on_draw() override;
    void on_room_start() override;
    void on_room_end() override;
    GAME_FIELD_TABLE(ob_hero, HeroBody, OB_HERO_FIELDS)
    double running_speed() const override { return vel_run; }

    double facing() const { return image_xscale < 0 ? -1 : 1; }
    void face(double dir) { image_xscale = dir < 0 ? -1 : 1; }
    bool airborne() const;
    // Ground for the hero at (px, py): the ground kind, and the one-way platforms while they hold him.
    bool solid_at(double px, double py) const;
    // Sets the state's animation and tells whether this frame is its entry (the animation was not yet set).
    bool enter_animation(platform::SpriteId sprite);
    // Arms the afterimage timer with n frames unless it runs, so one afterimage follows every n frames.
    void arm_afterimage(int frames);

    // Parts of the frame, in the order the step runs them.
    void read_input();
    void read_touch_stick();
    void apply_gravity();
    bool run_state();  // false when the handler ends the frame's update early
    // The skill slot the action input chose this frame (-1: none). Its cooldown is spent once the frame's state
    // code is done, and only if the hero is still in that skill: an attack, a guard or the special that takes
    // over on the same frame leaves the slot ready.
    int skill_slot_chosen = -1;
    void settle_chosen_skill();
    void vertical_move();
    void clamp_to_room();

    // State handlers; each returns false to skip the rest of the frame.
    bool state_move();
    bool state_dash();
    bool state_slide();
    bool state_cutscene();
    bool state_pause();
    bool state_attack(int number);
    bool state_attack_down();
    bool state_attack_down_air();
    bool state_guard();
    bool state_guard_hit();
    bool state_hurt();
    bool state_knock_down();
    bool state_death_pose();
    bool state_skill(int slot);
    bool state_special();

    // Pieces of "move".
    void move_run();
    void move_jump();
    void move_wall_jump();
    void move_attack_or_talk();
    void move_special_start();
    void move_brake();
    void move_wall_jump_push();
    void move_animation();
    void footsteps();
    void landing(double speed);

    void register_touch_keys();
    void remove_touch_keys();

    // The facing to take toward the nearest enemy (kept when none exists).
    void face_nearest_enemy();
    // Spends one unit of the push received and returns what is left (never below 0).
    double spend_push();
    // Leaves a hurt state: frame 0, a step ahead (never into a wall), "move".
    void leave_hurt();
};

// The dash input, run by the hero on itself every frame except while sliding.
void sc_hero_dash_imput(ob_hero& hero);
// The body of the "cutscene" state.
void sc_hero_cutscene(ob_hero& hero);
// The action input of "move", the chain windows and the blocked hit: the skill buttons, then down + attack.
// A chosen skill's cooldown is spent by ob_hero::settle_chosen_skill at the end of the frame's state code.
void sc_hero_skill_imput(ob_hero& hero);

}  // namespace game
