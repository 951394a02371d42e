#pragma once
// What an object keeps while the world is paused, to take it up again afterwards: a part of a field list
// (see platform/runtime/fields.hpp) for the kinds that pause that way; State is the type of the kind's state.

#define PAUSE_STORE_FIELDS(F, State)              \
    /* 1 while the fields below hold something */ \
    F(double, state_get, 0)                       \
    F(State, pausa_state, {})                     \
    F(double, image_speed_pause, 0)               \
    F(double, xvel_pause, 0)                      \
    F(double, yvel_pause, 0)
