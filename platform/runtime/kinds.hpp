#pragma once
// The registry of object kinds: every kind by name, with its parent, its factory and what it collides with.
// Names map to kinds only here, and only kinds registered as nameable can be named by outside data (rooms,
// saves); nothing is created because a file named it without that check.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/gfx/kept_lookup.hpp"

namespace platform {

class Instance;
using KindId = int;
constexpr KindId no_kind = -1;

template <class T>
inline KindId kind_id_of = no_kind;

// Handlers that a kind's class may leave as Instance's own, which do nothing: the frame skips those phases for
// its instances instead of calling them.
enum HandlerBit : std::uint8_t {
    begin_step_handler = 1,
    step_handler = 2,
    end_step_handler = 4,
    draw_begin_handler = 8,
    draw_gui_handler = 16,
    collision_phase = 32,  // not a handler: set for an instance whose kind collides with some family
    every_handler = 0xFF,
};

struct KindInfo {
    std::string name;
    KindId id = no_kind;
    KindId parent = no_kind;
    std::function<std::unique_ptr<Instance>()> make;  // empty for abstract families
    bool nameable = true;
    bool static_body = false;  // never moves by itself: kept in the spatial index of solid things
    std::string sprite;        // the sprite an instance starts with, empty for none
    std::vector<KindId> collides_with;  // families whose overlap runs on_collision
    std::vector<KindId> descendants;   // itself and every kind below it (filled by finalize)
    const void* type = nullptr;        // the class registered with add, to tell it as a parent
    std::uint8_t handlers = every_handler;  // HandlerBits its class overrides; all for a kind added without one
};

class KindRegistry {
public:
    class Builder {
    public:
        Builder(KindRegistry& reg, KindId id) : reg_(reg), id_(id) {}
        Builder& not_nameable();
        Builder& static_body();
        Builder& sprite(const std::string& name);
        template <class Other>
        Builder& collides_with() { return collides_with(kind_id_of<Other>); }
        Builder& collides_with(KindId family);
        KindId id() const { return id_; }

    private:
        KindRegistry& reg_;
        KindId id_;
    };

    // Registers T under name with parent kind P (void for none). T must derive from P, and P must be
    // registered here before it: a parent that is not is an error, never "no parent".
    template <class T, class P = void>
    Builder add(const std::string& name) {
        static_assert(std::is_void_v<P> || std::is_base_of_v<P, T>, "a kind derives from its parent");
        KindId parent = no_kind;
        if constexpr (!std::is_void_v<P>) {
            parent = kind_id_of<P>;
            if (!valid(parent) || kinds_[static_cast<size_t>(parent)].type != &kind_id_of<P>)
                throw std::logic_error("kind " + name + " names a parent class that is not registered before it");
        }
        KindId id = add_raw(name, parent, [] { return std::unique_ptr<Instance>(new T()); });
        kind_id_of<T> = id;
        kinds_[static_cast<size_t>(id)].type = &kind_id_of<T>;
        kinds_[static_cast<size_t>(id)].handlers = handlers_of<T>();
        return Builder(*this, id);
    }
    // The handlers T or a class between it and Instance declares: one declared nowhere else is still Instance's.
    template <class T>
    static constexpr std::uint8_t handlers_of() {
        using Own = void (Instance::*)();
        return (std::is_same_v<decltype(&T::on_begin_step), Own> ? 0 : begin_step_handler) |
               (std::is_same_v<decltype(&T::on_step), Own> ? 0 : step_handler) |
               (std::is_same_v<decltype(&T::on_end_step), Own> ? 0 : end_step_handler) |
               (std::is_same_v<decltype(&T::on_draw_begin), Own> ? 0 : draw_begin_handler) |
               (std::is_same_v<decltype(&T::on_draw_gui), Own> ? 0 : draw_gui_handler);
    }
    // A kind that is only a family (never instantiated directly), or a plain data kind of the base type.
    KindId add_raw(const std::string& name, KindId parent, std::function<std::unique_ptr<Instance>()> make);
    // The kind of that name, to register another below it; an error when it is not registered yet.
    KindId parent_named(const std::string& name) const;

    // Must run once after all kinds are added and before the world uses the registry.
    void finalize();

    KindId find(const std::string& name) const;  // no_kind when unknown
    // Like find, but only for kinds that outside data may name.
    KindId find_nameable(const std::string& name) const;
    const KindInfo& info(KindId id) const { return kinds_.at(static_cast<size_t>(id)); }
    const std::string& name(KindId id) const;
    bool valid(KindId id) const { return id >= 0 && static_cast<size_t>(id) < kinds_.size(); }
    size_t size() const { return kinds_.size(); }
    // New whenever a kind is added; ids of known kinds never change.
    std::uint64_t names_serial() const { return names_serial_; }
    // True when kind is family or descends from it; a table lookup once finalized.
    bool is_a(KindId kind, KindId family) const {
        if (!valid(family) || !valid(kind)) return false;
        if (!finalized_) return is_a_by_parents(kind, family);
        const auto f = static_cast<std::size_t>(family);
        return (ancestry_[static_cast<std::size_t>(kind) * ancestry_words_ + f / 64] >> (f % 64)) & 1;
    }

private:
    bool is_a_by_parents(KindId kind, KindId family) const;

    std::vector<KindInfo> kinds_;
    // One bit per (kind, family): bit family of row kind is set when kind is family or below it.
    std::vector<std::uint64_t> ancestry_;
    std::size_t ancestry_words_ = 0;
    std::unordered_map<std::string, KindId> by_name_;
    bool finalized_ = false;
    std::uint64_t names_serial_ = new_lookup_serial();
};

// A kind that code knows only by name, looked up once per registry instead of each time it is used.
class KindName {
public:
    constexpr explicit KindName(const char* name) : name_(name) {}
    KindId in(const KindRegistry& reg) const {
        return kept_.get(reg.names_serial(), [&] { return reg.find(name_); });
    }

private:
    const char* name_;
    KeptAnswer<KindId> kept_;
};

template <class T>
KindId kind() {
    return kind_id_of<T>;
}

}  // namespace platform
