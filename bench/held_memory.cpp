/*
 * Builds one snapshot from two sources: the renderer's own count of its pixels, and the heap as
 * glibc and the Linux kernel see it. mallinfo2 gives the bytes in use, /proc/self/smaps gives what
 * the arenas really occupy, and the free figure is the difference of the two. The header and the
 * row are printed by separate functions that must keep the same column widths and order.
 */
#include "bench/held_memory.hpp"

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace bench {
namespace {

double mb(double bytes) { return bytes / (1024.0 * 1024.0); }

struct Mapping {
    std::uintptr_t start = 0, end = 0;
    std::string perms, name;
    double resident_kb = 0;
};

// In smaps a mapping is a header line, "start-end perms offset device inode name", followed by
// "Key: value" lines about it. An Rss line therefore belongs to the last header read, and its
// figure is in kilobytes.
std::vector<Mapping> mappings() {
    std::vector<Mapping> all;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    while (std::getline(smaps, line)) {
        std::istringstream in(line);
        std::string first;
        in >> first;
        if (first == "Rss:") {
            if (!all.empty()) in >> all.back().resident_kb;
            continue;
        }
        // A header's first word is an address range such as 7f00-7f21. A key ends in a colon, so
        // one with a dash in it is still turned away before stoull could throw on it.
        const auto dash = first.find('-');
        if (dash == std::string::npos || first.back() == ':') continue;
        Mapping m;
        m.start = std::stoull(first.substr(0, dash), nullptr, 16);
        m.end = std::stoull(first.substr(dash + 1), nullptr, 16);
        std::string offset, device, inode;
        in >> m.perms >> offset >> device >> inode;
        // Reads to the end of the line, as a path may hold spaces. An anonymous mapping has
        // nothing left here and its name stays empty, which the arena test relies on.
        std::getline(in >> std::ws, m.name);
        all.push_back(std::move(m));
    }
    return all;
}

// What the heap's arenas hold resident: the main one's [heap], and each thread arena's, a reservation aligned to
// its 64 MB whose used start is readable and whose rest is not.
double arenas_resident_bytes() {
    constexpr std::uintptr_t arena_size = std::uintptr_t{64} << 20;
    const std::vector<Mapping> all = mappings();
    double kb = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Mapping& m = all[i];
        // For example rw-p from 0x7f0000000000 to 0x7f0000021000 followed at once by an unnamed
        // ---p mapping counts. An arena used to its end has no such rest, so its full 64 MB length
        // is accepted instead.
        const bool thread_arena =
            m.name.empty() && m.perms == "rw-p" && m.start % arena_size == 0 &&
            (m.end - m.start == arena_size ||
             (i + 1 < all.size() && all[i + 1].start == m.end && all[i + 1].perms == "---p" && all[i + 1].name.empty()));
        if (m.name == "[heap]" || thread_arena) kb += m.resident_kb;
    }
    return kb * 1024.0;
}

}  // namespace

bool show_held_memory() {
    const char* v = std::getenv("GAME_TOUR_HELD");
    // An empty value counts as unset; anything else turns the table on, "0" included.
    return v != nullptr && *v != '\0';
}

HeldMemory held_memory(const platform::sdl::SdlRenderer& renderer) {
    HeldMemory held;
    held.pixels = renderer.held_pixels();
    // Read before smaps is parsed, so that the parser's own strings and vector are not counted as
    // in use. Bytes in use need not all be resident, which is why the difference below is held at
    // 0.
    const struct mallinfo2 info = ::mallinfo2();
    held.heap_used_mb = mb(static_cast<double>(info.uordblks));
    // Free pages handed back to the system are still counted free by the allocator.
    held.heap_free_mb = mb(std::max(0.0, arenas_resident_bytes() - static_cast<double>(info.uordblks)));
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
