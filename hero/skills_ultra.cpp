// The three ultras, run as the special. skill_time counts their frames from 1 ("move" left it at 0); each ends
// itself after its own number of frames and gives the controls back.
#include <array>
#include <cstddef>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_anim.hpp"
#include "hero/hero_fx.hpp"
#include "hero/skill_table.hpp"
#include "hero/skills.hpp"
#include "hero/special_effects.hpp"
#include "platform/runtime/world.hpp"

namespace game {

namespace {

using skills::SkillBox;

// ---- 4: the storm of cuts: a dash, a flurry on the spot, then a dive ----

// Its phases by frame; frames 40 and 240 belong to none, and the hero keeps the speed of the frame before.
constexpr double storm_dash_last = 39, storm_flurry_first = 41, storm_flurry_last = 239;
// The dive covers frames 241 to 261, 21 in all, because the end frame still runs it.
constexpr double storm_dive_first = 241, storm_end = 261;

constexpr double storm_dash_speed = 7.5, storm_flurry_speed = 0.25, storm_dive_speed = 20, storm_dive_fall = 40;
constexpr double storm_flurry_speed_up = 0.0005;
constexpr double storm_afterimage_drift = 7.5;

// Runs on frames 1 to 39. While an opening effect lives the hero is held still without a box, but
// skill_time goes on counting, so the wait is taken out of the dash and not added to the ultra.
void storm_dash(ob_hero& h, double d) {
    h.sprite_index = global.hero_sp_dash_ataque;
    if (skills::special_opening_alive()) {
        h.image_speed = 0;
        h.xvel = 0;
        return;
    }
    h.image_speed = 0.6;
    h.arm_afterimage(6);
    h.xvel = storm_dash_speed * h.facing();
    skills::box(h, SkillBox{HitShape::slash, 18, 0, 10, d});
}

// Runs on frames 41 to 239. The picture speed is never reset here, only raised: 199 frames add
// 0.0995, so the dash's 0.6 would end near 0.6995.
void storm_flurry(ob_hero& h, double d) {
    platform::World& w = h.world();
    h.image_speed += storm_flurry_speed_up;
    h.arm_afterimage(3);
    const double back = -storm_afterimage_drift * h.facing();
    // Moves every living afterimage 7.5 px behind the hero each frame, which makes him seem to
    // rush although he creeps at 0.25.
    w.for_each<ob_hero_effect_rastro>([back](ob_hero_effect_rastro& a) { a.x += back; });
    skills::box(h, SkillBox{HitShape::slash, 1, 0, 20, d});
    h.xvel = storm_flurry_speed * h.facing();
    // A new attack picture, swing and voice are picked only while the index is below 1; past that
    // the current cut plays on until the animation wraps round.
    if (h.image_index >= 1) return;
    const std::array<platform::SpriteId, 3> attacks{global.hero_sp_ataque_1, global.hero_sp_ataque_2,
                                                    global.hero_sp_ataque_3};
    h.sprite_index = attacks[static_cast<std::size_t>(w.random().integer(2))];
    hero_fx::swing();
    const std::array<platform::SoundId, 3> voices{global.sfx_voice_hero_atack_1, global.sfx_voice_hero_atack_2,
                                                  global.sfx_voice_hero_atack_3};
    fx::play_unless_playing(voices[static_cast<std::size_t>(w.random().integer(2))]);
}

// The fall speed is set afresh each frame, so it stays at 40 and does not build up. Each frame
// also leaves a new ring effect, which then lives out its own timer.
void storm_dive(ob_hero& h, double d) {
    h.yvel = 0;
    h.sprite_index = global.hero_sp_ataque_3_aerio;
    h.image_speed = 0.45;
    h.xvel = storm_dive_speed * h.facing();
    h.yvel = storm_dive_fall;
    h.arm_afterimage(6);
    skills::box(h, SkillBox{HitShape::slash, 1, 0, 80, d});
    hero_fx::effect("ob_hero_effect_especial_down_part_2", h.x, h.y, h.depth);
}

// The phases share nothing but the frame count and the damage, read again each frame. The end test
// comes after them, so on frame 261 the dive's speed of 20 is set first and then cleared.
void storm(ob_hero& h) {
    const double t = h.skill_time += 1;
    const double d = skill_damage(4);
    if (t >= 1 && t <= storm_dash_last)
        storm_dash(h, d);
    else if (t >= storm_flurry_first && t <= storm_flurry_last)
        storm_flurry(h, d);
    else if (t >= storm_dive_first)
        storm_dive(h, d);
    if (t >= storm_end) {
        h.xvel = 0;
        skills::end_special(h);
    }
}

// ---- 5: the rising uppercuts ----

constexpr double rising_speed = 7, rising_box_back = 10;
constexpr double rising_end = 81;

// The hero never moves sideways here. As in the storm, the opening stops the picture but not the
// count, so a long opening leaves fewer of the 81 frames for the rise.
void rising(ob_hero& h) {
    const double t = h.skill_time += 1;
    h.xvel = 0;
    h.sprite_index = global.hero_sp_ataque_down;
    h.image_speed = skills::special_opening_alive() ? 0 : 0.4;
    if (image_index_frame_rate(h, 4, 19)) {
        h.yvel = -rising_speed;
        const double d = skill_damage(5);
        // Two boxes a frame, one facing each way, so enemies are pushed whichever side the hero
        // faces. Both start 10 px to the left of him, not behind him.
        for (double facing : {1.0, -1.0})
            skills::box(h, SkillBox{HitShape::uppercut, 5, 15, 2, d}, facing, h.x - rising_box_back);
        hero_fx::effect("ob_hero_effect_especial_down", h.x, h.y, h.depth + 1);
        // The gate sound doubles as a timer: it and the voice start again only once it has ended,
        // though this code runs on every rising frame.
        if (!fx::playing(global.sfx_gate_batalha_fim)) {
            fx::play(global.sfx_gate_batalha_fim);
            fx::play(global.sfx_voice_hero_atack_3);
        }
    }
    if (t >= rising_end) skills::end_special(h);
}

// ---- 6: the ground wave ----

constexpr double wave_walk = 2.5, wave_release_frame = 12;
constexpr double wave_end = 241;

// The hero walks until picture 12, then stops and lets the wave go. On frame 241 the wave is
// removed along with the special.
void ground_wave(ob_hero& h) {
    platform::World& w = h.world();
    const double t = h.skill_time += 1;
    h.xvel = wave_walk * h.facing();
    h.sprite_index = global.hero_sp_ataque_3;
    h.image_speed = 0.3;
    // Stopping the picture here keeps the index at or above 12, so this branch holds on later
    // frames; the exists check is what keeps it to one wave.
    if (h.image_index >= wave_release_frame) {
        h.image_speed = 0;
        h.xvel = 0;
        if (!w.exists<ob_hero_especial_corte>())
            if (auto* wave = w.create_depth<ob_hero_especial_corte>(h.x, h.y, h.depth - 1))
                wave->dano = skill_damage(6);
    }
    // Placed after the walk so that it overrides it. Only the first bar-break effect counts here,
    // not both kinds as in ultras 4 and 5.
    if (w.exists<ob_efeito_quebra_barra_especial_part_1>()) {
        h.image_speed = 0;
        h.xvel = 0;
    }
    if (t >= wave_end) {
        // The wave's own timer is 400 steps, longer than this ultra, so it has to be removed here.
        // Its on_destroy gives the camera back.
        w.destroy_all(platform::kind<ob_hero_especial_corte>());
        skills::end_special(h);
    }
}

}  // namespace

void sc_hero_skill_4_ultra() { skills::on_hero<storm>(); }
void sc_hero_skill_5_ultra() { skills::on_hero<rising>(); }
void sc_hero_skill_6_ultra() { skills::on_hero<ground_wave>(); }

}  // namespace game
