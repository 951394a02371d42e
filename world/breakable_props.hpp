#pragma once
// Scenery that bursts at one blow, from the hero's attack or from an enemy knocked into it, and stands again on
// the next visit: the barrel, the floor torch and the second region's trunk.
#include <array>
#include <span>

#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// What a broken prop leaves: bursts of crystals and gold, then with some chance one drop object of the list.
struct PropLoot {
    int bursts = 1;
    double percent = 0;
    std::array<const char*, 4> drops{};  // even chance among those given
};

struct PropKind {
    const char* name;
    const char* sprite;
    const char* chips;    // the 12 pieces it flies apart into
    const char* remains;  // the broken prop shown as one more piece; null for none
    PropLoot by_hero, by_enemy;
    const char* barren_room;  // a room where it leaves nothing at all; null for none
    bool own_depth;           // drawn at depth 0.4 rather than its layer's
    double image_speed;
    bool shadow;      // the ground shadow under a standing figure
    bool torch_glow;  // a flat shadow below and a swinging light
};

std::span<const PropKind> prop_kinds();

class breakable_prop : public ob_render {
public:
    explicit breakable_prop(const PropKind& kind) : prop_(kind) {}
    void on_create() override;
    void on_end_step() override;  // a blow this frame
    void on_draw() override;
    const PropKind& prop() const { return prop_; }

private:
    void burst(bool by_hero);
    const PropKind& prop_;
};

void register_breakable_prop_kinds(platform::KindRegistry& reg);

}  // namespace game
