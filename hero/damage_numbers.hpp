#pragma once
// Damage numbers and stat popups: short-lived numbers in the world whose colours tell what they count.
// A creator makes the number where it should start and sets its value field (and critico or reducao) in the
// same frame; the show_* calls do both. Damage values are numbers; a heal or gauge popup shows a text, which
// is the blank " " when there is nothing to count.
#include <string>
#include <string_view>

#include "platform/gfx/renderer.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// How a number is drawn: outline colour, fill from top to bottom; `white_corner` makes the top-left corner
// white over a fill of `top` (the damage the hero takes).
struct NumberLook {
    platform::Color outline, top, bottom;
    bool white_corner = false;
};

namespace number_looks {
inline constexpr NumberLook dealt{platform::make_color_rgb(21, 25, 22), platform::make_color_rgb(255, 255, 255),
                                  platform::make_color_rgb(185, 185, 185)};
inline constexpr NumberLook critical{platform::make_color_rgb(95, 40, 42), platform::make_color_rgb(237, 225, 71),
                                     platform::make_color_rgb(253, 93, 19)};
inline constexpr NumberLook reduced{platform::make_color_rgb(195, 150, 4), platform::make_color_rgb(255, 228, 139),
                                    platform::make_color_rgb(245, 188, 2)};
inline constexpr NumberLook taken{platform::c_black, platform::make_color_rgb(255, 0, 0),
                                  platform::make_color_rgb(255, 0, 0), true};
inline constexpr NumberLook healed{platform::make_color_rgb(61, 66, 36), platform::make_color_rgb(147, 231, 80),
                                   platform::make_color_rgb(129, 202, 70)};
inline constexpr NumberLook gauge{platform::make_color_rgb(36, 47, 66), platform::make_color_rgb(80, 194, 231),
                                  platform::make_color_rgb(70, 141, 202)};
}  // namespace number_looks

inline constexpr double critical_number_scale = 4;
inline constexpr double held_taken_scale = 4.995;  // while a critical burst lasts

// Whole numbers as the text they show.
std::string number_text(double value);

// Damage dealt by the hero, or reduced damage taken by him: flies away from the hero for 30 frames.
#define OB_DANO_DRAW_HERO_FIELDS(F) \
    F(double, dano_tela, 0)         \
    F(double, critico, 0)           \
    F(double, reducao, 0)           \
    F(double, alpha, 1)             \
    F(double, peso, 0.2)            \
    F(double, scala, 1.8)           \
    F(double, xvel, 0)
class ob_dano_draw_hero : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    GAME_FIELDS(ob_dano_draw_hero, platform::Instance, OB_DANO_DRAW_HERO_FIELDS)

    NumberLook look() const;
    double drawn_scale() const;

};

// Damage taken by the hero: rises for 20 frames, then falls, for 120 frames.
#define OB_DANO_DRAW_INIMIGO_FIELDS(F) \
    F(double, dano_tela, 0)            \
    F(double, alpha, 1)                \
    F(double, scala, 3)                \
    F(double, cai, 0)
class ob_dano_draw_inimigo : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    GAME_FIELDS(ob_dano_draw_inimigo, platform::Instance, OB_DANO_DRAW_INIMIGO_FIELDS)
};

// A healing or special-gauge gain: rises, grows and fades while drawn, about 50 frames.
#define STAT_POPUP_FIELDS(F)       \
    F(std::string, cura_tela, "0") \
    F(double, alpha, 1)            \
    F(double, scala, 0.8)
class StatPopup : public platform::Instance {
public:
    explicit StatPopup(const NumberLook& look) : look_(look) {}
    void on_create() override;
    void on_draw_begin() override;
    void on_draw() override;
    GAME_FIELDS(StatPopup, platform::Instance, STAT_POPUP_FIELDS)
    const NumberLook& look() const { return look_; }


private:
    const NumberLook& look_;
};

// The earlier damage number, which nothing makes.
#define OB_DANO_DRAW_HERO_OLD_FIELDS(F) \
    F(double, dano_tela, 0)             \
    F(double, alpha, 1)                 \
    F(double, scala, 2)
class ob_dano_draw_hero_old : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    GAME_FIELDS(ob_dano_draw_hero_old, platform::Instance, OB_DANO_DRAW_HERO_OLD_FIELDS)

    double xvel = 0;
};

// The earlier level-up mark, which nothing makes: a sound, and it follows the hero's x for 40 frames.
class ob_hero_levelup_draw : public platform::Instance {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override {}
    double scala = 0, alpha = 0;
};

// Creators' calls: make the number at (x, y), one draw step in front of `depth`, and set its fields.
platform::Instance* show_hero_damage(double x, double y, double depth, double value, bool critical, bool reduced);
platform::Instance* show_damage_taken(double x, double y, double depth, double value);
platform::Instance* show_heal(double x, double y, double depth, std::string_view text);
platform::Instance* show_gauge_gain(double x, double y, double depth, std::string_view text);
// The kinds of the healed and the gauge popups (one class, two looks); no_kind before they are registered.
platform::KindId heal_popup_kind();
platform::KindId gauge_popup_kind();

void register_damage_number_kinds(platform::KindRegistry& reg);

}  // namespace game
