#pragma once
// What bodies stand on, drop through or fall into: the ground and walls, the one-way platforms, the blocks that
// close a passage until something opens it, and the pits.
#include "platform/runtime/instance.hpp"

namespace game {

// The rooms' tile layers picture the ground; in a room without tiles (a test's) it shows as a plain block of
// earth over its collision box.
class ob_chao : public platform::Instance {
public:
    void on_create() override;
    void on_draw() override;
};

// A one-way platform, a kind of ground: everything that stands on ground stands on it while it is solid. Each
// frame, before anything moves, it opens while the hero is below its top, and for the one frame in which down
// is held on the arrow key or the D-pad and jump is pressed, so that he drops through; the sticks do not count.
// Without a hero it keeps its last shape. Platforms stand at any height, off the tiles' grid, so each draws
// itself as a plank.
class ob_chao_medio : public ob_chao {
public:
    void on_create() override;
    void on_begin_step() override;
    void on_draw() override;  // drawn with its ground shape, open or not
    bool solid() const { return mask_index == ground_shape_; }

private:
    platform::SpriteId ground_shape_ = platform::no_sprite;
    platform::SpriteId open_shape_ = platform::no_sprite;
};

// The platform's drop-through request, read from this frame's input.
bool drop_through_asked(const platform::Input& in);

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
