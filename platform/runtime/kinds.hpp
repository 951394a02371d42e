#pragma once
// The registry of object kinds: every kind by name, with its parent, its factory and what it collides with.
// Names map to kinds only here, and only kinds registered as nameable can be named by outside data (rooms,
// saves); nothing is created because a file named it without that check.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class Instance;
using KindId = int;
constexpr KindId no_kind = -1;

template <class T>
inline KindId kind_id_of = no_kind;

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

    // Registers T under name with parent kind P (void for none). T must derive from P.
    template <class T, class P = void>
    Builder add(const std::string& name) {
        KindId parent = no_kind;
        if constexpr (!std::is_void_v<P>) parent = kind_id_of<P>;
        KindId id = add_raw(name, parent, [] { return std::unique_ptr<Instance>(new T()); });
        kind_id_of<T> = id;
        return Builder(*this, id);
    }
    // A kind that is only a family (never instantiated directly), or a plain data kind of the base type.
    KindId add_raw(const std::string& name, KindId parent, std::function<std::unique_ptr<Instance>()> make);

    // Must run once after all kinds are added and before the world uses the registry.
    void finalize();

    KindId find(const std::string& name) const;  // no_kind when unknown
    // Like find, but only for kinds that outside data may name.
    KindId find_nameable(const std::string& name) const;
    const KindInfo& info(KindId id) const { return kinds_.at(static_cast<size_t>(id)); }
    const std::string& name(KindId id) const;
    bool valid(KindId id) const { return id >= 0 && static_cast<size_t>(id) < kinds_.size(); }
    size_t size() const { return kinds_.size(); }
    // True when kind is family or descends from it.
    bool is_a(KindId kind, KindId family) const;

private:
    std::vector<KindInfo> kinds_;
    std::unordered_map<std::string, KindId> by_name_;
    bool finalized_ = false;
};

template <class T>
KindId kind() {
    return kind_id_of<T>;
}

}  // namespace platform
