#pragma once
// What bodies stand on, drop through or fall into: the ground and walls, the one-way platforms, the blocks that
// close a passage until something opens it, and the pits.
#include "platform/runtime/instance.hpp"

namespace game {

// Rooms have no tile art yet, so ground shows as a plain block of earth over its collision box.
class ob_chao : public platform::Instance {
public:
    void on_draw() override;
};

// Solid for the hero only from above; a kind of ground, so everything that stands on ground stands on it.
class ob_chao_medio : public ob_chao {};

// Closes a passage until a breakable, a crystal door or the first boss's arena floor removes it.
class ob_mask_chao_quebra : public ob_chao {};

// The deadly zone at the bottom of a pit; it is felt, not seen. An enemy touching it dies without rewards; the
// hero's own touch starts his pit fall.
class ob_abismo : public platform::Instance {
public:
    static constexpr double enemy_hp_loss = 99999;  // on every frame of contact
    ob_abismo() { visible = false; }
    void on_collision(platform::Instance& other) override;
};

}  // namespace game
