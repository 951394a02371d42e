/*
 * Builds the kind table, then derives from the parent links the lists and bits that answer family
 * questions. Kinds are added parents first, adjusted through the Builder, and closed by finalize,
 * after which adding throws. Until then is_a climbs the parent links; afterwards it reads one bit.
 */
#include "platform/runtime/kinds.hpp"

#include <stdexcept>

namespace platform {

KindRegistry::Builder& KindRegistry::Builder::not_nameable() {
    reg_.kinds_.at(static_cast<size_t>(id_)).nameable = false;
    return *this;
}

KindRegistry::Builder& KindRegistry::Builder::static_body() {
    reg_.kinds_.at(static_cast<size_t>(id_)).static_body = true;
    return *this;
}

KindRegistry::Builder& KindRegistry::Builder::sprite(const std::string& name) {
    reg_.kinds_.at(static_cast<size_t>(id_)).sprite = name;
    return *this;
}

// Adds to the families copied from the parent. no_kind is dropped, so a family given by class must
// be registered before this call.
KindRegistry::Builder& KindRegistry::Builder::collides_with(KindId family) {
    if (family != no_kind) reg_.kinds_.at(static_cast<size_t>(id_)).collides_with.push_back(family);
    return *this;
}

KindId KindRegistry::add_raw(const std::string& name, KindId parent,
                             std::function<std::unique_ptr<Instance>()> make) {
    if (finalized_) throw std::logic_error("kind registered after finalize: " + name);
    if (by_name_.count(name)) throw std::logic_error("kind registered twice: " + name);
    if (parent != no_kind && !valid(parent)) throw std::logic_error("unknown parent for kind " + name);
    KindInfo info;
    info.name = name;
    // The id is the index in kinds_, so entries must never be removed or reordered. A parent's id
    // is lower than its child's, which keeps every climb finite.
    info.id = static_cast<KindId>(kinds_.size());
    info.parent = parent;
    info.make = std::move(make);
    // A child inherits its parent's collision interests and solidity unless it says otherwise.
    if (parent != no_kind) {
        // Copied now, so a later change to the parent does not reach this child; nameable is not
        // copied and starts true.
        info.collides_with = kinds_[static_cast<size_t>(parent)].collides_with;
        info.static_body = kinds_[static_cast<size_t>(parent)].static_body;
        info.sprite = kinds_[static_cast<size_t>(parent)].sprite;
    }
    kinds_.push_back(std::move(info));
    by_name_[name] = kinds_.back().id;
    names_serial_ = new_lookup_serial();
    return kinds_.back().id;
}

KindId KindRegistry::parent_named(const std::string& name) const {
    const KindId id = find(name);
    if (id == no_kind) throw std::logic_error("parent kind " + name + " is not registered before its children");
    return id;
}

void KindRegistry::finalize() {
    // Cleared so that a second run does not list descendants twice.
    for (auto& k : kinds_) k.descendants.clear();
    for (const auto& k : kinds_) {
        for (KindId a = k.id; a != no_kind; a = kinds_[static_cast<size_t>(a)].parent)
            kinds_[static_cast<size_t>(a)].descendants.push_back(k.id);
    }
    // Rounded up to whole words: 100 kinds take (100 + 63) / 64 = 2 words a row.
    ancestry_words_ = (kinds_.size() + 63) / 64;
    ancestry_.assign(kinds_.size() * ancestry_words_, 0);
    // With those 2 words, kind 80 below family 70 sets bit 6 of word 80 * 2 + 1 = 161.
    for (const auto& family : kinds_)
        for (KindId d : family.descendants)
            ancestry_[static_cast<size_t>(d) * ancestry_words_ + static_cast<size_t>(family.id) / 64] |=
                std::uint64_t{1} << (static_cast<size_t>(family.id) % 64);
    finalized_ = true;
}

KindId KindRegistry::find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? no_kind : it->second;
}

KindId KindRegistry::find_nameable(const std::string& name) const {
    KindId id = find(name);
    return id != no_kind && kinds_[static_cast<size_t>(id)].nameable ? id : no_kind;
}

const std::string& KindRegistry::name(KindId id) const {
    static const std::string none = "<none>";
    return valid(id) ? kinds_[static_cast<size_t>(id)].name : none;
}

bool KindRegistry::is_a_by_parents(KindId kind, KindId family) const {
    for (KindId a = kind; a != no_kind; a = kinds_[static_cast<size_t>(a)].parent)
        if (a == family) return true;
    return false;
}

}  // namespace platform
