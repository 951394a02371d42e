// The trainer's scene by the thorn wall and his energy orb, which end in the wall jump.
#include <array>
#include <cmath>

#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "enemies/boss_road.hpp"
#include "enemies/crystal_aura.hpp"
#include "enemies/gate_battle_streams.hpp"
#include "people/camp_people.hpp"
#include "people/npc_base.hpp"
#include "people/tutorials.hpp"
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

// Used both to place the trainer and, in give_orb, as the fallback when he can no longer be found.
constexpr double trainer_x = 230, trainer_y = 1376;
constexpr double orb_dx = 180, orb_dy = -150;
constexpr int talk_after_frames = 100;

void trainer_turns(Instance& self) {
    auto& scene = static_cast<ob_cena_stage_2_1&>(self);
    if (Instance* t = scene.world().find(scene.trainer)) t->image_xscale = std::fabs(t->image_xscale);
}

// With the trainer at 230, 1376 the orb appears at 410, 1226. No timer is set here: the talk waits
// while the orb sinks, is taken and opens the lesson, and the closing of that window sets the
// dialogue timer again.
void give_orb(Instance& self) {
    auto& scene = static_cast<ob_cena_stage_2_1&>(self);
    World& w = scene.world();
    const Instance* t = w.find(scene.trainer);
    const double tx = t ? t->x : trainer_x, ty = t ? t->y : trainer_y;
    w.create_depth<ob_cutscene_orb>(tx + orb_dx, ty + orb_dy, scene.depth - 1);
}

// Ends the hold that the orb began when it was taken. Both flags are set before ob_save is
// created, and cena[3] makes this scene destroy itself on later visits.
void learn_wall_jump(Instance& self) {
    sc_cutscene_end();
    global.hero_move[1] = 1;
    global.cena[3] = 1;
    self.world().create<ob_save>(self.x, self.y, "MENU_3");
}

// give_orb is row 18 and learn_wall_jump row 19, so the whole orb and lesson sequence happens
// between the last two rows. trainer_turns runs before the first line is shown.
const std::array<TalkStep, 19> talk{{
    {Region2Voice::riza, 1, "Radiru! O que você está fazendo aqui?", trainer_turns},
    {Region2Voice::radiru, 2, "Eu estava esperando por vocês. Olhem para esta muralha de espinhos."},
    {Region2Voice::radiru, 1, "Dizem que um monstro antigo guarda esta parte da floresta."},
    {Region2Voice::riza, 2, "Esses espinhos estão cheios de energia de cristal!"},
    {Region2Voice::radiru, 0, "Sim. A energia dos cristais os deixou duros como pedra."},
    {Region2Voice::radiru, 1, "Nenhuma lâmina consegue cortá-los."},
    {Region2Voice::riza, 3, "Então não há como passar?"},
    {Region2Voice::radiru, 3, "Há um jeito. Você pode absorver a energia que os protege."},
    {Region2Voice::radiru, 1, "Mas antes os outros cristais da floresta precisam ser destruídos."},
    {Region2Voice::riza, 3, "São muitos cristais... e a floresta é enorme."},
    {Region2Voice::riza, 0, "Alguns lugares parecem altos demais para alcançar."},
    {Region2Voice::radiru, 0, "Pensei nisso. Por isso trouxe uma coisa para vocês."},
    {Region2Voice::radiru, 2, "Esta orbe guarda uma energia antiga."},
    {Region2Voice::radiru, 3, "Com ela você conseguirá escalar as paredes."},
    {Region2Voice::riza, 1, "Incrível! Obrigada, Radiru!"},
    {Region2Voice::radiru, 2, "Pegue a orbe. Ela vai reagir ao seu toque."},
    {Region2Voice::radiru, 3, "Boa sorte. A floresta conta com vocês."},
    {Region2Voice::none, 0, nullptr, give_orb},
    {Region2Voice::none, 0, nullptr, learn_wall_jump},
}};

void open_wall_jump_lesson() {
    World& w = World::current();
    w.create<ob_janela_tutorial_vidio>(w.view().x + global.wscreen, w.view().y, "MENU_3", [](Instance& i) {
        static_cast<ob_janela_tutorial_vidio&>(i).tutorial_id = tutorial_wall_jump;
    });
}

}  // namespace

std::span<const region_2::TalkStep> region_2::trainer_talk() { return talk; }

// ---------------------------------------------------------------- the scene

void ob_cena_stage_2_1::on_create() {
    World& w = world();
    if (global.cena[3] == 1) {
        w.destroy(*this);
        return;
    }
    iniciando = 0;
    // A stream the global already held is given back before the file is opened again.
    open_battle_stream(global.sfx_fala, "sfx_fala.ogg");
    open_battle_stream(global.sfx_cristal_complete, "sfx_cristal_complete.ogg");
    open_battle_stream(global.sfx_item_secret_voando, "sfx_item_secret_voando.ogg");
    if (Instance* t = w.create_depth<ob_npc_02>(trainer_x, trainer_y, 0)) {
        trainer = t->id();
        // He starts with a negative scale whatever the sprite's sign was; trainer_turns makes it
        // positive when the talk opens.
        t->image_xscale = -std::fabs(t->image_xscale);
    }
    w.destroy_all(platform::kind<ob_npc_02_icon>());
}

