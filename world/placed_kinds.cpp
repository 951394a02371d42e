#include "world/placed_kinds.hpp"

#include <memory>

#include "platform/runtime/world.hpp"

namespace game {

void world_chest::on_room_start() {
    const platform::KindRegistry& kinds = world().kinds();
    check_kind_name(kinds, drop_item, "room " + world().room() + ": the drop_item of " + kinds.name(kind()));
}

namespace {

using Make = std::unique_ptr<platform::Instance> (*)();

template <class T>
std::unique_ptr<platform::Instance> shown() {
    return std::make_unique<T>();
}

using Plain = platform::Instance;

struct StandIn {
    const char* name;
    const char* parent;  // "" for none
    Make make;
    const char* sprite;  // "" for none; a shape placed as a rectangle needs one to be scaled to it
};

// In the order the parents need: a parent comes before its children.
const StandIn stand_ins[] = {
    // the bosses' rooms
    {"ob_gate_boss", "", shown<Plain>, "sp_gate"},
    {"ob_gate_pedra_parent", "", shown<Plain>, ""},
    {"ob_gate_pedra_frente", "ob_gate_pedra_parent", shown<Plain>, ""},
    {"ob_cena_bos_02_start", "", shown<Plain>, ""},
    {"ob_bos_02_parede_final", "", shown<Plain>, "sp_mask_chao"},
};

}  // namespace

void register_placed_kinds(platform::KindRegistry& reg) {
    reg.add<ob_inimigo_parent, ob_render>("ob_inimigo_parent");
    reg.add<ob_interativo_parent>("ob_interativo_parent");
    for (const StandIn& s : stand_ins) {
        const platform::KindId parent = *s.parent ? reg.parent_named(s.parent) : platform::no_kind;
        platform::KindRegistry::Builder kind(reg, reg.add_raw(s.name, parent, s.make));
        if (*s.sprite) kind.sprite(s.sprite);
    }
}

}  // namespace game
