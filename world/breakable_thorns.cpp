/*
 * Runs the bushes' contact damage, their cutting and the secret passage tied to one of them. In
 * the step a bush strikes the hero and any enemies overlapping it; at the end of the step it looks
 * for the special cut, throws its pieces, calls on_cut and destroys itself. The secret bush uses
 * that hook to remove the passage and set an entry in global.map_event. On a later visit the
 * passage reads the entry as it is created and removes the secret bushes and itself.
 */
#include "world/breakable_thorns.hpp"

#include <memory>

#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/kinds_above.hpp"
#include "platform/runtime/world.hpp"
#include "world/breakable_walls.hpp"
#include "world/breakables_effects.hpp"
#include "world/platforms_hazard_hooks.hpp"

namespace game {
namespace {

constexpr double hurt_share = 20;  // percent of the hero's full HP
constexpr int hurt_frames = 26;
constexpr double hurt_push = 5;
// Taken off the enemy's HP rather than setting it to zero, so it kills as long as the HP is not
// above this number.
constexpr double enemy_loss = 99999;
constexpr int cut_pieces = 15;
// The box runs right and down from the bush's origin, not around it: a bush at x 1000 throws its
// pieces between 1000 and 1436.
constexpr breakables::Spread cut_spread{0, 436, 0, 247};

// The hero's hurt box, made as an enemy's attack is: the hero's own hurt handling and invulnerability decide.
void hurt_hero(const platform::Instance& bush, const platform::Instance& hero) {
    // The blow is placed at the hero's position, while its shape is stretched by the bush's
    // horizontal scale.
    HazardBlow blow;
    blow.x = hero.x;
    blow.y = hero.y;
    blow.shape = fx::sprite("sp_stage_1_arbusto_mask_dano");
    blow.xscale = bush.image_xscale;
    blow.hurt_state = HeroState::levando_dano;
    blow.dano_time = hurt_frames;
    blow.push_x = hurt_push;
    // A share of the full HP, not of what is left: with a maximum of 500 the blow asks for 100.
    blow.damage = por(global.hero_hp_max, hurt_share);
    hazard_blow(blow);
}

}  // namespace

void ob_stage_1_arbusto_quebra::on_create() { depth = -1; }

void ob_stage_1_arbusto_quebra::on_step() {
    platform::World& w = world();
    // The slot holds no_kind until a hero kind is entered, and then the hero's part is skipped
    // while enemies are still handled.
    const platform::KindId hero_kind = kinds_above().living_hero;
    if (hero_kind != platform::no_kind)
        if (platform::Instance* hero = w.place_meeting(*this, x, y, hero_kind)) hurt_hero(*this, *hero);
    // Repeated on every step of contact, for each enemy touched; the mark is set before the HP
    // falls.
    for (platform::Instance* e : w.place_list(*this, x, y, platform::kind<ob_inimigo_parent>())) {
        auto& enemy = static_cast<ob_inimigo_parent&>(*e);
        enemy.morte_abismo = 1;
        enemy.hp -= enemy_loss;
    }
}

void ob_stage_1_arbusto_quebra::on_end_step() {
    const platform::KindId cut = kinds_above().special_cut;
    // An ordinary attack box is not looked at here, so normal blows leave the bush standing.
    if (cut == platform::no_kind || !world().place_meeting(*this, x, y, cut)) return;
    const platform::SpriteId chips = fx::sprite("sp_stage_1_arbusto_ped");
    for (int i = 0; i < cut_pieces; ++i) {
        breakables::debris(breakables::spread_x(x, cut_spread), breakables::spread_y(y, cut_spread), depth, chips);
        breakables::dust(breakables::spread_x(x, cut_spread), breakables::spread_y(y, cut_spread), depth);
    }
    if (world().random().integer(1) == 0) fx::play(global.sfx_arbusto_cut);
    // Called while the bush still exists, because the secret bush searches from its own x and y.
    on_cut();
    world().destroy(*this);
}

void ob_stage_1_arbusto_quebra_secret::on_cut() {
    if (platform::Instance* passage = world().nearest(x, y, platform::kind<ob_cenario_espinho_passage_s1>()))
        world().destroy(*passage);
    // Set even when no passage was found, so the way stays open on later visits either way.
    set_map_event(thorn_passage_event);
}

void ob_cenario_espinho_passage_s1::on_create() {
    visible = false;
    if (!map_event_set(thorn_passage_event)) return;
    world().destroy_all(platform::kind<ob_stage_1_arbusto_quebra_secret>());
    world().destroy(*this);
}

void register_thorn_kinds(platform::KindRegistry& reg) {
    reg.add<ob_stage_1_arbusto_quebra, ob_render>("ob_stage_1_arbusto_quebra").sprite("sp_stage_1_arbusto_quebra");
    reg.add<ob_stage_1_arbusto_quebra_secret, ob_stage_1_arbusto_quebra>("ob_stage_1_arbusto_quebra_secret")
        .sprite("sp_stage_1_arbusto_quebra");
    reg.add<ob_cenario_espinho_passage_s1>("ob_cenario_espinho_passage_s1").sprite("sp_mask_chao");
}

}  // namespace game
