/*
 * Resolves a "kind.field" name once into a kind id and a field name, then reads that field from a
 * live instance as JSON; it also lists the registered kinds. Both steps try the built-in fields
 * before those the kind declares, so a declared field that shares a built-in name is hidden in
 * both alike. Numbers are read through a table of member pointers, the other built-ins by name.
 */
#include "app/game/instance_dump.hpp"

#include <memory>

namespace game {
namespace {

using platform::FieldEntry;
using platform::FieldType;
using platform::Instance;

// Pairs a name with a pointer to a double member, so a further double needs only a new row in the
// table.
struct BuiltinNumber {
    const char* name;
    double Instance::*field;
};
constexpr BuiltinNumber builtin_numbers[] = {
    {"x", &Instance::x},
    {"y", &Instance::y},
    {"hspeed", &Instance::hspeed},
    {"vspeed", &Instance::vspeed},
    {"depth", &Instance::depth},
    {"image_index", &Instance::image_index},
    {"image_xscale", &Instance::image_xscale},
    {"image_yscale", &Instance::image_yscale},
    {"image_alpha", &Instance::image_alpha},
};
// Built-ins that are not doubles. Each needs its own handling in builtin_json, where a name
// without a branch falls through to the sprite.
constexpr const char* builtin_others[] = {"visible", "sprite_index"};

const BuiltinNumber* builtin_number(const std::string& field) {
    for (const BuiltinNumber& b : builtin_numbers)
        if (field == b.name) return &b;
    return nullptr;
}

bool is_builtin(const std::string& field) {
    if (builtin_number(field)) return true;
    for (const char* name : builtin_others)
        if (field == name) return true;
    return false;
}

// Expects a name is_builtin has accepted: whatever is neither a number nor "visible" is answered
// as sprite_index.
nlohmann::json builtin_json(const Instance& inst, const std::string& field, platform::World& world) {
    if (const BuiltinNumber* b = builtin_number(field)) return inst.*(b->field);
    if (field == "visible") return inst.visible;
    platform::SpriteRegistry& sprites = world.sprites();
    // Gives the sprite's name instead of its index, and null for an index the registry does not
    // hold.
    if (sprites.valid(inst.sprite_index)) return sprites.info(inst.sprite_index).name;
    return nullptr;
}

nlohmann::json listed_json(const FieldEntry& f, Instance& inst, const platform::KindRegistry& kinds) {
    switch (f.type) {
        case FieldType::real: return f.value<FieldType::real>(inst);
        case FieldType::integer: return f.value<FieldType::integer>(inst);
        case FieldType::flag: return f.value<FieldType::flag>(inst);
        case FieldType::text: return f.value<FieldType::text>(inst);
        case FieldType::choice: return std::string(f.choice_text(inst));
        case FieldType::kind: {
            const platform::KindId k = f.value<FieldType::kind>(inst);
            // Both arms are made JSON values because the conditional needs one common type; an id
            // that is not registered becomes null.
            return kinds.valid(k) ? nlohmann::json(kinds.name(k)) : nlohmann::json(nullptr);
        }
    }
    return nullptr;
}

}  // namespace

std::optional<InstanceField> instance_field_named(const platform::KindRegistry& kinds, const std::string& name,
                                                  std::string& error) {
    // Splits at the first dot: "a.b.c" asks for the field "b.c" of kind "a".
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) {
        error = name + " is not kind.field";
        return std::nullopt;
    }
    InstanceField f{kinds.find(name.substr(0, dot)), name.substr(dot + 1)};
    if (f.kind == platform::no_kind) {
        error = "no kind named " + name.substr(0, dot);
        return std::nullopt;
    }
    if (is_builtin(f.field)) return f;
    // The listed fields are the same for every instance of a kind, so a fresh one answers for all.
    const auto& make = kinds.info(f.kind).make;
    // A kind without a maker has only the built-in fields. The fresh instance is gone after this
    // line, so the entry found in it is tested but not kept.
    if (make && make()->fields().find(f.field)) return f;
    error = kinds.name(f.kind) + " has no field " + f.field;
    return std::nullopt;
}

// Null can mean no instance, an undeclared field or a sprite or kind that is not registered; the
// caller cannot tell them apart.
nlohmann::json instance_field_json(platform::World& world, const InstanceField& field) {
    Instance* inst = world.first(field.kind);
    if (!inst) return nullptr;
    if (is_builtin(field.field)) return builtin_json(*inst, field.field, world);
    const FieldEntry* f = inst->fields().find(field.field);
    return f ? listed_json(*f, *inst, world.kinds()) : nlohmann::json(nullptr);
}

std::string kind_list(const platform::KindRegistry& kinds) {
    std::string out;
    // Ids are walked upwards from 0 and the walk stops at the first invalid one, so it relies on
    // them having no gaps.
    for (platform::KindId k = 0; kinds.valid(k); ++k) {
        const platform::KindId parent = kinds.info(k).parent;
        out += kinds.name(k) + " " + (parent == platform::no_kind ? std::string("-") : kinds.name(parent)) + "\n";
    }
    return out;
}

}  // namespace game
