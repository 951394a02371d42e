#pragma once
// Clock times as the game stores them: 19 characters shaped like "1989-05-01 00:00:00", read at fixed
// positions (the separators themselves are not checked, so "T" and " " both do).
#include <string>

#include "platform/runtime/clock.hpp"

namespace game {

// The date-time a clock text holds; a text that is too short or not made of digits where digits belong gives
// the start-up clock time, so that a damaged timer start is simply due.
platform::DateTime clock_text_to_datetime(const std::string& text);
// "YYYY-MM-DD hh:mm:ss".
std::string datetime_to_clock_text(const platform::DateTime& t);
// The current time's date-time value, converted from its clock text.
std::string sc_serve_date(const std::string& clock_text);

}  // namespace game
