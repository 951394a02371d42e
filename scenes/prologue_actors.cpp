/*
 * Finds, poses and turns the prologue's captain, and swaps the companion's scene figure for the
 * playing companion. Callers fetch the captain with prologue_captain(), test the pointer for null,
 * then pass him by reference to the helpers that pose him.
 */
#include "scenes/prologue_actors.hpp"

#include <cmath>

#include "core/effects_support.hpp"
#include "enemies/gate_battle.hpp"
#include "hero/companion.hpp"
#include "platform/runtime/world.hpp"

namespace game {

// The scenes turn and move him from wherever the camera is, and the view culling puts him to sleep out of sight.
ob_npc_03* prologue_captain() {
    platform::World& w = platform::World::current();
    w.wake_family(platform::kind<ob_npc_03>());
    return w.first<ob_npc_03>();
}

void make_mute_actor(ob_npc_03& captain) {
    captain.falar = 0;
    platform::World::current().destroy_all(platform::kind<ob_npc_03_icon>());
}

void set_stance(ob_npc_03& captain, CaptainStance stance) {
    struct Look {
        CaptainState state;
        const char* sprite;
    };
    // Indexed by the stance's value, so the rows must keep the enum's order: combat is 1 and picks
    // the second row.
    static constexpr Look looks[] = {{CaptainState::parado, "sp_npc_03_parado"},
                                     {CaptainState::parado, "sp_npc_03_parado_ataque"},
                                     {CaptainState::especial, "sp_npc_03_ataque"}};
    const Look& look = looks[static_cast<int>(stance)];
    captain.state = look.state;
    captain.sprite_index = fx::sprite(look.sprite);
    if (stance == CaptainStance::special) captain.image_index = 0;
}

// Dropping the old sign first makes repeated calls harmless: a scale of -1.5 with dir -1 stays
// -1.5.
void face(platform::Instance& who, double dir) { who.image_xscale = std::fabs(who.image_xscale) * dir; }

void unleash_slash(double x, double y, double depth) {
    platform::World::current().create_depth<ob_npc_03_especial_corte>(x, y, depth);
}

void companion_back_in_play() {
    platform::World& w = platform::World::current();
    ob_riza_cena* figure = w.first<ob_riza_cena>();
    if (!figure) return;
    // A companion already in play is kept, so there are never two from here.
    if (!w.exists<ob_riza>()) w.create_depth<ob_riza>(figure->x, figure->y, figure->depth);
    w.destroy(*figure);
}

}  // namespace game
