/*
 * Plays the chapter's closing scene as a chain of directors driven by their own timers. The first
 * walks hero and companion to the portal, steps through the talk by global.t_cont and has the
 * companion absorb the light, then creates the second. That one closes the portal, plays the
 * farewell and turns the companion to stone, leaving an aura that creates the third, which shows
 * the black view, the credits and the notice. Earlier directors have to stay alive: the second
 * clears flags on the first, and the camera follows the second once the companion is gone.
 */
#include "bosses/chapter_2_ending.hpp"

#include <algorithm>
#include <cmath>

#include "assets/pack_binding.hpp"
#include "assets/pack_files.hpp"
#include "assets/sound_streams.hpp"
#include "bosses/boss_01_arena.hpp"
#include "bosses/boss_01_arena_lists.hpp"
#include "bosses/boss_01_intro.hpp"
#include "bosses/boss_01_scene_effects.hpp"
#include "bosses/boss_02_arena.hpp"
#include "bosses/boss_02_arena_lists.hpp"
#include "bosses/boss_02_lines.hpp"
#include "core/camera.hpp"
#include "core/draw_text_outline.hpp"
#include "core/draw_text_sprites.hpp"
#include "core/draw_text_state.hpp"
#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/hero_body.hpp"
#include "core/kind_lookup.hpp"
#include "core/later_timer.hpp"
#include "core/translation.hpp"
#include "hero/companion.hpp"
#include "menus/notice_dialog.hpp"
#include "platform/runtime/world.hpp"
#include "story/dialogue_balloon.hpp"
#include "world/portal_journey.hpp"
#include "world/rain_sound.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

const platform::SpriteName riza_running{"sp_riza_correndo"}, riza_idle{"sp_riza_parado"},
    riza_absorbing{"sp_riza_absorvendo"}, riza_hurt{"sp_riza_dano"}, riza_stone{"sp_riza_ped"};
const platform::SpriteName boss_charging{"sp_bos_01_carregando"}, boss_leaping{"sp_bos_01_ataque_pulo"};
const platform::SpriteName portal_closed{"sp_gate"}, portal_opening{"sp_gate_abrindo"},
    portal_open{"sp_gate_aberto"};
const platform::SpriteName light_particle{"sp_efeito_light_particle"}, glow{"sp_effect_brilho_luz"},
    sparkle{"sp_efeito_brilho_2"}, crystal_shard{"sp_gate_cristal_ped"}, floating_stone{"sp_portal_save_ped"};
const platform::SpriteName credits_picture{"sp_credits"};

// The absorbed light gathers a little left of and above the companion.
constexpr double pull_dx = -40, pull_dy = -45;
constexpr platform::Color cyan = 16776960;
constexpr platform::Color text_outline = platform::make_color_rgb(58, 58, 58);
constexpr double run_speed = 2;

platform::SpriteId sprite(const platform::SpriteName& name) { return name.get(World::current().sprites()); }
// Takes the size from the current scale and only the sign from dir, which must be 1 or -1: a scale
// of -1.8 with dir 1 becomes 1.8, and repeating the call changes nothing.
void face(Instance& i, double dir) { i.image_xscale = std::fabs(i.image_xscale) * dir; }
// Starts the picture from its first frame, so on_animation_end comes after a whole pass, as the
// opening portal needs.
void show(Instance& i, const platform::SpriteName& name, double speed) {
    i.sprite_index = sprite(name);
    i.image_index = 0;
    i.image_speed = speed;
}

void white_veil(double alpha) {
    // The second director lets its alpha run below 0 after the fade, so values of 0 or less must
    // draw nothing.
    if (alpha <= 0) return;
    const platform::View& v = World::current().view();
    fx::draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_white, std::min(alpha, 1.0));
}

void companion_runs(ob_riza& c, double dir) {
    c.state = RizaState::cutscene;
    show(c, riza_running, 0.3);
    face(c, dir);
    c.xvel = run_speed * dir;
    c.yvel = 0;
}

void companion_stops(ob_riza& c, const platform::SpriteName& picture) {
    c.xvel = c.yvel = 0;
    show(c, picture, 0.15);
}

