#pragma once
// The skill menu: the trainer's window where skills are bought with crystals, placed in the slots and levelled
// with skill books. The window makes the tiles of the unlock tree and the slot row; the selected tile's info
// panel makes the action buttons (buy, or equip and level-up); the level-up window makes the book buttons and the
// apply button. Opened through menu_open(MenuName::menuskill).
//
// Input modes of the window (menu_div) in the gamepad and keyboard layouts: 1 the tile grid (and, below it, the
// store shortcut), 2 the info panel's action buttons, 3 the slot choice, 4 the level-up window. In the touch
// layout only presses count.
#include <string>

#include "core/base_kinds.hpp"
#include "menus/menu_button.hpp"
#include "menus/menu_window.hpp"
#include "menus/skill_menu_rules.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// ---- The window ----

#define OB_MENU_LOJA_SKILL_FIELDS(F) \
    F(int, menu_div, 1)              \
    F(double, cursor_posx_backup, 0) \
    F(double, cursor_posy_backup, 0)
class ob_menu_loja_skill : public menu_window {
public:
    static constexpr int build_frames = 4;
    static constexpr int first_selection_frames = 2;

    ob_menu_loja_skill();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    GAME_FIELDS(ob_menu_loja_skill, menu_window, OB_MENU_LOJA_SKILL_FIELDS)

    void backup_cell();
    void restore_cell();
    // Back to the tile grid with the cell saved when it was left, the tile cursor shown.
    void back_to_grid();

protected:
    void build() override;
    void unbuild() override;

private:
    void grid_input();
    bool on_shortcut() const;  // the grid cursor stands below the tiles
    void mark_shortcut(bool on);
    void action_input();
    void slot_input();
    void levelup_input();
};

class ob_menu_loja_skill_fechar : public menu_button {
protected:
    void act() override;
};

// The marker over the selected tile.
class ob_menuskill_cursor : public ob_render {};

// ---- Tiles and the info panel ----

// What a tile shows of its skill; the info panel takes a copy from the tile selected.
struct SkillCard {
    int skill_id = 0;
    SkillKind skill_tipo = SkillKind::active;
    double price = 0;  // crystals
    double skill_icon = 0;
    platform::SpriteId sp_vidio = platform::no_sprite;  // the preview strip
    int pode_comprar = 0;  // 1 buyable or learned, 0 locked
};

class ob_menuskill_skill : public ob_render, public SkillCard {
public:
    static constexpr int timer_select = 1;
    static constexpr int timer_video = 2;
    static constexpr int select_delay = 4;

    void on_create() override;
    void on_alarm(int n) override;
    void on_end_step() override;
    void on_left_pressed() override;
    void on_draw() override;
    void on_destroy() override;

    // Arms the selection unless one is pending.
    void arm_selection(int frames = select_delay);

private:
    void select();
};

class ob_menuskill_skill_info : public ob_render, public SkillCard {
public:
    static constexpr int timer_open = 0;
    static constexpr int timer_rebuild = 2;
    static constexpr int timer_buy_button = 3;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;

    int texto = 0;
    int volta = 0;
    double view_x = 0, view_y = 0;  // the view's corner when it opened
    double video_frame = 0;

private:
    void rebuild_buttons();
    void draw_learned(double left, double top);
};

// The family of the info panel's action buttons that take the shared cursor on the window's confirm.
class ob_menuskill_botoes_parent : public menu_button {
public:
    static constexpr int timer_take_cursor = 1;
    int skill_id = 0;
    SkillKind skill_tipo = SkillKind::active;

protected:
    void act() override {}
};

// ---- Buying ----

class ob_menuskill_botao_compra : public ob_menuskill_botoes_parent {
public:
    void on_alarm(int n) override;
    void on_draw() override;
    double price = 0;

protected:
    void act() override;
};

class ob_menuskill_newskill_ani : public ob_render {
public:
    static constexpr int timer_sparkle = 0;
    static constexpr int timer_may_close = 1;
    static constexpr int timer_close = 2;
    static constexpr int first_sparkle_frames = 10, sparkle_frames = 5, may_close_frames = 60;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;

    int skill_id = 0;
    SkillKind skill_tipo = SkillKind::active;
    double scale = 0.1, alpha = 0, alpha_brilho = 1;
    int pode_fechar = 0;
    double posx = 0, posy = 0;  // where the tile cursor stood
};

// ---- Slots and equipping ----

class ob_menuskill_botao_skill_select : public menu_button {
public:
    void on_begin_step() override;
    void on_draw() override;

    int skill_slot = 0;  // 0, 1, 2: global.hero_skill_1 .. _3
    int skill_id = 0;    // the skill waiting to be placed
    int slot_select = 0;

protected:
    void act() override;
    bool accepts_press() const override { return slot_select == 1; }
};

// Shows the equipped ultra; takes no input.
class ob_menuskill_botao_ultra_select : public ob_render {
public:
    void on_draw() override;
    double front_depth = 0;
};

// The dim behind the slot row during a slot choice.
class ob_menuskill_botao_select_fundo : public ob_render {
public:
    void on_draw() override;
};

class ob_menuskill_botao_equip : public ob_menuskill_botoes_parent {
public:
    static constexpr int timer_cursor_back = 3;
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;

protected:
    void act() override;
};

// Puts the skill in every active slot button and starts the slot choice (window mode 3, cursor on slot 1).
void start_slot_choice(int skill);
// Equips an ultra: learned if it was not, in the ultra slot, shown on the HUD.
void equip_ultra(int skill);

// ---- Levelling ----

class ob_menuskill_botao_lvup : public menu_button {
public:
    void on_create() override;
    void on_draw() override;
    int skill_id = 0;

protected:
    void act() override;
};

class ob_menuloja_skill_levelup_control : public ob_render {
public:
    static constexpr int timer_buttons = 0;
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;
    int skill_id = 0;
    double quant1 = 0, quant2 = 0, quant3 = 0;
};

class ob_menuskill_botao_up : public menu_button {
public:
    void on_draw() override;
    int rank = 1;
    double item_quant = 0;
    double xp = 0;

protected:
    void act() override;
    bool accepts_press() const override { return item_quant > 0; }
};

class ob_menuskill_botao_lv_apply : public menu_button {
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    // Pending experience and crystals of the books chosen so far.
    double exp_quant() const { return skill_menu::pending_xp(used); }
    double cristal() const { return skill_menu::pending_cost(used); }
    int skill_id = 0;
    skill_menu::BooksUsed used;
    double exp_draw = 0;

protected:
    void act() override;
    bool accepts_press() const override;

private:
    void draw_xp_line() const;
};

class ob_menuskill_botao_lv_close : public menu_button {
public:
    void on_draw() override;
    void on_destroy() override;

protected:
    void act() override;
};

class ob_menuskill_skill_up_ani : public ob_render {
public:
    static constexpr int timer_done = 0;
    static constexpr int done_frames = 60;
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    int skill_id = 0;
    double xp = 0;
    skill_menu::BooksUsed used;
};

class ob_menuskill_skilllvup_effect : public ob_render {
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    double alpha = 1;
};

void register_skill_menu_kinds(platform::KindRegistry& reg);

}  // namespace game
