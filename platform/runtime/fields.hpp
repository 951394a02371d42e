#pragma once
// Per-instance fields that outside data reaches by name. A kind lists its fields once, one line each giving the
// member's type, name and start value:
//
//     #define OB_WARP_FIELDS(F) F(std::string, target_r, "") F(double, target_x, 0) F(bool, one_way, false)
//     class ob_warp : public platform::Instance {
//     public:
//         GAME_FIELDS(ob_warp, platform::Instance, OB_WARP_FIELDS)
//     };
//
// GAME_FIELDS makes the members (public) and the kind's table of them by name, built once on first use and
// chained to the parent's table. Code reaches a field through its member; only callers whose names come from
// data (room values, a change of kind, sim's dump) go through the table.
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/enum_texts.hpp"
#include "platform/runtime/kinds.hpp"

namespace platform {

class Instance;

// A value that outside data (room maps) gives to a field.
using FieldValue = std::variant<double, bool, std::string>;

// What a field holds, as data sees it.
// choice: an enum of GAME_ENUM, which data gives and reads as one of its texts.
enum class FieldType { real, integer, flag, text, kind, choice };

// Listed as a field's type: an object kind (a KindId member), given by data by name through the registry's
// check that outside data may name it.
struct KindField {};

// For each type a field list may give: the member's type, what data sees, and the value data reads and writes.
template <class Listed>
struct FieldTraits;
template <>
struct FieldTraits<double> {
    using Member = double;
    static constexpr FieldType type = FieldType::real;
    static double& value(double& v) { return v; }
};
template <>
struct FieldTraits<int> {
    using Member = int;
    static constexpr FieldType type = FieldType::integer;
    static int& value(int& v) { return v; }
};
template <>
struct FieldTraits<bool> {
    using Member = bool;
    static constexpr FieldType type = FieldType::flag;
    static bool& value(bool& v) { return v; }
};
template <>
struct FieldTraits<std::string> {
    using Member = std::string;
    static constexpr FieldType type = FieldType::text;
    static std::string& value(std::string& v) { return v; }
};
template <>
struct FieldTraits<KindField> {
    using Member = KindId;
    static constexpr FieldType type = FieldType::kind;
    static KindId& value(KindId& v) { return v; }
};
template <GameEnum E>
struct FieldTraits<E> {
    using Member = E;
    static constexpr FieldType type = FieldType::choice;
    static E& value(E& v) { return v; }
};

// The C++ type that holds a value of a field type.
template <FieldType T>
struct FieldStore;
template <>
struct FieldStore<FieldType::real> {
    using type = double;
};
template <>
struct FieldStore<FieldType::integer> {
    using type = int;
};
template <>
struct FieldStore<FieldType::flag> {
    using type = bool;
};
template <>
struct FieldStore<FieldType::text> {
    using type = std::string;
};
template <>
struct FieldStore<FieldType::kind> {
    using type = KindId;
};

// One field of a kind: its name, its type and where an instance of the kind keeps it.
struct FieldEntry {
    std::string_view name;
    FieldType type;
    void* (*address)(Instance&);
    const EnumTexts* choices = nullptr;  // the enum's texts, for a choice

    // The value in `inst`, which must be of the kind that lists this entry (or one below it).
    template <FieldType T>
    typename FieldStore<T>::type& value(Instance& inst) const {
        if (type != T) throw std::logic_error("field " + std::string(name) + " read as another type");
        return *static_cast<typename FieldStore<T>::type*>(address(inst));
    }

    // A choice's value as its text.
    std::string_view choice_text(Instance& inst) const;
    // Sets a choice to the value a text names; false, leaving it, for a text not on its list.
    bool set_choice(Instance& inst, std::string_view text) const;
};

template <class Self, class Listed, auto Member>
void* field_address(Instance& inst) {
    return &FieldTraits<Listed>::value(static_cast<Self&>(inst).*Member);
}

template <class Self, class Listed, auto Member>
FieldEntry field_entry(std::string_view name) {
    if constexpr (FieldTraits<Listed>::type == FieldType::choice)
        return {name, FieldType::choice, &field_address<Self, Listed, Member>, &enum_texts(Listed{})};
    else
        return {name, FieldTraits<Listed>::type, &field_address<Self, Listed, Member>};
}

// The fields of one kind class: its own and, through the parent's table, every one it inherits. A name is
// declared once along the chain; a second one is an error when the table is built.
class FieldTable {
public:
    FieldTable(std::string_view owner, const FieldTable* parent, std::vector<FieldEntry> own);

    const FieldEntry* find(std::string_view name) const;  // null when no field has that name
    const FieldTable* parent() const { return parent_; }
    const std::vector<FieldEntry>& own() const { return own_; }
    std::string_view owner() const { return owner_; }
    // Every field, the parent's first.
    template <class Fn>
    void for_each(Fn&& fn) const {
        if (parent_) parent_->for_each(fn);
        for (const FieldEntry& e : own_) fn(e);
    }

private:
    std::string_view owner_;
    const FieldTable* parent_;
    std::vector<FieldEntry> own_;
};

// Copies the value of field `from` of `src` into field `to` of `dst`; both fields are of one type. A choice
// carries over as its text, when the other enum has it.
void copy_field(const FieldEntry& from, Instance& src, const FieldEntry& to, Instance& dst);

}  // namespace platform

#define GAME_FIELD_MEMBER(Listed, name, start) typename ::platform::FieldTraits<Listed>::Member name = start;
#define GAME_FIELD_ENTRY(Listed, name, start) ::platform::field_entry<Self, Listed, &Self::name>(#name),

// Inside the class body of Class, which derives from Parent: the fields of LIST as public members, and the
// table that names them. Code after it in the class body is public unless it says otherwise.
#define GAME_FIELDS(Class, Parent, LIST) \
public:                                  \
    LIST(GAME_FIELD_MEMBER)              \
    GAME_FIELD_TABLE(Class, Parent, LIST)

// The table alone, for a class whose listed members come from a plain struct it derives from, one that
// expands LIST(GAME_FIELD_MEMBER), so that the whole group can be set back to its start values at once.
#define GAME_FIELD_TABLE(Class, Parent, LIST)                                                                \
public:                                                                                                      \
    static const ::platform::FieldTable& field_table() {                                                     \
        using Self = Class;                                                                                  \
        static const ::platform::FieldTable table(#Class, &Parent::field_table(), {LIST(GAME_FIELD_ENTRY)}); \
        return table;                                                                                        \
    }                                                                                                        \
    const ::platform::FieldTable& fields() const override { return field_table(); }
