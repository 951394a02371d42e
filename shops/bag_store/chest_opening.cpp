/*
 * Runs a chest opening as a chain of three objects, each driven by timers. The control covers the
 * view and creates the chest; the chest drops, opens and creates the animation; the animation
 * rolls the loot and shows the reward window. Control then passes back: when the animation is
 * destroyed it sets the close timer on the controls, and the control removes the chest and either
 * starts the next opening or gives input back. The menu layer is shared state, held at running
 * from the first step to the last.
 */
#include "shops/bag_store/chest_opening.hpp"

#include <algorithm>
#include <array>

#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "items/pickups_rewards.hpp"
#include "items/reward_windows.hpp"
#include "menus/menu_layers.hpp"
#include "platform/runtime/world.hpp"
#include "shops/bag_store/chest_shop.hpp"

namespace game {
namespace {

using platform::World;

// Change of the cover's alpha per step: about 13 steps to cover or uncover, about 25 for the
// closing fade.
constexpr double cover_in = 0.08, cover_out = 0.08, cover_close = 0.04;
constexpr double chest_view_x = 491, chest_view_y = 320;
// The drop lasts until the stop timer, so 5 per step over 10 steps moves the chest about 50 down.
constexpr double chest_drop = 5, chest_fade_in = 0.04;
constexpr int chest_stop_after = 10, chest_open_after = 30;
constexpr int chest_sparkles = 15;
constexpr double animation_dx = -20, animation_rise = 2, animation_turn = 8, animation_grow = 0.04;
constexpr int animation_sparkles = 50, animation_sparkle_every = 10;
// The second opening must lie in front of the first one's cover, which stays black. With the first
// control at depth 10, the second is at 5 and its chest at 6, still in front of 10.
constexpr int second_depths_in_front = 5;

struct RankTint {
    int rank;
    platform::Color colour;
};
constexpr std::array<RankTint, 4> rank_tints{{
    {2, platform::make_color_rgb(0, 128, 0)},
    {3, platform::make_color_rgb(0, 255, 255)},
    {4, platform::make_color_rgb(128, 0, 128)},
    {5, platform::make_color_rgb(255, 255, 0)},
}};

// Ranks without an entry give black. That includes rank 0, the value before the loot is rolled.
platform::Color tint_of(int rank) {
    for (const RankTint& t : rank_tints)
        if (t.rank == rank) return t.colour;
    return platform::c_black;
}

platform::Instance* sparkle_at(double x, double y, double depth) {
    return fx::create(platform::kind<ob_efeito_brilho>(), x, y, depth);
}

}  // namespace

ob_menubag_bau_open_control* start_chest_opening(Chest chest, int count) {
    World& w = World::current();
    return w.create<ob_menubag_bau_open_control>(w.view().x, w.view().y, "MENU_3", [&](platform::Instance& made) {
        auto& c = static_cast<ob_menubag_bau_open_control&>(made);
        // Stored as 0 or 1, the form chest() reads back.
        c._id = static_cast<double>(chest);
        c.bau_open_quant = count;
    });
}

// ---- The sequence ----

void ob_menubag_bau_open_control::on_create() {
    // The view is kept from creation, and both the cover and the chest are placed from it.
    vx = world().view().x;
    vy = world().view().y;
    // Nothing under the cover takes input until the sequence ends (a pack's two openings included).
    global.menu_layer = menu_layer::running;
    set_timer(timer_show_chest, show_after);
}

void ob_menubag_bau_open_control::on_step() {
    // A control that has handed over does nothing more here; it only keeps drawing its cover.
    if (aberto == 1) return;
    if (start == 1 && alpha < 1) alpha = std::min(1.0, alpha + cover_in);
    if (volta == 1 && alpha > 0) alpha -= cover_out;
    if (terminou != 1) return;
    alpha += cover_close;
    // The chest is removed only when the cover is fully black, so its disappearance is not seen.
    if (alpha <= 1) return;
    World& w = world();
    w.destroy_all(platform::kind<ob_bau_ani_bau_parent>());
    if (bau_open_quant >= 2) {
        const double c = _id;
        // The next control gets a count of 1, so the chain stops after it. The chest id is copied
        // into a local first, and the lambda holds its own copy.
        w.create_depth<ob_menubag_bau_open_control>(x, y, depth - second_depths_in_front, [c](platform::Instance& made) {
            auto& next = static_cast<ob_menubag_bau_open_control&>(made);
            next._id = c;
            next.bau_open_quant = 1;
        });
        aberto = 1;
        return;
    }
    // A purchase comes from the chest window, which is still open beneath, so input returns to it.
    // A pack opened without that window returns input to the page.
    global.menu_layer = w.exists<ob_menubag_loja_janela_bau>() ? menu_layer::second : menu_layer::top;
    // Removes this control along with one that handed over earlier, so it must stay the last
    // statement.
    w.destroy_all(platform::kind<ob_menubag_bau_open_control>());
}

void ob_menubag_bau_open_control::on_alarm(int n) {
    World& w = world();
    if (n == timer_show_chest) {
        // start has to be cleared as volta is set. With both on, each step would add back the 0.08
        // it takes away and the cover would stay near 0.92.
        start = 0;
        volta = 1;
        const platform::KindId chest = this->chest() == Chest::legendary ? platform::kind<ob_menubag_bau_gold>()
                                                               : platform::kind<ob_menubag_bau_normal>();
        // One depth behind the cover, so the chest comes into sight as the cover fades.
        w.create_depth(chest, vx + chest_view_x, vy + chest_view_y, depth + 1);
    }
    if (n == timer_close) {
        // A first opening handed over keeps its cover until the second one's closing clears it.
        w.for_each<ob_menubag_bau_open_control>([](ob_menubag_bau_open_control& c) {
            if (c.aberto == 1) c.alpha = 0;
        });
        alpha = 0;
        // If volta stayed on, each step would take 0.08 and add 0.04, and alpha would never pass 1
        // to end the sequence.
        volta = 0;
        terminou = 1;
    }
}

void ob_menubag_bau_open_control::on_draw() {
    // The clamp is needed because uncovering can leave alpha slightly below 0 and closing takes it
    // above 1.
    fx::draw_rect(vx, vy, vx + world().view().w, vy + world().view().h, platform::c_black, std::clamp(alpha, 0.0, 1.0));
}

// ---- The chest ----

void ob_bau_ani_bau_parent::on_create() {
    image_alpha = 0;
    // The animation is halted on frame 0, the closed chest; the open timer switches to frame 1.
    image_speed = 0;
    image_index = 0;
    // chest() is virtual and gives the derived kind's answer here because on_create runs after
    // construction.
    if (chest() == Chest::special)
        sc_effect_ring_maior(*this);
    else
        sc_effect_ring(*this);
    fx::play(global.sfx_menubag_bau_rise);
    set_timer(timer_stop, chest_stop_after);
    set_timer(timer_open, chest_open_after);
}

void ob_bau_ani_bau_parent::on_step() {
    if (moving == 1) y += chest_drop;
    image_alpha = std::min(1.0, image_alpha + chest_fade_in);
}

void ob_bau_ani_bau_parent::on_alarm(int n) {
    World& w = world();
    if (n == timer_stop) {
        moving = 0;
        platform::Random& r = w.random();
        // Creating a sparkle can yield null, so each one is checked before its sprite is set.
        for (int i = 0; i < chest_sparkles; ++i)
            if (platform::Instance* s = sparkle_at(x + r.range(-80, 80), y + 70, depth - 1))
                s->sprite_index = fx::sprite(r.integer(1) == 0 ? "sp_efeito_brilho" : "sp_efeito_brilho_2");
    }
    if (n == timer_open) {
        image_index = 1;
        // The opened chest stays in place; the animation is drawn one depth in front of it.
        const platform::KindId ani = chest() == Chest::legendary ? platform::kind<ob_bau_lendario_ani>()
                                                                 : platform::kind<ob_bau_normal_ani>();
        w.create_depth(ani, x + animation_dx, y, depth - 1);
        fx::play(global.sfx_bau_open);
    }
}

void ob_bau_ani_bau_parent::on_draw() {
    const platform::View& v = world().view();
    // The backdrop uses the chest's alpha, so both fade in together, and it is drawn first to lie
    // behind the chest.
    draw_sprite_ext(fx::sprite("sp_menubag_loja_bau_open_fundo"), 0, v.x, v.y, 1, 1, 0, platform::c_white, image_alpha);
    draw_self();
}

// ---- The opening animation ----

void ob_bau_ani_parent::on_create() {
    fx::play(global.sfx_presente);
    World& w = world();
    for (int i = 0; i < animation_sparkles; ++i) sparkle_at(x, y, depth - 1);
    platform::Random& r = w.random();
    // Runs over every sparkle in the world, not just the fifty made above, so the chest's earlier
    // ones also fly off in random directions.
    w.for_each<ob_efeito_brilho>([&](ob_efeito_brilho& s) {
        const double dir = r.range(0, 360);
        s.set_motion(r.range(1, 4), dir);
    });
    sc_effect_ring_maior(*this);
    set_timer(timer_roll, roll_after);
    set_timer(timer_sparkle, 1);
}

// Rising ends at the roll, after about 100 units; turning and growing go on until the animation is
// destroyed.
void ob_bau_ani_parent::on_step() {
    if (rising == 1) y -= animation_rise;
    image_angle += animation_turn;
    image_xscale += animation_grow;
    image_yscale += animation_grow;
}

void ob_bau_ani_parent::on_alarm(int n) {
    if (n == timer_sparkle) {
        platform::Random& r = world().random();
        if (platform::Instance* s = sparkle_at(x + r.range(-50, 50), y + r.range(-31, 31), depth - 1))
            s->sprite_index = fx::sprite("sp_efeito_brilho_2");
        // The timer sets itself again, so sparkles keep coming for as long as the animation
        // exists.
        set_timer(timer_sparkle, animation_sparkle_every);
    }
    if (n == timer_roll) {
        rising = 0;
        // The loot is fixed here, before the reward timer is set, so the window finds it complete.
        loot = roll_chest_loot(chest());
        sc_effect_ring_maior(*this);
        set_timer(timer_reward, reward_after);
    }
    if (n == timer_reward) {
        // Crystals, material and equipment, in that order. The animation is not destroyed here;
        // the chest_opening_ends hook does that.
        const std::array<RewardEntry, 3> entries{{
            {platform::kind<ob_item_rec_cristal>(), loot.crystals, "rec"},
            {loot.material, loot.material_quant, "mate"},
            {loot.equipment, 1, loot.equipment_type},
        }};
        janela_create_recompensa(*this, entries);
    }
}

void ob_bau_ani_parent::on_destroy() {
    // Reaches all controls, a handed-over one included. That one gets the timer too, but its step
    // ignores it.
    world().for_each<ob_menubag_bau_open_control>(
        [](ob_menubag_bau_open_control& c) { c.set_timer(ob_menubag_bau_open_control::timer_close, ob_menubag_bau_open_control::close_after); });
}

void ob_bau_ani_parent::on_draw() {
    const platform::View& v = world().view();
    platform::Renderer& gfx = world().renderer();
    gfx.set_blend_mode(platform::BlendMode::additive);
    // Additive black adds nothing, so the view has no tint until the roll sets a rank.
    fx::draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, tint_of(loot.equipment_rank), 0.2);
    const double scale = wave(0.6, 1.2, 8, 0), glow = wave(0.8, 1, 4, 0);
    draw_sprite_ext(fx::sprite("sp_menubag_bau_light"), 0, x, y, scale, scale, 0, platform::c_white, glow);
    draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, platform::c_white, 0.2);
    // Without this reset, whatever is drawn next would be additive as well.
    gfx.set_blend_mode(platform::BlendMode::normal);
}

}  // namespace game
