// The barrier before the second boss and the scene in which the companion breaks it.
#include <array>
#include <cmath>

#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "enemies/boss_road.hpp"
#include "enemies/gate_battle_streams.hpp"
#include "hero/companion.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/region_2_scenes.hpp"
#include "scenes/region_2_talk.hpp"
#include "story/dialogue_balloon.hpp"
#include "world/breakables_effects.hpp"
#include "world/platforms_hazards.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;
using region_2::Region2Voice;
using region_2::TalkStep;

// Where light rises beside the barrier and from each thorn wall.
constexpr double light_w = 145, light_h = 235;
// Where a shattered wall throws its debris.
constexpr double shatter_w = 118, shatter_h = 192;
constexpr int shatter_pieces = 30;
// The light streams to this point beside the companion.
constexpr double absorb_dx = -40, absorb_dy = -45;

// Creation may yield nothing, so the sprite is set only on a particle that exists.
void light_particle(double x, double y, double depth) {
    if (Instance* p = fx::create(platform::kind<ob_efeito_brilho>(), x, y, depth))
        p->sprite_index = fx::sprite("sp_efeito_light_particle");
}

// The talk's closing action. The cast relies on the talk being run by ob_cena_stage_2_2, which
// passes itself. Raising absorvendo turns on the effects in that scene's on_step, and the shatter
// timer set here is what ends them.
void companion_absorbs(Instance& self) {
    auto& scene = static_cast<ob_cena_stage_2_2&>(self);
    scene.absorvendo = 1;
    if (ob_riza* r = scene.world().first<ob_riza>()) {
        r->state = RizaState::cutscene;
        r->sprite_index = fx::sprite("sp_riza_absorvendo");
    }
    fx::play(global.sfx_riza_absorve);
    scene.set_timer(ob_cena_stage_2_2::timer_shatter, ob_cena_stage_2_2::absorb_frames);
}

// The order is the order of the talk. The last row has no speaker or text, only the action that
// begins the absorbing.
const std::array<TalkStep, 7> talk{{
    {Region2Voice::riza, 1, "Todos os cristais da floresta foram destruídos!"},
    {Region2Voice::riza, 0, "A barreira de espinhos ficou fraca, sinto a energia dela se apagando."},
    {Region2Voice::riza, 2, "O monstro antigo que guarda este lugar deve estar logo adiante."},
    {Region2Voice::riza, 0, "E há um portal dimensional lá dentro... ainda adormecido."},
    {Region2Voice::riza, 2, "Se ele despertar, será tarde demais."},
    {Region2Voice::riza, 3, "Vou absorver a energia da barreira. Prepare-se!"},
    {Region2Voice::none, 0, nullptr, companion_absorbs},
}};

}  // namespace

std::span<const region_2::TalkStep> region_2::barrier_talk() { return talk; }

// ---------------------------------------------------------------- the barrier

void ob_stage_2_barreira_boss::on_create() {
    sprite_index = fx::sprite("sp_cristal_barreira");
    set_timer(timer_particle, particle_every);
}

// On a visit after the barrier is gone, the thorn walls must go along with it, or they would still
// stand in the way.
void ob_stage_2_barreira_boss::on_room_start() {
    if (!boss_2_barrier_gone()) return;
    world().destroy_all(platform::kind<ob_stage_2_espinhos>());
    world().destroy(*this);
}

void ob_stage_2_barreira_boss::on_alarm(int n) {
    if (n != timer_particle) return;
    // A mirrored barrier extends to the left of its x. At x 1000 the light rises between 855 and
    // 1000 when mirrored, and between 1000 and 1145 otherwise.
    const double side = image_xscale < 0 ? -light_w : 0;
    light_particle(x + side + fx::uniform(0, light_w), y + fx::uniform(0, light_h), depth - 1);
    set_timer(timer_particle, particle_every);
}

