/*
 * Remembers each key for the rest of the run, so a second message under a known key is dropped
 * even when its text differs.
 */
#include "assets/pack_report.hpp"

#include <cstdio>
#include <set>
#include <string>

namespace game {

void report_pack_problem_once(std::string_view key, std::string_view message) {
    static std::set<std::string, std::less<>> said;
    if (!said.emplace(key).second) return;
    // The length is passed along because a string_view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace game
