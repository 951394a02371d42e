#pragma once
// Value helpers shared by movement, rewards and interface code.
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace game {

// value moved toward target by step, never past it.
double approach(double value, double target, double step);
// A sine swing between from and to with a period in seconds, shifted by phase (a fraction of the period).
// Follows real time, so it keeps moving while the world is paused or slowed.
double wave(double from, double to, double period, double phase);
// value wrapped into [min, max).
double wrap(double value, double min, double max);
// True with a probability of percent / 100.
bool chance(double percent);
// value x percent / 100, rounded to the nearest whole number.
double por(double value, double percent);

// Sorts the array in place (ascending or descending) and returns it. NaN sorts after every number.
template <class T>
std::vector<T>& array_sort(std::vector<T>& array, bool ascending) {
    auto less = [](const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a)) return false;
            if (std::isnan(b)) return true;
        }
        return a < b;
    };
    if (ascending)
        std::stable_sort(array.begin(), array.end(), less);
    else
        std::stable_sort(array.begin(), array.end(), [&](const T& a, const T& b) { return less(b, a); });
    return array;
}

}  // namespace game
