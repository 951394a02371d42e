#pragma once
// What the rest of the game reads and writes of the hero: the state his step runs, his speeds and his gravity
// (the deep water changes it).
// The hero derives from it, and so does any body a test puts in his place; global.hero names the kind in play.
#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// What his step runs: moving, the attacks and skills, the guard, the hurt ones, the pit's pose, a scene's hold
// and the pause.
#define HERO_STATES(S)                                                                                        \
    S(move) S(dash) S(slide) S(ataque_1) S(ataque_2) S(ataque_3) S(ataque_down) S(ataque_down_aerio) S(skill_1) \
        S(skill_2) S(skill_3) S(especial) S(bloqueio) S(defesa_hit) S(levando_dano) S(levando_dano_forte)    \
            S(morte) S(cutscene) S(pause)
GAME_ENUM(HeroState, HERO_STATES)

#define HERO_BODY_FIELDS(F)              \
    F(HeroState, state, HeroState::move) \
    F(double, xvel, 0)                   \
    F(double, yvel, 0)                   \
    F(double, grav, 0.52)
// A plain group, so that creation can set them back to their start values at once.
struct HeroBodyFields {
    HERO_BODY_FIELDS(GAME_FIELD_MEMBER)
};

class HeroBody : public ob_render, public HeroBodyFields {
public:
    GAME_FIELD_TABLE(HeroBody, ob_render, HERO_BODY_FIELDS)
    // His running speed in px per frame; a body that does not run has none.
    virtual double running_speed() const { return 0; }
};

// The hero in play: the first instance of global.hero; null while there is none or no world, or when that kind
// is no hero body.
HeroBody* the_hero();

}  // namespace game
