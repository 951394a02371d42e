#pragma once
// Input and device helpers.
#include <string>

namespace game {

// 1 when one of the face buttons, shoulders, triggers or select of gamepad global.maxpads went down this
// frame, else 0.
int gamepad_anybutton_check_pressed();

// The host name the connectivity probe resolves. A setting: change it before calling internet_check.
inline constexpr const char* default_internet_check_host = "example.com";
std::string& internet_check_host();

// 1 when internet_check_host() resolves to an address whose text contains ".", else 0. Blocks while the
// name is looked up; never throws.
int internet_check();

}  // namespace game
