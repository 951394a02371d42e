/*
 * Gives an instance its motion as speed and angle, its default drawing and its named fields. The
 * angle methods keep nothing of their own and work through hspeed and vspeed. Drawing takes the
 * sprite and the draw origin from the world, and field access looks each name up through the
 * virtual fields(), so a kind's own table answers.
 */
#include "platform/runtime/instance.hpp"

#include <cmath>
#include <numbers>

#include "platform/runtime/world.hpp"

namespace platform {

const FieldTable& Instance::field_table() {
    static const FieldTable none("Instance", nullptr, {});
    return none;
}

bool Instance::is_a(KindId family) const { return world_ && world_->kinds().is_a(kind_, family); }

double Instance::speed() const { return std::hypot(hspeed, vspeed); }

double Instance::direction() const {
    // At rest the heading is lost: after set_motion(0, 90) this gives 0, so set_speed(2) then
    // moves right.
    if (hspeed == 0 && vspeed == 0) return 0;
    // y grows downward, hence the minus: vspeed -3 with no hspeed gives 90, and vspeed 3 gives
    // -90, returned as 270.
    double d = std::atan2(-vspeed, hspeed) * 180.0 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
}

void Instance::set_motion(double spd, double direction_degrees) {
    double r = direction_degrees * std::numbers::pi / 180.0;
    hspeed = spd * std::cos(r);
    vspeed = -spd * std::sin(r);
}

int Instance::image_number() const {
    if (!world_ || !world_->sprites().valid(sprite_index)) return 0;
    return world_->sprites().info(sprite_index).frames;
}

// A running alarm at 5 goes to 6 to offset the frame's countdown; 0 is left alone, as 1 would
// count as running.
void Instance::hold_timers() {
    for (auto& a : alarm)
        if (a > 0) ++a;
}

void Instance::on_draw() { draw_self(); }

void Instance::draw_self() {
    if (!world_ || !world_->sprites().valid(sprite_index)) return;
    const SpriteInfo& s = world_->sprites().info(sprite_index);
    if (s.texture == no_texture) return;
    Renderer& r = world_->renderer();
    double dx = x - world_->draw_origin_x(), dy = y - world_->draw_origin_y();
    // Floor, then wrap: with 4 frames, 5.7 draws frame 1, while -0.5 floors to -1 and wraps to 3.
    // A sprite of 0 frames skips the modulo, which would divide by zero.
    int frame = s.frames > 0 ? static_cast<int>(std::floor(image_index)) % s.frames : 0;
    if (frame < 0) frame += s.frames;
    r.draw_texture_frame(s.texture, frame, s.width, s.height, s.origin_x, s.origin_y, dx, dy, image_xscale,
                         image_yscale, image_angle, image_blend, image_alpha);
}

double Instance::number_field(std::string_view name, double fallback) {
    const FieldEntry* f = fields().find(name);
    if (!f) return fallback;
    switch (f->type) {
        case FieldType::real: return f->value<FieldType::real>(*this);
        case FieldType::integer: return f->value<FieldType::integer>(*this);
        case FieldType::flag: return f->value<FieldType::flag>(*this) ? 1 : 0;
        case FieldType::kind: return f->value<FieldType::kind>(*this);
        case FieldType::text:
        case FieldType::choice: break;
    }
    return fallback;
}

std::string Instance::text_field(std::string_view name) {
    const FieldEntry* f = fields().find(name);
    if (!f) return {};
    if (f->type == FieldType::choice) return std::string(f->choice_text(*this));
    return f->type == FieldType::text ? f->value<FieldType::text>(*this) : std::string();
}

namespace {

// A whole number that an int holds.
bool whole_number(const FieldValue& value, int& out) {
    if (const auto* d = std::get_if<double>(&value)) {
        // 2e9 stays below the int limit of 2147483647, so the cast cannot overflow; it drops the
        // fraction, 2.9 giving 2.
        if (!std::isfinite(*d) || std::fabs(*d) > 2e9) return false;
        out = static_cast<int>(*d);
        return true;
    }
    if (const auto* b = std::get_if<bool>(&value)) {
        out = *b ? 1 : 0;
        return true;
    }
    return false;
}

}  // namespace

bool Instance::set_field(std::string_view name, const FieldValue& value) {
    const FieldEntry* f = fields().find(name);
    if (!f) return false;
    const auto* d = std::get_if<double>(&value);
    const auto* b = std::get_if<bool>(&value);
    const auto* s = std::get_if<std::string>(&value);
    switch (f->type) {
        case FieldType::text:
            if (!s) return false;
            f->value<FieldType::text>(*this) = *s;
            return true;
        case FieldType::choice: return s && f->set_choice(*this, *s);
        case FieldType::flag:
            if (!b && !d) return false;
            f->value<FieldType::flag>(*this) = b ? *b : *d != 0;
            return true;
        // Writes straight into the field, which keeps its old value when the number is refused,
        // since whole_number sets `out` only on success.
        case FieldType::integer: return whole_number(value, f->value<FieldType::integer>(*this));
        case FieldType::kind: {
            if (!s || !world_) return false;
            // A kind barred from outside data is refused like an unknown name, and the field keeps
            // its kind.
            const KindId k = world_->kinds().find_nameable(*s);
            if (k == no_kind) return false;
            f->value<FieldType::kind>(*this) = k;
            return true;
        }
        case FieldType::real:
            if (d && !std::isfinite(*d)) return false;
            if (!b && !d) return false;
            f->value<FieldType::real>(*this) = b ? (*b ? 1 : 0) : *d;
            return true;
    }
    return false;
}

}  // namespace platform