// A sparkle of `picture` about `at`, drawn behind it.
void sparkle_about(const Instance& at, const platform::SpriteName& picture, platform::Color tint) {
    Instance* s = fx::create(platform::kind<ob_efeito_brilho>(), at.x + fx::uniform(-30, 30),
                             at.y + fx::uniform(-31, 31), at.depth + 1);
    if (!s) return;
    s->sprite_index = sprite(picture);
    s->image_blend = tint;
}

// One light particle from the portal, then every particle (and, for the second director, every floating stone)
// moves toward the companion by a random step up to `top_speed`. Nothing moves without both.
void absorption_pull(double top_speed, bool stones) {
    World& w = World::current();
    const ob_riza* companion = w.first<ob_riza>();
    const ob_gate_boss_stage_2* portal = w.first<ob_gate_boss_stage_2>();
    if (!companion || !portal) return;
    if (Instance* p = fx::create(platform::kind<ob_efeito_brilho>(), portal->x + fx::uniform(0, ob_gate_boss::width),
                                 portal->y + fx::uniform(0, ob_gate_boss::height), portal->depth - 1))
        p->sprite_index = sprite(light_particle);
    const double tx = companion->x + pull_dx, ty = companion->y + pull_dy;
    auto pull = [&](Instance& i) {
        // Unit direction times step: a particle 30 left of and 40 above the point is 50 away, so a
        // step of 10 moves it 6 right and 8 down.
        const double d = std::hypot(tx - i.x, ty - i.y);
        // A particle already on the point is left there; its distance of 0 would be a divisor
        // below.
        if (d <= 0) return;
        // Capped at the distance, so a particle lands on the point instead of passing it.
        const double step = std::min(d, fx::uniform(0, top_speed));
        i.x += (tx - i.x) / d * step;
        i.y += (ty - i.y) / d * step;
    };
    // sparkle_about makes the same kind, so its sparkles would be pulled in too; timer_close
    // clears both directors' absorbing flags before it turns those sparkles on.
    w.for_each<ob_efeito_brilho>(pull);
    if (!stones) return;
    w.for_each<ob_portal_save_ped>([&](ob_portal_save_ped& s) {
        // The stone's own vertical speed would otherwise add to the pull.
        s.vspeed = 0;
        pull(s);
    });
}

// The scenery pack is opened once for the portal and the shards: each open unpacks the whole pack.
constexpr ArenaPicture ending_scenery[] = {
    {"sp_gate_aberto_strip12.png", 12, 0, 0},
    {"sp_gate_abrindo_strip13.png", 13, 0, 0},
    {"sp_gate_cristal_ped_strip5.png", 5, 8, 15},
    {"sp_gate_cristal_shild.png", 1, 54, 54},
    {"sp_fogo_portao_strip3.png", 3, 9, 20},
};
constexpr ArenaPicture ending_boss_1[] = {
    {"sp_bos_01_face.png", 1, 0, 0},
    {"sp_bos_01_parado_strip32.png", 32, 215, 230},
    {"sp_bos_01_carregando_strip12.png", 12, 215, 230},
    {"sp_bos_01_ataque_pulo_strip6.png", 6, 215, 230},
};
constexpr ArenaPack ending_packs[] = {{"cenario", ending_scenery}, {"bos_01", ending_boss_1}};

constexpr ArenaPicture credits_pictures[] = {{"sp_credits.png", 1, 0, 0}};
constexpr ArenaPack credits_packs[] = {{"hud", credits_pictures}};

}  // namespace

// Lets a caller start the unpacking before the scene exists; the first director asks for the same
// list in on_create.
void unpack_chapter_2_ending_ahead() { unpack_arena_packs_ahead(ending_packs); }

namespace {

void bind_ending_pictures() {
    bind_arena_packs(ending_packs);
    static const ArenaStream streams[] = {
        {&Globals::sfx_bos_01_ataque_pulo, "sfx_bos_01_ataque_pulo.ogg"},
        {&Globals::sfx_bos_01_voice, "sfx_bos_01_voice.ogg"},
        {&Globals::sfx_gate_tremor_open, "sfx_gate_tremor_open.ogg"},
        {&Globals::sfx_bos_01_especial_bola, "sfx_bos_01_especial_bola.ogg"},
    };
    // slot is a pointer to a member of Globals, so each stream opens into the global field that
    // the scene later plays from.
    for (const ArenaStream& st : streams) open_sound_stream(global.*st.slot, st.file);
}

void stop_if_playing(platform::SoundId s) {
    if (s != platform::no_sound && World::current().audio().is_playing(s)) World::current().audio().stop(s);
}

}  // namespace

