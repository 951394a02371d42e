// The briefing at the second region's new camp site, which ends the trip from the first camp and saves.
#include <array>
#include <cmath>

#include "assets/briefing_only_pictures.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/view_fill.hpp"
#include "hero/companion.hpp"
#include "people/camp_people.hpp"
#include "people/captain.hpp"
#include "people/npc_base.hpp"
#include "platform/runtime/world.hpp"
#include "save/save_overlay.hpp"
#include "scenes/region_2_scenes.hpp"
#include "scenes/region_2_talk.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;
using region_2::Region2Voice;
using region_2::TalkStep;

// The table stores a function, not a KindId, so each kind is looked up when on_create or on_alarm
// calls it, not while this static array is being built. `facing` goes to face(), so it must be 1
// or -1.
struct Actor {
    platform::KindId (*kind)();
    double x, y, facing;
};
const std::array<Actor, 4> actors{{
    {[] { return platform::kind<ob_npc_03>(); }, 2645, 2009, -1},
    {[] { return platform::kind<ob_npc_00>(); }, 2464, 2032, 1},
    {[] { return platform::kind<ob_npc_02>(); }, 2344, 2019, 1},
    {[] { return platform::kind<ob_npc_01>(); }, 2076, 2019, 1},
}};

constexpr double veil_fast = 0.1;
constexpr int first_turn_frames = 60, second_turn_frames = 100, black_frames = 120, line_after_frames = 100;
constexpr double hero_x = 2352, companion_x = 2272, companion_y = 1963;

ob_riza* companion() { return World::current().first<ob_riza>(); }

// Only the sign changes: a scale of -2 with dir 1 becomes 2, so the sprite keeps its size. A dir
// other than 1 or -1 would rescale it.
void face(Instance& i, double dir) { i.image_xscale = dir * std::fabs(i.image_xscale); }

// This step shows no line, so timers carry the talk on: 60 frames to timer_absorb_turn, 100 more
// to timer_absorb_end, whose next_talk_step runs the following row 100 frames later. The first
// timer is set even when the companion is missing, so the talk does not stall here.
void companion_absorbs(Instance& scene) {
    if (ob_riza* r = companion()) {
        r->state = RizaState::cutscene;
        r->sprite_index = fx::sprite("sp_riza_absorvendo");
        face(*r, -1);
    }
    fx::play(global.sfx_absorcao);
    scene.set_timer(ob_cena_stage_2_intro2::timer_absorb_turn, first_turn_frames);
}

void companion_stands(Instance&) {
    if (ob_riza* r = companion()) {
        r->sprite_index = fx::sprite("sp_riza_parado");
        face(*r, 1);
    }
}

// The cast is unchecked, so this step may run only with an ob_cena_stage_2_intro2. At 0.1 per step
// the veil is full after 10 of the 120 frames, which hides the work timer_after_black does.
// trans_vel keeps this value, so the veil then clears just as fast.
void fade_to_black(Instance& self) {
    auto& scene = static_cast<ob_cena_stage_2_intro2&>(self);
    scene.trans_vel = veil_fast;
    scene.volta = 1;
    scene.set_timer(ob_cena_stage_2_intro2::timer_after_black, black_frames);
}

void finish(Instance& self) {
    World& w = self.world();
    if (ob_riza* r = companion()) r->state = RizaState::seguir_hero;
    global.gate_batle = 0;
    w.destroy_all(platform::kind<ob_npc_icon_parent>());
    global.npc_03_cena = 2;
    // The people, the first enemy and the first boss came with this trip's load for its scenes alone.
    release_pictures_loaded_only_before_briefing(Destination::stage_2);
    // Both trip scenes test this flag on creation and at room start and destroy themselves once it
    // is 1, so the trip does not replay. It is set before ob_save is created.
    global.cena[2] = 1;
    // The party only passed through the boss's appearance; the map keeps that area for the player to explore.
    global.map_s2_a3 = 0;
    global.map_s2_on -= 1;
    w.create<ob_save>(self.x, self.y, "MENU_3");
    sc_cutscene_end();
}

