#include "core/null_values.hpp"

namespace game {

void sc_null() {}

}  // namespace game
