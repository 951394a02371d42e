#pragma once
// The small effects and sounds that go with the hero's moves: dust, swings, voices, afterimages and water.
// Most effects are rows of the effects table, made by their kinds' names; a name no kind has makes nothing.
#include <string_view>

#include "platform/runtime/instance.hpp"

namespace game::hero_fx {

// Jump and landing dust: 3 to 5 pairs of puffs near the feet of `owner`, each drifting sideways.
void landing_dust(const platform::Instance& owner);
// The dive's impact dust: six pairs spread wider, on the owner's own y.
void impact_dust(const platform::Instance& owner);
// One footstep or skid puff, drawn in front of `owner`.
void dust_puff(const platform::Instance& owner, double x, double y);
// Dash and slide dust, `dir` being the facing it takes.
void run_dust(const platform::Instance& owner, double x, double y, double dir);
// One effect of the named kind at a point and draw order; null for a name no kind has.
platform::Instance* effect(std::string_view kind, double x, double y, double depth);
bool alive(std::string_view kind);

// One plain afterimage (colour -4) or a tinted one at the hero.
void afterimage(const platform::Instance& hero, double colour);

// Sound groups: a swing, a light voice, a heavy voice (unless one of those is playing), a dash sound.
void swing();
void light_voice();
void heavy_voice();
void heavy_voice_unless_playing();
void dash_sound();

// Water: whether the hero is in a liquid surface, a splash request on every surface, and the per-frame
// contact with water.
bool in_water(const platform::Instance& hero);
void splash_all_surfaces(double x, double strength);
void sc_water_interact(platform::Instance& hero);

}  // namespace game::hero_fx
