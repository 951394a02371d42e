/*
 * Runs a craft from the moment the button has paid until the reward window opens. on_create takes
 * over the menu layer and starts the glow and the materials timer, on_step grows the picture and
 * schedules the bursts, and the end of the sprite animation leads to finish(), which undoes the
 * takeover and gives the rewards. The craft button supplies the order's data through the public
 * fields, which the later steps read instead of the order itself.
 */
#include "shops/craft_animation.hpp"

#include <array>

#include "core/draw_text_sprites.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "items/bag.hpp"
#include "items/craft_order.hpp"
#include "items/pickups_rewards.hpp"
#include "items/reward_windows.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"
#include "platform/services/achievements.hpp"

namespace game {
namespace {

using platform::World;

// The picture frames during which a burst is due: each stretch fires one, burst_delay frames after it ends.
struct Stretch {
    double first, last;
};
// At 0.12 picture frames per step, a stretch one frame long lasts about eight steps. Each of them
// sets the burst timer back to 2, so it can run out only after the stretch has passed.
constexpr std::array<Stretch, 4> burst_stretches{{{1, 2}, {5, 6}, {10, 11}, {15, 16}}};

constexpr std::array<const char*, 5> rank_achievements{"gear_rank1", "gear_rank2", "gear_rank3", "gear_rank4",
                                                       "gear_rank5"};
constexpr const char* pc_build = "PC";
constexpr double sparkle_depth = -31;
constexpr double sparkle_speed_min = 1, sparkle_speed_max = 2;

void post_achievement(double rank) {
    const std::string id = crafting_achievement(rank);
    // Nothing is posted for a rank without an achievement, on a build other than the PC one, or
    // when the achievement is already set.
    if (id.empty() || global.game_versao != pc_build) return;
    platform::Achievements& a = World::current().achievements();
    if (!a.is_set(id)) a.set(id);
}

}  // namespace

std::string crafting_achievement(double rank) {
    const int r = static_cast<int>(rank);
    // The comparison with the truncated value rejects fractions: 2.5 becomes 2 and yields "". Rank
    // 3 passes and reads index 2, "gear_rank3".
    if (r != rank || r < 1 || r > static_cast<int>(rank_achievements.size())) return "";
    return rank_achievements[static_cast<std::size_t>(r - 1)];
}

void ob_menu_loja_equip_ani::on_create() {
    static const platform::SpriteName picture{"sp_item_craft_icon"};
    sprite_index = picture.find(world().sprites());
    depth = draw_depth;
    image_index = 0;
    image_speed = frames_per_frame;
    fx::play(global.sfx_item_craft);
    stay_at_view_centre();
    if (auto* glow = world().create_depth<ob_menu_craft_item_ani>(x, y, depth - 1)) brilho = glow->id();
    // The old layer must be saved before it is overwritten, since finish() restores it. While the
    // animation layer is set, the shop buttons take neither clicks nor confirms.
    menu_layer = global.menu_layer;
    global.menu_layer = menu_layer::animation;
    // The materials wait for the alarm a frame later, when the craft button has certainly filled
    // in which ones to take.
    set_timer(timer_take_materials, 1);
}

void ob_menu_loja_equip_ani::stay_at_view_centre() {
    const platform::View& v = world().view();
    x = v.x + v.w / 2;
    y = v.y + v.h / 2;
}

void ob_menu_loja_equip_ani::on_step() {
    // Centring again at each step keeps the picture in the middle when the view moves.
    stay_at_view_centre();
    image_xscale += growth_per_frame;
    image_yscale += growth_per_frame;
    for (const Stretch& s : burst_stretches)
        if (image_index >= s.first && image_index <= s.last) set_timer(timer_burst, burst_delay);
}

void ob_menu_loja_equip_ani::on_alarm(int n) {
    if (n == timer_burst) burst();
    if (n != timer_take_materials) return;
    sc_inv_remove_item(item_craft_1, item_craft_1_quant);
    sc_inv_remove_item(item_craft_2, item_craft_2_quant);
    // The icons of the selected order get their timer_count_mates a frame from now, after both
    // removals above.
    world().for_each(global.item_select,
                     [](platform::Instance& i) { i.set_timer(ob_item_icon_parent::timer_count_mates, 1); });
}

// One new sparkle, and every sparkle then alive flies off as a gold star.
void ob_menu_loja_equip_ani::burst() {
    const platform::KindId k = platform::kind<ob_efeito_brilho>();
    if (k == platform::no_kind) return;
    World& w = world();
    w.create_depth(k, x, y, depth - 1);
    const platform::SpriteId star = fx::sprite("sp_efeito_brilho_2");
    // The loop covers all instances of the sparkle kind, so it also sends off those the glow has
    // been scattering, not just the one made above.
    w.for_each(k, [&](platform::Instance& s) {
        s.sprite_index = star;
        s.set_motion(fx::uniform(sparkle_speed_min, sparkle_speed_max), fx::uniform(0, 360));
        s.depth = sparkle_depth;
    });
}

void ob_menu_loja_equip_ani::on_animation_end() {
    finish();
}

// The layer is given back before the reward window is made, so the window finds the shop's layer
// and not the animation's. The animation destroys itself last because the rewards and the
// achievement are built from its own fields.
void ob_menu_loja_equip_ani::finish() {
    World& w = world();
    w.destroy(brilho);
    global.menu_layer = menu_layer;
    const std::array<RewardEntry, 2> rewards{
        RewardEntry{platform::kind<ob_item_rec_exp>(), craft_experience_reward(), "rec"},
        RewardEntry{craft_item, item_recompensa_quant == 0 ? 1 : item_recompensa_quant, craft_item_tipo}};
    janela_create_recompensa(*this, rewards);
    post_achievement(rank);
    w.destroy(*this);
}

void ob_menu_loja_equip_ani::on_draw() {
    const platform::View& v = world().view();
    // The veil covers the whole view and is drawn first, so the picture stays bright on top of it.
    fx::draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_black, veil_alpha);
    draw_self();
}

void ob_menu_craft_item_ani::on_create() {
    static const platform::SpriteName picture{"sp_effect_brilho_luz"};
    sprite_index = picture.find(world().sprites());
    image_alpha = 0;
}

// It brightens and sparkles in its step, so that a run without drawing sees the same sparkles.
void ob_menu_craft_item_ani::on_step() {
    // Opacity starts at 0 and gains 0.004 per step, so it stands at 0.4 after 100 steps.
    image_alpha += alpha_step;
    if (const platform::KindId k = platform::kind<ob_efeito_brilho>(); k != platform::no_kind)
        world().create_depth(k, x + fx::uniform(-sparkle_reach_x, sparkle_reach_x),
                             y + fx::uniform(-sparkle_reach_y, sparkle_reach_y), depth - 1);
}

// Its picture at the opacity it had, and a pure-white copy at the raised one over it.
void ob_menu_craft_item_ani::on_draw() {
    // The step has already raised image_alpha, so one step is subtracted to get the earlier value:
    // after the first step the picture is drawn at 0 and the white copy at 0.004.
    draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, platform::c_white,
                    image_alpha - alpha_step);
    fx::draw_silhouette(sprite_index, image_index, x, y, image_xscale, image_yscale, platform::c_white, image_alpha);
}

}  // namespace game
