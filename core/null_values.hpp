#pragma once

namespace game {

// The empty script: stored wherever a script slot must run nothing.
void sc_null();

}  // namespace game
