/*
 * Pays out a delivered mission as four fixed rewards and animates the title and the flash that go
 * with reward windows. The opener fills the entries right after creation; the base's build timer
 * then calls grant(), which takes the mission out of the bag, stores the rewards and adds their
 * icons. Closing returns to the bag, with no opener follow-up. The title is an instance of its
 * own, so the window keeps its id and must remove it.
 */
#include <algorithm>

#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/translation.hpp"
#include "items/bag.hpp"
#include "items/pickups_rewards.hpp"
#include "items/reward_windows.hpp"
#include "menus/quick_toast.hpp"
#include "menus/reward_window.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

constexpr double flash_fade = 0.02;
constexpr double title_alpha_step = 0.01, title_scale_step = 0.05, title_scale_max = 2, title_outline = 2;
constexpr platform::Color gold_light = platform::make_color_rgb(255, 246, 170);
constexpr platform::Color gold_orange = platform::make_color_rgb(255, 150, 20);
constexpr platform::Color outline_top = platform::make_color_rgb(120, 50, 0);
constexpr platform::Color outline_bottom = platform::make_color_rgb(60, 20, 0);

}  // namespace

// ---- The mission reward window ----

ob_janela_recompensa_missao::ob_janela_recompensa_missao() : ob_janela_recompensa_parent(menu_layer::blocking) {
    // Presets the last slot as gold; open_mission_reward_window() reads this kind back after
    // creation.
    items[3].item = platform::kind<ob_item_rec_gold>();
    items[3].tipo = "rec";
}

void ob_janela_recompensa_missao::on_create() {
    ob_janela_recompensa_parent::on_create();
    item_quant = static_cast<int>(items.size());
    if (Instance* t = world().create_depth<ob_missao_complete_title>(x + title_dx, y + title_dy, depth - 1)) title_ = t->id();
}

// The mission leaves the bag first; then every reward is stored (told when one finds no room) and shown.
void ob_janela_recompensa_missao::grant() {
    // Removing the mission before planning lets the plan see the bag without it, so any room it
    // leaves can take a reward.
    sc_inv_remove_missao(global.item_select);
    places = plan_reward_places(items);
    const bool lost = std::count(places.begin(), places.end(), RewardPlace::none) > 0;
    // Storing waits until all four places are planned; an entry without one is skipped here but
    // still gets a normal, unfaded icon below.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (places[i] != RewardPlace::none) places[i] = store_reward_entry(items[i]);
    const std::span<const double> xs = reward_x_positions(static_cast<int>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) add_icon(items[i], xs[i]);
    if (lost) janela_create_aviso_rapido("Mochila cheia.");
}

void ob_janela_recompensa_missao::close_now() {
    destroy_icons();
    // Sets the bag's layer outright instead of restoring a saved one, then rearranges the bag.
    global.menu_layer = 1;
    sc_inv_organiza_item();
    world().destroy(title_);
    world().destroy(*this);
}

void ob_janela_recompensa_missao::draw_reward_places() {
    const std::span<const double> xs = reward_x_positions(static_cast<int>(items.size()));
    const platform::SpriteId gold_frame = fx::sprite("sp_item_icon_fundo_r1");
    const platform::SpriteId gold_picture = fx::sprite("sp_item_rec_gold_icon");
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The fourth entry uses fixed gold sprites; the first three draw the frame and picture
        // carried in their own entry.
        const bool gold = i + 1 == items.size();
        draw_sprite_ext(gold ? gold_frame : items[i].fundo, 0, x + xs[i], y + reward_y, 1, 1, 0, platform::c_white, 1);
        draw_sprite_ext(gold ? gold_picture : items[i].sp, 0, x + xs[i], y + reward_y, 1, 1, 0, platform::c_white, 1);
    }
}

void open_mission_reward_window(const std::array<RewardEntry, 4>& entries) {
    World& w = World::current();
    auto* win = w.create<ob_janela_recompensa_missao>(w.view().x, w.view().y, "MENU_3");
    if (!win) return;
    // Copying the entries overwrites the constructor's gold slot, so its kind is saved first and
    // put back with its type; the slot's other fields stay as the caller gave them.
    const platform::KindId gold = win->items[3].item;
    win->items = entries;
    win->items[3].item = gold;  // the fourth reward is always the gold
    win->items[3].tipo = "rec";
}

// ---- The reward flash ----

void ob_effect_item_recompensa::on_create() {
    image_alpha = 1;
    sc_effect_ring(*this);
}

void ob_effect_item_recompensa::on_step() {
    image_alpha -= flash_fade;
    // At 0.02 a step the frame fades in about 50 steps, then removes itself, so its creator
    // needn't track it.
    if (image_alpha < 0) world().destroy(*this);
}

void ob_effect_item_recompensa::on_draw() {
    fx::draw_silhouette(fx::sprite("sp_item_icon_fundo_r1"), 0, x, y, 1, 1, platform::c_white, image_alpha);
}

// ---- The mission title ----

void ob_missao_complete_title::on_step() {
    // Growth ends long before the fade: from 0.1 to 2 at 0.05 takes about 38 steps, from 0 to 1 at
    // 0.01 about 100. Since both tests include the limit, a value can end one step above it, which
    // is why drawing caps alpha at 1.
    if (alpha <= 1) alpha += title_alpha_step;
    if (scale <= title_scale_max) scale += title_scale_step;
}

void ob_missao_complete_title::on_draw() {
    fx::TextStyle style(static_cast<platform::FontId>(global.font_large), platform::HAlign::center,
                        platform::VAlign::middle);
    draw_text_outline_transformed_colour(x, y, text("Missão Completa"), title_outline, outline_top, outline_bottom,
                                         scale, scale, gold_light, gold_light, gold_orange, gold_orange,
                                         std::min(1.0, alpha));
}

}  // namespace game
