#include "bench/held_memory.hpp"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

double mb(double bytes) { return bytes / (1024.0 * 1024.0); }

}  // namespace

bool show_held_memory() {
    const char* v = std::getenv("GAME_TOUR_HELD");
    return v != nullptr && *v != '\0';
}

HeldMemory held_memory(const platform::sdl::SdlRenderer& renderer) {
    HeldMemory held;
    held.pixels = renderer.held_pixels();
    const struct mallinfo2 info = ::mallinfo2();
    held.heap_used_mb = mb(static_cast<double>(info.uordblks));
    held.heap_free_mb = mb(static_cast<double>(info.fordblks));
    held.mapped_mb = mb(static_cast<double>(info.hblkhd));
    return held;
}

void print_held_header() {
    std::printf("%-24s %8s %9s %6s %8s %9s %6s %6s %9s %9s %9s %7s\n", "room", "most MB", "pictures", "count",
                "flashes", "surfaces", "kept", "decode", "decode MB", "heap use", "heap free", "mapped");
}

void print_held(const std::string& room, double resident_mb, const HeldMemory& held) {
    const auto& p = held.pixels;
    std::printf("%-24s %8.0f %9.1f %6d %8.1f %9.1f %6.1f %6d %9.1f %9.1f %9.1f %7.1f\n", room.c_str(), resident_mb,
                mb(static_cast<double>(p.pictures)), p.pictures_count, mb(static_cast<double>(p.silhouettes)),
                mb(static_cast<double>(p.surfaces)), mb(static_cast<double>(p.kept)), p.decoding,
                mb(static_cast<double>(p.decoding_bytes)), held.heap_used_mb, held.heap_free_mb, held.mapped_mb);
}

}  // namespace bench
