#pragma once
// Kinds of the layers above that code below them meets: each owner fills its slot as it registers the kind, so
// that the code below names no kind of a layer it may not use. A slot stays no_kind in a registry without that
// owner; the code that reads it treats that as "none exists".
#include "platform/runtime/kinds.hpp"

namespace game {

struct KindsAbove {
    platform::KindId water_surface = platform::no_kind;  // world: the water's surface, which effects fall into
    platform::KindId cave_music = platform::no_kind;     // world: the cave's music zone
    platform::KindId scenes = platform::no_kind;         // story: every cutscene
    platform::KindId dying_hero = platform::no_kind;     // hero: the death body
    platform::KindId living_hero = platform::no_kind;    // hero: his own body, never the death body
    platform::KindId hero_attack_box = platform::no_kind; // hero: his attack boxes, which break props
    platform::KindId special_cut = platform::no_kind;    // hero: the finisher's cut, which clears thorns
    platform::KindId companion = platform::no_kind;      // hero: the companion, which the portal waits for
    platform::KindId bag_portrait = platform::no_kind;   // bag: the hero's figure in the open bag
    platform::KindId camp_arrival = platform::no_kind;   // play: the camp arrival's controller
    platform::KindId options_screen = platform::no_kind; // frontend: the options screen
    platform::KindId crystal_aura = platform::no_kind;   // enemies: the gate crystal's aura
    platform::KindId gate_crystal = platform::no_kind;   // enemies: the gate crystal the companion drains
    platform::KindId crystal_light = platform::no_kind;  // enemies: the light the companion draws from it
    platform::KindId companion_actor = platform::no_kind; // enemies: the companion's scene actor at the portal
    platform::KindId first_boss = platform::no_kind;      // bosses: the first boss, which keeps it raining
    platform::KindId first_boss_ball = platform::no_kind; // bosses: its special ball, which rain splashes on
    platform::KindId people = platform::no_kind;         // people: everyone the hero talks to
    platform::KindId boss_portal_opening = platform::no_kind; // bosses: the first boss's portal opening, in the rain
    platform::KindId captain = platform::no_kind;        // people: the captain, whom the prologue's crystal hands back to
    platform::KindId prologue_rescue = platform::no_kind; // scenes: the prologue's black-screen rescue
    platform::KindId prologue_camp_talk = platform::no_kind; // scenes: the prologue's camp talk
};

KindsAbove& kinds_above();

}  // namespace game
