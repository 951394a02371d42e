// The active skills: the lunge (1), the wind blast (2), the charged spin (3), the guard (7) and the long lunge
// with its final cut (8). Each takes its damage from its own level on every frame it runs.
#include "core/effects.hpp"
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

// The lunge and the long lunge leave white afterimages, the charged spin yellow ones.
constexpr platform::Color afterimage_white = platform::c_white;
constexpr platform::Color afterimage_yellow = platform::make_color_rgb(255, 255, 0);

// Tests the animation's own index, not a count of game frames, so every window below stretches or
// shrinks when image_speed changes.
bool frames(const ob_hero& h, double low, double high) { return image_index_frame_rate(h, low, high); }

void dash_voice() { fx::play_one_of({global.sfx_voice_hero_dash_atack, global.sfx_voice_hero_dash_atack_2}); }

// ---- 1: the lunge ----

constexpr double lunge_speed = 17;

// Runs on each frame of the state. The wind-up stands still, then the body of the lunge sets vel
// to 17 and lays a new box every frame. An index that falls in neither window keeps the vel and
// blink of the frame before. Nothing here sets the state, so leaving the lunge is not this
// routine's doing.
void lunge(ob_hero& h) {
    if (h.enter_animation(global.hero_sp_dash_ataque)) {
        sc_effect_tremor(10, 20);
        fx::play(global.sfx_dash_atack);
        hero_fx::swing();
        dash_voice();
    }
    if (frames(h, 0, 11)) {
        h.vel = 0;
        h.image_speed = 0.8;
        h.hero_dash_atack_pisca = 1;
    } else if (frames(h, 12, 21)) {
        h.hero_dash_atack_pisca = 0;
        h.vel = lunge_speed;
        h.image_speed = 0.7;
        skills::box(h, SkillBox{HitShape::lunge, 45, 0, 50, skill_damage(1)});
    }
    // vel holds no direction; facing gives it one, so 17 facing left becomes an xvel of -17.
    h.xvel = h.vel * h.facing();
    hero_fx::afterimage(h, afterimage_white);
    // Overwriting yvel each frame keeps a fall from building up, so in the air the hero drifts
    // slightly upward.
    if (h.airborne()) h.yvel = -0.5;
}

// ---- 2: the wind blast ----

constexpr double blast_ahead = 4, blast_rise = 89;
constexpr double blast_speed_ground = 5, blast_speed_air = 7.5;
constexpr double blast_last_frame = 13;

// The entry block sets the starting picture to 5, skipping the first ones, and gives the hop once
// rather than on every frame.
void wind_blast(ob_hero& h) {
    if (h.enter_animation(global.hero_sp_ataque_carregado)) {
        h.xvel = 0;
        h.image_speed = 0.2;
        if (h.airborne()) h.yvel = -4;  // one small hop
        h.image_index = 5;
    }
    platform::World& w = h.world();
    // The release window can last several game frames, so the check for a living blast keeps it to
    // one. While an earlier blast is still playing, no new one is made.
    if (frames(h, 9, 10) && !w.exists<ob_hero_magia>()) {
        const double f = h.facing();
        if (auto* m = w.create_depth<ob_hero_magia>(h.x + blast_ahead * f, h.y - blast_rise, h.depth - 1)) {
            // Damage and speed are set after creation, so the blast's on_create cannot use them;
            // its on_step reads dano for every box. Facing left in the air gives an hspeed of
            // -7.5.
            m->dano = skill_damage(2);
            m->image_xscale = f;
            m->hspeed = (h.airborne() ? blast_speed_air : blast_speed_ground) * f;
        }
    }
    if (h.image_index > blast_last_frame) h.state = HeroState::move;
}

// ---- 3: the charged spin ----

