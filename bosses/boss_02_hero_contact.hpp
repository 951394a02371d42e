#pragma once
// How the second boss's balls and floor spikes meet the hero directly, without an enemy hit box: a block
// pushes him with no cost, a hit takes a fixed damage (no halving roll) with the usual hurt feedback.
#include "hero/hero.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

constexpr int boss_02_untouchable_frames = 40;

// The hero himself while he plays (not a death body); null otherwise.
ob_hero* playing_hero();

// True when the source overlaps the hero's block box.
bool boss_02_blocked(const platform::Instance& source);
// The blocked push: no damage and no invulnerability, so it repeats on every frame of contact.
void boss_02_block_push(ob_hero& hero, const platform::Instance& source, double push_x);
// A hit of `damage` (at least 1): sounds, shake, flash, red number, the special ended, the push and 40 frames of
// invulnerability.
void boss_02_hurt_hero(ob_hero& hero, double damage, double push_x);
bool hero_untouchable(const ob_hero& hero);

}  // namespace game
