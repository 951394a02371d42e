/*
 * Turns a table of scenery rows into kinds whose instances burst at one blow. Each instance keeps
 * a reference to its row and reads its pictures, loot and drawing options from there. At the end
 * of every step it looks for the hero's attack first and a knocked-back enemy second, and either
 * one leads to the same burst, which throws the pieces, rolls the loot and destroys the prop.
 * Nothing is written to lasting state, so a burst is not remembered.
 */
#include "world/breakable_props.hpp"

#include <memory>

#include "core/draw_text_sprites.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "items/drops.hpp"
#include "items/pickups.hpp"
#include "platform/runtime/world.hpp"
#include "world/breakables_effects.hpp"

namespace game {
namespace {

constexpr int chip_count = 12;
constexpr int flash_count = 6;
constexpr breakables::Spread chip_spread{-20, 20, -50, 50};
constexpr breakables::Spread puff_spread{-50, 50, -80, 80};

// In each row the loot for the hero's blow comes before the loot for an enemy's. The factories and
// instances point into this table, so it has to outlive them all, which its static storage
// ensures.
const PropKind kinds[] = {
    {"ob_barril", "sp_barril", "sp_barril_ped", "sp_barril",
     {1, 20, {"ob_item_use_05", "ob_item_mate_13", "ob_item_mate_30"}},
     {2, 0.5, {"ob_item_use_05", "ob_item_mate_13", "ob_item_mate_30"}}, nullptr, false, 0, true, false},
    {"ob_stage_1_tocha_chao", "sp_stage_1_tocha_chao", "sp_stage_1_trocha_chao_ped", nullptr,
     {1, 20, {"ob_item_mate_21", "ob_item_mate_30"}}, {1, 20, {"ob_item_mate_21", "ob_item_mate_30"}},
     "ro_stage_1_boss", true, 0.15, false, true},
    {"ob_stage_2_tronco_quebra", "sp_stage_2_tronco_quebra", "sp_stage_2_tronco_quebra_ped", nullptr,
     {1, 15, {"ob_item_use_05", "ob_item_mate_13", "ob_item_mate_30", "ob_item_mate_31"}},
     {1, 15, {"ob_item_use_05", "ob_item_mate_13", "ob_item_mate_30", "ob_item_mate_31"}}, nullptr, false, 0,
     false, false},
};

// An enemy being knocked back breaks what it is thrown into.
bool knocked_enemy_touches(const platform::Instance& self) {
    // Touching is not enough: an enemy that merely walks against the prop is passed over, and the
    // search goes on to the next one in the list.
    for (platform::Instance* e :
         self.world().place_list(self, self.x, self.y, platform::kind<ob_inimigo_parent>()))
        if (static_cast<ob_inimigo_parent*>(e)->state == EnemyState::levando_dano) return true;
    return false;
}

// Counts the names up to the first null, so a list must be filled from the front; a name after a
// gap would never be drawn. Three names in the four places give 3, and a full list stops at the
// array's size.
int drops_in(const PropLoot& loot) {
    int n = 0;
    while (n < static_cast<int>(loot.drops.size()) && loot.drops[static_cast<std::size_t>(n)]) ++n;
    return n;
}

}  // namespace

std::span<const PropKind> prop_kinds() { return kinds; }

void breakable_prop::on_create() {
    sprite_index = fx::sprite(prop_.sprite);
    image_index = 0;
    image_speed = prop_.image_speed;
    if (prop_.own_depth) depth = 0.4;
}

void breakable_prop::on_end_step() {
    // When both touch in the same frame the hero's blow wins, and the else keeps the prop from
    // bursting twice.
    if (breakables::hero_attack_touches(*this))
        burst(true);
    else if (knocked_enemy_touches(*this))
        burst(false);
}

void breakable_prop::burst(bool by_hero) {
    platform::World& w = world();
    // The hero's blow throws everything at depth 0, an enemy's at the prop's own depth.
    const double at = by_hero ? 0 : depth;
    const platform::SpriteId chips = fx::sprite(prop_.chips);
    for (int i = 0; i < chip_count; ++i) {
        // Every piece draws its own point: for a prop at x 100 the chips start between 80 and 120,
        // the puffs between 50 and 150.
        breakables::debris(breakables::spread_x(x, chip_spread), breakables::spread_y(y, chip_spread), at, chips);
        breakables::dust(breakables::spread_x(x, puff_spread), breakables::spread_y(y, puff_spread), at);
    }
    if (prop_.remains) breakables::debris(x, y, at, fx::sprite(prop_.remains), 1);
    for (int i = 0; i < flash_count; ++i) w.create_depth<ob_efeito_hit_dano>(x, y, at);
    fx::create(platform::kind<ob_efeito_hit_dano_2>(), x, y, at);
    sc_effect_tremor(4, 20);
    fx::play_one_of({global.sfx_barril_1, global.sfx_barril_2});
    // In the barren room the pieces, shake and sound above still come; just the crystals and the
    // drop are held back.
    if (!prop_.barren_room || w.room() != prop_.barren_room) {
        const PropLoot& loot = by_hero ? prop_.by_hero : prop_.by_enemy;
        for (int i = 0; i < loot.bursts; ++i) w.create_depth<ob_item_cristal_colect>(x, y, at);
        const int choices = drops_in(loot);
        // With percent 20 a roll of 19.9 drops something and a roll of 20 does not. The test on
        // choices comes first because an empty list has no index to draw.
        if (choices > 0 && w.random().real(100) < loot.percent) {
            const char* drop = loot.drops[static_cast<std::size_t>(w.random().integer(choices - 1))];
            create_drop(kind_named(drop), x, y, at);
        }
    }
    w.destroy(*this);
}

void breakable_prop::on_draw() {
    if (prop_.shadow) sc_sombra_personagem(*this);
    if (!prop_.torch_glow) {
        draw_self();
        return;
    }
    fx::draw_silhouette(sprite_index, image_index, x, y + 120, image_xscale + 0.5, -1.0 / 3, platform::c_black, 0.2);
    draw_self();
    // The light glow: this prop's own drawing with the light picture in its place.
    const platform::SpriteId own = sprite_index;
    // draw_like takes its picture from the instance, so the prop's own values are set aside here
    // and put back below; left changed, the next frame would draw the light in place of the torch.
    const double own_index = image_index, own_xs = image_xscale, own_ys = image_yscale;
    sprite_index = fx::sprite("sp_effect_light");
    image_index = 0;
    image_xscale = image_yscale = wave(2.5, 4, 8, 0);
    fx::draw_like(*this, platform::c_white, wave(0.3, 0.4, 2, 0), platform::BlendMode::additive);
    sprite_index = own;
    image_index = own_index;
    image_xscale = own_xs;
    image_yscale = own_ys;
}

void register_breakable_prop_kinds(platform::KindRegistry& reg) {
    for (const PropKind& k : kinds) {
        // The factory runs long after this loop has ended, so it captures a pointer to the table
        // row and not the loop's reference.
        const PropKind* row = &k;
        platform::KindRegistry::Builder(
            reg, reg.add_raw(k.name, platform::kind<ob_render>(), [row] { return std::make_unique<breakable_prop>(*row); }))
            .sprite(k.sprite);
    }
}

}  // namespace game
