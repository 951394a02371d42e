#pragma once
// Clock times as the game stores them: 19 characters shaped like "1989-05-01 00:00:00", read at fixed
// positions (the separators themselves are not checked, so "T" and " " both do).
#include <string>

#include "platform/runtime/clock.hpp"

namespace game {

// The date-time a clock text holds; a text that is too short or not made of digits where digits belong gives
// the start-up clock time, so that a damaged timer start is simply due.
platform::DateTime clock_text_to_datetime(const std::string& text);
// A clock text of a real date and time: "YYYY-MM-DD hh:mm:ss" with " " or "T" between date and time, a day
// that its month has, hours below 24, minutes and seconds below 60.
bool is_clock_text(const std::string& text);
// "YYYY-MM-DD hh:mm:ss".
std::string datetime_to_clock_text(const platform::DateTime& t);
// The current time's date-time value, converted from its clock text.
std::string sc_serve_date(const std::string& clock_text);
// global.serve_date from global.serve_time.
void sc_serve_date();
// 1 once global.serve_date is strictly later than start + wait - 60 seconds (a timer is due a minute early).
int sc_serve_time_compare(const std::string& start, double wait_seconds);
// The time between global.serve_date and start + wait, without sign, as the shops show it: "2 DAYS", "1 DAY",
// "14h 59m", "45m", or "0d 2h " for whole hours and spans under a minute.
std::string sc_serve_time_draw(const std::string& start, double wait_seconds);

}  // namespace game
