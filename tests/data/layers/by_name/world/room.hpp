#pragma once
// A hero's kind named from below.
void room_start() { create_named("ob_hero", 0, 0, "Instances"); }
