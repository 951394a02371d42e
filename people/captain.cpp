/*
 * Runs the captain's talks, his fighting and the slash wave of his special. In a talk,
 * global.npc_03_cena chooses the lines and global.t_cont the step; past the last line the talk
 * passes to a scene, opens the mission board or simply ends. In a fight, the strike timer takes
 * him from standing to striking and the end of the animation brings him back. Scenes call
 * begin_special and later unleash_slash, whose wave then lives on its own timers.
 */
#include "hero/special_effects.hpp"
#include "people/captain.hpp"

#include <cstdio>
#include <string>

#include "core/effects.hpp"
#include "core/effects_objects.hpp"
#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/kinds_above.hpp"
#include "core/translation.hpp"
#include "hero/hit_boxes.hpp"
#include "people/captain_talks.hpp"
#include "people/people_kinds.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {
namespace {

using platform::SpriteName;

const SpriteName standing_picture{"sp_npc_03_parado"}, capless_picture{"sp_npc_03_parado_sem_cap"},
    stance_picture{"sp_npc_03_parado_ataque"}, strike_picture{"sp_npc_03_ataque"};
const SpriteName portrait{"sp_npc_03_foto"}, capless_portrait{"sp_npc_03_foto_2"};

constexpr const char* scene_layer = "HUD";
constexpr int teleport_timer = 0, teleport_frames = 60;
constexpr double ring_above = 50;

// Sprite ids come from the running world, so the names above are looked up at each use instead of
// when the constants are built.
platform::SpriteId picture(const SpriteName& name) { return name.find(fx::world().sprites()); }

// The cast holds because the search is limited to ob_inimigo_parent. Null means there is no enemy,
// and callers must test for it.
ob_inimigo_parent* nearest_enemy(double x, double y) {
    return static_cast<ob_inimigo_parent*>(fx::world().nearest(x, y, platform::kind<ob_inimigo_parent>()));
}

double facing_toward(double from_x, double to_x) { return to_x < from_x ? -1 : 1; }

}  // namespace

// Built on the first call, so code that registers scenes can fill it in whatever order it runs. A
// field left at no_kind is handled by end_in_scene.
CaptainFollowUps& captain_follow_ups() {
    static CaptainFollowUps follow_ups;
    return follow_ups;
}

// ---- Talk ----

void ob_npc_03::on_create() {
    // The base sets its own animation speed, so this call must come before standing_speed is
    // assigned below.
    ob_npc_parent::on_create();
    const bool capless = global.bos_s1_1_complete == 1;
    foto = picture(capless ? capless_portrait : portrait);
    sprite_index = picture(capless ? capless_picture : standing_picture);
    image_speed = standing_speed;
    // Comes after the sprite is chosen, because make_icon places the icon by the drawn height.
    make_icon(NpcIcon::captain);
}

// Other timers must reach the base: it starts the talk and opens the mission board. A new timer
// here must not reuse a number the base handles, such as 0, 4, 5 or 7.
void ob_npc_03::on_alarm(int n) {
    if (n == timer_dialogue_step)
        dialogue_step();
    else if (n == timer_strike)
        state = CaptainState::ataque;
    else
        ob_npc_parent::on_alarm(n);
}

// Steps count from 1. The briefing has 11 lines, so t_cont 1 to 11 speak, 12 opens the teleport
// scene and anything later ends the talk. After the crystal there are 3 lines, so 4 opens the
// prologue's end.
void ob_npc_03::dialogue_step() {
    const CaptainTalks& talks = captain_talks();
    const double cena = global.npc_03_cena;
    const double t = global.t_cont;
    if (cena == captain_after_crystal || cena == captain_briefing) {
        const std::span<const TalkStep> lines = cena == captain_briefing ? talks.briefing : talks.after_crystal;
        if (const TalkStep* s = step_of(lines, t)) {
            say(s->speaker, s->frame, s->line);
        } else if (t == double(lines.size() + 1)) {
            if (cena == captain_briefing)
                end_in_scene(captain_follow_ups().teleport_to_region_2, teleport_timer, teleport_frames);
            else
                end_in_scene(captain_follow_ups().prologue_end, -1, 0);
        } else {
            end_talk_past_its_lines();
        }
        // Without this return a spoken line would fall through to the last branch below and be
        // ended at once.
        return;
    }
    if (cena == captain_at_camp && t == 1) {
        const RandomLine l = random_line(world().random(), talks.camp_lines, talks.camp_frames);
        say(Speaker::person, l.frame, l.line);
    } else if (cena == captain_at_camp && t == 2) {
        // The base's on_alarm answers this timer one frame later, removing the balloon and opening
        // the board.
        set_timer(timer_mission_board, 1);
    } else {
        end_talk_past_its_lines();
    }
}