void charged_spin(ob_hero& h) {
    // Read once at the top: the slow picture speed, the standstill and the chance to cancel all
    // hang on this one value.
    const bool charging = frames(h, 0, 5);
    h.image_speed = charging ? 0.125 : 0.275;
    h.xvel = charging ? 0 : 6 * h.facing();
    // enter_animation must stay on the left of the &&: it has to run every frame to set the
    // sprite, whatever the frame test says.
    if (h.enter_animation(global.hero_sp_ataque_carregado) && frames(h, 0, 3)) fx::play(global.sfx_ataque_carregado);
    // Attack held while charging gives the charge up for the first attack; the cooldown stays spent.
    if (charging && h.b_ataque == 1) h.state = HeroState::ataque_1;
    // The blink is on in this window alone and is cleared on every other frame the routine runs.
    if (frames(h, 5, 6)) {
        fx::play_unless_playing(global.sfx_dash_atack);
        h.hero_dash_atack_pisca = 1;
        sc_effect_tremor(20, 10);
    } else {
        h.hero_dash_atack_pisca = 0;
    }
    if (frames(h, 6, 7)) {
        hero_fx::swing();
        if (!fx::playing(global.sfx_voice_hero_atack_3) && !fx::playing(global.sfx_voice_hero_dash_atack_2))
            fx::play_one_of({global.sfx_voice_hero_atack_3, global.sfx_voice_hero_dash_atack_2});
    }
    // Both windows carry the full level damage. The earlier boxes stun for only 4 and push 20,
    // while the closing ones stun for 40 and push 35.
    if (frames(h, 6, 14))
        skills::box(h, SkillBox{HitShape::slash, 20, 0, 4, skill_damage(3)});
    else if (frames(h, 15, 17))
        skills::box(h, SkillBox{HitShape::slash, 35, 0, 40, skill_damage(3)});
    if (frames(h, 2, 3) && !hero_fx::alive("ob_effect_hero_ataque_carregado"))
        hero_fx::effect("ob_effect_hero_ataque_carregado", h.x, h.y, h.depth);
    hero_fx::afterimage(h, afterimage_yellow);
}

// ---- 7: the guard ----

void guard(ob_hero& h) {
    // The skill state lasts one run: the hero is handed to bloqueio at once, with the picture
    // rewound for it.
    h.image_index = 0;
    h.state = HeroState::bloqueio;
    fx::play(global.sfx_hero_guard);
    hero_fx::light_voice();
}

// ---- 8: the long lunge and the final cut ----

constexpr double long_lunge_speed = 15;
constexpr double long_lunge_freeze_ms = 5, final_cut_freeze_ms = 40;
constexpr double final_dust_ahead = 100;

// Three stages by picture: stand, rush, cut. They are tested in order, so an index that satisfied
// two windows would take the earlier one. The hero moves only in the rush.
void long_lunge(ob_hero& h) {
    h.image_speed = 0.2;
    if (h.enter_animation(fx::sprite("sp_hero_skill_8"))) {
        dash_voice();
        fx::play(global.sfx_hero_skill_8);
    }
    const double d = skill_damage(8);
    const double f = h.facing();
    if (frames(h, 0, 2)) {
        h.xvel = 0;
    } else if (frames(h, 2, 7)) {
        h.xvel = long_lunge_speed * f;
        skills::box(h, SkillBox{HitShape::long_lunge, 30, 0, 2, d, long_lunge_freeze_ms});
        hero_fx::afterimage(h, afterimage_white);
        sc_effect_tremor(10, 20);
    } else if (frames(h, 7, 10)) {
        h.xvel = 0;
        // The cut deals twice the rush's damage, so a level worth 30 gives 60 here, and it freezes
        // for 40 ms instead of 5.
        skills::box(h, SkillBox{HitShape::final_cut, 30, 20, 50, 2 * d, final_cut_freeze_ms});
        sc_effect_tremor(20, 20);
    }
    // Dust needs ground, so nothing below runs in the air; put any step that must also work there
    // above this line.
    if (h.airborne()) return;
    if (frames(h, 1, 2)) hero_fx::run_dust(h, h.x, h.y, -f);
    if (frames(h, 7, 8)) hero_fx::run_dust(h, h.x + final_dust_ahead * f, h.y, f);
}

}  // namespace

void sc_hero_skill_1() { skills::on_hero<lunge>(); }
void sc_hero_skill_2() { skills::on_hero<wind_blast>(); }
void sc_hero_skill_3() { skills::on_hero<charged_spin>(); }
void sc_hero_skill_7() { skills::on_hero<guard>(); }
void sc_hero_skill_8() { skills::on_hero<long_lunge>(); }

}  // namespace game
