#pragma once
// A use of a hero's kind from below that the list still allows.
int rain_on() { return kind_named("ob_hero"); }
