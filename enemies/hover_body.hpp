#pragma once
// The frame the bat, bees, plant and fish share: asleep when far from the hero (as the kind's row says), the
// pause hook, the kind's state while a hero exists with the death test after it, then the kind's own motion.
// None of them falls or walks on the ground.
#include "enemies/enemy_body.hpp"

namespace game {

class hover_body : public enemy_body {
public:
    static constexpr double sleep_gap = 1200;
    void on_step() override;

protected:
    // The kind's states for one frame, run only while a hero exists.
    virtual void run_state() = 0;
    // What moves it after the states, every frame.
    virtual void move() {}

    // The gap between this body's box and the hero's; huge while there is no hero.
    double gap_to_hero() const;
    // Whether a gap to the hero lies within the row's notice distance (distancia_segue), or its contact gap
    // (`fallback` when the row gives none): strictly below unless the row makes the limit inclusive.
    bool notices(double gap) const;
    bool touches(double gap, double fallback) const;
    void show(platform::SpriteId sprite, double speed) {
        sprite_index = sprite;
        image_speed = speed;
    }
    bool window(double low, double high) const;
    // One picture for idle, hurt, down and dying alike.
    void one_body_picture(platform::SpriteId sprite);
    // The same voice for hurt and death.
    void one_voice(platform::SoundId voice);

private:
    bool sleeps_now() const;
};

}  // namespace game
