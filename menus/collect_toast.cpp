/*
 * Draws a toast for each item gained: it unrolls from the view's right edge, waits, fades and
 * destroys itself. sc_janela_item_colect_draw creates it and fills its fields, on_create numbers
 * it after the toasts already alive, on_draw_begin moves and places it every frame, and on_draw
 * paints it. The toasts keep no common list: they find one another through the world, and
 * janela_id holds their order, which on_destroy closes up again.
 */
#include "menus/collect_toast.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "items/catalogue.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/mission_hud.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::World;

// From 0.1 down to -1.4 in steps of 0.1, the panel takes about 15 frames to open.
constexpr double open_width = 0.1, width_step = 0.1, full_width = -1.4;  // drawn mirrored, leftwards
constexpr double fade_step = 0.04, flash_step = 0.01;
constexpr double icon_dx = -50, icon_dy = 34, icon_scale = 0.65;
constexpr double text_dx = -80, name_dy = 7, quant_dy = 30;
constexpr double outline_size = 1.2;
constexpr platform::Color outline_colour = platform::make_color_rgb(33, 33, 50);

constexpr std::array<std::string_view, 5> rank_frames{"sp_item_icon_fundo_r1", "sp_item_icon_fundo_r2",
                                                      "sp_item_icon_fundo_r3", "sp_item_icon_fundo_r4",
                                                      "sp_item_icon_fundo_r5"};

int alive_toasts() { return World::current().count(platform::kind<ob_janela_item_colect_draw>()); }

// The rank frame for a rank outside 1 to 5 is the nearest one.
std::string_view rank_frame(double rank) {
    // The fraction is cut before the clamp: 2.9 gives frame 2, 0 gives frame 1 and 7 gives frame
    // 5, so the index stays inside the array.
    const int r = std::clamp(static_cast<int>(rank), 1, static_cast<int>(rank_frames.size()));
    return rank_frames[static_cast<std::size_t>(r - 1)];
}

// The hunt just bought in the mission shop shows its progress panel.
void open_bought_mission_hud() {
    // Every new toast comes through here, so an ordinary pickup has to stop when no mission board
    // exists.
    if (!World::current().exists(menu_kinds_above().mission_board)) return;
    const ItemDefinition* d = item_definition(global.item_select);
    if (d) open_mission_hud(d->item_id);
}

}  // namespace

// With four alive for a moment, number 4 gets min(4, 4) = 4, clamped to row 3, so it shares the
// third row until the oldest goes.
int collect_toast_row(int janela_id, int alive) {
    return std::clamp(std::min(janela_id, alive), 1, ob_janela_item_colect_draw::max_alive);
}

void ob_janela_item_colect_draw::on_create() {
    int others = 0;
    world().for_each<ob_janela_item_colect_draw>([&](ob_janela_item_colect_draw& t) { others += t.id() != id(); });
    janela_id = others + 1;
    image_xscale = open_width;
    depth = draw_depth;
    brilho = 1;
    sprite_index = fx::sprite("sp_janela_item_colect");
    fx::play(global.sfx_colect_item);
    set_timer(timer_fade, shown_frames);
    open_bought_mission_hud();
}

// The later toasts close up, so that the numbers stay 1 to the count alive: the oldest is always number 1,
// and a fourth toast always finds a first to remove.
void ob_janela_item_colect_draw::on_destroy() {
    world().for_each<ob_janela_item_colect_draw>([&](ob_janela_item_colect_draw& t) {
        if (t.id() != id() && t.janela_id > janela_id) --t.janela_id;
    });
}

void ob_janela_item_colect_draw::on_alarm(int n) {
    if (n == timer_fade) voltar = 1;
}

void ob_janela_item_colect_draw::on_draw_begin() {
    World& w = world();
    const int alive = alive_toasts();
    // Only the oldest gives way to a fourth toast, at once and without a fade.
    if (alive > max_alive && janela_id == 1) {
        w.destroy(*this);
        return;
    }
    x = w.view().x + w.view().w;
    if (voltar == 0) {
        if (image_xscale > full_width) image_xscale = std::max(full_width, image_xscale - width_step);
    } else {
        image_alpha -= fade_step;
        if (image_alpha < 0) {
            w.destroy(*this);
            return;
        }
    }
    // Worked out from the current number every frame, so a toast jumps up once an earlier one is
    // gone: number 2 at 200 becomes number 1 at 120.
    y = w.view().y + top_offset + row_height * collect_toast_row(janela_id, alive);
}

void ob_janela_item_colect_draw::on_draw() {
    draw_self();
    const double ix = x + icon_dx, iy = y + icon_dy;
    draw_sprite_ext(fx::sprite(rank_frame(rank)), 0, ix, iy, icon_scale, icon_scale, 0, platform::c_white, image_alpha);
    // Only the lowest frame takes a backing by kind, laid over it and under the icon; ranks below
    // 1 count too, since they share that frame.
    if (rank_frame(rank) == rank_frames[0]) {
        if (tipo == "mate") draw_sprite_ext(fx::sprite("sp_item_icon_fundo_mate"), 0, ix, iy, icon_scale, icon_scale, 0,
                                            platform::c_white, image_alpha);
        if (tipo == "use") draw_sprite_ext(fx::sprite("sp_item_icon_fundo_use"), 0, ix, iy, icon_scale, icon_scale, 0,
                                           platform::c_white, image_alpha);
    }
    draw_sprite_ext(item_icon, 0, ix, iy, icon_scale, icon_scale, 0, platform::c_white, image_alpha);
    // The flash is scaled by the toast's own opacity, so it fades along with the panel.
    fx::draw_silhouette(sprite_index, 0, x, y, image_xscale, image_yscale, platform::c_white, brilho * image_alpha);
    if (brilho > 0) brilho -= flash_step;
    fx::TextStyle style(static_cast<platform::FontId>(global.font_medium), platform::HAlign::right,
                        platform::VAlign::top);
    draw_set_colour(platform::c_white);
    draw_set_alpha(image_alpha);
    draw_text_outline_ext(x + text_dx, y + name_dy, text(item_name), outline_size, outline_colour);
    const std::string second =
        tipo == "missao" ? text("Nova Missão") : "+" + std::to_string(static_cast<long long>(quant));
    draw_text_outline_ext(x + text_dx, y + quant_dy, second, outline_size, outline_colour);
    // Puts the shared drawing opacity back, or whatever is drawn next would inherit the fade.
    draw_set_alpha(1);
}

ob_janela_item_colect_draw* sc_janela_item_colect_draw(const std::string& name, platform::SpriteId icon, double rank,
                                                       double quantity, const std::string& type) {
    World& w = World::current();
    auto* t = w.create<ob_janela_item_colect_draw>(w.view().x + w.view().w, w.view().y, "MENU_3");
    if (!t) return nullptr;
    // on_create reads none of these fields, so they can be filled after create returns.
    t->item_name = name;
    t->item_icon = icon;
    t->rank = rank;
    t->quant = quantity;
    t->tipo = type;
    return t;
}

void register_collect_toast_kind(platform::KindRegistry& reg) {
    reg.add<ob_janela_item_colect_draw, ob_render>("ob_janela_item_colect_draw");
}

}  // namespace game
