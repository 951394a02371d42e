#pragma once
// The on-screen combat controls: the touch stick (which also draws the attack, jump and dash buttons), the item
// shortcut, the three skill buttons and the ultra button. They follow the layout global.mostrar_botoes
// (0 gamepad, 1 touch, 2 keyboard) and draw over the screen at their places from the view's corner.
#include <array>
#include <string>
#include <string_view>

#include "core/base_kinds.hpp"
#include "core/globals.hpp"
#include "core/input_hints.hpp"
#include "core/script_caller.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// ---- Places ----

struct ScreenPoint {
    double x = 0, y = 0;
};

enum class Control { stick, attack, jump, dash, item_shortcut, skill_1, skill_2, skill_3, ultra };

// Where a control sits in a layout, from the view's top-left corner; false when the layout does not draw it.
bool control_place(Control control, double layout, ScreenPoint& out);

// ---- Touch stick ----

inline constexpr ScreenPoint stick_centre{122, 440};
inline constexpr double stick_travel = 81;  // px; the reading is half of it at most

struct StickReading {
    double x = 0, y = 0;  // -40.5 .. 40.5 each, y down
};

// The stick zone is the screen's lower left: x up to 400, y from 200.
bool in_stick_zone(double screen_x, double screen_y);
// This frame's reading from touch points 0 and 1, given last frame's.
StickReading stick_reading(const platform::Input& in, StickReading previous);

// ---- Scripts run for a caller ----

// The shortcut runs its script through core/script_caller.hpp, standing for its item_select.

// How many of the item the bag holds: the quantity of the last bag entry among 1 to global.item_slot_max
// that holds it, 0 when none does.
double bag_quantity(platform::KindId item);

// ---- The controls ----

// The stick: writes global.analogico_movx / _movy every frame and, in the touch layout, draws itself and the
// attack, jump and dash buttons.
class ob_botao_comando_analogico : public ob_render {
public:
    void on_begin_step() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

// The item shortcut: F, the right shoulder or a tap runs the shortcut item's use script.
#define OB_BOTAO_ITEM_ATALHO_FIELDS(F)                     \
    F(platform::KindField, item_select, platform::no_kind) \
    F(double, quant, 0)                                    \
    F(double, botao, 0)
class ob_botao_item_atalho : public ob_render {
public:
    void on_step() override;
    void on_end_step() override;
    void on_left_pressed() override;
    void on_draw() override {}
    void on_draw_gui() override;
    GAME_FIELDS(ob_botao_item_atalho, ob_render, OB_BOTAO_ITEM_ATALHO_FIELDS)

private:
    bool can_use() const;
    void use();
};

// What one skill button shows and answers to.
struct SkillButtonRow {
    std::string_view name;
    Control place;
    double Globals::*skill;     // the slot's skill id
    double Globals::*cooldown;  // seconds left
    platform::Key key;
    HintAction hint;  // what the layout hint under it names
};

// A skill button: the slot's icon, its cooldown ring and time, the ready flash.
#define OB_BOTAO_COMANDO_SKILL_PARENT_FIELDS(F) \
    F(double, pos_x, 0)                         \
    F(double, pos_y, 0)                         \
    F(double, skill_time, 0)                    \
    F(double, press, 0)                         \
    F(double, skill_carregado, 0)               \
    F(double, brilho, 1)
class ob_botao_comando_skill_parent : public ob_render {
public:
    explicit ob_botao_comando_skill_parent(const SkillButtonRow& row) : row_(row) {}
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    GAME_FIELDS(ob_botao_comando_skill_parent, ob_render, OB_BOTAO_COMANDO_SKILL_PARENT_FIELDS)
    const SkillButtonRow& row() const { return row_; }


private:
    const SkillButtonRow& row_;
};

// The ultra button: glows with the gauge and shows when the special is ready.
#define OB_BOTAO_COMANDO_SKILL_ULTRA_FIELDS(F) \
    F(double, pos_x, 0)                        \
    F(double, pos_y, 0)                        \
    F(double, press, 0)
class ob_botao_comando_skill_ultra : public ob_render {
public:
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    GAME_FIELDS(ob_botao_comando_skill_ultra, ob_render, OB_BOTAO_COMANDO_SKILL_ULTRA_FIELDS)
};

// The text of a cooldown: one decimal below 1 second, else whole seconds.
std::string cooldown_text(double seconds);
// The icon frame of a skill id: its own number, 0 for none or an id outside the table.
double skill_icon(double id);

void register_touch_control_kinds(platform::KindRegistry& reg);
// The kinds of the stick, the item shortcut, the three skill buttons and the ultra button, in that order; no_kind
// for one not registered.
std::array<platform::KindId, 6> touch_control_kinds();

}  // namespace game
