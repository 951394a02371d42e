#pragma once
// The liquid surface of a room's water, the hero's contact with it each frame, and the splashes asked of every
// surface at once.
#include "platform/gfx/liquid_surface.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

#define O_WATER_FIELDS(F)     \
    F(double, bolha_posx, 0)  \
    F(double, bolha_posy, 0)  \
    F(double, no_fundo, 0)
class o_water : public platform::Instance {
public:
    GAME_FIELDS(o_water, platform::Instance, O_WATER_FIELDS)
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    platform::LiquidSurface& surface() { return surface_; }
    const platform::LiquidSurface& surface() const { return surface_; }

private:
    void set_up();
    platform::LiquidSurface surface_;
};

// How the hero moves this frame, as the water sees it.
struct Wader {
    double x = 0, y = 0, xvel = 0, yvel = 0, xscale = 1, depth = 0;
};

namespace water {

// The hero's contact with every surface his box overlaps: falling in, splashes, drips, his wake and the
// bubbles he leaves behind.
void interact(const platform::Instance& hero, const Wader& body);
// Every surface is splashed at x.
void splash_all(double x, double speed);
// One of the two wading sounds, unless both already play.
void wading_sound();

}  // namespace water

void register_water_surface_kinds(platform::KindRegistry& reg);

}  // namespace game
