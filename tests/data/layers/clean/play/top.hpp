#pragma once
#include "core/base.hpp"
#include "hero/body.hpp"
