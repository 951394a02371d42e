#pragma once
// A kind's states as data: each row names a state and the member that runs one frame of it.
#include <array>
#include <cstddef>

#include "core/enemy_base.hpp"

namespace game {

// One state of a kind and the member that runs a frame of it.
template <class Kind>
struct StateRow {
    EnemyState state;
    void (Kind::*run)();
};

// Runs a frame of the row of the kind's state; false when no row has it.
template <class Kind, std::size_t N>
bool run_named_state(Kind& self, const std::array<StateRow<Kind>, N>& rows) {
    for (const StateRow<Kind>& row : rows)
        if (self.state == row.state) {
            (self.*row.run)();
            return true;
        }
    return false;
}

}  // namespace game
