#pragma once
// The hero's kind and a look-up of it by name, where the class is at hand.
class ob_hero : public ob_base {};
void register_hero(Registry& reg) { reg.add<ob_hero, ob_base>("ob_hero"); }
bool hero_here() { return exists_named("ob_hero"); }
