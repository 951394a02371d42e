// The first boss's appearance on the way into the second region.
#include <array>
#include <typeindex>

#include "bosses/boss_01_intro.hpp"
#include "core/camera.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/view_fill.hpp"
#include "enemies/story_walkers.hpp"
#include "enemies/walking_kinds.hpp"
#include "hero/special_effects.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/region_2_scenes.hpp"
#include "scenes/region_2_talk.hpp"
#include "story/dialogue_balloon.hpp"
#include "world/breakables_effects.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;
using region_2::Region2Voice;
using region_2::TalkStep;

// The fight stands on the room's lower floor.
constexpr double floor_y = 1376;
constexpr double sparks_x = 1318, sparks_y = floor_y - 36;
constexpr double strong_x = 687, strong_y = floor_y - 228;
constexpr double boss_x = 1372, boss_y = floor_y - 424;
constexpr int clash_every = 100;
// From here to talk_starts the values are marks that at_frame compares with the scene's frame
// count; the last two constants are timer lengths. The marks must keep their order, because
// boss_lands uses the ids stored at strong_arrives and boss_drops.
constexpr int drift_frames = 700;
constexpr int strong_arrives = 900;
constexpr int pair_falls = 960;
constexpr int boss_drops = 1160;
constexpr int boss_lands = 1180;
constexpr int talk_starts = 1380;
constexpr int walk_away_frames = 200;
constexpr int teleport_frames = 120;

// The boss is looked up by id on each call instead of through a kept pointer. The result is null
// before boss_drops or once he is gone, so callers test it.
Instance* actor(ob_cena_stage_2_intro& scene) { return scene.world().find(scene.boss_actor); }

// This last row has no speaker and ends the talk with a timer. In 200 frames at -0.6 the boss
// covers about 120 to the left before the teleport screen opens, and he keeps walking while it
// darkens. The timer is set even without a boss, so the trip still goes on.
void walk_away(Instance& self) {
    auto& scene = static_cast<ob_cena_stage_2_intro&>(self);
    if (Instance* boss = actor(scene)) {
        boss->sprite_index = fx::sprite("sp_bos_01_andando");
        boss->image_xscale = -1;
        boss->hspeed = -0.6;
    }
    scene.set_timer(ob_cena_stage_2_intro::timer_walk_away, walk_away_frames);
}

const std::array<TalkStep, 6> talk{{
    {Region2Voice::stranger, 0, "Finalmente... o cheiro dos cristais me trouxe até esta floresta."},
    {Region2Voice::stranger, 0, "Estes fracos lutavam entre si por migalhas de energia."},
    {Region2Voice::stranger, 0, "A energia dos cristais desta região será minha."},
    {Region2Voice::stranger, 0, "Com ela abrirei o portal que dorme nestas terras."},
    {Region2Voice::stranger, 0, "Ninguém ficará no meu caminho."},
    {Region2Voice::none, 0, nullptr, walk_away},
}};

void each_enemy(World& w, platform::KindId kind, const auto& fn) {
    if (kind != platform::no_kind) w.for_each(kind, [&](Instance& i) {
        if (auto* e = dynamic_cast<ob_inimigo_parent*>(&i)) fn(*e);
    });
}

}  // namespace

std::span<const region_2::TalkStep> region_2::appearance_talk() { return talk; }

bool start_trip_scene(Instance& scene) {
    World& w = scene.world();
    if (global.cena[2] == 1) {
        w.destroy(scene);
        return false;
    }
    // Callers must create their own fighters after this call, or they would be cleared along with
    // the room's enemies. When the result is false the scene is already destroyed, so the caller
    // has to return at once.
    w.destroy_all(platform::kind<ob_inimigo_parent>());
    sc_camera_alvo(scene, 0, 0);
    return true;
}

void ob_cena_stage_2_intro::on_create() {
    World& w = world();
    if (!start_trip_scene(*this)) return;
    const platform::KindId pair = platform::kind<ob_ini_00>();
    w.create_depth(pair, 1400, floor_y, 0, [](Instance& e) { e.image_xscale = -1; });
    w.create_depth(pair, 1287, floor_y, 0, [](Instance& e) { e.image_xscale = 1; });
}

void ob_cena_stage_2_intro::on_room_start() {
    if (global.cena[2] == 1) world().destroy(*this);
}

void ob_cena_stage_2_intro::on_step() {
    if (descendo == 1) y += 1;
    alpha -= veil_per_frame;
    if (global.bgm_stage_1 != platform::no_sound && fx::playing(global.bgm_stage_1))
        world().audio().stop(global.bgm_stage_1);
    // The count rises before it is used, so the first call gets 1 and the first clash comes at
    // 100. The step must stay a whole 1: with 0.5, both 700 and 700.5 would be cut to 700 and a
    // mark would fire twice.
    frame += 1;
    at_frame(static_cast<int>(frame));
}

