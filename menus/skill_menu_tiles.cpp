// The tiles of the unlock tree and the selected tile's info panel.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/draw_text.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/translation.hpp"
#include "core/ui_sound.hpp"
#include "hero/skill_table.hpp"
#include "menus/menu_layers.hpp"
#include "menus/skill_menu_parts.hpp"

namespace game {

namespace sm = skill_menu;

namespace {

constexpr double icon_dx = 42, icon_dy = 44;             // the icon's centre on a tile
constexpr double tile_cursor_dx = 7, tile_cursor_dy = 5;
// The bar is centred under the icon: 39 plus half of 6 is 42, the same as icon_dx. It ends at 76 +
// 36 = 112, the distance between two tile rows, so it meets the top of the follower's tile
// exactly.
constexpr double bar_dx = 39, bar_w = 6, bar_top = 76, bar_h = 36;  // the connector down to the follower
constexpr double badge_dx = 76, badge_dy = 8;
constexpr double panel_x = 641, panel_y = 52;
constexpr double buy_x = 663, buy_y = 431, equip_x = 793, lvup_x = 656, action_y = 432;
constexpr double level_up_text_x = 700, level_up_text_y = 270;
// A preview picture therefore stays up for four game frames.
constexpr double video_speed = 0.25;  // preview frames per game frame
constexpr double text_left = 20, text_wrap = 273, text_sep = 20;

std::string preview_sprite(int skill) { return "sp_menuskill_" + std::to_string(skill) + "_vidio"; }

void draw_description(double x, double y, const std::string& desc) {
    fx::TextStyle style(global.font_small, platform::HAlign::left, platform::VAlign::top);
    TextLook look = text_look(platform::c_white, 1);
    look.wrap_width = text_wrap;
    look.line_sep = text_sep;
    draw_text_look(x, y, desc, look);
}

}  // namespace

// ---- Tile ----

void ob_menuskill_skill::on_create() {
    image_speed = 0;
    pode_comprar = 0;
    // The preview and icon wait a frame because the window fills in skill_id after the tile has
    // been created; read here, it would not yet be set.
    set_timer(timer_video, 1);
}

// A selection already on its way is not restarted, so repeated presses cannot keep pushing it
// back.
void ob_menuskill_skill::arm_selection(int frames) {
    if (!timer_running(timer_select)) set_timer(timer_select, frames);
}

void ob_menuskill_skill::on_alarm(int n) {
    if (n == timer_video) {
        sp_vidio = fx::sprite(preview_sprite(skill_id));
        skill_icon = skill_id;
    }
    if (n == timer_select) select();
}

void ob_menuskill_skill::on_left_pressed() {
    if (global.menu_layer == menu_layer::top) arm_selection();
}

// The old cursor and panel go before the new ones are made, so one tile at a time is marked.
// Destroying the old panel also removes its buttons through its on_destroy, and the new panel
// makes its own when its opening timer runs.
void ob_menuskill_skill::select() {
    sm::destroy_all<ob_menuskill_cursor>();
    world().create_depth<ob_menuskill_cursor>(x + tile_cursor_dx, y + tile_cursor_dy, depth + sm::depth_tile_cursor);
    sm::destroy_all<ob_menuskill_skill_info>();
    world().create_depth<ob_menuskill_skill_info>(
        sm::view_x() + panel_x, sm::view_y() + panel_y, depth, [&](platform::Instance& i) {
            // Assigns only the SkillCard part that tile and panel share, leaving the panel's own
            // position and state alone. It is a snapshot: a later change to the tile's
            // pode_comprar does not reach an open panel.
            static_cast<SkillCard&>(static_cast<ob_menuskill_skill_info&>(i)) = *this;
        });
}

// Buyability only grows while the menu is open: levels never fall.
void ob_menuskill_skill::on_end_step() {
    // pode_comprar is only ever raised here, never lowered. The picture follows the level
    // directly: frame 1 once learned, frame 0 before.
    const bool learned = sm::learned(global.skill, skill_id);
    if (learned || sm::buyable(global.skill, skill_id)) pode_comprar = 1;
    image_index = learned ? 1 : 0;
}

void ob_menuskill_skill::on_draw() {
    const bool learned = sm::learned(global.skill, skill_id);
    // Drawn before the tile so that the tile covers any overlap. The last skill of a branch and
    // the skill that stands alone have no follower and get no bar.
    if (sm::follower_of(skill_id) != 0)
        fx::draw_rect(x + bar_dx, y + bar_top, x + bar_dx + bar_w, y + bar_top + bar_h, learned ? sm::cyan : sm::grey,
                      1);
    draw_self();
    const double cx = x + icon_dx, cy = y + icon_dy;
    if (learned) {
        sm::draw_sprite_at("sp_botao_comando_skill_icon", skill_icon, cx, cy);
        // Level 1 shows no number, since the lit icon already says that the skill is learned. The
        // cast drops any fraction.
        if (const double lv = sm::level_of(skill_id); lv >= 2)
            sm::draw_label(cx + 30, cy + 30, std::to_string(static_cast<long long>(lv)), global.font_large,
                           platform::HAlign::right);
    } else {
        sm::draw_sprite_at("sp_skill_icon_off", skill_icon, cx, cy);
        if (pode_comprar == 1) {
            sm::draw_sprite_at("sp_botao_skill_ultra_effect", 0, cx, cy, 1, 1, wave(0.4, 1, 4, 0));
            draw_notification_icon(x + badge_dx, y + badge_dy);
        }
    }
    // Comes last so that it dims the whole tile, icon included.
    if (pode_comprar == 0) sm::draw_dimmed(*this, 0.4);
}

// The cursor and panel are shared by the tiles, yet any tile's end removes them. This is how the
// window's close gets rid of both, and through the panel's on_destroy, of the buttons as well.
void ob_menuskill_skill::on_destroy() {
    sm::destroy_all<ob_menuskill_skill_info>();
    sm::destroy_all<ob_menuskill_cursor>();
}

// ---- Info panel ----

void ob_menuskill_skill_info::on_create() {
    if (sm::pointer_layout()) play_ui_sound(ui_sound_tap);
    // Starts narrow and transparent; on_step opens it. The opacity is full after five steps of
    // 0.2, the width after about ten of 0.1.
    image_xscale = 0.1;
    image_alpha = 0;
    // The view's corner is kept from creation, and the buttons and the level-up effect are placed
    // from it later.
    view_x = sm::view_x();
    view_y = sm::view_y();
    set_timer(timer_open, 4);
}

// The opening timer picks one of three outcomes: a learned skill gets the equip and level-up
// buttons, one for sale gets the purchase button, and one whose branch has not reached it gets
// none. Without any button, the window's confirm does not leave the grid.
void ob_menuskill_skill_info::on_alarm(int n) {
    if (n == timer_open) {
        // Skills 1 and 2 head their branches: always for sale.
        const bool for_sale = pode_comprar == 1 || skill_id == 1 || skill_id == 2;
        if (sm::learned(global.skill, skill_id))
            set_timer(timer_rebuild, 1);
        else if (for_sale)
            set_timer(timer_buy_button, 1);
    }
    if (n == timer_buy_button) {
        sm::destroy_all<ob_menuskill_botao_compra>();
        if (auto* b = world().create_depth<ob_menuskill_botao_compra>(view_x + buy_x, view_y + buy_y,
                                                                      depth + sm::depth_buttons)) {
            // The button carries its own copy of the skill, kind and price, so it does not have to
            // look them up in the panel.
            b->skill_id = skill_id;
            b->skill_tipo = skill_tipo;
            b->price = price;
        }
    }
    if (n == timer_rebuild) rebuild_buttons();
}

// Runs after opening on a learned skill and again after a slot choice. The old pair is destroyed
// first so that a second run does not stack buttons on top of each other.
void ob_menuskill_skill_info::rebuild_buttons() {
    sm::destroy_all<ob_menuskill_botao_equip>();
    sm::destroy_all<ob_menuskill_botao_lvup>();
    auto* equip =
        world().create_depth<ob_menuskill_botao_equip>(view_x + equip_x, view_y + action_y, depth + sm::depth_buttons);
    if (equip) {
        equip->skill_id = skill_id;
        equip->skill_tipo = skill_tipo;
    }
    if (auto* lvup = world().create_depth<ob_menuskill_botao_lvup>(view_x + lvup_x, view_y + action_y,
                                                                   depth + sm::depth_buttons))
        lvup->skill_id = skill_id;
    // volta asks for the cursor to come back to the equip button, once: it is cleared below
    // whether or not the request was met. The timer goes to the button just made, as the previous
    // one is gone.
    if (volta == 1 && equip && !sm::cursor_exists()) equip->set_timer(ob_menuskill_botao_equip::timer_cursor_back, 2);
    volta = 0;
}

void ob_menuskill_skill_info::on_step() {
    image_xscale = std::min(1.0, image_xscale + 0.1);
    image_alpha = std::min(1.0, image_alpha + 0.2);
    // Texts and level steps wait for the full width, so the level-up effect cannot appear over a
    // half-open panel.
    if (image_xscale >= 1) texto = 1;
    if (texto != 1) return;
    if (skill_level_step(skill_id))
        world().create_depth<ob_menuskill_skilllvup_effect>(view_x + level_up_text_x, view_y + level_up_text_y,
                                                            depth + sm::depth_effects);
}

void ob_menuskill_skill_info::on_draw() {
    constexpr double video_dx = 80, video_dy = 10;
    if (world().sprites().valid(sp_vidio)) {
        // At least 1, because fmod by 0 would give NaN and the frame position would never recover
        // from it.
        const int frames = std::max(1, world().sprites().info(sp_vidio).frames);
        draw_sprite_ext(sp_vidio, video_frame, x + video_dx, y + video_dy, image_xscale, 1, 0, platform::c_white,
                        image_alpha);
        // Wraps to the start and keeps fractions: with 12 frames, 11.75 + 0.25 gives 0.
        video_frame = std::fmod(video_frame + video_speed, frames);
    }
    if (texto != 1) return;
    sm::draw_label(x + 170, y + 122, sm::name_of(skill_id), global.font_large, platform::HAlign::center);
    const std::string desc =
        skill_id >= 1 && skill_id <= skill_count ? text(global.skill_desc[static_cast<std::size_t>(skill_id)]) : "";
    const bool learned = sm::learned(global.skill, skill_id);
    if (!learned) {
        draw_description(x + text_left, y + 150, desc);
        return;
    }
    draw_learned(x, y);
    // The level-up window uses this part of the panel, so the description and the attack or
    // defence value are held back while it is open.
    if (world().exists<ob_menuloja_skill_levelup_control>()) return;
    draw_description(x + text_left, y + 200, desc);
    const bool guard = skill_id == skill_guard;
    const SkillRecord& s = global.skill[static_cast<std::size_t>(skill_id)];
    sm::draw_sprite_at(guard ? "sp_janela_item_desc_icon_def" : "sp_janela_item_desc_icon_atk", 0, x + text_left,
                       y + 300);
    const std::string value = std::to_string(static_cast<long long>(sc_hero_skill_dano(s.lv, s.base)));
    sm::draw_label(x + text_left + 40, y + 314, text(guard ? "Defesa" : "Ataque") + " " + value, global.font_medium,
                   platform::HAlign::left);
}

// The level and the experience line; the apply button draws the line itself while books are chosen.
void ob_menuskill_skill_info::draw_learned(double left, double top) {
    const SkillRecord& s = global.skill[static_cast<std::size_t>(skill_id)];
    sm::draw_label(left + text_left, top + 152, "Lv " + std::to_string(static_cast<long long>(s.lv)),
                   global.font_medium, platform::HAlign::left);
    if (world().exists<ob_menuskill_botao_lv_apply>()) return;
    const double need = skill_xp_needed(skill_id, s.lv);
    // A need of 0 draws an empty bar instead of dividing by zero. With 30 of 120 experience the
    // bar is a quarter full.
    sm::draw_xp_bar(left + text_left, top + 172, need > 0 ? s.xp / need : 0);
    sm::draw_label(left + text_left + text_wrap, top + 152,
                   std::to_string(static_cast<long long>(s.xp)) + " / " + std::to_string(static_cast<long long>(need)),
                   global.font_small, platform::HAlign::right);
}

// The buttons belong to the panel's skill, so they must not outlive it. Choosing another tile
// passes through here too.
void ob_menuskill_skill_info::on_destroy() {
    sm::destroy_all<ob_menuskill_botao_compra>();
    sm::destroy_all<ob_menuskill_botao_equip>();
    sm::destroy_all<ob_menuskill_botao_lvup>();
    sm::destroy_all<ob_menuskill_botao_lv_close>();
    sm::destroy_all<ob_menuskill_botao_lv_apply>();
}

}  // namespace game
