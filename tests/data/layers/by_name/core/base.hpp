#pragma once
// A family, and a kind no folder registers (a data row's), which anyone may name.
class ob_base {};
inline int sparks() { return kind_named("ob_spark"); }
