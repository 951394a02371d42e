#pragma once
// The poison plant's spits: the straight one flies level, the lobbed blob arcs under its own gravity. Both
// strike with a fixed damage, may poison the hero they touch, and splash on the ground or on him. One that
// meets nothing ends once it has left the room, instead of flying on unseen until the room ends.
#include "platform/runtime/instance.hpp"

namespace game {

#define OB_INI_09_CUSPE_FIELDS(F) \
    F(double, atk, 93)            \
    F(double, xvel, 0)
class ob_ini_09_cuspe : public platform::Instance {
public:
    static constexpr double damage = 93;
    static constexpr double poison_percent = 47;
    static constexpr double poison_level = 2;
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    GAME_FIELDS(ob_ini_09_cuspe, platform::Instance, OB_INI_09_CUSPE_FIELDS)

    bool splashing() const { return splashing_; }

protected:
    // The flight of one frame, before the spit looks at what it touches.
    virtual void fly();
    // The spit has met the hero (he may poison) or the ground.
    virtual void touched_hero();
    void splash();

private:
    bool splashing_ = false;
};

#define OB_INI_09_CUSPE2_FIELDS(F) F(double, yvel, 0)
class ob_ini_09_cuspe2 : public ob_ini_09_cuspe {
public:
    static constexpr double gravity = 0.5;
    void on_create() override;
    GAME_FIELDS(ob_ini_09_cuspe2, ob_ini_09_cuspe, OB_INI_09_CUSPE2_FIELDS)

protected:
    void fly() override;
    void touched_hero() override;
};

}  // namespace game
