#pragma once
// Scenery that closes or hides a way and stays broken for good under its entry in global.map_event: the secret
// wall in front of a room's false-wall layer, the breakable wall, the breakable cave floor (several pieces
// that count their blows together) and the fallen trunk. All but the secret wall also remove the passage
// block behind them.
#include "platform/runtime/kinds.hpp"
#include "world/placed_kinds.hpp"

namespace game {

// Blows a wall or floor takes before it falls.
constexpr int wall_blows = 8;

// True when entry id of global.map_event is set; an id outside the entries is never set.
bool map_event_set(int id);
// Sets entry id; an id outside the entries remembers nothing.
void set_map_event(int id);

#define OB_CENARIO_PAREDE_SECRET_FIELDS(F) F(int, cont, 0)
class ob_cenario_parede_secret : public lasting_breakable {
public:
    GAME_FIELDS(ob_cenario_parede_secret, lasting_breakable, OB_CENARIO_PAREDE_SECRET_FIELDS)
    static constexpr int timer_blow = 0;
    void on_create() override;
    void on_destroy() override;  // the false wall goes with it
    void on_end_step() override;
    void on_alarm(int n) override;
};

// A wall or a floor piece that flashes for 10 frames after each counted blow.
#define STRUCK_BREAKABLE_FIELDS(F) \
    F(int, cont, 0)                \
    F(int, levando_dano, 0)        \
    F(int, pisca, 0)
class struck_breakable : public lasting_breakable {
public:
    GAME_FIELDS(struck_breakable, lasting_breakable, STRUCK_BREAKABLE_FIELDS)
    static constexpr int timer_lock = 0;
    void on_room_start() override;
    void on_alarm(int n) override;

protected:
    void stand(double at_depth);  // frame 0, still, without an entry until creation code gives one
    void count_blow();
    void remove_nearest_block();
};

class ob_stage_1_parede_quebra : public struck_breakable {
public:
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
};

class ob_stage_1_chao_quebra_cave : public struck_breakable {
public:
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
};

class ob_stage_1_tronco_quebra : public lasting_breakable {
public:
    void on_room_start() override;
    void on_end_step() override;
};

void register_breakable_wall_kinds(platform::KindRegistry& reg);

}  // namespace game
