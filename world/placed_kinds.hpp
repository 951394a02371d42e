#pragma once
// Things the rooms place whose behaviour comes with later work. Each carries the per-instance fields the maps
// set, under its final kind name, so the maps can be written once; the kinds that bring the behaviour take
// over these names.
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "world/named_kind.hpp"

namespace game {

// Every enemy kind. A placed enemy carries its placement id, the index of its kill record (0: never recorded).
// Always-live, since enemies put themselves to sleep far from the hero and rely on being woken.
class ob_inimigo_parent : public ob_render {
public:
    int map_id = 0;
    double hp = 0;
    double morte_abismo = 0;  // 1 = killed by a pit or a hazard, which grants nothing
    void declare_fields(platform::FieldBinder& b) override;
};

// Everything the hero talks to or uses by standing still and pressing attack.
class ob_interativo_parent : public platform::Instance {};

// A crystal training dummy: map_id is its entry in global.map_event, not a kill record.
class ob_boneco_treino_cristal : public ob_render {
public:
    int map_id = 0;
    void declare_fields(platform::FieldBinder& b) override;
};

// A chest: its id in global.map_item and the pickup it releases with that quantity. The pickup is kept by name:
// the drop objects come with the items.
class world_chest : public platform::Instance {
public:
    explicit world_chest(int default_quantity) : drop_quant(default_quantity) {}
    int map_item_id = 0;
    NamedKind drop_item;
    int drop_quant;
    void declare_fields(platform::FieldBinder& b) override;
    // Every value is given by now, creation code included: a content that is no kind shows here.
    void on_room_start() override;
};

// The base of a crystal gate: its id and the arena that holds the hero while the waves run.
class crystal_gate_base : public platform::Instance {
public:
    int Cristal_id = 0;
    int batle_limit_x = 0, batle_limit_x2 = 0;
    void declare_fields(platform::FieldBinder& b) override;
};

// A crystal of a gate: its id, and for a collect gate the defeats needed before it can be struck.
class crystal_gate : public platform::Instance {
public:
    explicit crystal_gate(bool collect) : collect_(collect) {}
    int cristal_id = 0;
    int ini_cont_max = 1;
    void declare_fields(platform::FieldBinder& b) override;

private:
    bool collect_;  // only a collect gate counts defeats
};

// Scenery that stays broken for good: its entry in global.map_event.
class lasting_breakable : public platform::Instance {
public:
    int map_event_id = 0;
    void declare_fields(platform::FieldBinder& b) override;
};

// Scenery that follows a background layer, named by Parallax.
class parallax_prop : public platform::Instance {
public:
    std::string Parallax = "0";
    void declare_fields(platform::FieldBinder& b) override;
};

// The third region's boulder: which way it rolls (0 = it does not).
class ob_stage_3_pedra_rola : public platform::Instance {
public:
    int direcao = 0;
    void declare_fields(platform::FieldBinder& b) override;
};

// Registers every stand-in; world_kinds.cpp calls it after the ground and the exits.
void register_placed_kinds(platform::KindRegistry& reg);

}  // namespace game
