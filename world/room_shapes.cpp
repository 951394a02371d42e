/*
 * Turns a room's placed instances into boxes in room coordinates and answers questions about
 * ground, exits and floors. CheckedKinds looks the kinds up by name once, RoomShapes uses them to
 * sort the instances into lists, and its queries scan those lists. Placed reads an instance's
 * field values, and the hero box helpers build boxes that the overlap queries can take.
 */
#include "world/room_shapes.hpp"

#include <algorithm>

namespace game {
namespace {

// The hero's collision box from his feet: 12 px either side, 60 px up.
constexpr double hero_half_width = 12;
constexpr double hero_height = 60;

}  // namespace

CheckedKinds::CheckedKinds(const platform::KindRegistry& r)
    : reg(r),
      ground(r.find("ob_chao")),
      exit_x(r.find("ob_warp")),
      exit_y(r.find("ob_warp_y")),
      exit_load(r.find("ob_warp_load")),
      enemy(r.find("ob_inimigo_parent")),
      dummy(r.find("ob_boneco_treino_cristal")),
      chest(r.find("ob_bau")),
      gold_chest(r.find("ob_bau_ouro")),
      wave_base(r.find("ob_cristal_base")),
      collect_gate(r.find("ob_cristal_gate_colect")),
      gate_crystal(r.find("ob_cristal_gate_quicktime")),
      portal(r.find("ob_portal_save")) {}

bool CheckedKinds::is(platform::KindId kind, platform::KindId family) const {
    // no_kind never matches, not even another no_kind, so an unregistered name cannot pass as a
    // family member.
    return kind != platform::no_kind && family != platform::no_kind && reg.is_a(kind, family);
}

std::optional<platform::FieldValue> Placed::value(std::string_view field) const {
    // creation_values are searched first, so they win when both lists hold the field.
    for (auto list : {&source->creation_values, &source->values})
        for (const auto& [name, v] : *list)
            if (name == field) return v;
    return std::nullopt;
}

std::optional<double> Placed::number(std::string_view field) const {
    auto v = value(field);
    if (!v) return std::nullopt;
    // There is no conversion: a field holding text or a bool counts as absent here.
    if (const double* d = std::get_if<double>(&*v)) return *d;
    return std::nullopt;
}

std::optional<std::string> Placed::text(std::string_view field) const {
    auto v = value(field);
    if (!v) return std::nullopt;
    if (const std::string* s = std::get_if<std::string>(&*v)) return *s;
    return std::nullopt;
}

bool Placed::flag(std::string_view field) const {
    auto v = value(field);
    if (!v) return false;
    if (const bool* b = std::get_if<bool>(&*v)) return *b;
    // A number counts as true unless it is 0; text or a missing field counts as false.
    if (const double* d = std::get_if<double>(&*v)) return *d != 0;
    return false;
}

RoomShapes::RoomShapes(const platform::RoomData& r, const CheckedKinds& kinds) : room(r) {
    for (const auto& layer : r.layers)
        for (const auto& pi : layer.instances) {
            Placed p;
            // Points into the room data, which must therefore outlive these shapes.
            p.source = &pi;
            p.kind = kinds.reg.find(pi.kind);
            p.box = {pi.x + layer.x, pi.y + layer.y, pi.x + layer.x + pi.width, pi.y + layer.y + pi.height};
            placed.push_back(p);
        }
    // The lists store pointers into placed, so they are filled only once it has stopped growing; a
    // later push_back could move its elements.
    for (const Placed& p : placed) {
        if (!p.has_area()) continue;
        if (kinds.is(p.kind, kinds.ground)) ground.push_back(&p);
        // Exits must be exactly one of these kinds, whereas ground also accepts derived kinds.
        const bool exit = p.kind == kinds.exit_x || p.kind == kinds.exit_y || p.kind == kinds.exit_load;
        if (p.kind != platform::no_kind && exit) exits.push_back(&p);
    }
}

bool RoomShapes::hits_ground(const Box& b) const {
    return std::any_of(ground.begin(), ground.end(), [&](const Placed* g) { return g->box.overlaps(b); });
}

bool RoomShapes::hits_exit(const Box& b) const {
    return std::any_of(exits.begin(), exits.end(), [&](const Placed* e) { return e->box.overlaps(b); });
}

bool RoomShapes::inside_ground(double x, double y) const {
    return std::any_of(ground.begin(), ground.end(), [&](const Placed* g) {
        // Left and top edges count as inside, right and bottom do not, so a point on the seam of
        // two adjoining boxes belongs to just one.
        return g->box.x1 <= x && x < g->box.x2 && g->box.y1 <= y && y < g->box.y2;
    });
}

std::optional<double> RoomShapes::floor_at_or_below(double x, double y) const {
    std::optional<double> best;
    for (const Placed* g : ground)
        if (g->box.x1 <= x && x < g->box.x2 && g->box.y1 >= y && (!best || g->box.y1 < *best)) best = g->box.y1;
    return best;
}

bool RoomShapes::has_layer(std::string_view name) const {
    return std::any_of(room.layers.begin(), room.layers.end(), [&](const auto& l) { return l.name == name; });
}

Box hero_box(double x, double y) { return {x - hero_half_width, y - hero_height, x + hero_half_width, y}; }

// Both top and feet are foot positions, so the box covers the hero's body over the whole drop: top
// 100 and feet 200 span y 40 to 200.
Box hero_column(double x, double top, double feet) {
    return {x - hero_half_width, top - hero_height, x + hero_half_width, feet};
}

}  // namespace game
