/*
 * Looks up fields by name along a chain of tables and moves values between instances through each
 * entry's address function. Type mismatches throw logic_error, while a text that no enumerator has
 * is reported by a false return.
 */
#include "platform/runtime/fields.hpp"

namespace platform {

FieldTable::FieldTable(std::string_view owner, const FieldTable* parent, std::vector<FieldEntry> own)
    : owner_(owner), parent_(parent), own_(std::move(own)) {
    for (std::size_t i = 0; i < own_.size(); ++i) {
        const std::string_view name = own_[i].name;
        // The parent's find searches all its ancestors; own entries are compared only with earlier
        // ones, so each pair is tested once.
        bool twice = parent_ && parent_->find(name);
        for (std::size_t j = 0; j < i && !twice; ++j) twice = own_[j].name == name;
        if (twice) throw std::logic_error("field " + std::string(name) + " declared twice along " + std::string(owner));
    }
}

const FieldEntry* FieldTable::find(std::string_view name) const {
    for (const FieldTable* t = this; t; t = t->parent_)
        for (const FieldEntry& e : t->own_)
            if (e.name == name) return &e;
    return nullptr;
}

std::string_view FieldEntry::choice_text(Instance& inst) const {
    // The check comes first because choices is null for the other types.
    if (type != FieldType::choice) throw std::logic_error("field " + std::string(name) + " read as a choice");
    return choices->text(choices->read(address(inst)));
}

bool FieldEntry::set_choice(Instance& inst, std::string_view text) const {
    if (type != FieldType::choice) throw std::logic_error("field " + std::string(name) + " written as a choice");
    const std::optional<int> v = choices->find(text);
    if (v) choices->write(address(inst), *v);
    return v.has_value();
}

namespace {
template <FieldType T>
void copy_as(const FieldEntry& from, Instance& src, const FieldEntry& to, Instance& dst) {
    // Both calls check their entry against T, so a source of another type throws.
    to.value<T>(dst) = from.value<T>(src);
}
}  // namespace

void copy_field(const FieldEntry& from, Instance& src, const FieldEntry& to, Instance& dst) {
    switch (to.type) {
        case FieldType::real: return copy_as<FieldType::real>(from, src, to, dst);
        case FieldType::integer: return copy_as<FieldType::integer>(from, src, to, dst);
        case FieldType::flag: return copy_as<FieldType::flag>(from, src, to, dst);
        case FieldType::text: return copy_as<FieldType::text>(from, src, to, dst);
        case FieldType::kind: return copy_as<FieldType::kind>(from, src, to, dst);
        // Numbers may differ between enums: value 1 here can be value 0 there. A text the target
        // lacks leaves it unchanged.
        case FieldType::choice: to.set_choice(dst, from.choice_text(src)); return;
    }
}

}  // namespace platform
