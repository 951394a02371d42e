#pragma once
#include "play/top.hpp"
