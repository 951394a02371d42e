#pragma once
// The special's opening (bar break, backdrop, ring), the two projectiles of skill 2 and ultra 6, afterimages,
// the level-up halo and the small effects the hero's moves leave behind.
#include "core/effects_table.hpp"
#include "platform/gfx/renderer.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The pictures no pack names yet stand in with these (one place to change them).
inline constexpr std::string_view magic_blast_sprite = "sp_hero_ataque_carregado_effect";
inline constexpr std::string_view speed_streak_sprite = "sp_hit_dash";

// Every bar break: while one exists the enemies, the dummies and ultras 4 and 5 hold still.
class ob_efeito_quebra_barra_especial_parent : public platform::Instance {};

// The bar break of the hero's special: 16 frames per second, the view black behind the hero, for 20 frames.
class ob_efeito_quebra_barra_especial_part_1 : public ob_efeito_quebra_barra_especial_parent {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
};

// The second bar break (nothing in play makes it): 24 frames per second for 16 frames; ends with the special.
class ob_efeito_quebra_barra_especial_part_2 : public ob_efeito_quebra_barra_especial_parent {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
};

// The special's backdrop with speed streaks running against the hero's facing at the trigger.
#define OB_BACKGROUND_ESPECIAL_FIELDS(F) \
    F(double, a, 0)                      \
    F(double, hero_direcao, 1)
class ob_background_especial : public platform::Instance {
public:
    void on_create() override;
    void on_draw_begin() override;
    void on_draw() override;
    GAME_FIELDS(ob_background_especial, platform::Instance, OB_BACKGROUND_ESPECIAL_FIELDS)
};

// Ultra 6's ground wave: rolls along the ground for 400 frames hitting and carrying the nearest enemy.
#define OB_HERO_ESPECIAL_CORTE_FIELDS(F) \
    F(double, xvel, 0)                   \
    F(double, yvel, 0)                   \
    F(double, noar, 1)                   \
    F(double, dano, 1)
class ob_hero_especial_corte : public platform::Instance {
public:
    void on_create() override;
    void on_destroy() override;
    void on_alarm(int n) override;
    void on_step() override;
    GAME_FIELDS(ob_hero_especial_corte, platform::Instance, OB_HERO_ESPECIAL_CORTE_FIELDS)
    platform::InstanceId inimigo_perto = platform::noone;
};

// Skill 2's magic blast: a hit box of its own picture every frame until its animation ends.
#define OB_HERO_MAGIA_FIELDS(F) \
    F(double, dano, 1)
class ob_hero_magia : public platform::Instance {
public:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void on_draw() override;
    GAME_FIELDS(ob_hero_magia, platform::Instance, OB_HERO_MAGIA_FIELDS)
};

inline constexpr double no_tint = -4;

// An afterimage of the hero's current picture, fading for 20 frames; with a tint it glows.
#define OB_HERO_EFFECT_RASTRO_FIELDS(F) \
    F(double, alpha, 0.5)               \
    F(double, cor, no_tint)
class ob_hero_effect_rastro : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    GAME_FIELDS(ob_hero_effect_rastro, platform::Instance, OB_HERO_EFFECT_RASTRO_FIELDS)
};
// Makes one afterimage of the hero at (x, y) with a tint colour, or no_tint.
platform::Instance* create_afterimage(double x, double y, double tint);

// The level-up halo over the hero (or the bag portrait), rising for 80 frames.
#define OB_EFFECT_LEVELUP_FIELDS(F) \
    F(double, pos_y, 0)             \
    F(double, alpha_brilho, 1)
class ob_effect_levelup : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    GAME_FIELDS(ob_effect_levelup, platform::Instance, OB_EFFECT_LEVELUP_FIELDS)
    double glow_x = 0, glow_y = 0;
};

// The ring that grows where a special's power bursts: the hero's, a boss's, a broken crystal's.
class ob_effect_circle_especial : public TableEffect {
public:
    using TableEffect::TableEffect;
};

// A wall-jump burst: a voice and the jump sound; the hero is pushed off the wall while it lives.
class WallJumpBurst : public TableEffect {
public:
    using TableEffect::TableEffect;

protected:
    void created() override;
};

// A copy of the hero's current picture fading at 0.2 a frame.
class ob_hero_especial_rastro : public TableEffect {
public:
    using TableEffect::TableEffect;

protected:
    void created() override;
};

// A face flash shaking at the view's corner; after 10 frames it ends the scene flag.
#define OB_ESPECIAL_FACE_FIELDS(F) \
    F(double, scale, 0)
class ob_especial_face : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    GAME_FIELDS(ob_especial_face, platform::Instance, OB_ESPECIAL_FACE_FIELDS)
    int frames = 0;
};

// A sparkle that flies to the HUD's special gauge.
class ob_effect_brilho_sp : public platform::Instance {
public:
    void on_step() override;
};

void register_special_effect_kinds(platform::KindRegistry& reg);

}  // namespace game
