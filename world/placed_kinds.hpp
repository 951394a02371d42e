#pragma once
// Things the rooms place whose behaviour comes with later work. Each carries the per-instance fields the maps
// set, under its final kind name, so the maps can be written once; the kinds that bring the behaviour take
// over these names.
#include <string>

#include "core/base_kinds.hpp"
#include "core/enemy_base.hpp"
#include "core/interactive_base.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "world/named_kind.hpp"

namespace game {

// A chest: its id in global.map_item and the pickup it releases with that quantity. The pickup is kept by name:
// the drop objects come with the items.
#define WORLD_CHEST_FIELDS(F)    \
    F(int, map_item_id, 0)       \
    F(NamedKind, drop_item, {})  \
    F(int, drop_quant, 0)
class world_chest : public platform::Instance {
public:
    explicit world_chest(int default_quantity) : drop_quant(default_quantity) {}
    GAME_FIELDS(world_chest, platform::Instance, WORLD_CHEST_FIELDS)
    // Every value is given by now, creation code included: a content that is no kind shows here.
    void on_room_start() override;
};

// The base of a crystal gate: its id and the arena that holds the hero while the waves run.
#define CRYSTAL_GATE_BASE_FIELDS(F) \
    F(int, Cristal_id, 0)           \
    F(int, batle_limit_x, 0)        \
    F(int, batle_limit_x2, 0)
class crystal_gate_base : public platform::Instance {
public:
    GAME_FIELDS(crystal_gate_base, platform::Instance, CRYSTAL_GATE_BASE_FIELDS)
};

// A crystal of a gate: its id. Always live, as kills anywhere in the room reach it.
#define CRYSTAL_GATE_FIELDS(F) F(int, cristal_id, 0)
class crystal_gate : public ob_render {
public:
    GAME_FIELDS(crystal_gate, ob_render, CRYSTAL_GATE_FIELDS)
};

// The crystal of a collect gate, which also counts defeats: the crystal can be struck once ini_cont reaches
// ini_cont_max.
#define COLLECT_CRYSTAL_GATE_FIELDS(F) \
    F(int, ini_cont_max, 1)             \
    F(int, ini_cont, 0)
class collect_crystal_gate : public crystal_gate {
public:
    GAME_FIELDS(collect_crystal_gate, crystal_gate, COLLECT_CRYSTAL_GATE_FIELDS)
};

// Scenery that stays broken for good: its entry in global.map_event.
#define LASTING_BREAKABLE_FIELDS(F) F(int, map_event_id, 0)
class lasting_breakable : public platform::Instance {
public:
    GAME_FIELDS(lasting_breakable, platform::Instance, LASTING_BREAKABLE_FIELDS)
};

// Scenery that follows a background layer, named by Parallax.
#define PARALLAX_PROP_FIELDS(F) F(std::string, Parallax, "0")
class parallax_prop : public platform::Instance {
public:
    GAME_FIELDS(parallax_prop, platform::Instance, PARALLAX_PROP_FIELDS)
};

// Registers the placed families; world_kinds.cpp calls it after the ground and the exits.
void register_placed_kinds(platform::KindRegistry& reg);

}  // namespace game
