// The hero's three-hit combos on the ground and in the air, the ground down attack and the air dive. Each
// combo attack picks its ground or air variant afresh every frame, so landing or leaving the ground switches
// variant at the same animation position. There is no input buffer: the chain windows test the held button.
#include <array>
#include <string>

#include "core/effects.hpp"
#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_anim.hpp"
#include "core/rounding.hpp"
#include "hero/hero.hpp"
#include "hero/hero_fx.hpp"
#include "hero/hit_boxes.hpp"
#include "platform/runtime/world.hpp"
#include "world/water_effects.hpp"

namespace game {
namespace {

using SpriteGlobal = platform::SpriteId Globals::*;

enum class EntrySound { none, swing_light, swing_heavy };
enum class Chain { reface, next, next_without_down, action, slow };

struct BoxWindow {
    double low, high;  // low < 0: every frame
    HitShape shape;
    double force_x, force_y, stun;
};

struct AttackVariant {
    SpriteGlobal sprite;
    double ob_hero::*speed;
    bool speed_every_frame = false;
    double advance = 0;                        // xvel ahead every frame
    double advance_low = 0, advance_high = 0;  // when advance_high > 0, only inside this window (else xvel 0)
    bool hangs = false;                        // yvel held at 0.02: the hero floats while attacking
    bool counts_air = false;                   // one of the three air attacks allowed between landings
    EntrySound sound = EntrySound::none;
    double bonus = 0;  // finisher bonus, a share of the attack without it
    std::array<BoxWindow, 2> boxes{};
    int box_count = 1;
    double chain_low = 0, chain_high = 0;
    std::array<Chain, 3> chain{};  // checks in order: the last that fires decides
    int chain_count = 0;
};

constexpr double hang_yvel = 0.02;

// [number - 1][0 ground, 1 air]
// clang-format off
constexpr std::array<std::array<AttackVariant, 2>, 3> attacks{{
    {{
        {.sprite = &Globals::hero_sp_ataque_1, .speed = &ob_hero::atk_1, .advance = 0.5,
         .sound = EntrySound::swing_light, .boxes = {{{3, 6, HitShape::slash, 12, 0, 20}}},
         .chain_low = 4, .chain_high = 7, .chain = {Chain::reface, Chain::next, Chain::action}, .chain_count = 3},
        {.sprite = &Globals::hero_sp_ataque_1_aerio, .speed = &ob_hero::atk_1_aerio, .advance = 1, .hangs = true,
         .counts_air = true, .sound = EntrySound::swing_light, .boxes = {{{3, 6, HitShape::air_slash, 0, 6, 20}}},
         .chain_low = 4, .chain_high = 7, .chain = {Chain::reface, Chain::action, Chain::next_without_down},
         .chain_count = 3},
    }},
    {{
        {.sprite = &Globals::hero_sp_ataque_2, .speed = &ob_hero::atk_2, .speed_every_frame = true,
         .sound = EntrySound::swing_light, .boxes = {{{2, 5, HitShape::second_slash, 8, 0, 20}}},
         .chain_low = 3, .chain_high = 5, .chain = {Chain::reface, Chain::action, Chain::next_without_down},
         .chain_count = 3},
        {.sprite = &Globals::hero_sp_ataque_2_aerio, .speed = &ob_hero::atk_2_aerio, .advance = 1, .hangs = true,
         .counts_air = true, .sound = EntrySound::swing_light, .boxes = {{{3, 7, HitShape::air_slash, 0, 6, 20}}},
         .chain_low = 5, .chain_high = 8, .chain = {Chain::reface, Chain::action, Chain::next}, .chain_count = 3},
    }},
    {{
        {.sprite = &Globals::hero_sp_ataque_3, .speed = &ob_hero::atk_3, .advance = 6, .advance_low = 1,
         .advance_high = 10, .bonus = 0.4,
         .boxes = {{{4, 10, HitShape::finisher, 16, 0, 20}, {11, 13, HitShape::finisher, 16, 17, 50}}}, .box_count = 2,
         .chain_low = 9, .chain_high = 12, .chain = {Chain::slow, Chain::action}, .chain_count = 2},
        {.sprite = &Globals::hero_sp_ataque_3_aerio, .speed = &ob_hero::atk_3_aerio, .advance = 1, .hangs = true,
         .counts_air = true, .sound = EntrySound::swing_heavy, .bonus = 0.2,
         .boxes = {{{-1, -1, HitShape::air_finisher, 30, 8, 40}}},  // a box on every frame
         .chain_low = 6, .chain_high = 8, .chain = {Chain::action}, .chain_count = 1},
    }},
}};
// clang-format on

constexpr double finisher_slow_speed = 0.1;

void request_box(const ob_hero& h, const BoxWindow& b, double y_offset = 0) {
    hit_mask_create(h.x, h.y + y_offset, platform::kind<ob_hit_mask_hero>(), hit_shape(b.shape), h.facing(), b.force_x,
                    b.force_y, b.stun, global.hero_atk, global.equ_crit, 0);
}

void reface(ob_hero& h) {
    if (h.b_right == 1)
        h.face(1);
    else if (h.b_left == 1)
        h.face(-1);
}

// The ground finisher's swing and its impact on the ground (or in water).
void finisher_extras(ob_hero& h) {
    if (image_index_frame_rate(h, 6, 7)) {
        hero_fx::swing();
        hero_fx::heavy_voice_unless_playing();
    }
    if (!image_index_frame_rate(h, 10, 11)) return;
    const double ahead = h.x + 70 * h.facing();
    if (hero_fx::in_water(h)) {
        h.world().create_depth<ob_effect_water_splash>(ahead, h.y - 70, h.depth - 1)->scala = 0.1;
        hero_fx::splash_all_surfaces(h.x, 2 * h.xvel);
    } else {
        const auto burst = h.facing() > 0 ? "ob_effect_fumaca_ataque_down_right" : "ob_effect_fumaca_ataque_down_left";
        if (!hero_fx::alive(burst)) hero_fx::effect(burst, ahead, h.y, h.depth - 1);
    }
    sc_effect_tremor(20, 10);
    fx::play_unless_playing(global.sfx_ataque_down_aerio_chao);
}

// The state of attack `number` of the chain; past the third none, so back to moving.
HeroState attack_state(int number) {
    constexpr HeroState states[] = {HeroState::ataque_1, HeroState::ataque_2, HeroState::ataque_3};
    return number >= 1 && number <= 3 ? states[number - 1] : HeroState::move;
}

}  // namespace

bool ob_hero::state_attack(int number) {
    const AttackVariant& a = attacks[static_cast<size_t>(number - 1)][airborne() ? 1 : 0];
    if (enter_animation(global.*a.sprite)) {
        image_speed = this->*a.speed;
        if (a.counts_air) hit_aerio += 1;
        if (a.sound != EntrySound::none) hero_fx::swing();
        if (a.sound == EntrySound::swing_light) hero_fx::light_voice();
        if (a.sound == EntrySound::swing_heavy) hero_fx::heavy_voice();
    }
    if (a.speed_every_frame) image_speed = this->*a.speed;
    const bool advancing = a.advance_high <= 0 || image_index_frame_rate(*this, a.advance_low, a.advance_high);
    xvel = advancing ? a.advance * facing() : 0;
    if (a.hangs) yvel = hang_yvel;
    // The game controller adds this frame's bonus into the attack value of the next, so the bonus is taken of
    // the attack without it; a share of the attack with it would feed on itself frame after frame.
    if (a.bonus > 0) global.skill_dano = round_nearest(a.bonus * (global.hero_atk - global.skill_dano));
    if (number == 3 && !airborne()) finisher_extras(*this);

    for (int i = 0; i < a.box_count; ++i) {
        const BoxWindow& b = a.boxes[static_cast<size_t>(i)];
        if (b.low < 0 || image_index_frame_rate(*this, b.low, b.high)) request_box(*this, b);
    }
    if (!image_index_frame_rate(*this, a.chain_low, a.chain_high)) return true;
    for (int i = 0; i < a.chain_count; ++i) {
        switch (a.chain[static_cast<size_t>(i)]) {
            case Chain::reface:
                reface(*this);
                break;
            case Chain::action:
                sc_hero_skill_imput(*this);
                break;
            case Chain::slow:
                image_speed = finisher_slow_speed;
                break;
            case Chain::next:
            case Chain::next_without_down:
                if (b_ataque == 1 && (a.chain[static_cast<size_t>(i)] == Chain::next || b_down == 0)) {
                    image_index = 0;
                    state = attack_state(number + 1);
                }
                break;
        }
    }
    return true;
}

// ---------------------------------------------------------------- down attacks

bool ob_hero::state_attack_down() {
    if (sprite_index != global.hero_sp_ataque_down) {
        // A down attack that finds the hero in the air gives up without striking, and this frame ends here.
        if (airborne()) {
            state = HeroState::move;
            return false;
        }
        image_index = 0;
        sprite_index = global.hero_sp_ataque_down;
    }
    image_speed = 0.3;
    xvel = 0;
    if (image_index_frame_rate(*this, 5, 6)) {
        yvel = -10;
        hero_fx::swing();
        if (!fx::playing(global.sfx_voice_hero_atack_3) && !fx::playing(global.sfx_voice_hero_dash_atack_2))
            fx::play_one_of({global.sfx_voice_hero_atack_3, global.sfx_voice_hero_dash_atack_2});
    }
    if (image_index_frame_rate(*this, 6, 10)) request_box(*this, {0, 0, HitShape::uppercut, 0, 16, 80});
    if (image_index_frame_rate(*this, 7, 8) && !hero_fx::alive("ob_effect_hero_ataque_down"))
        if (platform::Instance* e = hero_fx::effect("ob_effect_hero_ataque_down", x, y + 150, depth - 1))
            e->image_xscale = facing();
    if (image_index_frame_rate(*this, 10, 13)) {
        sc_hero_skill_imput(*this);
        if (b_ataque == 1) {
            image_index = 0;
            state = HeroState::ataque_1;
        }
        if (b_down == 1 && b_ataque == 1 && airborne()) {
            image_index = 0;
            state = HeroState::ataque_down_aerio;
        }
    }
    return true;
}

bool ob_hero::state_attack_down_air() {
    xvel = 0;
    image_speed = 1;
    if (enter_animation(global.hero_sp_ataque_down_aerio)) image_index = 0;
    if (image_index_frame_rate(*this, 0, 3)) yvel = 0;
    // The plunge: the animation stops while the hero falls 30 px a frame.
    if (image_index_frame_rate(*this, 19, 20)) {
        yvel = 30;
        image_speed = 0;
        fx::play_unless_playing(global.sfx_ataque_down_aerio);
    }
    if (image_speed == 0) {
        request_box(*this, {0, 0, HitShape::plunge, 12, -23, 15}, -20);
        if (platform::Instance* trail = hero_fx::effect("ob_hero_effect_corte", x, y, depth - 1)) {
            trail->sprite_index = world().sprites().get("sp_hero_ataque_down_aerio_effect");
            trail->image_xscale = facing();
        }
    }
    // The impact repeats while the stopped position stays in the plunge window after touching down.
    if (!airborne() && image_index > 17) {
        if (image_speed == 0) {
            fx::play(global.sfx_ataque_down_aerio_chao);
            sc_effect_tremor(8, 15);
            hero_fx::impact_dust(*this);
            hero_fx::effect("ob_effect_fumaca_ataque_down_left", x - 60, y, depth - 1);
            hero_fx::effect("ob_effect_fumaca_ataque_down_right", x + 60, y, depth - 1);
        }
        image_speed = 0.3;
    }
    if (image_index_frame_rate(*this, 21, 25)) request_box(*this, {0, 0, HitShape::shock_wave, 30, 0, 30});
    return true;
}

}  // namespace game
