/*
 * Decides what chance finds a room holds: each instance rolls on creation whether it stays, and
 * one that fails destroys itself before any timer is set. A spot fixes its drop and quantity at
 * once and gives them up at the first touch of a hero attack, while a stone fixes only its
 * quantity and draws its material as it breaks. Sparkles and rings run on timers that re-arm
 * themselves. A stone's end passes from on_end_step through the crack timer to the break timer.
 */
#include "world/chests_finds.hpp"

#include <cstddef>

#include "core/draw_text_sprites.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "items/drops.hpp"
#include "items/pickups.hpp"
#include "platform/runtime/world.hpp"
#include "world/breakables_effects.hpp"
#include "world/chests.hpp"

namespace game {
namespace {

// Both regions share the spot's table.
const SpotFind spot_table[] = {
    {{"ob_item_mate_30"}, 5},
    {{"ob_item_mate_12"}, 5},
    {{"ob_item_mate_13"}, 5},
    {{"ob_item_mate_21"}, 5},
    {{"ob_item_mate_66"}, 5},
    {{"ob_item_mate_36", "ob_item_mate_37", "ob_item_mate_38", "ob_item_mate_39"}, 5},
    {{"ob_item_mate_40", "ob_item_mate_41", "ob_item_mate_42", "ob_item_mate_43"}, 3},
    {{"ob_item_mate_44", "ob_item_mate_45", "ob_item_mate_46", "ob_item_mate_47"}, 1},
};

struct Chance {
    const char* material;
    double percent;  // drawn anew after each miss
};
// Tried in order with a fresh draw each, so a percentage applies only to what the earlier rows
// left: 10% for the first, 18% (20% of 90) for the second, 21.6% (30% of 72) for the third and the
// remaining 50.4% for the last. Reordering the rows changes the odds.
const Chance stone_table[] = {
    {"ob_item_mate_24", 10},
    {"ob_item_mate_22", 20},
    {"ob_item_mate_23", 30},
    {"ob_item_mate_25", 100},
};

constexpr double spot_stays = 10;   // percent
constexpr double stone_stays = 20;  // percent
// Compared by > at creation, so a spot may stay at a count of 3 and goes at 4.
constexpr int most_spots = 3;
// Limits spots, not other stones: a stone created while two spots are counted removes itself.
constexpr int most_spots_beside_stone = 1;

constexpr int spot_sparkle_first = 10, spot_sparkle_every = 10;
constexpr int spot_ring_first = 10, spot_ring_every = 120;
constexpr breakables::Spread spot_sparkle{-30, 30, -31, 31};
constexpr double spot_drop_dx = 19, spot_drop_dy = 21;

constexpr int stone_sparkle_first = 20, stone_sparkle_every = 30;
constexpr int stone_ring_first = 10, stone_ring_every = 240;
constexpr int stone_lock = 20, stone_blows = 3, stone_ring_sparkles = 5, stone_crystals = 5;
constexpr breakables::Spread stone_sparkle{-37, 37, -28, 28};
constexpr breakables::Spread stone_ring_spread{-50, 50, -50, 50};
// Used for x alone; the debris of a blow takes the stone's own y.
constexpr breakables::Spread stone_chip{-37, -20, 0, 0};
constexpr breakables::Spread stone_crack{-27, 28, -27, 28};

// Counts names up to the first null, so a row must fill its drops from the front; a gap would hide
// the names after it.
int filled(const std::array<const char*, 4>& drops) {
    int n = 0;
    while (n < static_cast<int>(drops.size()) && drops[static_cast<std::size_t>(n)]) ++n;
    return n;
}

platform::Instance* sparkle(const platform::Instance& self, platform::KindId kind, const breakables::Spread& s) {
    return fx::create(kind, breakables::spread_x(self.x, s), breakables::spread_y(self.y, s), self.depth - 1);
}

}  // namespace

std::span<const SpotFind> spot_finds() { return spot_table; }

// random.integer takes the highest index it may return, hence the - 1 on both sizes. Each name in
// a row of four comes up with 1/8 x 1/4 = 1/32, while a row with a single name draws from 0 to 0.
// A row needs at least one name, or the second draw would be asked for -1.
FindRoll roll_spot_find(platform::Random& random) {
    const SpotFind& entry = spot_table[random.integer(std::size(spot_table) - 1)];
    FindRoll roll;
    roll.drop = entry.drops[static_cast<std::size_t>(random.integer(filled(entry.drops) - 1))];
    roll.quantity = static_cast<int>(random.integer_range(1, entry.most));
    return roll;
}

const char* roll_stone_material(platform::Random& random) {
    for (const Chance& c : stone_table)
        if (random.real(100) < c.percent) return c.material;
    // Reached only if the last draw is not below 100, so the result is a material and never null.
    return stone_table[std::size(stone_table) - 1].material;
}

// ---------------------------------------------------------------- the hidden material spot

void ob_item_cenario_drop::on_create() {
    platform::World& w = world();
    if (w.random().real(100) >= spot_stays || w.count(platform::kind<ob_item_cenario_drop>()) > most_spots) {
        w.destroy(*this);
        return;
    }
    const FindRoll find = roll_spot_find(w.random());
    item_escolha = kind_named(find.drop);
    item_quant = find.quantity;
    set_timer(timer_sparkle, spot_sparkle_first);
    set_timer(timer_ring, spot_ring_first);
}

void ob_item_cenario_drop::on_alarm(int n) {
    if (n == timer_ring) {
        // The ring re-arms without the wall test, so it goes on even where the sparkle has
        // stopped.
        sc_effect_ring(*this);
        set_timer(timer_ring, spot_ring_every);
        return;
    }
    // A spot found behind a secret wall stops glittering for good.
    if (n != timer_sparkle || behind_secret_wall(*this)) return;
    sparkle(*this, platform::kind<ob_efeito_brilho>(), spot_sparkle);
    set_timer(timer_sparkle, spot_sparkle_every);
}

void ob_item_cenario_drop::on_end_step() {
    if (behind_secret_wall(*this) || !breakables::hero_attack_touches(*this)) return;
    sc_effect_ring(*this);
    create_drop(item_escolha, x + spot_drop_dx, y + spot_drop_dy, depth, item_quant);
    world().destroy(*this);
}

void ob_item_cenario_drop::on_draw() {
    sc_sombra_cenario(*this);
    draw_self();
}

// ---------------------------------------------------------------- the miner's stone

void ob_pedra_mineiro_drop::on_create() {
    platform::World& w = world();
    hit = 0;
    // Drawn before the stay test, so a stone that goes uses up this draw too; moving it would
    // shift the rolls that follow.
    quant = static_cast<int>(w.random().integer_range(1, 3));
    if (w.random().real(100) >= stone_stays ||
        w.count(platform::kind<ob_item_cenario_drop>()) > most_spots_beside_stone) {
        w.destroy(*this);
        return;
    }
    set_timer(timer_sparkle, stone_sparkle_first);
    set_timer(timer_ring, stone_ring_first);
}

void ob_pedra_mineiro_drop::on_alarm(int n) {
    switch (n) {
    case timer_sparkle:
        sparkle(*this, platform::kind<ob_efeito_brilho_3>(), stone_sparkle);
        set_timer(timer_sparkle, stone_sparkle_every);
        break;
    case timer_ring:
        sc_effect_ring(*this);
        for (int i = 0; i < stone_ring_sparkles; ++i) sparkle(*this, platform::kind<ob_efeito_brilho_3>(), stone_ring_spread);
        set_timer(timer_ring, stone_ring_every);
        break;
    // Started by the third blow. The drop waits for timer_break, so dust and debris appear before
    // the stone vanishes.
    case timer_crack: {
        fx::play(global.sfx_parede_hit);
        const platform::SpriteId chips = fx::sprite("sp_pedra_mineiro_ped");
        for (int i = 0; i < 10; ++i) {
            breakables::dust(breakables::spread_x(x, stone_crack), breakables::spread_y(y, stone_crack), depth - 1);
            breakables::debris(breakables::spread_x(x, stone_crack), breakables::spread_y(y, stone_crack), depth - 1,
                               chips);
        }
        set_timer(timer_break, 1);
        break;
    }
    case timer_break:
        create_drop(kind_named(roll_stone_material(world().random())), x, y, depth, quant);
        for (int i = 0; i < stone_crystals; ++i) world().create_depth<ob_cristal_20>(x, y, depth - 1);
        world().destroy(*this);
        break;
    default:
        break;
    }
}

void ob_pedra_mineiro_drop::on_end_step() {
    // An attack can touch the stone over several steps; the lock makes those one blow. Once hit
    // reaches 3, the first test shuts out further blows while the crack and the break run.
    if (hit >= stone_blows || timer_running(timer_lock) || !breakables::hero_attack_touches(*this)) return;
    fx::play(global.sfx_dash_atack);
    const platform::SpriteId chips = fx::sprite("sp_pedra_mineiro_ped");
    for (int i = 0; i < 3; ++i) breakables::debris(breakables::spread_x(x, stone_chip), y, depth - 1, chips);
    sc_effect_hit(*this);
    hit += 1;
    set_timer(timer_lock, stone_lock);
    if (hit == stone_blows) set_timer(timer_crack, 1);
}

void register_find_kinds(platform::KindRegistry& reg) {
    reg.add<ob_item_cenario_drop, ob_render>("ob_item_cenario_drop").sprite("sp_item_cenario_drop");
    reg.add<ob_pedra_mineiro_drop, ob_render>("ob_pedra_mineiro_drop").sprite("sp_pedra_mineiro_drop");
}

}  // namespace game
