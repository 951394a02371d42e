#include "app/game/instance_dump.hpp"

#include <memory>
#include <variant>

namespace game {
namespace {

using platform::FieldBinder;
using platform::Instance;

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

nlohmann::json builtin_json(const Instance& inst, const std::string& field, platform::World& world) {
    if (const BuiltinNumber* b = builtin_number(field)) return inst.*(b->field);
    if (field == "visible") return inst.visible;
    platform::SpriteRegistry& sprites = world.sprites();
    if (sprites.valid(inst.sprite_index)) return sprites.info(inst.sprite_index).name;
    return nullptr;
}

nlohmann::json declared_json(const FieldBinder::Ref& ref, platform::World& world) {
    return std::visit(
        [&](auto* p) -> nlohmann::json {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, int>) {
                if (ref.is_kind) return world.kinds().valid(*p) ? nlohmann::json(world.kinds().name(*p)) : nullptr;
            }
            return *p;
        },
        ref.ptr);
}

}  // namespace

std::optional<InstanceField> instance_field_named(const platform::KindRegistry& kinds, const std::string& name,
                                                  std::string& error) {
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
    // The declared fields are the same for every instance of a kind, so a fresh one answers for all.
    const auto& make = kinds.info(f.kind).make;
    if (make) {
        std::unique_ptr<Instance> sample = make();
        FieldBinder binder;
        sample->declare_fields(binder);
        if (binder.find(f.field)) return f;
    }
    error = kinds.name(f.kind) + " has no field " + f.field;
    return std::nullopt;
}

nlohmann::json instance_field_json(platform::World& world, const InstanceField& field) {
    Instance* inst = world.first(field.kind);
    if (!inst) return nullptr;
    if (is_builtin(field.field)) return builtin_json(*inst, field.field, world);
    FieldBinder binder;
    inst->declare_fields(binder);
    const FieldBinder::Ref* ref = binder.find(field.field);
    return ref ? declared_json(*ref, world) : nlohmann::json(nullptr);
}

}  // namespace game
