#include "world/ground.hpp"

// ob_chao has no behaviour of its own: rooms place it, the collision helpers test against it.
