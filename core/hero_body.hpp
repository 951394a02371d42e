#pragma once
// What the rest of the game reads and writes of the hero: the state his step runs, his speeds and his gravity
// (the deep water changes it).
// The hero derives from it, and so does any body a test puts in his place; global.hero names the kind in play.
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

#define HERO_BODY_FIELDS(F)       \
    F(std::string, state, "move") \
    F(double, xvel, 0)            \
    F(double, yvel, 0)            \
    F(double, grav, 0.52)
// A plain group, so that creation can set them back to their start values at once.
struct HeroBodyFields {
    HERO_BODY_FIELDS(GAME_FIELD_MEMBER)
};

class HeroBody : public ob_render, public HeroBodyFields {
public:
    GAME_FIELD_TABLE(HeroBody, ob_render, HERO_BODY_FIELDS)
};

// The hero in play: the first instance of global.hero; null while there is none or no world, or when that kind
// is no hero body.
HeroBody* the_hero();

}  // namespace game
