#pragma once
// The game's random source: one seedable generator, so that a headless run with a fixed seed repeats.
#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }
    // Uniform real in [0, n).
    double real(double n) { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_) * n; }
    // Uniform real in [a, b).
    double range(double a, double b) { return a + real(b - a); }
    // Uniform integer in [0, n].
    std::int64_t integer(std::int64_t n) {
        if (n <= 0) return 0;
        return std::uniform_int_distribution<std::int64_t>(0, n)(gen_);
    }
    // Uniform integer in [a, b].
    std::int64_t integer_range(std::int64_t a, std::int64_t b) { return a + integer(b - a); }

private:
    std::mt19937_64 gen_;
};

}  // namespace platform