// ---------------------------------------------------------------- the second portal and its light

void ob_gate_boss_stage_2::on_create() { image_speed = 0; }

void ob_gate_boss_stage_2::on_alarm(int n) {
    // Armed by the first director at timer_leapt with a delay of 1; the light column stands just
    // in front of the portal.
    if (n == timer_column) world().create_depth<ob_gate_luz_effect>(x + column_dx, y + column_dy, depth - 1);
}

void ob_gate_boss_stage_2::on_animation_end() {
    // Without this test each loop of the open strip would set the speed back to 0.15, undoing the
    // 0.2 given at timer_leapt.
    if (sprite_index != sprite(portal_opening)) return;
    sprite_index = sprite(portal_open);
    image_speed = 0.15;
}

void ob_gate_luz_effect::on_create() {
    image_xscale = image_yscale = 0.1;
    image_alpha = 0;
    sumindo = 0;
    set_timer(timer_stone, 1);
}

void ob_gate_luz_effect::on_step() {
    // The column shoots up and widens slowly: the height passes 5 after 17 steps, while the width
    // needs about 1800 to reach 1.
    if (image_xscale < 1) image_xscale += 0.0005;
    if (image_yscale < 5) image_yscale += 0.3;
    sc_effect_tremor(5, 10);
    // The second director sets sumindo; from then on the alpha drops 0.01 a step, so a full column
    // is gone after about 100.
    if (sumindo == 0) {
        image_alpha = std::min(1.0, image_alpha + 0.01);
        fx::play_unless_playing(global.sfx_bos_01_especial_bola);
        return;
    }
    image_alpha -= 0.01;
    if (image_alpha < 0) world().destroy(*this);
}

void ob_gate_luz_effect::on_alarm(int n) {
    // A fading column makes no more stones and does not rearm, which ends the chain.
    if (n != timer_stone || sumindo != 0) return;
    const double d = world().random().integer(1) == 0 ? depth - 0.01 : depth + 0.01;
    if (Instance* s = world().create_depth<ob_portal_save_ped>(x + fx::uniform(-100, 100), y, d))
        s->image_index = static_cast<double>(world().random().integer(3));
    set_timer(timer_stone, stone_every);
}

// ---------------------------------------------------------------- the first director

bool ob_cena_bos_02_final_parte_2::gone_if_chapter_over() {
    // Returns true after destroying, so on_create stops before it touches the counter or arms a
    // timer.
    if (global.cena[5] != 1) return false;
    world().destroy(*this);
    return true;
}

void ob_cena_bos_02_final_parte_2::on_create() {
    if (gone_if_chapter_over()) return;
    // The portal talk starts at step 1, whatever an earlier talk left in the shared counter.
    global.t_cont = 1;
    unpack_arena_packs_ahead(ending_packs);
    set_timer(timer_bind, 20);
}

void ob_cena_bos_02_final_parte_2::on_room_start() { gone_if_chapter_over(); }

void ob_cena_bos_02_final_parte_2::on_step() {
    // volta 1 darkens the view and any other value clears it; timer_bind sets it to 0 once the
    // pictures are bound.
    if (volta == 1) alpha = std::min(1.0, alpha + trans_vel);
    else alpha = std::max(0.0, alpha - trans_vel);
    // Repeated every step, so stage music that starts again during the cutscene is stopped as
    // well.
    if (global.cutscene == 1) stop_if_playing(global.bgm_stage_1);
    if (portal_aberto == 1) {
        sc_effect_tremor(4, 20);
        if (effect_portal_tela < glare_max) effect_portal_tela += glare_step;
    }
    if (riza_absorve == 1) {
        sc_effect_tremor(effect_portal_tela_tremor, 10);
        fx::play_unless_playing(global.sfx_absorcao);
        absorption_pull(riza_luzes_vel, false);
    }
}