void ob_cena_stage_2_intro::at_frame(int f) {
    World& w = world();
    const platform::KindId pair = platform::kind<ob_ini_00>();
    if (f % clash_every == 0 && w.exists(pair)) {
        each_enemy(w, pair, [&](ob_inimigo_parent& e) {
            e.state = w.random().integer(2) == 0 ? EnemyState::ataque_1 : EnemyState::ataque_2;
            // typeid on the reference gives the enemy's real class, not ob_inimigo_parent, so the
            // voices found are those of its own kind. All three entries must be present, because
            // each is dereferenced to build the list.
            const WalkerVoices* v = walker_voices(std::type_index(typeid(e)));
            if (v && v->dano && v->dano_2 && v->dano_3) fx::play_one_of({*v->dano, *v->dano_2, *v->dano_3});
        });
        for (int i = 0; i < 5; ++i) fx::create(platform::kind<ob_efeito_hit_dano>(), sparks_x, sparks_y, depth - 1);
        fx::play(global.sfx_dash_atack);
    }
    if (f == drift_frames) descendo = 0;
    if (f == strong_arrives) {
        if (Instance* s = w.create_depth(platform::kind<ob_ini_06>(), strong_x, strong_y, 0)) {
            // The id is kept so that boss_lands can find this enemy 280 frames later. The camera
            // now follows it instead of the scene.
            strong_one = s->id();
            sc_camera_alvo(*s, 0, -80);
            if (auto* e = dynamic_cast<ob_inimigo_parent*>(s)) e->state = EnemyState::skill_voadora;
        }
    }
    if (f == pair_falls) each_enemy(w, pair, [](ob_inimigo_parent& e) { e.state = EnemyState::morrendo; });
    if (f == boss_drops) {
        if (Instance* b = w.create_depth<ob_bos_01_cena>(boss_x, boss_y, 0)) {
            boss_actor = b->id();
            b->image_xscale = -1;
            b->sprite_index = fx::sprite("sp_bos_01_ataque_pulo_caindo");
            b->vspeed = 15;
            b->image_speed = 0.5;
        }
        fx::play(global.sfx_bos_01_ataque_pulo);
        fx::play(global.sfx_gate_voice_3);
    }
    if (f == boss_lands) {
        // If the enemy is already gone, find gives null, the cast passes the null on and nothing
        // happens.
        if (auto* s = dynamic_cast<ob_inimigo_parent*>(w.find(strong_one))) s->state = EnemyState::morrendo;
        // Without a boss the dust still rises at his drop column on the floor. With ax at 1372 the
        // four puffs start at 1272, 1322, 1422 and 1472, and those on the left are mirrored.
        const double ax = actor(*this) ? actor(*this)->x : boss_x;
        const double ay = actor(*this) ? actor(*this)->y : floor_y;
        if (Instance* b = actor(*this)) {
            b->sprite_index = fx::sprite("sp_bos_01_ataque_pulo_levantando");
            b->image_speed = 0.15;
        }
        const platform::KindId run_dust = platform::kind<ob_effect_fumaca_run>();
        for (const double dx : {-100.0, -50.0, 50.0, 100.0})
            if (Instance* d = fx::create(run_dust, ax + dx, ay + 15, depth - 1)) d->image_xscale = dx < 0 ? -1 : 1;
        sc_effect_tremor(10, 20);
        for (int i = 0; i < 20; ++i) {
            // The debris, the dust and the circle spread around the scene's own position, where
            // its drift ended at frame 700, not around ax and ay.
            breakables::debris(x + fx::uniform(-50, 50), y + fx::uniform(-20, 0), depth - 1);
            breakables::dust(x + fx::uniform(-400, 400), y + fx::uniform(-100, 0), depth - 1);
        }
        w.create_depth<ob_effect_circle_especial>(x, y, depth - 1);
    }
    if (f == talk_starts) {
        // The counter is global and shared by the talks, so it is set back to the first row before
        // the timer that reads it.
        global.t_cont = 1;
        set_timer(timer_dialogue_step, 1);
    }
}

void ob_cena_stage_2_intro::on_alarm(int n) {
    if (n == timer_dialogue_step) region_2::run_talk_step(*this, talk);
    else if (n == timer_walk_away) open_teleport_screen(ob_cena_stage2_tela_preta_teleport::timer_to_camp_site,
                                                        teleport_frames);
}

void ob_cena_stage_2_intro::on_draw() { fill_view(platform::c_black, alpha); }

}  // namespace game