void ob_cena_stage_2_1::on_room_start() {
    if (global.cena[3] == 1) world().destroy(*this);
}

void ob_cena_stage_2_1::on_step() {
    HeroBody* hero = the_hero();
    // A hero coming back from behind the thorns is not walked on out of the room through its left exit.
    if (iniciando == 0 && hero && hero->x < x && hero->x >= boss_2_barrier_before_x) {
        // This block runs on every step until timer_begin fires, which is why it uses hold_play: a
        // plain start would be stacked each frame.
        region_2::hold_play();
        hero->state = HeroState::cutscene;
        hero->xvel = walk_in_speed;
        // Without the check each step would set the countdown back to 100 and the talk would not
        // begin while the hero stays in range.
        if (!timer_running(timer_begin)) set_timer(timer_begin, 100);
    }
    if (global.cutscene == 1 && global.bgm_stage_1 != platform::no_sound && fx::playing(global.bgm_stage_1))
        world().audio().stop(global.bgm_stage_1);
}

void ob_cena_stage_2_1::on_alarm(int n) {
    if (n == timer_begin) {
        // This stops on_step from setting the walking speed again; otherwise the zero on the next
        // line would be overwritten.
        iniciando = 1;
        if (HeroBody* hero = the_hero()) hero->xvel = 0;
        // Another scene may have left the shared counter at any row, so it goes back to 1 before
        // the dialogue timer is set.
        global.t_cont = 1;
        set_timer(timer_dialogue_step, talk_after_frames);
    } else if (n == timer_dialogue_step) {
        region_2::run_talk_step(*this, talk);
    } else if (n == timer_tutorial) {
        open_wall_jump_lesson();
    }
}

// ---------------------------------------------------------------- the orb

void ob_cutscene_orb::on_create() {
    World& w = world();
    sprite_index = fx::sprite("sp_orb");
    image_index = 0;
    image_speed = 0;
    // The resting height is kept apart from y, so on_step can add the bob to it afresh each time
    // without the offsets piling up.
    base_y = y;
    sc_effect_ring(*this);
    fx::play(global.sfx_item_secret);
    const platform::KindId sparkle = platform::kind<ob_efeito_brilho>();
    for (int i = 0; i < 50; ++i)
        if (Instance* s = fx::create(sparkle, x, y, depth - 1)) s->set_motion(fx::uniform(1, 4), fx::uniform(0, 360));
    set_timer(timer_sparkle, 10);
    // Sinking at 0.2 per step for 200 frames lowers the orb by about 40, from 1226 to 1266 in the
    // usual place. The hero is released 100 frames later and can then walk to it.
    set_timer(timer_stop, 200);
    set_timer(timer_release, 300);
    (void)w;
}

void ob_cutscene_orb::on_alarm(int n) {
    if (n == timer_sparkle) {
        fx::create(platform::kind<ob_efeito_brilho>(), x + fx::uniform(-30, 30), y + fx::uniform(-30, 30), depth - 1);
    } else if (n == timer_stop) {
        afundando = 0;
    } else if (n == timer_release) {
        sc_cutscene_end();
    }
}

void ob_cutscene_orb::on_step() {
    World& w = world();
    if (afundando == 1) base_y += 0.2;
    bob_ = wave(-0.2, 0.2, 2, 0);
    y = base_y + bob_;
    const double scale = 0.1 * static_cast<double>(1 + w.random().integer(3));
    const double trail_depth = w.random().integer(2) == 0 ? depth - 1 : depth + 1;
    if (auto* trail = make_afterimage(*this, x, y, trail_depth)) {
        trail->image_xscale = trail->image_yscale = scale;
        trail->set_motion(fx::uniform(1, 2), fx::uniform(0, 360));
    }
    // Starting the sound only when it is not playing repeats it for as long as the orb lives,
    // without a new copy on each frame.
    if (global.sfx_item_secret_voando != platform::no_sound && !fx::playing(global.sfx_item_secret_voando))
        fx::play(global.sfx_item_secret_voando);
    HeroBody* hero = the_hero();
    if (hero && w.place_meeting(*this, x, y, hero->kind())) {
        fx::play(global.sfx_cristal_complete);
        // If the hero was already released this holds him again for the lesson. If he touches the
        // orb earlier, the hold is still on and hold_play adds nothing, so the single end in
        // learn_wall_jump is enough.
        region_2::hold_play();
        w.destroy(*this);
    }
}

void ob_cutscene_orb::on_destroy() {
    const platform::KindId scene = platform::kind<ob_cena_stage_2_1>();
    // The orb keeps no id of its scene, so it finds it by kind. The lesson opens 140 frames after
    // the orb is gone; with no such scene in the room nothing follows.
    world().for_each(scene, [](Instance& s) { s.set_timer(ob_cena_stage_2_1::timer_tutorial, tutorial_delay); });
}

}  // namespace game
