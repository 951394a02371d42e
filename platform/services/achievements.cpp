/*
 * A linear search before each insertion keeps every id in the list once, in first-set order.
 */
#include "platform/services/achievements.hpp"

#include <algorithm>

namespace platform {

bool LocalAchievements::is_set(std::string_view id) const {
    return std::find(set_.begin(), set_.end(), id) != set_.end();
}

void LocalAchievements::set(std::string_view id) {
    if (!is_set(id)) set_.emplace_back(id);
}

}  // namespace platform
