// Buying a skill: the buy button, and the new-skill animation that hands over to the slot choice (an active
// skill) or equips the ultra.
#include <algorithm>
#include <string>

#include "core/draw_text_outline.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/text_format.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "menus/menu_layers.hpp"
#include "menus/quick_toast.hpp"
#include "menus/skill_menu_parts.hpp"

namespace game {

namespace sm = skill_menu;

namespace {

// buy_cursor_w and buy_cursor_h are passed as cursor_at's half_w and half_h, so they are half
// extents measured from the cursor's point, not full sizes.
constexpr double buy_cursor_dx = 115, buy_cursor_dy = 21, buy_cursor_w = 100, buy_cursor_h = 15;
constexpr double tile_centre_dx = 42, tile_centre_dy = 44;
constexpr double tile_cursor_dx = 7, tile_cursor_dy = 5;  // the tile cursor from its tile's corner
constexpr double sparkle_spread = 50;
constexpr const char* animation_layer = "MENU_2";

}  // namespace

// ---- Buy button ----

void ob_menuskill_botao_compra::on_alarm(int n) {
    // The parent's alarm handling runs first for each timer number; the cursor is then placed on
    // this button when timer_take_cursor fires.
    ob_menuskill_botoes_parent::on_alarm(n);
    if (n == timer_take_cursor) sm::cursor_at(x + buy_cursor_dx, y + buy_cursor_dy, buy_cursor_w, buy_cursor_h);
}

// Too few crystals gives a toast and returns before anything has changed, so the button stays and
// can be pressed again. Having exactly the price is enough: 500 crystals against a price of 500
// leaves 0.
void ob_menuskill_botao_compra::act() {
    play_ui_sound(ui_sound_confirm);
    if (global.cristal < price) {
        janela_create_aviso_rapido("Fragmentos insuficiente.");
        return;
    }
    // menu_div 3 with cursor_posx 0 is the same state start_slot_choice sets once the animation
    // has ended.
    if (ob_menu_loja_skill* w = sm::window()) {
        w->menu_div = 3;
        w->cursor_posx = 0;
    }
    // The animation is centred on the bought skill's tile. The initializer hands over skill_id and
    // skill_tipo because this button is destroyed a few lines down, while the animation needs both
    // values when its closing timer fires.
    if (const ob_menuskill_skill* t = sm::tile(skill_id))
        world().create<ob_menuskill_newskill_ani>(t->x + tile_centre_dx, t->y + tile_centre_dy, animation_layer,
                                                  [&](platform::Instance& i) {
                                                      auto& ani = static_cast<ob_menuskill_newskill_ani&>(i);
                                                      ani.skill_id = skill_id;
                                                      ani.skill_tipo = skill_tipo;
                                                  });
    global.cristal -= price;
    sm::remove_cursor();
    world().destroy(*this);
}

void ob_menuskill_botao_compra::on_draw() {
    sm::draw_button(*this, string_thousands(price) + "  " + text("Aprender"));
    // Same test as in act(), so the button looks dimmed exactly when a press would be refused.
    if (global.cristal < price) sm::draw_dimmed(*this, 0.5);
}

// ---- New-skill animation ----

void ob_menuskill_newskill_ani::on_create() {
    // The tile cursor's position has to be saved before destroy_all removes it: on_draw uses it to
    // find the tile again and on_destroy to put the cursor back.
    if (const platform::Instance* c = world().first<ob_menuskill_cursor>()) {
        posx = c->x;
        posy = c->y;
    }
    sm::destroy_all<ob_menuskill_cursor>();
    global.menu_layer = menu_layer::animation;
    sc_effect_pisca_tela(*this, platform::c_white);
    fx::play(global.sfx_skill_up);
    // Two independent timers start here: one keeps the sparkles coming, the other holds back
    // closing until may_close_frames have passed.
    set_timer(timer_sparkle, first_sparkle_frames);
    set_timer(timer_may_close, may_close_frames);
}

void ob_menuskill_newskill_ani::on_alarm(int n) {
    if (n == timer_sparkle) {
        // Sparkles appear in a square reaching 50 to each side of the centre, one depth step in
        // front of the animation.
        const double sx = x + fx::uniform(-sparkle_spread, sparkle_spread);
        const double sy = y + fx::uniform(-sparkle_spread, sparkle_spread);
        if (platform::Instance* s = fx::create(platform::kind<ob_efeito_brilho>(), sx, sy, depth - 1))
            s->sprite_index = fx::sprite("sp_efeito_light_particle");
        // Re-arms itself, so sparkles go on for as long as the animation lives.
        set_timer(timer_sparkle, sparkle_frames);
    }
    if (n == timer_may_close) pode_fechar = 1;
    if (n == timer_close) {
        if (skill_tipo == SkillKind::active) {
            start_slot_choice(skill_id);  // the layer stays at the animation's until a slot is picked
        } else {
            // equip_ultra also returns the menu layer to the top, which is why only this branch
            // goes back to the grid and asks the panel to rebuild.
            equip_ultra(skill_id);
            if (ob_menu_loja_skill* w = sm::window()) w->back_to_grid();
            if (ob_menuskill_skill_info* p = sm::panel()) p->set_timer(ob_menuskill_skill_info::timer_rebuild, 1);
        }
        world().destroy(*this);
    }
}

void ob_menuskill_newskill_ani::on_step() {
    // Steps per frame with a cap: going from 0 to 1 takes about 100 steps for alpha and 13 for
    // scale, while the glow would need 250 to fade from 1 to 0.
    alpha = std::min(1.0, alpha + 0.01);
    scale = std::min(1.0, scale + 0.08);
    alpha_brilho = std::max(0.0, alpha_brilho - 0.004);
    // Nothing can close the animation before timer_may_close has fired. The timer_running test
    // keeps a held touch from setting the one-frame closing timer again on every step.
    if (pode_fechar != 1 || timer_running(timer_close)) return;
    const bool confirm = !sm::pointer_layout() && global.b_hud_confirm == 1;
    if (confirm || world().input().touch_held(0)) set_timer(timer_close, 1);
}

void ob_menuskill_newskill_ani::on_draw() {
    const platform::View& v = world().view();
    fx::draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_black, 0.8);
    // Taking the tile cursor's offset off the saved position gives the tile's corner: a cursor
    // saved at x 107 puts the white silhouette at x 100.
    fx::draw_silhouette(fx::sprite("sp_menuskill_skill"), 0, posx - tile_cursor_dx, posy - tile_cursor_dy, 1, 1,
                        platform::c_white, alpha_brilho);
    sm::draw_sprite_at("sp_botao_comando_skill_icon", skill_id, x, y, scale, scale, alpha);
    fx::TextStyle style(global.font_large, platform::HAlign::center, platform::VAlign::top);
    constexpr platform::Color white = platform::c_white;
    // The caption moves down as the icon grows: 45.5 below the centre at scale 0.5, 61 at full
    // scale.
    draw_text_outline_transformed_colour(x, y + 30 + 31 * scale, text("NOVA HABILIDADE!"), 3, sm::gold, sm::gold,
                                         scale, scale, white, white, white, white, alpha);
}

