// Levelling a skill with skill books: the level-up button, the level-up window with its book buttons, the apply
// and close buttons, the level-up animation and the rising "LEVEL UP!".
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/draw_text_outline.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/kind_lookup.hpp"
#include "core/text_format.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "hero/skill_table.hpp"
#include "items/bag.hpp"
#include "menus/menu_layers.hpp"
#include "menus/skill_menu_parts.hpp"

namespace game {

namespace sm = skill_menu;

namespace {

// Positions are offsets from the level-up window's corner, one x per entry of sm::books in the
// same order; the lengths must stay equal because both are walked with one index.
constexpr std::array<double, 3> book_x{664, 752, 832};
constexpr double book_y = 380;
constexpr double close_x = 653, apply_x = 767, bottom_y = 449;
constexpr double picture_dx = 29, picture_dy = -32, picture_scale = 0.6;
constexpr double panel_xp_dx = 20, panel_xp_dy = 172;  // the info panel's experience line
constexpr double xp_draw_step = 0.1;
constexpr const char* animation_layer = "MENU_2";
constexpr platform::Color yellow = platform::make_color_rgb(255, 230, 0);

// Ranks run from 1 to 3 and the table from 0 to 2, so rank 1 reads entry 0. Any other rank gives
// no_kind.
platform::KindId book_key(int rank) {
    return rank >= 1 && rank <= 3 ? kind_named(sm::books[static_cast<std::size_t>(rank - 1)].item) : platform::no_kind;
}

// Points into the global table rather than copying, so callers see the current level and
// experience; null for a number outside 1 to skill_count.
const SkillRecord* record_of(int skill) {
    return skill >= 1 && skill <= skill_count ? &global.skill[static_cast<std::size_t>(skill)] : nullptr;
}

}  // namespace

// ---- Level-up button ----

void ob_menuskill_botao_lvup::on_create() {
    menu_button::on_create();
    // Set after the base on_create so that the enlarged size is what remains.
    image_xscale = image_yscale = 1.2;
}

void ob_menuskill_botao_lvup::act() {
    play_ui_sound(ui_sound_confirm);
    // The equip button and the cursor are cleared before the level-up window opens; closing that
    // window asks the panel to rebuild.
    sm::destroy_all<ob_menuskill_botao_equip>();
    sm::remove_cursor();
    if (ob_menu_loja_skill* w = sm::window()) {
        w->menu_div = 4;
        w->cursor_posx = w->cursor_posy = 0;
    }
    const int skill = skill_id;
    // Turns this button's depth into the window's level-up depth. With the menu at -2000 and this
    // button at -2002, the result is -2002 - 6 + 2 = -2006.
    world().create_depth<ob_menuloja_skill_levelup_control>(
        sm::view_x(), sm::view_y(), depth + sm::depth_levelup - sm::depth_buttons,
        [&](platform::Instance& i) { static_cast<ob_menuloja_skill_levelup_control&>(i).skill_id = skill; });
    world().destroy(*this);
}

void ob_menuskill_botao_lvup::on_draw() { sm::draw_button(*this, text("Melhorar")); }

// ---- Level-up window ----

void ob_menuloja_skill_levelup_control::on_create() {
    // The bag is counted once, when the window opens. From then on the book buttons count down
    // their own copies.
    quant1 = sc_inv_item_quant_check(book_key(1));
    quant2 = sc_inv_item_quant_check(book_key(2));
    quant3 = sc_inv_item_quant_check(book_key(3));
    // The buttons are built by the alarm, which reads skill_id for the apply button; that field is
    // filled in by the initializer given at creation, not here.
    set_timer(timer_buttons, 1);
}

void ob_menuloja_skill_levelup_control::on_alarm(int n) {
    if (n != timer_buttons) return;
    const double counts[] = {quant1, quant2, quant3};
    // One step in front of this window: at depth -2006 the buttons land on -2007.
    const double front = depth + sm::depth_levelup_buttons - sm::depth_levelup;
    for (std::size_t r = 0; r < sm::books.size(); ++r) {
        auto* b = world().create_depth<ob_menuskill_botao_up>(x + book_x[r], y + book_y, front);
        if (!b) continue;
        b->rank = sm::books[r].rank;
        // counts is in rank order, so index r has to mean the same book here as in sm::books.
        b->item_quant = counts[r];
        b->xp = sm::books[r].xp;
    }
    world().create_depth<ob_menuskill_botao_lv_close>(x + close_x, y + bottom_y, front);
    if (auto* apply = world().create_depth<ob_menuskill_botao_lv_apply>(x + apply_x, y + bottom_y, front))
        apply->skill_id = skill_id;
    // levelup_place takes the column by reference so it can correct it, hence a variable instead
    // of a literal 0.
    double first_book = 0;
    sm::cursor_at(sm::levelup_place(first_book, 0));
}

void ob_menuloja_skill_levelup_control::on_draw() {
    for (std::size_t r = 0; r < sm::books.size(); ++r) {
        // Pictures go above the buttons: the first book button at x 664, y 380 has its picture at
        // 693, 348. The buttons use the same offsets from their own corner when they shade a
        // picture.
        const double px = x + book_x[r] + picture_dx, py = y + book_y + picture_dy;
        sm::draw_sprite_at(sm::books[r].background, 0, px, py, picture_scale, picture_scale);
        sm::draw_sprite_at(sm::books[r].picture, 0, px, py, picture_scale, picture_scale);
    }
}

// ---- Book buttons ----

void ob_menuskill_botao_up::act() {
    // Choosing a book only tallies it on the apply button and lowers the count shown here. The bag
    // itself is untouched until the level-up animation ends, so closing the window gives up the
    // choice at no cost.
    if (auto* apply = world().first<ob_menuskill_botao_lv_apply>()) {
        // Clamped so that an odd rank cannot index outside the three counters.
        const std::size_t r = static_cast<std::size_t>(std::clamp(rank, 1, 3) - 1);
        apply->used.per_rank[r] += 1;
    }
    item_quant -= 1;
    play_ui_sound(ui_sound_tap);
}

void ob_menuskill_botao_up::on_draw() {
    draw_self();
    // While books remain, the count is drawn and nothing is dimmed; at zero the number disappears
    // and both the book's background and the button are darkened.
    if (item_quant > 0) {
        sm::draw_label(x + 54, y + 20, std::to_string(static_cast<long long>(item_quant)), global.font_medium,
                       platform::HAlign::right);
        return;
    }
    const std::size_t r = static_cast<std::size_t>(std::clamp(rank, 1, 3) - 1);
    fx::draw_silhouette(fx::sprite(sm::books[r].background), 0, x + picture_dx, y + picture_dy, picture_scale,
                        picture_scale, platform::c_black, 0.4);
    sm::draw_dimmed(*this, 0.4);
}

// ---- Apply button ----

void ob_menuskill_botao_lv_apply::on_create() {
    menu_button::on_create();
    blocking_layer = menu_layer::second;
}

// Needs at least some pending experience and enough crystals for it; the exact cost is enough.
// on_draw uses the same answer to dim the button.
bool ob_menuskill_botao_lv_apply::accepts_press() const { return exp_quant() > 0 && global.cristal >= cristal(); }

void ob_menuskill_botao_lv_apply::act() {
    sm::remove_cursor();
    const platform::View& v = world().view();
    // The choice is copied by value into the animation, which outlives this button's role: it
    // applies the experience and takes the books when its timer ends.
    const int skill = skill_id;
    const double pending = exp_quant();
    const sm::BooksUsed books_used = used;
    world().create<ob_menuskill_skill_up_ani>(v.x + v.w / 2, v.y + v.h / 2, animation_layer,
                                              [&](platform::Instance& i) {
                                                  auto& ani = static_cast<ob_menuskill_skill_up_ani&>(i);
                                                  ani.skill_id = skill;
                                                  ani.xp = pending;
                                                  ani.used = books_used;
                                              });
    // Crystals are charged at once, whereas the books and the experience wait for the animation.
    // Anything that destroys the animation early would therefore leave the payment made and
    // nothing gained.
    global.cristal -= cristal();
    play_ui_sound(ui_sound_confirm);
}

void ob_menuskill_botao_lv_apply::on_step() {
    menu_button::on_step();
    const SkillRecord* s = record_of(skill_id);
    if (!s) return;
    const double need = skill_xp_needed(skill_id, s->lv);
    const double p = exp_quant();
    // The pulsing part is capped at the end of the bar. With 80 of 100 experience and 50 pending,
    // the target is 20, not 50; a skill already past its need gives 0.
    const double target = s->xp + p >= need ? std::max(0.0, need - s->xp) : p;
    // Closes a tenth of the gap on each step: towards 20 it goes 0, 2, 3.8 and so on, slowing as
    // it nears.
    exp_draw += (target - exp_draw) * xp_draw_step;
}

void ob_menuskill_botao_lv_apply::on_draw() {
    sm::draw_button(*this, string_thousands(cristal()));
    if (!accepts_press()) sm::draw_dimmed(*this, 0.4);
    draw_xp_line();
}

// The info panel's experience line while books are chosen: the pending part pulses after the current bar.
void ob_menuskill_botao_lv_apply::draw_xp_line() const {
    const ob_menuskill_skill_info* p = sm::panel();
    const SkillRecord* s = record_of(skill_id);
    if (!p || !s) return;
    const double need = skill_xp_needed(skill_id, s->lv);
    const double left = p->x + panel_xp_dx, top = p->y + panel_xp_dy;
    const double pending = exp_quant();
    const auto whole = [](double v) { return std::to_string(static_cast<long long>(std::llround(v))); };
    // A need of zero would divide by zero, so the bar is shown empty instead.
    const double fill_now = need > 0 ? s->xp / need : 0;
    std::string line = whole(s->xp);
    if (pending > 0) {
        line += " + " + whole(pending);
        // Order matters: the yellow bar is drawn first with its dark ground, then the current fill
        // goes over it. Calling draw_xp_bar for the second part would lay the dark ground over the
        // pulse.
        sm::draw_xp_bar(left, top, need > 0 ? (s->xp + exp_draw) / need : 0, yellow, wave(0.4, 1, 1, 0));
        sm::draw_xp_fill(left, top, fill_now);
    } else {
        sm::draw_xp_bar(left, top, fill_now);
    }
    line += " / " + whole(need);
    sm::draw_label(left + sm::xp_bar_width, top - 20, line, global.font_small, platform::HAlign::right);
}

// ---- Close button ----

void ob_menuskill_botao_lv_close::act() {
    sm::destroy_all<ob_menuskill_botao_equip>();
    play_ui_sound(ui_sound_close);
    world().destroy(*this);
}

// However it goes (closed, applied, or the panel gone), the level-up window goes with it and the panel's buttons
// come back with the cursor on "Melhorar".
void ob_menuskill_botao_lv_close::on_destroy() {
    sm::destroy_all<ob_menuloja_skill_levelup_control>();
    sm::destroy_all<ob_menuskill_botao_up>();
    sm::destroy_all<ob_menuskill_botao_lv_apply>();
    sm::remove_cursor();
    // Window and panel are checked separately because this also runs while the menu is being torn
    // down. Focus returns from menu_div 4 to 2, and the panel rebuilds its buttons on its next
    // timer.
    if (ob_menu_loja_skill* w = sm::window()) {
        w->cursor_posx = w->cursor_posy = 0;
        w->menu_div = 2;
    }
    if (ob_menuskill_skill_info* p = sm::panel()) {
        p->volta = 1;
        p->set_timer(ob_menuskill_skill_info::timer_rebuild, 1);
    }
}

void ob_menuskill_botao_lv_close::on_draw() { sm::draw_button(*this, text("Fechar")); }

// ---- Level-up animation ----

void ob_menuskill_skill_up_ani::on_create() {
    image_speed = 0.15;
    set_timer(timer_done, done_frames);
}

void ob_menuskill_skill_up_ani::on_step() {
    const platform::View& v = world().view();
    // Re-centred on every step so the animation stays in the middle if the view moves.
    x = v.x + v.w / 2;
    y = v.y + v.h / 2;
}

void ob_menuskill_skill_up_ani::on_alarm(int n) {
    if (n != timer_done) return;
    // Only xp is raised here; the level itself is not changed in this method.
    if (skill_id >= 1 && skill_id <= skill_count) global.skill[static_cast<std::size_t>(skill_id)].xp += xp;
    for (int rank = 1; rank <= 3; ++rank)
        if (const int count = used.per_rank[static_cast<std::size_t>(rank - 1)]; count > 0)
            sc_inv_remove_item(book_key(rank), count);
    // Destroying the close button sets off its on_destroy, which removes the level-up window, the
    // book buttons and the apply button.
    sm::destroy_all<ob_menuskill_botao_lv_close>();
    global.menu_layer = menu_layer::top;
    world().destroy(*this);
}

void ob_menuskill_skill_up_ani::on_draw() {
    const platform::View& v = world().view();
    fx::draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_black, 0.5);
    draw_self();
}

// ---- "LEVEL UP!" ----

void ob_menuskill_skilllvup_effect::on_create() { fx::play(global.sfx_login_title); }

void ob_menuskill_skilllvup_effect::on_step() {
    y -= 0.1;
    // Starting from an alpha of 1 the text lasts about 50 steps and rises about 5 units before it
    // is destroyed.
    alpha -= 0.02;
    if (alpha < 0) world().destroy(*this);
}

void ob_menuskill_skilllvup_effect::on_draw() {
    fx::TextStyle style(global.font_large, platform::HAlign::center, platform::VAlign::middle);
    constexpr platform::Color white = platform::c_white;
    draw_text_outline_transformed_colour(x, y, text("LEVEL UP!"), 3, sm::gold, sm::gold, 1, 1, white, white, white,
                                         white, alpha);
}

}  // namespace game
