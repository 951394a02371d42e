#pragma once
// What a test may register next to the game's kinds: kinds of its own (any name the game does not use), and
// stand-ins for kinds still to come under their final names. A name of the game's own kinds space ("ob_") that
// is not still to come would be a guess at a kind; a test kind below a game kind that has a class must be of that
// class, or the parent's code would meet an instance without the fields it reads.
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "world/named_kind.hpp"

namespace test_support {

inline bool has_table(const platform::FieldTable* table, const platform::FieldTable* wanted) {
    for (; table; table = table->parent())
        if (table == wanted) return true;
    return false;
}

// One line per fault of the kinds registered from `first_test_kind` on.
inline std::vector<std::string> test_kind_faults(const platform::KindRegistry& reg,
                                                 platform::KindId first_test_kind) {
    std::vector<std::string> faults;
    for (auto id = static_cast<platform::KindId>(first_test_kind); id < static_cast<platform::KindId>(reg.size());
         ++id) {
        const platform::KindInfo& kind = reg.info(id);
        if (kind.name.starts_with("ob_") && !game::kind_to_come(kind.name))
            faults.push_back("test kind " + kind.name + " takes a name of the game's that is not still to come");
        if (kind.parent == platform::no_kind || kind.parent >= first_test_kind) continue;
        const platform::KindInfo& parent = reg.info(kind.parent);
        if (!parent.type || !parent.make || !kind.make) continue;
        const std::unique_ptr<platform::Instance> parent_instance = parent.make();
        const std::unique_ptr<platform::Instance> instance = kind.make();
        if (!has_table(&instance->fields(), &parent_instance->fields()))
            faults.push_back("test kind " + kind.name + " is below " + parent.name + " but not of its class");
    }
    return faults;
}

}  // namespace test_support