void ob_menuskill_newskill_ani::on_destroy() {
    // Restores the tile cursor only if none has appeared meanwhile and the window still exists,
    // which avoids a second cursor or one left behind by a closed menu.
    if (world().exists<ob_menuskill_cursor>() || !sm::window()) return;
    world().create_depth<ob_menuskill_cursor>(posx, posy, sm::window()->depth + sm::depth_tile_cursor);
}

// ---- Shared by the purchase and the equip button ----

void start_slot_choice(int skill) {
    sm::world().for_each<ob_menuskill_botao_skill_select>([&](ob_menuskill_botao_skill_select& b) {
        b.skill_id = skill;
        b.slot_select = 1;
    });
    if (ob_menu_loja_skill* w = sm::window()) {
        w->menu_div = 3;
        w->cursor_posx = 0;
    }
    sm::cursor_at(sm::slot_place(0));
}

void equip_ultra(int skill) {
    if (skill < 1 || skill > skill_count) return;
    SkillRecord& s = global.skill[static_cast<std::size_t>(skill)];
    // A newly bought ultra goes from level 0 to 1, while equipping one already at level 5 leaves
    // it at 5.
    s.lv = std::max(1.0, s.lv);
    global.hero_skill_ultra = skill;
    // Must follow the write to hero_skill_ultra, since the HUD icons are taken from that global.
    sm::refresh_hud_buttons();
    global.menu_layer = menu_layer::top;
    fx::play(global.sfx_item_equip);
}

}  // namespace game
