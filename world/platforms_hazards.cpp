#include "world/platforms_hazards.hpp"

#include <cmath>

#include "core/effects.hpp"
#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "core/kinds_above.hpp"
#include "platform/runtime/world.hpp"
#include "world/breakables_effects.hpp"
#include "world/platforms_hazard_hooks.hpp"

namespace game {
namespace {

constexpr double enemy_hp_loss = 99999;
const platform::SpriteName spikes_hit_area{"sp_stage_2_espinhos_hit"};
const platform::SpriteName plant_idle{"sp_stage_2_planta_chao_parado"}, plant_attack{"sp_stage_2_planta_chao_atk"},
    plant_debris{"sp_stage_2_planta_chao_ped"};

// Where a plant faces, by its angle: where its mist rises and where its pieces fly when it breaks.
struct PlantFacing {
    int angle;
    double mist_dx, mist_dy;
    breakables::Spread debris;
};
constexpr PlantFacing facings[] = {
    {0, 0, -1, {-100, 100, -150, -100}},
    {90, -1, 0, {-150, -100, -50, 50}},
    {180, 0, 1, {-100, 150, 100, 150}},
    {270, 1, 0, {100, 150, -50, 50}},
};
const PlantFacing* facing_of(double angle) {
    for (const PlantFacing& f : facings)
        if (angle == f.angle) return &f;
    return nullptr;
}

constexpr int debris_count = 20;
constexpr breakables::Spread puff_spread{-100, 100, 30, 50};

}  // namespace

// ---------------------------------------------------------------- spikes

void ob_stage_2_espinhos::on_create() {
    image_speed = 0.15;
    depth = -1;
}

void ob_stage_2_espinhos::on_step() {
    platform::World& w = world();
    // The living hero only: not his death body.
    const platform::KindId hero = kinds_above().living_hero;
    if (hero == platform::no_kind) return;
    platform::Instance* h = w.place_meeting(*this, x, y, hero);
    if (!h) return;
    HazardBlow blow;
    blow.x = h->x;
    blow.y = h->y;
    blow.shape = spikes_hit_area.get(w.sprites());
    blow.xscale = image_xscale;
    blow.hurt_state = HeroState::levando_dano;
    blow.dano_time = 30;
    blow.push_x = 5;
    blow.damage = por(global.hero_hp_max, damage_percent);
    hazard_blow(blow);
}

void ob_stage_2_espinhos::on_collision(platform::Instance& other) {
    auto* enemy = dynamic_cast<ob_inimigo_parent*>(&other);
    if (!enemy) return;
    enemy->morte_abismo = 1;
    enemy->hp -= enemy_hp_loss;
}

// ---------------------------------------------------------------- poison plant

void ob_planta_chao::on_create() {
    // Every plant keeps the same rhythm, whatever the room gave it.
    timer = timer_start = cycle_frames;
    sprite_index = plant_idle.get(world().sprites());
    image_speed = 0.5;
}

void ob_planta_chao::on_step() {
    timer -= 1;
    if (timer > 0) return;
    sprite_index = plant_attack.get(world().sprites());
    image_index = 0;
    image_speed = 0.5;
    timer = timer_start;
}

void ob_planta_chao::on_animation_end() {
    platform::World& w = world();
    if (sprite_index != plant_attack.get(w.sprites())) return;
    if (const PlantFacing* f = facing_of(image_angle))
        w.create_depth<ob_planta_chao_nevoa>(x + f->mist_dx * mist_reach, y + f->mist_dy * mist_reach, depth - 1);
    sprite_index = plant_idle.get(w.sprites());
    image_speed = 0.5;
}

void ob_planta_chao::on_end_step() {
    if (breakables::hero_attack_touches(*this)) burst();
}

void ob_planta_chao::burst() {
    platform::World& w = world();
    if (const PlantFacing* f = facing_of(image_angle)) {
        const platform::SpriteId pieces = plant_debris.get(w.sprites());
        for (int i = 0; i < debris_count; ++i) {
            breakables::debris(breakables::spread_x(x, f->debris), breakables::spread_y(y, f->debris), depth, pieces,
                               static_cast<double>(w.random().integer(4)));
            breakables::dust(breakables::spread_x(x, puff_spread), breakables::spread_y(y, puff_spread), depth);
        }
    }
    sc_effect_hit(*this);
    const bool all_playing = fx::playing(global.sfx_hit) && fx::playing(global.sfx_hit_2) &&
                             fx::playing(global.sfx_hit_3) && fx::playing(global.sfx_hit_4);
    if (!all_playing) fx::play_one_of({global.sfx_hit, global.sfx_hit_2, global.sfx_hit_3, global.sfx_hit_4});
    w.destroy(*this);
}

// ---------------------------------------------------------------- poison mist

void ob_planta_chao_nevoa::on_create() {
    const HeroBody* hero = the_hero();
    if (hero && global.menu_tela == 1 && fx::box_gap(*this, *hero) <= hearing_range) fx::play(global.sfx_planta_nevoa);
}

void ob_planta_chao_nevoa::on_step() {
    const HeroBody* hero = the_hero();
    if (hero && world().place_meeting(*this, x, y, hero->kind())) hazard_poison(1);
}

void ob_planta_chao_nevoa::on_animation_end() { world().destroy(*this); }

void register_hazard_kinds(platform::KindRegistry& reg) {
    reg.add<ob_stage_2_espinhos, ob_render>("ob_stage_2_espinhos")
        .sprite("sp_stage_2_espinhos")
        .collides_with<ob_inimigo_parent>();
    reg.add<ob_planta_chao, ob_render>("ob_planta_chao").sprite("sp_stage_2_planta_chao_parado");
    reg.add<ob_planta_chao_nevoa, ob_render>("ob_planta_chao_nevoa").sprite("sp_stage_2_planta_chao_nevoa");
}

}  // namespace game
