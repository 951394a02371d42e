#pragma once
// The prologue's actors: the captain, and the companion's scene figure. What it asks of the captain: His kind is the camp's people's; until it carries typed setters for
// his talk flag and stance, the prologue reaches them here and nowhere else.
#include "people/captain.hpp"

namespace game {

enum class CaptainStance { standing, combat, special };

// The captain of the room, if one stands in it.
ob_npc_03* prologue_captain();

// Makes him an actor: he cannot be talked to and shows no talk icon.
void make_mute_actor(ob_npc_03& captain);
void set_stance(ob_npc_03& captain, CaptainStance stance);
void face(platform::Instance& who, double dir);

// His special slash wave, at the given place.
void unleash_slash(double x, double y, double depth);

// The playing companion comes back where its scene figure stands, and the figure goes.
void companion_back_in_play();

}  // namespace game
