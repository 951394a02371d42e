#pragma once
// The walking enemies' shared frame: asleep when far from the hero, the pause hook, their own gravity, the kind's
// state while a hero exists, the death test, then the move against the ground and the clamp to the room or
// arena. Each walking kind gives its pictures as a table and its states as overrides.
#include <array>
#include <string_view>

#include "core/globals.hpp"
#include "enemies/enemy_body.hpp"
#include "enemies/state_table.hpp"

namespace game {

// A walking kind's pictures (empty for none), bound at creation; its voices come with its kind (walking_kinds.hpp).
struct WalkerLook {
    std::string_view parado, correndo, dano, dano_2, dano_chao;
    std::string_view ataque, ataque_2, ataque_3, pulo, cair, pulando;
};

class walker : public enemy_body {
public:
    static constexpr double sleep_gap = 1200;
    static constexpr double start_charge = 950;  // the first attack comes soon after the hero is in reach

    void on_create() override;
    void on_step() override;
    void on_animation_end() override;

protected:
    virtual const WalkerLook& look() const = 0;
    // The kind's states for one frame, run only while a hero exists.
    virtual void run_state() = 0;
    // The pause hook; false when the kind holds still this frame and skips the rest of its step.
    virtual bool pause_hook();
    virtual double gravity() const;
    // The move of this frame met the ground below or above.
    virtual void met_ground() {}
    // The end of the animation while the world is not frozen.
    virtual void animation_ended() {}

    // "espera": idle, cleared for the next fight; the hero within notice range starts the follow.
    void state_espera();

    bool on_ground() const { return noar == 0; }
    // The gap between this body's box and the hero's; huge while there is no hero.
    double gap_to_hero() const;
    bool notices(double gap) const;
    bool ground_ahead(double dx) const;
    void show(platform::SpriteId sprite, double speed);
    // Stops the animation on a frame.
    void hold_frame(double frame) {
        image_index = frame;
        image_speed = 0;
    }
    bool showing(platform::SpriteId sprite) const { return sprite_index == sprite; }
    bool window(double low, double high) const;
    void flash(platform::Color colour);

    // Dust: a puff at its feet, the run pair (a puff at its feet and one 20 px behind), the run-dust streak.
    void dust_at_feet(double dx = 0);
    void dust_pair();
    void run_dust(double dx, double dir);

private:
    void move_on_ground();
    bool sleeps_now() const;
};

}  // namespace game
