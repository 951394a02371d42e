#pragma once
#include <vector>

#include "platform/runtime/instance.hpp"
