#pragma once
// The solid ground and walls of every room: everything that walks, falls or bounces collides with it.
#include "platform/runtime/instance.hpp"

namespace game {

class ob_chao : public platform::Instance {};

}  // namespace game
