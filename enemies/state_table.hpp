#pragma once
// A kind's states as data: each row names a state and the member that runs one frame of it.
#include <array>
#include <cstddef>
#include <string_view>

namespace game {

// One state of a kind: its name and the member that runs a frame of it.
template <class Kind>
struct StateRow {
    std::string_view name;
    void (Kind::*run)();
};

// Runs a frame of the row that names the kind's state; false when no row names it.
template <class Kind, std::size_t N>
bool run_named_state(Kind& self, const std::array<StateRow<Kind>, N>& rows) {
    for (const StateRow<Kind>& row : rows)
        if (self.state == row.name) {
            (self.*row.run)();
            return true;
        }
    return false;
}

}  // namespace game
