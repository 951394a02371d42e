#pragma once
// the foundation reaching up into a subsystem
#include "story/scene.hpp"