void ob_npc_03::say(Speaker who, int frame, std::string_view line) { say_line(*this, who, captain_name, foto, frame, line); }

// The scene takes the cutscene over; without it (a build that lacks the scene) the talk ends so play goes on.
void ob_npc_03::end_in_scene(platform::KindId scene, int timer, int frames) {
    remove_dialogue_balloon();
    platform::World& w = world();
    platform::Instance* s =
        scene == platform::no_kind ? nullptr : w.create(scene, w.view().x, w.view().y, scene_layer);
    if (!s) {
        std::fprintf(stderr, "the captain's talk has no scene to end in; play goes on\n");
        npc_conversa_end();
        return;
    }
    // A negative timer means the scene needs none: the prologue's end passes -1, while the
    // teleport gets timer 0 set to 60 frames.
    if (timer >= 0) s->set_timer(timer, frames);
}

// ---- Fighting ----

void ob_npc_03::on_step() {
    ob_npc_parent::on_step();
    switch (state) {
        case CaptainState::parado: step_standing(); break;
        case CaptainState::ataque: step_striking(); break;
        case CaptainState::especial:
            sprite_index = picture(strike_picture);
            if (image_index >= special_hold_frame) {
                // The index can step past 6 by a fraction, so it is pinned back before the speed
                // drops to 0 and the raised blade stays still.
                image_index = special_hold_frame;
                image_speed = 0;
            }
            break;
    }
}

// He turns to the nearest enemy at whatever distance, but prepares a strike only within 30 px and
// outside cutscenes. The timer_running test matters: setting the timer again on each frame would
// keep it at 45 and the strike would not come.
void ob_npc_03::step_standing() {
    image_speed = standing_speed;
    ob_inimigo_parent* enemy = nearest_enemy(x, y);
    if (!enemy) return;
    sprite_index = picture(stance_picture);
    image_xscale = facing_toward(x, enemy->x);
    if (global.cutscene == 0 && fx::box_gap(*this, *enemy) <= strike_reach && !timer_running(timer_strike))
        set_timer(timer_strike, strike_wait);
}

void ob_npc_03::step_striking() {
    const platform::SpriteId strike = picture(strike_picture);
    // The picture doubles as the first-frame test, so the voice and the restart happen once per
    // strike. on_animation_end puts the stance picture back, which readies the next one.
    if (sprite_index != strike) {
        fx::play_one_of({global.sfx_npc_03_voice_atack_1, global.sfx_npc_03_voice_atack_2});
        sprite_index = strike;
        image_index = 0;
    }
    image_speed = strike_speed;
    hit_mask_create(x, y, platform::kind<ob_hit_mask_hero>(), hit_shape(HitShape::slash), fx::facing(*this),
                    strike_push, 0, strike_stun, strike_damage, 0, 0);
}

// Back in his stance after a strike, not frozen in the strike's last picture when the enemy is gone.
void ob_npc_03::on_animation_end() {
    // The special shares the strike picture, hence the state test. The picture test covers the
    // moment when the timer has set ataque but on_step has not yet changed the sprite: a stance
    // animation ending then must not cancel the strike.
    if (state != CaptainState::ataque || sprite_index != picture(strike_picture)) return;
    state = CaptainState::parado;
    sprite_index = picture(stance_picture);
    image_index = 0;
}

