#pragma once
// The engine reaching up into the game.
#include "core/base.hpp"
