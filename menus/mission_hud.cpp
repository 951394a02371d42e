/*
 * Shows up to five mission panels stacked down the left edge of the view, each for one hunt. A new
 * panel counts the others to get its slot, and a destroyed one arms a timer on the rest so that
 * they recount and close up. The draw-begin handler moves, grows, times and finally fades the
 * panel; the draw handler reads the hunt's counter and target from the global tables and switches
 * the panel to its completed look once the target is met.
 */
#include "menus/mission_hud.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::World;

constexpr double open_width = 0.1, width_step = 0.1, panel_alpha = 0.4, fade_step = 0.02;
constexpr double picture_xy = 28, picture_scale = 0.5;
constexpr double title_x = 54, title_y = 4, bar_x = 55, bar_y = 27, count_x = 54, count_y = 26;
constexpr double complete_y = 15, border_scale = 0.8, border_turn = 1;
constexpr double track_alpha = 0.4, outline_size = 1.2;
constexpr platform::Color outline_colour = platform::make_color_rgb(33, 33, 50);
constexpr platform::Color title_colour = platform::make_color_rgb(255, 230, 0);

struct MissionPicture {
    int missao_id;
    std::string_view sprite;
};
// A table because the numbers do not run on: 6 is picture 06 but 7 is picture 11. An id outside 2
// to 15 has no entry and gives no_sprite.
constexpr std::array<MissionPicture, 14> pictures{{
    {2, "sp_item_missao_02"},  {3, "sp_item_missao_03"},  {4, "sp_item_missao_04"},  {5, "sp_item_missao_05"},
    {6, "sp_item_missao_06"},  {7, "sp_item_missao_11"},  {8, "sp_item_missao_12"},  {9, "sp_item_missao_13"},
    {10, "sp_item_missao_14"}, {11, "sp_item_missao_15"}, {12, "sp_item_missao_16"}, {13, "sp_item_missao_17"},
    {14, "sp_item_missao_18"}, {15, "sp_item_missao_19"},
}};

// The hunt's counter and target, when the tables hold the index.
bool hunt_progress(double missao_id, double& counter, double& target) {
    // Written as a negation so that NaN fails too, before the cast to an index. On false the
    // caller's counter and target stay untouched.
    if (!(missao_id >= 0)) return false;
    const auto i = static_cast<std::size_t>(missao_id);
    if (i >= global.item_missao_hunt.size() || i >= global.item_missao_hunt_max.size()) return false;
    counter = global.item_missao_hunt[i];
    target = global.item_missao_hunt_max[i];
    return true;
}

std::string hunt_title(double missao_id) {
    const auto i = static_cast<std::size_t>(missao_id);
    return missao_id >= 0 && i < global.item_missao_name.size() ? text(global.item_missao_name[i]) : std::string();
}

// Goes through an integer so that 3.0 prints as 3, not 3.000000.
std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }

}  // namespace

platform::SpriteId mission_hud_picture(double missao_id) {
    for (const MissionPicture& p : pictures)
        if (p.missao_id == missao_id) return fx::sprite(p.sprite);
    return platform::no_sprite;
}

void ob_janela_missao_hud::on_create() {
    int others = 0;
    world().for_each<ob_janela_missao_hud>([&](ob_janela_missao_hud& h) { others += h.id() != id(); });
    // Five slots: a panel asked for while five show is not made.
    if (others >= max_slots) {
        world().destroy(*this, false);
        return;
    }
    // Counted, not searched for a gap, so between a removal and the recount a new panel can share
    // a number with an old one; the recount breaks such a tie by id.
    pos_id = others + 1;
    timer = shown_frames;
    image_xscale = open_width;
    image_alpha = panel_alpha;
    sprite_index = fx::sprite("sp_janela_missao_hud");
}

// The others close up on the next frame.
void ob_janela_missao_hud::on_destroy() {
    const platform::InstanceId gone = id();
    world().for_each<ob_janela_missao_hud>([gone](ob_janela_missao_hud& h) {
        if (h.id() != gone) h.set_timer(timer_reslot, 1);
    });
}

void ob_janela_missao_hud::on_alarm(int n) {
    if (n != timer_reslot) return;
    int above = 0;
    world().for_each<ob_janela_missao_hud>([&](ob_janela_missao_hud& h) {
        // With panels in 1, 3 and 4, the one in 3 finds one above and takes 2, then the one in 4
        // finds two and takes 3.
        if (h.id() != id() && (h.pos_id < pos_id || (h.pos_id == pos_id && h.id() < id()))) ++above;
    });
    pos_id = above + 1;
}

