#pragma once
// One live object. Game kinds derive from Instance (through their parent kinds) and override the handlers.
// Instances are referred to across frames by their stable id, never by a kept pointer.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/gfx/renderer.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/kinds.hpp"

namespace platform {

using InstanceId = std::int64_t;
constexpr InstanceId noone = -4;
constexpr int timer_count = 12;

class World;

class Instance {
public:
    Instance() = default;
    virtual ~Instance() = default;
    Instance(const Instance&) = default;
    Instance& operator=(const Instance&) = default;

    InstanceId id() const { return id_; }
    KindId kind() const { return kind_; }
    bool alive() const { return alive_; }
    bool active() const { return active_; }
    World& world() const { return *world_; }
    bool is_a(KindId family) const;
    template <class T>
    bool is() const { return is_a(kind_id_of<T>); }

    // Built-in state.
    double x = 0, y = 0;
    double xprevious = 0, yprevious = 0;  // position at the start of the frame
    double xstart = 0, ystart = 0;
    double hspeed = 0, vspeed = 0;  // built-in motion, added to the position after the step
    SpriteId sprite_index = no_sprite;
    SpriteId mask_index = no_sprite;  // collision shape; the sprite's when no_sprite
    double image_index = 0;  // real-valued frame position
    double image_speed = 1;  // frames per game frame
    double image_xscale = 1, image_yscale = 1, image_angle = 0;
    Color image_blend = c_white;
    double image_alpha = 1;
    bool visible = true;
    bool persistent = false;
    double depth = 0;  // lower draws in front
    int layer = -1;    // index of the layer in the current room
    std::array<int, timer_count> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    // Speed and direction view of the built-in motion.
    double speed() const;
    double direction() const;
    void set_motion(double speed, double direction_degrees);
    void set_speed(double speed) { set_motion(speed, direction()); }
    void set_direction(double direction_degrees) { set_motion(speed(), direction_degrees); }
    int image_number() const;

    bool timer_running(int n) const { return alarm[static_cast<size_t>(n)] > 0; }
    void set_timer(int n, int frames) { alarm[static_cast<size_t>(n)] = frames; }
    // Keeps every running timer where it is for this frame (pause).
    void hold_timers();

    // Handlers.
    virtual void on_create() {}
    virtual void on_destroy() {}
    virtual void on_begin_step() {}
    virtual void on_alarm(int) {}
    virtual void on_step() {}
    virtual void on_collision(Instance&) {}
    virtual void on_end_step() {}
    virtual void on_animation_end() {}
    virtual void on_draw_begin() {}
    virtual void on_draw();  // default: draw_self
    virtual void on_draw_gui() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_left_pressed() {}         // a press of the pointer on this instance
    virtual void on_global_left_pressed() {}  // a press anywhere
    virtual void on_system_notice(const SystemNotice&) {}
    // The fields outside data reaches by name: none here; a kind lists its own with GAME_FIELDS.
    static const FieldTable& field_table();
    virtual const FieldTable& fields() const { return field_table(); }

    void draw_self();
    // Sets a listed field from outside data; false when the name or the value does not fit.
    bool set_field(std::string_view name, const FieldValue& value);
    // Reads a listed field by name, for code that knows another kind only by its name: a number field (a
    // flag reads 0 or 1) or `fallback`; a text field or a choice's text, or "".
    double number_field(std::string_view name, double fallback = 0);
    std::string text_field(std::string_view name);

private:
    friend class World;
    InstanceId id_ = noone;
    KindId kind_ = no_kind;
    World* world_ = nullptr;
    bool alive_ = true;
    bool active_ = true;
    std::uint64_t order_ = 0;  // creation order, for stable draw sorting
    std::uint8_t handlers_ = every_handler;  // the HandlerBits of the phases that visit it (World::phases_of)
};

}  // namespace platform
