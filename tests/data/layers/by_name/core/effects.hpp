#pragma once
// An effect row's kind with a class of its own, and a look-up of it by name.
class ob_hit : public ob_base {};
constexpr EffectClass effect_classes[] = {effect_class<ob_hit>("ob_hit")};
inline void hit() { create_named("ob_hit", 0, 0, 0); }