// Row n runs when global.t_cont is n: companion_absorbs is 8, fade_to_black 16, finish 19. A row
// without a speaker has to move the talk on itself, as the first two do through timers, or end it,
// as finish does. A row short of the declared 19 would become a default step that only removes the
// balloon.
const std::array<TalkStep, 19> talk{{
    {Region2Voice::captain, 0, "Esta é a Floresta de Ruzozu. Fiquem atentos, dizem que coisas estranhas vivem aqui."},
    {Region2Voice::captain, 1, "Montaremos o novo acampamento nesta clareira."},
    {Region2Voice::radiru, 1, "A floresta está silenciosa demais. Não gosto disso."},
    {Region2Voice::radiru, 2, "Vou preparar um lugar para treinar, caso precisem de mim."},
    {Region2Voice::rovor, 0, "...", nullptr, true},
    {Region2Voice::rovor, 1, "Minha forja estará pronta antes do anoitecer."},
    {Region2Voice::captain, 0, "Riza, você consegue sentir alguma coisa por aqui?"},
    {Region2Voice::none, 0, nullptr, companion_absorbs},
    {Region2Voice::riza, 0, "Sinto a energia de cristais espalhados por toda a floresta!", companion_stands},
    {Region2Voice::riza, 1, "E algo mais forte... como um portal dimensional adormecido."},
    {Region2Voice::captain, 0, "Então é por isso que aquele monstro veio para cá."},
    {Region2Voice::captain, 3, "Não podemos deixar que ele abra esse portal."},
    {Region2Voice::riza, 1, "Se destruirmos os cristais, ele não terá energia para isso!"},
    {Region2Voice::captain, 2, "Conto com vocês dois. Nós cuidaremos do acampamento."},
    {Region2Voice::rovor, 3, "Voltem inteiros. Equipamento quebrado eu conserto, gente não."},
    {Region2Voice::none, 0, nullptr, fade_to_black},
    {Region2Voice::riza, 0, "Bem, parece que agora é com a gente!"},
    {Region2Voice::riza, 3, "Vamos lá! Os cristais não vão se destruir sozinhos!"},
    {Region2Voice::none, 0, nullptr, finish},
}};

}  // namespace

std::span<const region_2::TalkStep> region_2::briefing_talk() { return talk; }

void ob_cena_stage_2_intro2::on_create() {
    World& w = world();
    if (!start_trip_scene(*this)) return;
    for (const Actor& a : actors)
        if (Instance* npc = w.create_depth(a.kind(), a.x, a.y, 0)) face(*npc, a.facing);
    // Over these 600 frames x drifts 600 to the left, while the opening veil, at 0.002 per step,
    // is gone after 500.
    set_timer(timer_stop, pan_frames);
}

void ob_cena_stage_2_intro2::on_room_start() {
    if (global.cena[2] == 1) world().destroy(*this);
}

void ob_cena_stage_2_intro2::on_step() {
    if (andando == 1) x -= 1;
    const double target = volta == 1 ? 1 : 0;
    // The min and max stop alpha exactly on the target. Once there, the second branch keeps
    // returning the target, so the veil does not flicker.
    alpha = alpha < target ? std::min(alpha + trans_vel, target) : std::max(alpha - trans_vel, target);
}

void ob_cena_stage_2_intro2::on_alarm(int n) {
    World& w = world();
    switch (n) {
        case timer_stop:
            andando = 0;
            set_timer(timer_dialogue_step, 60);
            break;
        case timer_dialogue_step: region_2::run_talk_step(*this, talk); break;
        case timer_absorb_turn:
            if (ob_riza* r = companion()) face(*r, 1);
            fx::play(global.sfx_absorcao);
            set_timer(timer_absorb_end, second_turn_frames);
            break;
        case timer_absorb_end:
            if (ob_riza* r = companion()) face(*r, -1);
            fx::play(global.sfx_riza_vitory);
            region_2::next_talk_step(*this, line_after_frames);
            break;
        case timer_after_black:
            // This removes every instance of the four kinds, not just the ones on_create made.
            for (const Actor& a : actors) w.destroy_all(a.kind());
            // The hero keeps his y and ends 80 to the right of the companion. companion_stands
            // left her facing 1, so -1 here turns the two toward each other.
            if (HeroBody* h = the_hero()) {
                h->x = hero_x;
                face(*h, -1);
            }
            if (ob_riza* r = companion()) {
                r->x = companion_x;
                r->y = companion_y;
            }
            volta = 0;
            region_2::next_talk_step(*this, line_after_frames);
            break;
        default: break;
    }
}

void ob_cena_stage_2_intro2::on_draw() { fill_view(platform::c_black, alpha); }

}  // namespace game
