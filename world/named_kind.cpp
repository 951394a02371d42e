#include "world/named_kind.hpp"

#include <cstdio>
#include <mutex>
#include <set>

namespace game {

// Every kind still to come, in this one place: a kind the code already looks for, creates or waits on before
// its own code comes. None is left; a new one joins this set.
const std::set<std::string, std::less<>>& kinds_to_come() {
    static const std::set<std::string, std::less<>> names;
    return names;
}

platform::KindId NamedKind::resolve(const platform::KindRegistry& kinds) const {
    return name.empty() ? platform::no_kind : kinds.find_nameable(name);
}

bool kind_to_come(std::string_view name) { return kinds_to_come().count(name) > 0; }

bool known_kind_name(const platform::KindRegistry& kinds, const std::string& name) {
    return kinds.find_nameable(name) != platform::no_kind || kind_to_come(name);
}

bool check_kind_name(const platform::KindRegistry& kinds, const NamedKind& value, const std::string& where) {
    if (value.name.empty() || known_kind_name(kinds, value.name)) return true;
    // Once per name: a room entered again says nothing new.
    static std::mutex lock;
    static std::set<std::string> reported;
    std::lock_guard<std::mutex> hold(lock);
    if (reported.insert(value.name).second)
        std::fprintf(stderr, "%s names \"%s\", which is no kind; it is left empty\n", where.c_str(),
                     value.name.c_str());
    return false;
}

}  // namespace game
