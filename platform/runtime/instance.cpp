#include "platform/runtime/instance.hpp"

#include <cmath>
#include <numbers>

#include "platform/runtime/world.hpp"

namespace platform {

const FieldBinder::Ref* FieldBinder::find(std::string_view name) const {
    for (const auto& r : refs_)
        if (r.name == name) return &r;
    return nullptr;
}

bool Instance::is_a(KindId family) const { return world_ && world_->kinds().is_a(kind_, family); }

double Instance::speed() const { return std::hypot(hspeed, vspeed); }

double Instance::direction() const {
    if (hspeed == 0 && vspeed == 0) return 0;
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
    int frame = s.frames > 0 ? static_cast<int>(std::floor(image_index)) % s.frames : 0;
    if (frame < 0) frame += s.frames;
    r.draw_texture_frame(s.texture, frame, s.width, s.height, s.origin_x, s.origin_y, dx, dy, image_xscale,
                         image_yscale, image_angle, image_blend, image_alpha);
}

double Instance::number_field(std::string_view name, double fallback) {
    FieldBinder binder;
    declare_fields(binder);
    const FieldBinder::Ref* ref = binder.find(name);
    if (!ref) return fallback;
    if (auto* d = std::get_if<double*>(&ref->ptr)) return **d;
    if (auto* i = std::get_if<int*>(&ref->ptr)) return **i;
    if (auto* b = std::get_if<bool*>(&ref->ptr)) return **b ? 1 : 0;
    return fallback;
}

std::string Instance::text_field(std::string_view name) {
    FieldBinder binder;
    declare_fields(binder);
    const FieldBinder::Ref* ref = binder.find(name);
    if (!ref) return {};
    if (auto* s = std::get_if<std::string*>(&ref->ptr)) return **s;
    return {};
}

bool Instance::set_field(std::string_view name, const FieldValue& value) {
    FieldBinder binder;
    declare_fields(binder);
    const FieldBinder::Ref* ref = binder.find(name);
    if (!ref) return false;
    return std::visit(
        [&](auto* p) -> bool {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, std::string>) {
                if (auto* s = std::get_if<std::string>(&value)) { *p = *s; return true; }
                return false;
            } else if constexpr (std::is_same_v<T, bool>) {
                if (auto* b = std::get_if<bool>(&value)) { *p = *b; return true; }
                if (auto* d = std::get_if<double>(&value)) { *p = *d != 0; return true; }
                return false;
            } else if constexpr (std::is_same_v<T, int>) {
                if (ref->is_kind) {
                    auto* s = std::get_if<std::string>(&value);
                    if (!s || !world_) return false;
                    KindId k = world_->kinds().find_nameable(*s);
                    if (k == no_kind) return false;
                    *p = k;
                    return true;
                }
                if (auto* d = std::get_if<double>(&value)) {
                    if (!std::isfinite(*d) || std::fabs(*d) > 2e9) return false;
                    *p = static_cast<int>(*d);
                    return true;
                }
                if (auto* b = std::get_if<bool>(&value)) { *p = *b ? 1 : 0; return true; }
                return false;
            } else {
                if (auto* d = std::get_if<double>(&value)) {
                    if (!std::isfinite(*d)) return false;
                    *p = *d;
                    return true;
                }
                if (auto* b = std::get_if<bool>(&value)) { *p = *b ? 1 : 0; return true; }
                return false;
            }
        },
        ref->ptr);
}

}  // namespace platform