void ob_cena_bos_02_final_parte_2::on_draw() {
    // The black is drawn last, so the fade covers the portal's glare too.
    if (portal_aberto == 1) white_veil(effect_portal_tela);
    if (alpha <= 0) return;
    const platform::View& v = world().view();
    fx::draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_black, alpha);
}

// Timers carry the scene in this order: bind, run, stop and portal, dialogue, charge, leap, leapt,
// dialogue, fly, absorbing, absorb, hand over. Actors are looked up afresh at each alarm and
// tested, so a missing one skips its own moves while the chain goes on.
void ob_cena_bos_02_final_parte_2::on_alarm(int n) {
    World& w = world();
    HeroBody* hero = the_hero();
    ob_riza* companion = w.first<ob_riza>();
    ob_bos_01_cena* actor = w.first<ob_bos_01_cena>();
    ob_gate_boss_stage_2* portal = w.first<ob_gate_boss_stage_2>();
    switch (n) {
        case timer_bind:
            bind_ending_pictures();
            // Created after the binding, since its standing picture is looked up by name.
            if (auto* a = w.create<ob_bos_01_cena>(actor_x, actor_y, "Instances")) {
                face(*a, 1);
                a->sprite_index = fx::sprite("sp_bos_01_parado");
                a->image_speed = 0.1;
                a->brilho = 0;
                sc_camera_alvo(*a, 0, -90);
            }
            volta = 0;
            set_timer(timer_run, 20);
            break;
        case timer_run:
            if (hero) {
                hero->state = HeroState::cutscene;
                face(*hero, -1);
                hero->xvel = -run_speed;
            }
            if (companion) companion_runs(*companion, -1);
            // Two timers run from here: the walk stops after 80 frames and the portal starts to
            // open after 160, so the first line, 260 after the stop, comes 180 frames after the
            // opening starts.
            arm_later_timer(*this, timer_stop, 80);
            arm_later_timer(*this, timer_portal, 160);
            break;
        case timer_stop:
            if (hero) hero->xvel = 0;
            if (companion) companion_stops(*companion, riza_idle);
            arm_later_timer(*this, timer_dialogue_step, 260);
            break;
        case timer_portal:
            // Thirteen pictures at 0.1 a frame take 130 frames, so the portal stands open before
            // the talk starts.
            if (portal) show(*portal, portal_opening, 0.1);
            fx::play(global.sfx_gate_batalha_fim);
            sc_effect_tremor(4, 20);
            break;
        case timer_dialogue_step:
            dialogue_step();
            break;
        case timer_charge:
            fx::play(global.sfx_bos_01_voice);
            weather::loop_unless_playing(global.sfx_gate_tremor);
            if (actor) {
                actor->sprite_index = sprite(boss_charging);
                actor->image_speed = 0.15;
            }
            arm_later_timer(*this, timer_leap, 80);
            break;
        case timer_leap:
            if (actor) {
                show(*actor, boss_leaping, 1);
                actor->yvel = -25;
                boss_run_dust(actor->x, actor->y, actor->depth);
            }
            weather::stop_if_playing(global.sfx_gate_tremor);
            fx::play(global.sfx_bos_01_ataque_pulo);
            arm_later_timer(*this, timer_leapt, 100);
            break;
        case timer_leapt:
            if (actor) w.destroy(*actor);
            portal_aberto = 1;
            if (portal) {
                portal->set_timer(ob_gate_boss_stage_2::timer_column, 1);
                portal->image_speed = 0.2;
            }
            fx::play(global.sfx_gate_tremor_open);
            fx::play(global.sfx_gate_tremor);
            // Step 5 left the counter at 6, so this alarm lands on the silent step 6.
            set_timer(timer_dialogue_step, 500);
            break;
        case timer_fly:
            if (companion) {
                show(*companion, riza_running, 0.3);
                face(*companion, -1);
                companion->xvel = -2;
                companion->yvel = -0.5;
            }
            arm_later_timer(*this, timer_absorbing, 180);
            break;
        case timer_absorbing:
            if (companion) companion_stops(*companion, riza_absorbing);
            arm_later_timer(*this, timer_absorb, 200);
            break;
        case timer_absorb:
            // From here on_step pulls the light in; the flag stays set until the second director's
            // timer_close clears it.
            riza_absorve = 1;
            if (companion) sc_effect_ring_maior(*companion);
            arm_later_timer(*this, timer_hand_over, 300);
            break;
        case timer_hand_over:
            if (companion) sc_effect_ring_maior(*companion);
            sc_effect_tremor(20, 20);
            fx::play(global.sfx_parede_quebra);
            fx::play(global.sfx_riza_absorve);
            fx::play(global.sfx_gate_tremor);
            riza_luzes_vel = 15;
            w.create_depth<ob_cena_bos_02_final_parte_3>(x, y, depth);
            break;
        default:
            break;
    }
}

