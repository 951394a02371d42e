#pragma once
// Names that code looks up over and over (a sprite it draws each frame, a layer it checks each step) keep their
// answer. Every table that answers them carries a serial, new whenever the names it knows change and never shared
// with another table, so a kept answer is reused only while it is still that table's.
#include <atomic>
#include <cstdint>

namespace platform {

// A serial no table has had before; never 0.
inline std::uint64_t new_lookup_serial() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// The answer of one lookup and the serial of the table that gave it.
template <class Id>
class KeptAnswer {
public:
    template <class Lookup>
    Id get(std::uint64_t table_serial, Lookup&& lookup) const {
        if (table_serial != serial_) {
            id_ = lookup();
            serial_ = table_serial;
        }
        return id_;
    }

private:
    mutable std::uint64_t serial_ = 0;
    mutable Id id_{};
};

}  // namespace platform
