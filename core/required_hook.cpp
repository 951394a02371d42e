/*
 * Reports an unset hook once per name; names are compared as text, so hooks with equal names share
 * one report.
 */
#include "core/required_hook.hpp"

#include <cstdio>
#include <set>
#include <string>

namespace game {

void report_unset_hook(const char* name) {
    static std::set<std::string> reported;
    if (!reported.insert(name).second) return;
    std::fprintf(stderr, "%s: the hook is unset (the layer that fills it registered no kinds), so its call is lost\n",
                 name);
}

}  // namespace game