void ob_janela_missao_hud::on_draw_begin() {
    World& w = world();
    x = w.view().x;
    if (voltar == 0) {
        image_xscale = std::min(1.0, image_xscale + width_step);
    } else {
        image_alpha -= fade_step;
        if (image_alpha < 0) {
            w.destroy(*this);
            return;
        }
    }
    y = w.view().y + slot_height * pos_id;
    if (timer > 0) {
        timer -= 1;
        // on_draw stays silent until this is set, so a panel is placed before it is first drawn.
        expandir = 1;
        if (timer <= 0) voltar = 1;
    }
}

void ob_janela_missao_hud::on_draw() {
    // Only the drawing and the completion check wait here; the countdown and fade in on_draw_begin
    // go on behind a menu.
    if (global.menu_tela != 1 || global.load != 0 || expandir == 0) return;
    double counter = 0, target = 0;
    const bool known = hunt_progress(missao_id, counter, target);
    // A target of 0 never counts as met. Setting missao_completa keeps this block to one run per
    // panel, even if the counter drops later.
    if (known && counter >= target && target > 0 && missao_completa == 0) {
        missao_completa = 1;
        if (som_toca == 0) {
            som_toca = 1;
            fx::play(global.sfx_login_title);
            global.item_missao_aviso = 1;
        }
    }
    // Scales the panel's 0.4 to full strength for its contents: 0.4 gives 1 and 0.2 gives 0.5, so
    // both fade together.
    const double shown = std::clamp(image_alpha / panel_alpha, 0.0, 1.0);
    if (missao_completa == 1) fx::draw_silhouette(sprite_index, 0, x, y, image_xscale, 1, platform::c_white, shown);
    else draw_self();
    const platform::SpriteId picture = mission_hud_picture(missao_id);
    draw_sprite_ext(picture, 0, x + picture_xy, y + picture_xy, picture_scale, picture_scale, 0, platform::c_white,
                    shown);
    if (missao_completa == 1) {
        angle += border_turn;
        draw_sprite_ext(fx::sprite("sp_item_icon_lvmax_borda"), 0, x + picture_xy, y + picture_xy, border_scale,
                        border_scale, angle, platform::c_white, shown);
        fx::TextStyle style(static_cast<platform::FontId>(global.font_large), platform::HAlign::left,
                            platform::VAlign::top);
        draw_set_alpha(shown);
        draw_text_outline(x + title_x, y + complete_y, text("Missão Completa"), platform::c_white, outline_colour,
                          outline_size);
        // The draw alpha is shared state; left lowered, it would fade whatever is drawn next.
        draw_set_alpha(1);
        return;
    }
    if (!known) return;
    fx::TextStyle style(static_cast<platform::FontId>(global.font_medium), platform::HAlign::left,
                        platform::VAlign::top);
    draw_set_alpha(shown);
    draw_text_outline(x + title_x, y + title_y, hunt_title(missao_id), title_colour, outline_colour, outline_size);
    const platform::SpriteId bar = fx::sprite("sp_janela_missao_hud_barra");
    fx::draw_silhouette(bar, 0, x + bar_x, y + bar_y, 1, 1, platform::c_black, track_alpha * shown);
    // 3 of 12 fills 0.25 of the bar's width; the target test avoids a division by zero.
    const double filled = target > 0 ? std::clamp(counter / target, 0.0, 1.0) : 0;
    draw_sprite_ext(bar, 0, x + bar_x, y + bar_y, filled, 1, 0, platform::c_white, shown);
    draw_text_outline(x + count_x, y + count_y, whole(counter) + " / " + whole(target), platform::c_white,
                      outline_colour, outline_size);
    draw_set_alpha(1);
}

ob_janela_missao_hud* open_mission_hud(double missao_id) {
    World& w = World::current();
    return w.create<ob_janela_missao_hud>(w.view().x, w.view().y, "HUD", [missao_id](platform::Instance& i) {
        static_cast<ob_janela_missao_hud&>(i).missao_id = missao_id;
    });
}

void remove_mission_hud(int missao_id) {
    World& w = World::current();
    // Takes each panel of that mission, and each one's on_destroy makes the rest close up.
    w.for_each<ob_janela_missao_hud>([&](ob_janela_missao_hud& h) {
        if (h.missao_id == missao_id) w.destroy(h);
    });
}

void register_mission_hud_kind(platform::KindRegistry& reg) {
    reg.add<ob_janela_missao_hud, ob_render>("ob_janela_missao_hud");
}

}  // namespace game
