#pragma once
// Effect kinds with a rule of their own beyond the shared steps of TableEffect.
#include "core/effects_table.hpp"
#include "platform/gfx/renderer.hpp"

namespace game {

// A hit shard: thrown up and sideways, falls, spins and fades.
#define OB_EFEITO_HIT_DANO_FIELDS(F) \
    F(double, vel, 0)                \
    F(double, yvel, 0)               \
    F(double, rot, 1)
class ob_efeito_hit_dano : public TableEffect {
public:
    using TableEffect::TableEffect;
    GAME_FIELDS(ob_efeito_hit_dano, TableEffect, OB_EFEITO_HIT_DANO_FIELDS)

protected:
    void created() override;
    void stepped() override;
};

// A slash that flies away from the hero.
class ob_efeito_hit_slash : public TableEffect {
public:
    using TableEffect::TableEffect;

protected:
    void created() override;
};

// The critical-hit burst, held at the view's centre.
class ob_effect_tela_hit_effect : public TableEffect {
public:
    using TableEffect::TableEffect;

protected:
    void stepped() override;
};

// The enemy's death explosion: at the end of its animation it leaves six shards.
class ob_explosao_inimigo : public TableEffect {
public:
    using TableEffect::TableEffect;
    void on_animation_end() override;

protected:
    void created() override;
};

// Hits and dust puffs that bosses, people and scenes make: classes so that they reach them by type.
class ob_efeito_hit_dano_2 : public TableEffect {
public:
    using TableEffect::TableEffect;
};
class ob_efeito_hit_final : public TableEffect {
public:
    using TableEffect::TableEffect;
};
class ob_fumaca_1 : public TableEffect {
public:
    using TableEffect::TableEffect;
};
class ob_fumaca_2 : public TableEffect {
public:
    using TableEffect::TableEffect;
};
class ob_effect_fumaca_run : public TableEffect {
public:
    using TableEffect::TableEffect;
};

// The sparkle that menus, chests, gates and drops scatter: a class so that they reach it by type.
class ob_efeito_brilho : public TableEffect {
public:
    using TableEffect::TableEffect;
};

// The slower, turning sparkle of titles, shop tiles, pickups and icons.
class ob_efeito_brilho_3 : public TableEffect {
public:
    using TableEffect::TableEffect;
};

// The tap ripple with its three stars.
class ob_effect_tap : public TableEffect {
public:
    using TableEffect::TableEffect;

protected:
    void created() override;
};

// A white flash over the view on half of its uses, for one frame.
class ob_effect_hit_tela_branca : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;
    bool shows = false;
};

// The hero-hurt overlay stretched over the view for two frames.
class ob_effect_dano_hero : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

// Ten frames per second for one frame.
class ob_effect_hit_time : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
};

// A full-view flash in pisca_color that fades over 112 frames.
#define OB_EFFECT_TELA_PISCA_COLOR_FIELDS(F)  \
    F(double, pisca_color, platform::c_white)
class ob_effect_tela_pisca_color : public platform::Instance {
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    GAME_FIELDS(ob_effect_tela_pisca_color, platform::Instance, OB_EFFECT_TELA_PISCA_COLOR_FIELDS)
};

// An opaque white rectangle for ten frames that leaves the view's right and bottom edges uncovered.
class ob_effect_pisca_tela : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

// A debris piece: bounces twice on the ground, then lies still and fades over 500 frames.
#define OB_STAGE_1_PED_CHAO_FIELDS(F)  \
    F(double, xvel, 0)                 \
    F(double, yvel, 0)                 \
    /* spin per frame */               \
    F(double, angle, 0)                \
    /* horizontal speed once moving */ \
    F(double, vel, 0)                  \
    F(double, kik, 0)                  \
    F(double, kik2, 0)                 \
    F(double, apagar, 0)               \
    F(double, rodar, 1)
class ob_stage_1_ped_chao : public ob_short_lived {
public:
    void on_create() override;
    void on_step() override;
    GAME_FIELDS(ob_stage_1_ped_chao, ob_short_lived, OB_STAGE_1_PED_CHAO_FIELDS)
};

// A turning glow of two copies; it lives until the room ends.
class ob_effect_brilho_luz : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    double alpha_1 = 0, alpha_2 = 0, angle_1 = 0, angle_2 = 0;
};

// A flame particle, additive and tinted, swaying with a shared slow wave.
#define OB_EFEITO_FOGO_FIELDS(F) \
    F(double, growth, 0)         \
    F(double, life, 0)           \
    F(double, movx, 0)           \
    F(double, w, 120)
class ob_efeito_fogo : public ob_short_lived {
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    GAME_FIELDS(ob_efeito_fogo, ob_short_lived, OB_EFEITO_FOGO_FIELDS)
    platform::Color colour = platform::c_white;
};

}  // namespace game
