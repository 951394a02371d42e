#pragma once
// The kinds every part of the game leans on: the empty object value and the always-live family.
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The empty value of every object-valued slot. An instance of it removes itself at once.
class ob_null : public platform::Instance {
public:
    void on_create() override;
};

// The always-live family: the culling wakes its members every time it runs.
class ob_render : public platform::Instance {};

// The short-lived family: effects that end on their own. The culling wakes them too, or one made out of view
// would sleep there, never to end, and the room would fill with them.
class ob_short_lived : public platform::Instance {};

void register_base_kinds(platform::KindRegistry& reg);

}  // namespace game