// Pulses the barrier, then checks whether the hero has come far enough to start the scene. From
// then on this runs each frame, so the hold lasts exactly as long as the barrier does.
void ob_stage_2_barreira_boss::on_step() {
    image_yscale = wave(0.5, 0.7, 16, 0);
    image_alpha = wave(0.5, 0.2, 8, 0);
    HeroBody* hero = the_hero();
    if (!hero || !boss_2_barrier_starts(hero->x)) return;
    // The hero stays held every frame until the scene takes the barrier away.
    region_2::hold_play();
    hero->state = HeroState::cutscene;
    // Created only once, though the condition holds for many frames; a second scene would restart
    // the talk's counter.
    if (!world().exists<ob_cena_stage_2_2>()) world().create_depth<ob_cena_stage_2_2>(x, y, depth - 1);
}

// ---------------------------------------------------------------- the scene

void ob_cena_stage_2_2::on_create() {
    global.t_cont = 1;
    open_battle_stream(global.sfx_fala, "sfx_fala.ogg");
    absorvendo = 0;
    if (HeroBody* hero = the_hero()) hero->xvel = 0;
    set_timer(timer_dialogue_step, 60);
}

void ob_cena_stage_2_2::on_step() {
    if (absorvendo != 1) return;
    World& w = world();
    sc_effect_tremor(10, 10);
    // Asked every frame, so the playing test keeps the sound from being started over itself.
    if (global.sfx_absorcao != platform::no_sound && !fx::playing(global.sfx_absorcao)) fx::play(global.sfx_absorcao);
    w.for_each<ob_stage_2_espinhos>([&](ob_stage_2_espinhos& wall) {
        light_particle(wall.x - fx::uniform(0, light_w), wall.y + fx::uniform(0, light_h), wall.depth - 1);
    });
    // Light still rises from the walls without a companion, but then it has no point to stream to.
    const ob_riza* r = w.first<ob_riza>();
    if (!r) return;
    const double tx = r->x + absorb_dx, ty = r->y + absorb_dy;
    // Takes in every light particle in the room, so those the barrier makes are drawn to the
    // companion too.
    w.for_each<ob_efeito_brilho>([&](ob_efeito_brilho& s) {
        const double gap = std::hypot(tx - s.x, ty - s.y);
        // A particle already at the point is left there, which also avoids dividing by zero below.
        if (gap <= 0) return;
        // Capped at the remaining gap so a particle never overshoots. With offsets 3 and 4 the gap
        // is 5, and a step of 1 moves it by 0.6 and 0.8.
        const double step = std::min(fx::uniform(0, 2), gap);
        s.x += (tx - s.x) / gap * step;
        s.y += (ty - s.y) / gap * step;
    });
}

void ob_cena_stage_2_2::on_alarm(int n) {
    World& w = world();
    if (n == timer_dialogue_step) {
        region_2::run_talk_step(*this, talk);
    } else if (n == timer_shatter) {
        // Stops the absorbing effects first, so on_step makes no more light or tremor of its own
        // once the walls break.
        absorvendo = 0;
        sc_effect_tremor(20, 10);
        fx::play(global.sfx_parede_quebra);
        // With the barrier gone its on_step no longer holds the hero each frame, which is what
        // lets the ending below free him.
        w.destroy_all(platform::kind<ob_stage_2_barreira_boss>());
        const platform::SpriteId thorn_pieces = fx::sprite("sp_cenario_espinho_s2_ped");
        // The walls are still needed here for their positions and depth, so they are destroyed
        // only after each has thrown 30 pieces of debris and 30 puffs of dust.
        w.for_each<ob_stage_2_espinhos>([&](ob_stage_2_espinhos& wall) {
            for (int i = 0; i < shatter_pieces; ++i) {
                breakables::debris(wall.x + fx::uniform(0, shatter_w), wall.y + fx::uniform(0, shatter_h),
                                   wall.depth - 1, thorn_pieces);
                breakables::dust(wall.x + fx::uniform(0, shatter_w), wall.y + fx::uniform(0, shatter_h),
                                 wall.depth - 1);
            }
        });
        w.destroy_all(platform::kind<ob_stage_2_espinhos>());
        set_timer(timer_end, 60);
    } else if (n == timer_end) {
        global.t_cont = 1;
        // The companion was put in its cutscene state for the absorbing, and must be set to follow
        // the hero again.
        if (ob_riza* r = w.first<ob_riza>()) r->state = RizaState::seguir_hero;
        // Saved with the next save, as the rest of the region's progress.
        global.cena[4] = 1;
        sc_cutscene_end();
    }
}

}  // namespace game
