// Run straight from the build tree too, the tests never touch the player's own data folder: whatever a test
// leaves in the default working directory lands in the build tree instead.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool data_home_sandboxed = [] { return ::setenv("XDG_DATA_HOME", GAME_TEST_DATA_HOME, 1) == 0; }();

}  // namespace
