#pragma once
// a subsystem using its sibling, which the table does not give it
#include "core/base.hpp"
#include "hero/body.hpp"
