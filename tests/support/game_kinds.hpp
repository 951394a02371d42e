#pragma once
// The game's own kind registry, finalized, for tests that read maps without a world.
#include "app/game/game.hpp"
#include "platform/runtime/kinds.hpp"

namespace test_support {

inline const platform::KindRegistry& game_kinds() {
    static const platform::KindRegistry* kinds = [] {
        auto* reg = new platform::KindRegistry;
        game::register_all_kinds(*reg);
        reg->finalize();
        return reg;
    }();
    return *kinds;
}

}  // namespace test_support
