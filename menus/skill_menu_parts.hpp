#pragma once
// What the skill menu's kinds share among themselves: finding each other, the shared cursor they pass around,
// the draw order of their pieces and their common looks.
#include <string>
#include <string_view>

#include "menus/skill_menu.hpp"
#include "platform/gfx/renderer.hpp"
#include "platform/runtime/world.hpp"

namespace game::skill_menu {

// Pieces are drawn in front of the window by these steps (lower is in front).
inline constexpr double depth_tiles = -1, depth_buttons = -2, depth_tile_cursor = -3, depth_dim = -4,
                        depth_ultra_dimmed = -3.5, depth_slots = -5, depth_levelup = -6, depth_levelup_buttons = -7,
                        depth_cursor = -50, depth_effects = -60;
inline constexpr double window_depth = -2000;  // the MENU layer's

inline constexpr platform::Color cyan = platform::make_color_rgb(9, 222, 241);
inline constexpr platform::Color grey = platform::make_color_rgb(179, 179, 179);
inline constexpr platform::Color gold = platform::make_color_rgb(255, 200, 40);

platform::World& world();
ob_menu_loja_skill* window();
ob_menuskill_skill_info* panel();
ob_menuskill_skill* tile(int skill);
double view_x();
double view_y();
// A new piece at (dx, dy) from the window's corner (the view's), the given steps in front of the window.
template <class T>
T* create_piece(double dx, double dy, double depth_step) {
    const ob_menu_loja_skill* w = window();
    const double x = w ? w->x : view_x(), y = w ? w->y : view_y(), depth = w ? w->depth : window_depth;
    return world().create_depth<T>(x + dx, y + dy, depth + depth_step);
}
template <class T>
void destroy_all() {
    world().destroy_all(platform::kind<T>());
}

// The one shared cursor of the menu, owned by the window: created where none exists, else moved. At a place in
// the room, or at a place from the window's corner.
void cursor_at(double x, double y, double half_w, double half_h);
void cursor_at(const CursorPlace& place);
void remove_cursor();
bool cursor_exists();

void show_tile_cursor(bool shown);
// The HUD's skill buttons show the skills now in their slots.
void refresh_hud_buttons();
// The skill's level as the table holds it; 0 for anything but 1 to 8.
double level_of(int skill);
SkillKind kind_of(int skill);
std::string name_of(int skill);

bool pointer_layout();  // the touch layout: no cursor, no hints
// A direction pressed on the d-pad or the arrow keys this frame.
bool direction_pressed();

void draw_sprite_at(std::string_view sprite, double frame, double x, double y, double xscale = 1,
                    double yscale = 1, double alpha = 1);
// The instance's picture covered in black at that opacity (the dimmed look of what cannot be used).
void draw_dimmed(const platform::Instance& self, double alpha);
void draw_label(double x, double y, std::string_view text, platform::FontId font, platform::HAlign h,
                platform::Color colour = platform::c_white, double alpha = 1);
// A button's own picture with its label centred on it.
void draw_button(const platform::Instance& self, std::string_view label);
// The experience bar: its dark ground and the part filled (0 to 1); the fill alone.
inline constexpr double xp_bar_width = 273, xp_bar_height = 8;
void draw_xp_bar(double left, double top, double fill, platform::Color colour = cyan, double alpha = 1);
void draw_xp_fill(double left, double top, double fill, platform::Color colour = cyan, double alpha = 1);

}  // namespace game::skill_menu