void ob_npc_03::begin_special() {
    state = CaptainState::especial;
    sprite_index = picture(strike_picture);
    // Restarting at 0 matters if he was in the middle of a strike, since an index already past 6
    // would freeze him at once.
    image_index = 0;
    fx::play_unless_playing(global.sfx_especial_quebrabarra);
    fx::play_unless_playing(global.sfx_ativar_especial);
    world().create<ob_effect_circle_especial>(x, y - ring_above, scene_layer);
}

// Ahead means to the right whichever way he faces, matching the wave's run. The wave destroys
// itself once faded, so the returned pointer is good only while it lives.
platform::Instance* ob_npc_03::unleash_slash() {
    constexpr double ahead = 50, below = 50, debris_below = 90;
    constexpr int debris_pieces = 15;
    platform::World& w = world();
    for (int i = 0; i < debris_pieces; ++i) w.create_depth<ob_stage_1_ped_chao>(x + ahead, y + debris_below, depth - 1);
    return w.create_depth<ob_npc_03_especial_corte>(x + ahead, y + below, depth - 1);
}

// ---- The slash wave ----

void ob_npc_03_especial_corte::on_create() {
    image_alpha = start_alpha;
    image_xscale = image_yscale = 1;
    // At 5 px a frame it covers 600 px in the 120 frames before the fade and keeps moving while it
    // fades.
    hspeed = run_speed;
    fx::play(global.sfx_parede_quebra);
    set_timer(1, crack_every);
    set_timer(2, fade_after);
    set_timer(3, 2);
}

// Timers 1 and 3 set themselves again and so repeat for the wave's whole life. Timer 2 fires once
// and just raises the flag that on_step fades by.
void ob_npc_03_especial_corte::on_alarm(int n) {
    switch (n) {
        case 1:
            fx::play(global.sfx_parede_quebra);
            set_timer(1, crack_every);
            break;
        case 2: sumindo = 1; break;
        case 3:
            fx::create(platform::kind<ob_effect_fumaca_run>(), x, y - dust_above, depth - 1);
            set_timer(3, dust_every);
            break;
        default: break;
    }
}

void ob_npc_03_especial_corte::on_step() {
    sc_effect_tremor(shake_force, shake_frames);
    hit_mask_create(x, y - box_above, platform::kind<ob_hit_mask_hero>(), hit_shape(HitShape::broad_slash),
                    image_xscale, push, 0, stun, damage, 0, 0);
    platform::World& w = world();
    for (int i = 0; i < 2; ++i) w.create_depth<ob_stage_1_ped_chao>(x, y - debris_above, depth - 1);
    fx::create(platform::kind<ob_fumaca_1>(), x + fx::pick(fx::any(0, 15, -15, 25, -25, -55)), y - debris_above, depth - 1);
    fx::create(platform::kind<ob_fumaca_2>(), x + fx::pick(fx::any(0, 20, -30, 40, -50, -90)), y - debris_above, depth - 1);
    image_xscale += growth;
    image_yscale += growth;
    // From 0.8 at 0.025 a frame the fade takes about 32 frames. The return keeps a destroyed wave
    // from moving an enemy.
    if (sumindo == 1) {
        image_alpha -= fade_per_frame;
        if (image_alpha <= 0) {
            w.destroy(*this);
            return;
        }
    }
    // Cleared on every step so that it does not name an enemy from an earlier frame. Only the
    // nearest enemy is carried, pulled to the wave's x while the gap is under 5 px.
    inimigo_perto = platform::noone;
    if (ob_inimigo_parent* enemy = nearest_enemy(x, y)) {
        inimigo_perto = enemy->id();
        if (fx::box_gap(*this, *enemy) < carry_reach) {
            enemy->x = x;
            enemy->yvel = -1;
        }
    }
}

// ob_npc_parent must be registered before this runs, which register_people_kinds sees to. Storing
// the id in kinds_above lets other code refer to the captain by kind.
void register_captain_kinds(platform::KindRegistry& reg) {
    kinds_above().captain = reg.add<ob_npc_03, ob_npc_parent>("ob_npc_03").sprite("sp_npc_03_parado").id();
    reg.add<ob_npc_03_especial_corte>("ob_npc_03_especial_corte").sprite("sp_hero_especial_corte");
}

}  // namespace game
