#pragma once
// The beehive: it never moves or strikes, but while the hero is near it counts down and releases three bees or
// a wasp, then again every 160 near frames. It keeps at most a handful of its own bees alive at a time.
#include "enemies/enemy_body.hpp"

namespace game {

// timer_max: the release period; timer: the countdown, counted only on frames the hero is near; cria_abelha: 1
// from the end of a countdown to the release.
#define OB_COMEIA_FIELDS(F)   \
    F(double, timer_max, 0)   \
    F(double, timer, 0)       \
    F(double, cria_abelha, 0)
class ob_comeia : public enemy_body {
public:
    static constexpr int release_timer = 1;
    static constexpr int release_delay = 10;
    static constexpr double next_period = 160;
    static constexpr double wasp_percent = 20;
    // Its own bees alive at once; a release that would pass this waits for the next countdown.
    static constexpr int max_bees = 6;
    static constexpr double fragment_spread = 100;
    static constexpr double bar_trail_rate = 0.04;
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    GAME_FIELDS(ob_comeia, enemy_body, OB_COMEIA_FIELDS)

    // Its bees and wasps alive now.
    int own_bees() const;

protected:
    void end_hurt() override;
    void draw_health_bar() override;

private:
    void state_espera();
    void release();
    void drop_fragment();
};

}  // namespace game
