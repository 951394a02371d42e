#pragma once
// The world's chests: the padlock chest hops, drops its padlock and opens; the gold chest glows until struck
// and adds a shower of gold. Each opens at one blow of any hero attack, hands out what its room gave it and
// stays open for good under its id in global.map_item, counting once in its region's opened chests.
#include "platform/runtime/kinds.hpp"
#include "world/placed_kinds.hpp"

namespace game {

// Chest id, index into global.map_item.
bool chest_opened(int id);
// Sets the chest's flag and counts it in the current region, once: a second chest of the same id that opens
// later adds nothing to the count.
void record_chest_opened(int id);

// True while the instance overlaps a standing secret wall, behind which nothing can be struck.
bool behind_secret_wall(const platform::Instance& self);

#define CHEST_OPENING_FIELDS(F) F(int, abriu, 0)
class chest_base : public world_chest {
public:
    chest_base(int default_quantity, double open_frame) : world_chest(default_quantity), open_frame_(open_frame) {}
    GAME_FIELDS(chest_base, world_chest, CHEST_OPENING_FIELDS)
    void on_room_start() override;  // an opened chest stands open from the start

protected:
    // The content at the chest's mouth, with its quantity.
    void release_content();
    void show_open();
    const double open_frame_;
};

#define OB_BAU_FIELDS(F) F(int, atras_parede, 0)
class ob_bau : public chest_base {
public:
    ob_bau() : chest_base(1, 3) {}
    GAME_FIELDS(ob_bau, chest_base, OB_BAU_FIELDS)
    // The landing timer comes before the hop's, so that the hop's end starts it whole.
    static constexpr int timer_record = 0, timer_landing = 1, timer_hop = 2;
    void on_create() override;
    void on_step() override;
    void on_end_step() override;  // the blow
    void on_alarm(int n) override;
};

class ob_bau_ouro : public chest_base {
public:
    ob_bau_ouro() : chest_base(0, 1) {}
    static constexpr int timer_sparkle = 0, timer_open = 1;
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

// The padlock that falls off an opened chest, turning and fading.
class ob_cadeado : public platform::Instance {
public:
    void on_create() override;
    void on_step() override;
};

void register_chest_kinds(platform::KindRegistry& reg);

}  // namespace game
