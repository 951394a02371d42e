#include "core/required_hook.hpp"

#include <cstdio>

namespace game {

void report_unset_hook(const char* name) {
    std::fprintf(stderr, "%s: the hook is unset (the layer that fills it registered no kinds), so nothing happens\n",
                 name);
}

}  // namespace game
