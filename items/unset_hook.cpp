/*
 * Writes one line to stderr per hook name, remembering the names reported for the whole run.
 */
#include "items/unset_hook.hpp"

#include <cstdio>
#include <set>
#include <string>

namespace game {

void report_unset_hook(const char* name) {
    static std::set<std::string> reported;
    if (!reported.insert(name).second) return;
    std::fprintf(stderr, "items: the hook %s is unset, so its call is lost\n", name);
}

}  // namespace game
