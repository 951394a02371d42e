#pragma once
// A room map seen as shapes: each placed instance with its kind, its rectangle (a point when the map gives it
// no size) and its values, and the questions the room checks ask of them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/kinds.hpp"
#include "platform/runtime/room.hpp"

namespace game {

// The kinds the checks tell apart, looked up once by name.
struct CheckedKinds {
    explicit CheckedKinds(const platform::KindRegistry& reg);
    const platform::KindRegistry& reg;
    platform::KindId ground, exit_x, exit_y, exit_load, enemy, dummy, chest, gold_chest, wave_base, collect_gate,
        gate_crystal, portal;
    bool is(platform::KindId kind, platform::KindId family) const;
};

struct Box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // x1, y1 included, x2, y2 excluded
    bool overlaps(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

struct Placed {
    const platform::PlacedInstance* source = nullptr;
    platform::KindId kind = platform::no_kind;
    Box box;  // a point has no extent
    // A value given before or after creation (the later wins), or nothing.
    std::optional<platform::FieldValue> value(std::string_view field) const;
    std::optional<double> number(std::string_view field) const;
    std::optional<std::string> text(std::string_view field) const;
    bool flag(std::string_view field) const;
    bool has_area() const { return box.x2 > box.x1 && box.y2 > box.y1; }
};

class RoomShapes {
public:
    RoomShapes(const platform::RoomData& room, const CheckedKinds& kinds);
    RoomShapes(const RoomShapes&) = delete;  // ground and exits point into placed
    RoomShapes& operator=(const RoomShapes&) = delete;
    const platform::RoomData& room;
    std::vector<Placed> placed;
    std::vector<const Placed*> ground;
    std::vector<const Placed*> exits;  // all three exit kinds

    bool hits_ground(const Box& b) const;
    bool hits_exit(const Box& b) const;
    bool inside_ground(double x, double y) const;
    // Top of the first ground at x whose top is at or below y; nothing when the column is open to the bottom.
    std::optional<double> floor_at_or_below(double x, double y) const;
    bool has_layer(std::string_view name) const;
};

// The hero's standing shape with his feet at (x, y).
Box hero_box(double x, double y);
// The shape a hero standing at x covers while his feet are anywhere from `top` to `feet`.
Box hero_column(double x, double top, double feet);

}  // namespace game
