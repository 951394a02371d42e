#pragma once
// A pollen mote of the purple Vudadur's cloud: it grows, floats up ever faster while turning, shows for about
// a second and a half and fades; touching it poisons the hero. Its releaser gives it its direction and speed.
#include "platform/runtime/instance.hpp"

namespace game {

#define OB_INI_02_POLEM_FIELDS(F) \
    /* 0 while it appears, 1 once it fades */ \
    F(double, sumindo, 0)
class ob_ini_02_polem : public platform::Instance {
public:
    static constexpr int show_frames = 60;
    static constexpr double rise = 0.2;
    static constexpr double rise_step = 0.01;
    static constexpr double growth = 0.005;
    static constexpr double turn = 1;
    static constexpr double fade = 0.04;
    static constexpr double poison_level = 1;
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_room_end() override;
    void on_draw() override;
    GAME_FIELDS(ob_ini_02_polem, platform::Instance, OB_INI_02_POLEM_FIELDS)
};

// A mote released at (x, y) by `releaser`, moving at `speed` px per frame along `direction` (degrees).
ob_ini_02_polem* release_pollen(const platform::Instance& releaser, double x, double y, double direction,
                                double speed);

}  // namespace game
