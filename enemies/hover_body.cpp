/*
 * Drives one frame of a hovering body: a distant one may be suspended at once, while the others go
 * through the pause hook, the state, the death test and the motion in that order. Limits come from
 * the kind's row, read again at each call, and the small helpers serve the states that derived
 * classes supply.
 */
#include "enemies/hover_body.hpp"

#include <limits>

#include "core/effects_support.hpp"
#include "core/globals.hpp"
#include "core/helpers_anim.hpp"
#include "core/hero_body.hpp"
#include "platform/runtime/world.hpp"

namespace game {

bool hover_body::sleeps_now() const {
    const EnemyKindRow* row = kind_row();
    if (!row) return false;
    return row->sleeps == EnemySleep::always || (row->sleeps == EnemySleep::outside_scenes && global.cutscene == 0);
}

void hover_body::on_step() {
    const bool hero = the_hero() != nullptr;
    if (hero && sleeps_now() && gap_to_hero() > sleep_gap) {
        // Returning here skips the motion as well as the state, so a suspended body stays where it
        // is.
        world().suspend(*this);
        return;
    }
    sc_ini_pause();
    if (hero) {
        run_state();
        if (global.hero_especial == 0 && hp <= 0) state = EnemyState::morrendo;
        if (hp <= 1) hp = 0;  // left at 1 HP it dies on the next frame
    }
    move();
}

double hover_body::gap_to_hero() const {
    const HeroBody* hero = the_hero();
    // Infinity keeps a body without a hero outside any finite notice or contact distance, so
    // callers need no test for a missing hero.
    return hero ? fx::box_gap(*this, *hero) : std::numeric_limits<double>::infinity();
}

bool hover_body::notices(double gap) const {
    const EnemyKindRow* row = kind_row();
    return row && row->notice_inclusive ? gap <= distancia_segue : gap < distancia_segue;
}

bool hover_body::touches(double gap, double fallback) const {
    const EnemyKindRow* row = kind_row();
    const double limit = row && row->contact_gap ? *row->contact_gap : fallback;
    return row && row->contact_inclusive ? gap <= limit : gap < limit;
}

bool hover_body::window(double low, double high) const { return image_index_frame_rate(*this, low, high); }

void hover_body::one_body_picture(platform::SpriteId sprite) {
    sp_parado = sp_dano = sp_dano_2 = sp_dano_chao = sprite;
    sprite_index = sprite;
}

void hover_body::one_voice(platform::SoundId voice) { voice_dano = voice_dano_2 = voice_dano_3 = voice_morte = voice; }

}  // namespace game
