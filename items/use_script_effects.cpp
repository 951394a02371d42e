#include "items/use_script_bodies.hpp"

namespace game {

// Stubs: the bodies are still to come.
void sc_item_use_01() {}
void sc_item_use_02() {}
void sc_item_use_03() {}
void sc_item_use_04() {}
void sc_item_use_05() {}
void sc_item_use_06() {}
void sc_item_use_07() {}
void sc_item_use_09() {}
void sc_item_use_10() {}
void sc_item_use_11() {}
void sc_item_use_12() {}
void sc_item_use_13() {}
void sc_item_use_14() {}

}  // namespace game
