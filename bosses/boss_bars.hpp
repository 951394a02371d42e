#pragma once
// The bar at the view's top-left while a boss fights: its face, its HP with a trailing layer that shows what a
// hit just took, and its special gauge. And the break a boss's (or the captain's) special opens with: a short
// slow motion over a black view.
#include "platform/audio/audio.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// hp, sp: copied from the boss every frame while it exists; hp_max: read once at creation; draw_hp, draw_sp: the
// trailing values drawn, which move only while the bar is drawn.
#define BOSS_BAR_FIELDS(F)   \
    F(double, hp, 0)         \
    F(double, sp, 0)         \
    F(double, hp_max, 1)     \
    F(double, sp_max, 100)   \
    F(double, draw_hp, 0)    \
    F(double, draw_sp, 0)
class boss_bar : public platform::Instance {
public:
    // The gauge shows full from this value on.
    static constexpr double gauge_full = 99.5;
    static constexpr double gauge_step = 0.1;

    GAME_FIELDS(boss_bar, platform::Instance, BOSS_BAR_FIELDS)
    void on_create() override;
    void on_step() override;
    void on_draw() override;

protected:
    struct Look {
        platform::KindId (*boss)();  // the boss it follows
        double hp_step;              // share of the HP gap the trailing layer closes per drawn frame
        const char* face;
    };
    virtual const Look& look() const = 0;
};

class ob_bos_01_barra : public boss_bar {
protected:
    const Look& look() const override;
};

class ob_bos_02_barra : public boss_bar {
protected:
    const Look& look() const override;
};

// The horizontal scale of a bar part showing value of full: never below 0, so a boss below 0 HP shows an empty
// bar instead of one drawn mirrored.
double bar_scale(double value, double full);

// Follows the x of `alvo` while it exists and plays `voice` halfway.
class ob_efeito_quebra_barra_especial_bos : public platform::Instance {
public:
    static constexpr double slow_fps = 16;
    static constexpr int life_frames = 20, voice_frames = 10;
    static constexpr double fixed_depth = 0.2;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_destroy() override;
    void on_draw() override;

    platform::InstanceId alvo = platform::noone;
    platform::SoundId voice = platform::no_sound;
};

// Makes the break 50 px above the creator's origin, following `target` and sounding `voice` halfway.
ob_efeito_quebra_barra_especial_bos* create_special_break(const platform::Instance& creator,
                                                         const platform::Instance& target, platform::SoundId voice);

void register_boss_bar_kinds(platform::KindRegistry& reg);

}  // namespace game