void ob_cena_bos_02_final_parte_2::dialogue_step() {
    World& w = world();
    const int step = static_cast<int>(global.t_cont);
    // A spoken step ends here; the switch handles only the silent ones.
    if (say_chapter_line(*this, ending_portal_lines(), step)) return;
    switch (step) {
        case 5:
            if (const ob_gate_boss_stage_2* portal = w.first<ob_gate_boss_stage_2>()) sc_camera_alvo(*portal, 390, 260);
            remove_dialogue_balloon();
            arm_later_timer(*this, timer_charge, 100);
            global.t_cont = 6;
            break;
        case 6:
            if (const ob_riza* companion = w.first<ob_riza>()) sc_camera_alvo(*companion, -100, 90);
            set_timer(timer_dialogue_step, 100);
            // Silent step 6 only turns the camera; the counter is already 7 when the timer returns
            // 100 frames later, so the next line is spoken then.
            global.t_cont = 7;
            break;
        // Ends this talk: the counter stays at 9 and no dialogue timer is armed again.
        case 9:
            remove_dialogue_balloon();
            arm_later_timer(*this, timer_fly, 60);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- the second director

void ob_cena_bos_02_final_parte_3::on_create() { set_timer(timer_ring, 300); }

void ob_cena_bos_02_final_parte_3::on_step() {
    World& w = world();
    // While this holds the first director still absorbs too, so two light particles can appear
    // each step and the light is pulled twice.
    if (riza_absorve == 1) {
        sc_effect_tremor(30, 10);
        fx::play_unless_playing(global.sfx_absorcao);
        absorption_pull(5, true);
    }
    if (pedras_caindo == 1) {
        w.for_each<ob_gate_luz_effect>([](ob_gate_luz_effect& c) { c.sumindo = 1; });
        if (auto* stone = w.create<ob_stage_1_ped_chao>(fx::uniform(stones_x1, stones_x2), stones_y, "Instances")) {
            stone->sprite_index = sprite(floating_stone);
            stone->yvel = fall_start;
        }
    }
    // The veil rises only until timer_close sets volta, then falls; tela_branca stays 1 so that
    // on_draw shows the fall as well.
    if (tela_branca == 1 && volta == 0) alpha = std::min(1.0, alpha + veil_step);
    if (volta == 1) alpha -= veil_step;
    if (riza_dano_effect == 1)
        if (const ob_riza* companion = w.first<ob_riza>()) sparkle_about(*companion, glow, platform::c_white);
}

void ob_cena_bos_02_final_parte_3::on_draw() {
    if (tela_branca == 1) white_veil(alpha);
}

// Timers run ring, glare, close, sunk, dialogue, stone: the absorbing starts 300 frames after
// creation, the veil at 600 and the closing at 1040.
void ob_cena_bos_02_final_parte_3::on_alarm(int n) {
    World& w = world();
    ob_riza* companion = w.first<ob_riza>();
    switch (n) {
        case timer_ring:
            if (companion) sc_effect_ring_maior(*companion);
            sc_effect_tremor(20, 20);
            riza_absorve = 1;
            arm_later_timer(*this, timer_glare, 300);
            break;
        case timer_glare:
            tela_branca = 1;
            arm_later_timer(*this, timer_close, 440);
            break;
        case timer_close:
            fx::play(global.sfx_gate_tremor_open);
            // The portal changes picture at the moment the veil stops rising and begins to fall,
            // so the jump from open to closed falls under its whitest point.
            if (ob_gate_boss_stage_2* portal = w.first<ob_gate_boss_stage_2>()) show(*portal, portal_closed, 0);
            // The first director is still pulling light and drawing its glare; both must stop
            // together with the portal.
            if (ob_cena_bos_02_final_parte_2* first = w.first<ob_cena_bos_02_final_parte_2>()) {
                first->riza_absorve = 0;
                first->portal_aberto = 0;
            }
            riza_absorve = 0;
            pedras_caindo = 1;
            volta = 1;
            if (companion) {
                show(*companion, riza_hurt, 0.15);
                companion->xvel = 0;
                companion->yvel = sink_speed;
            }
            riza_dano_effect = 1;
            arm_later_timer(*this, timer_sunk, 600);
            break;
        case timer_sunk:
            if (companion) companion->yvel = 0;
            // The portal talk left the counter at 9, so the farewell needs its own start at 1.
            global.t_cont = 1;
            set_timer(timer_dialogue_step, 60);
            break;
        case timer_dialogue_step:
            dialogue_step();
            break;
        case timer_stone:
            turn_to_stone();
            break;
        default:
            break;
    }
}

void ob_cena_bos_02_final_parte_3::dialogue_step() {
    const int step = static_cast<int>(global.t_cont);
    if (say_chapter_line(*this, ending_farewell_lines(), step)) return;
    // The four spoken steps have returned above; step 5 follows the last line and any other value
    // does nothing.
    if (step != 5) return;
    remove_dialogue_balloon();
    arm_later_timer(*this, timer_stone, 160);
}

void ob_cena_bos_02_final_parte_3::turn_to_stone() {
    World& w = world();
    riza_dano_effect = 0;
    ob_riza* companion = w.first<ob_riza>();
    // The aura, and through it the third director, is created below, so without a companion the
    // chain ends here.
    if (!companion) return;
    // The director takes the companion's place so that the camera has something to follow once she
    // is destroyed; the offset is the one the first director used for her.
    x = companion->x;
    y = companion->y;
    sc_camera_alvo(*this, -100, 90);
    companion->xvel = companion->yvel = 0;
    // The first 12 pieces take pictures 0 to 11 of the stone strip, one each; the 30 shards after
    // them share picture 0.
    const int pieces = 12, shards = 30;
    for (int i = 0; i < pieces + shards; ++i)
        if (Instance* d = w.create_depth<ob_stage_1_ped_chao>(x, y, companion->depth)) {
            d->sprite_index = sprite(i < pieces ? riza_stone : crystal_shard);
            d->image_index = i < pieces ? i : 0;
        }
    sc_effect_ring_maior(*companion);
    fx::play(global.sfx_parede_quebra);
    sc_effect_tremor(20, 20);
    w.create<ob_riza_aura_cena>(x, y, "MENU_3");
    // Destroyed last, because the ring and the pieces' depth are taken from her.
    w.destroy(*companion);
}

// ---------------------------------------------------------------- the aura

void ob_riza_aura_cena::on_create() {
    image_speed = 0.3;
    image_xscale = image_yscale = 1.8;
    set_timer(timer_walk, walk_at);
}

void ob_riza_aura_cena::on_step() {
    y += wave(-0.2, 0.2, 4, 0);
    sparkle_about(*this, sparkle, cyan);
    // The fade is also the aura's lifetime: it must outlast walk_at plus stop_after frames, since
    // timer_walk creates the third director and timer_stop halts the hero.
    image_alpha -= fade;
    if (image_alpha < 0) world().destroy(*this);
}

void ob_riza_aura_cena::on_alarm(int n) {
    World& w = world();
    HeroBody* hero = the_hero();
    if (n == timer_walk) {
        if (hero) {
            face(*hero, -1);
            hero->xvel = -1.5;
        }
        w.create<ob_cena_bos_02_final_parte_4>(x, y, w.layer_exists("MENU_2") ? "MENU_2" : "Instances");
        if (ob_cena_bos_02_final_parte_3* second = w.first<ob_cena_bos_02_final_parte_3>()) {
            // The second director now serves as the camera's anchor: its slow rise carries the
            // view up until timer_credits sets the speed to 0.
            second->vspeed = -0.25;
            sc_camera_alvo(*second, -100, 90);
        }
        arm_later_timer(*this, timer_stop, stop_after);
    } else if (n == timer_stop && hero) {
        hero->xvel = 0;
    }
}

// ---------------------------------------------------------------- the third director

void ob_cena_bos_02_final_parte_4::on_create() {
    unpack_arena_packs_ahead(credits_packs);
    set_timer(timer_continue, continue_at);
}

void ob_cena_bos_02_final_parte_4::on_step() {
    if (alpha < 1) alpha += black_step;
    // This and the next condition never hold together: the text fades in until _credito is set,
    // then fades out while the credits scroll.
    if (_continue == 1 && _credito == 0) text_alpha = std::min(1.0, text_alpha + text_step);
    if (_credito == 1) {
        text_alpha = std::max(0.0, text_alpha - text_step);
        _credito_move += credits_speed;
    }
    stop_if_playing(global.bgm_stage_1_amb);
}

void ob_cena_bos_02_final_parte_4::on_alarm(int n) {
    World& w = world();
    switch (n) {
        case timer_continue:
            _continue = 1;
            arm_later_timer(*this, timer_credits, credits_after);
            break;
        case timer_credits:
            if (ob_cena_bos_02_final_parte_3* second = w.first<ob_cena_bos_02_final_parte_3>()) second->vspeed = 0;
            // Bound before _credito is set, as on_draw draws the picture from that moment.
            bind_arena_packs(credits_packs);
            open_sound_stream(global.bgm_credits, "bgm_credits.ogg");
            _credito = 1;
            arm_later_timer(*this, timer_music, music_after);
            break;
        case timer_music:
            // With no stream only the music is skipped; the notice still follows.
            if (global.bgm_credits != platform::no_sound) w.audio().play(global.bgm, global.bgm_credits, false);
            arm_later_timer(*this, timer_notice, notice_after);
            break;
        case timer_notice:
            janela_create_aviso(text("Fim capítulo 2"),
                                text("Obrigado por jogar nosso jogo! Estaremos trazendo novos conteudos em breve!"),
                                text("Fique ligado em @quellmarch para saber mais.Obrigado!"), 1,
                                platform::kind<ob_botao_aviso_fim_cap2>(), platform::no_kind, kind());
            break;
        default:
            break;
    }
}

void ob_cena_bos_02_final_parte_4::on_draw() {
    World& w = world();
    const platform::View& v = w.view();
    fx::draw_rect(v.x, v.y, v.x + v.w, v.y + v.h, platform::c_black, std::min(alpha, 1.0));
    if (_continue == 1 && text_alpha > 0) {
        fx::TextStyle style(static_cast<platform::FontId>(global.font_large), platform::HAlign::center,
                            platform::VAlign::middle);
        draw_set_alpha(text_alpha);
        draw_text_outline(v.x + v.w / 2, v.y + v.h / 2, text("Continua..."), platform::c_white, text_outline, 2);
        // The draw alpha is shared state, so it goes back to 1 or later drawing would be faded
        // too.
        draw_set_alpha(1);
    }
    // _credito_move grows each step, so subtracting it moves the picture up the view.
    if (_credito == 1)
        draw_sprite_ext(sprite(credits_picture), 0, v.x + credits_x, v.y + credits_y - _credito_move, 1, 1, 0,
                        platform::c_white, 1);
}

void register_chapter_2_ending_kinds(platform::KindRegistry& reg) {
    reg.add<ob_gate_boss_stage_2, ob_render>("ob_gate_boss_stage_2").sprite("sp_gate");
    reg.add<ob_gate_luz_effect, ob_render>("ob_gate_luz_effect").sprite("sp_effect_light");
    // The directors are given no sprite: what they show is drawn by their own on_draw.
    reg.add<ob_cena_bos_02_final_parte_2, ob_cenas_parent>("ob_cena_bos_02_final_parte_2");
    reg.add<ob_cena_bos_02_final_parte_3, ob_cenas_parent>("ob_cena_bos_02_final_parte_3");
    reg.add<ob_riza_aura_cena, ob_render>("ob_riza_aura_cena").sprite("sp_effect_cristal_aura");
    reg.add<ob_cena_bos_02_final_parte_4, ob_cenas_parent>("ob_cena_bos_02_final_parte_4");
}

}  // namespace game
