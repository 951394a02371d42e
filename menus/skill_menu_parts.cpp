/*
 * Lets the skill menu's pieces find one another, share one cursor and draw in one style. Nothing
 * is cached: the window, panel and tiles are searched for in the current world at each call, and a
 * missing one comes back as null. The cursor is looked up by the window's id, so a piece can move
 * or delete it without holding a pointer, and without a window the cursor functions do nothing.
 * The drawing helpers build on each other, from sprites and labels up to whole buttons and
 * experience bars.
 */
#include "menus/skill_menu_parts.hpp"

#include <algorithm>
#include <cmath>

#include "core/draw_text.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "hero/touch_controls.hpp"
#include "menus/menu_cursor.hpp"

namespace game::skill_menu {

platform::World& world() { return platform::World::current(); }
ob_menu_loja_skill* window() { return world().first<ob_menu_loja_skill>(); }
ob_menuskill_skill_info* panel() { return world().first<ob_menuskill_skill_info>(); }

// for_each cannot be left early, so the !found test keeps the first match; null when no tile shows
// that skill.
ob_menuskill_skill* tile(int skill) {
    ob_menuskill_skill* found = nullptr;
    world().for_each<ob_menuskill_skill>([&](ob_menuskill_skill& t) {
        if (!found && t.skill_id == skill) found = &t;
    });
    return found;
}

double view_x() { return world().view().x; }
double view_y() { return world().view().y; }

void cursor_at(double x, double y, double half_w, double half_h) {
    const ob_menu_loja_skill* w = window();
    if (!w) return;
    ob_cursor* c = cursor_of(w->id());
    // A new cursor gets the window's id as its owner, the same key cursor_of searches by. The
    // fields are then written for new and existing cursors alike, so both end up in the same
    // state.
    if (!c) c = sc_cursor_create(x, y, w->depth + depth_cursor, half_w, half_h, w->id());
    if (!c) return;
    c->x = x;
    c->y = y;
    c->espaco_x = half_w;
    c->espaco_y = half_h;
}

void cursor_at(const CursorPlace& place) {
    // Adds the window's corner to turn the place into room coordinates, then uses the overload
    // above.
    if (const ob_menu_loja_skill* w = window()) cursor_at(w->x + place.dx, w->y + place.dy, place.half_w, place.half_h);
}

void remove_cursor() {
    if (const ob_menu_loja_skill* w = window()) sc_cursor_delete(w->id());
}

bool cursor_exists() {
    const ob_menu_loja_skill* w = window();
    return w && cursor_of(w->id()) != nullptr;
}

// Hides or shows the tile cursor without destroying it, so its position is kept.
void show_tile_cursor(bool shown) {
    world().for_each<ob_menuskill_cursor>([&](ob_menuskill_cursor& c) { c.visible = shown; });
}

void refresh_hud_buttons() {
    // Entry n belongs to active_slots[n], so this list must have at least as many names as there
    // are slots.
    constexpr std::string_view buttons[] = {"ob_botao_comando_skill_1", "ob_botao_comando_skill_2",
                                            "ob_botao_comando_skill_3"};
    for (std::size_t n = 0; n < active_slots.size(); ++n) {
        const platform::KindId k = kind_named(buttons[n]);
        // A button kind that is not registered is skipped and the remaining slots are still
        // refreshed.
        if (k == platform::no_kind) continue;
        const double shown = skill_icon(global.*active_slots[n].skill);
        world().for_each(k, [&](platform::Instance& b) { b.image_index = shown; });
    }
    // The ultra button has a type of its own and reads its own global, so it stays outside the
    // loop.
    world().for_each<ob_botao_comando_skill_ultra>(
        [](ob_botao_comando_skill_ultra& b) { b.image_index = skill_icon(global.hero_skill_ultra); });
}

double level_of(int skill) {
    return skill >= 1 && skill <= skill_count ? global.skill[static_cast<std::size_t>(skill)].lv : 0;
}

// A number without a definition counts as an active skill, so callers need no null check.
SkillKind kind_of(int skill) {
    const SkillDefinition* d = skill_definition(skill);
    return d ? d->kind : SkillKind::active;
}

// Translated on each call, so it follows the language in use; an unknown number gives an empty
// name.
std::string name_of(int skill) {
    return skill >= 1 && skill <= skill_count ? text(global.skill_name[static_cast<std::size_t>(skill)]) : "";
}

bool pointer_layout() { return global.mostrar_botoes == layout_touch; }

bool direction_pressed() {
    using platform::Key;
    using platform::PadButton;
    const platform::Input& in = world().input();
    // maxpads is used as the index of the pad to read, and the keyboard is checked as well
    // whichever device is active.
    const int pad = static_cast<int>(global.maxpads);
    for (Key k : {Key::left, Key::right, Key::up, Key::down})
        if (in.key_pressed(k)) return true;
    for (PadButton b : {PadButton::pad_left, PadButton::pad_right, PadButton::pad_up, PadButton::pad_down})
        if (in.pad_pressed(pad, b)) return true;
    return false;
}

void draw_sprite_at(std::string_view sprite, double frame, double x, double y, double xscale, double yscale,
                    double alpha) {
    draw_sprite_ext(fx::sprite(sprite), frame, x, y, xscale, yscale, 0, platform::c_white, alpha);
}

void draw_dimmed(const platform::Instance& self, double alpha) {
    fx::draw_silhouette(self.sprite_index, self.image_index, self.x, self.y, self.image_xscale, self.image_yscale,
                        platform::c_black, alpha);
}

void draw_label(double x, double y, std::string_view label, platform::FontId font, platform::HAlign h,
                platform::Color colour, double alpha) {
    fx::TextStyle style(font, h, platform::VAlign::middle);
    draw_text_look(x, y, label, text_look(colour, alpha));
}

void draw_button(const platform::Instance& self, std::string_view label) {
    draw_sprite_ext(self.sprite_index, self.image_index, self.x, self.y, self.image_xscale, self.image_yscale, 0,
                    platform::c_white, self.image_alpha);
    // The label is centred on the instance's bounding box, not on x and y, so it stays centred on
    // a scaled button. Without a box the picture is drawn unlabelled.
    platform::Rect box;
    if (!world().bbox(self, box)) return;
    draw_label((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2, label, global.font_medium, platform::HAlign::center);
}

void draw_xp_bar(double left, double top, double fill, platform::Color colour, double alpha) {
    fx::draw_rect(left, top, left + xp_bar_width, top + xp_bar_height, platform::c_black, 0.6);
    draw_xp_fill(left, top, fill, colour, alpha);
}

void draw_xp_fill(double left, double top, double fill, platform::Color colour, double alpha) {
    // Values past the end are cut off: a fill of 1.3 draws the full 273 and one of 0.5 draws
    // 136.5. At zero no rectangle is drawn.
    const double f = std::clamp(fill, 0.0, 1.0);
    if (f > 0) fx::draw_rect(left, top, left + xp_bar_width * f, top + xp_bar_height, colour, alpha);
}

}  // namespace game::skill_menu
