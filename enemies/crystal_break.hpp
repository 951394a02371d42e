#pragma once
// The end every crystal gate shares: the crystal shatters, its energy rises as an aura, hangs in the air, breaks
// into glowing pieces and flies into the companion, who absorbs it and cheers. During a wave battle the aura
// hands over to the battle's end; otherwise it ends the scene itself.
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace platform {
class World;
}

namespace game {

// Frames from the break until a wave gate base makes its crystal reward.
inline constexpr int crystal_reward_delay = 640;

// A gate crystal is a 92 px square. Its picture stands on its origin, so the square is taken from the picture's
// box: its centre is the box's, and its corner 46 px up and left of that (the origin itself when it has no box).
inline constexpr double crystal_half = 46;
struct CrystalSquare {
    double left = 0, top = 0;
    double centre_x() const { return left + crystal_half; }
    double centre_y() const { return top + crystal_half; }
};
CrystalSquare crystal_square(const platform::Instance& crystal);

// n crystal debris thrown from (x, y) at that depth.
void throw_crystal_debris(double x, double y, double depth, int n);

// What the wave gates lend the break. Either may be left empty: then the break arms no reward and the aura,
// finishing during an arena battle, makes no battle end.
struct WaveGateHandOver {
    // Arms the crystal reward of every wave gate base in the room, `frames` from now; a room with no base has
    // none to arm.
    void (*arm_reward)(platform::World& world, int frames) = nullptr;
    // Makes the battle's end at (x, y), the aura's place, when the aura finishes while an arena battle runs.
    void (*end_battle)(platform::World& world, double x, double y) = nullptr;
};
// The wave gates call it when they register their kinds.
void set_wave_gate_hand_over(const WaveGateHandOver& hand_over);
const WaveGateHandOver& wave_gate_hand_over();

// Run as the crystal that breaks, a wave gate's or a collect gate's (its origin is the crystal's top-left corner,
// its centre 46 px right and 46 px down): the circle effect, sound, shake and debris, the aura at the centre, the
// companion absorbing toward it, the camera on the aura, the save once the prologue is done, the wave gate
// base's reward armed; then the crystal removes itself.
void sc_cutscene_cristal_colect_quebra(platform::Instance& crystal);

// The aura, its pieces, their afterimages and the companion's absorption lights.
void register_crystal_break_kinds(platform::KindRegistry& reg);

}  // namespace game
