#pragma once
// The running game: instances, the frame loop, rooms, layers, the view and suspension.
//
// One frame: input and system notices -> begin step -> timers 0..11 -> pointer presses -> step -> built-in
// motion -> collisions -> end step -> animation -> draw begin -> draw (by depth, lower in front) -> draw over
// the screen. Every phase visits instances in creation order, persistent ones first, so the first instance
// of the run (the game controller) always runs first. Instances created during a phase join from the next
// phase. A room change asked for during a frame happens after it.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio.hpp"
#include "platform/gfx/renderer.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/room.hpp"
#include "platform/runtime/tile_chunks.hpp"
#include "platform/services/achievements.hpp"
#include "platform/services/device.hpp"

namespace platform {

// A box in room pixels: x1, y1 included, x2, y2 excluded, so boxes that only touch do not overlap.
struct Rect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct View {
    double x = 0, y = 0, w = 1024, h = 576;
};

struct Layer {
    std::string name;
    LayerType type = LayerType::instances;
    double depth = 0;
    bool visible = true;
    double x = 0, y = 0;
    Color color = c_black;
    SpriteId sprite = no_sprite;
    // Drawn at the layer's depth, behind its instances of the same depth; shared with the room's map, which
    // never changes once read.
    std::shared_ptr<const std::vector<TileGrid>> tiles;
    std::vector<SpriteId> tileset_sprites;  // the sprite of each of the room's tilesets

    const std::vector<TileGrid>& grids() const {
        static const std::vector<TileGrid> none;
        return tiles ? *tiles : none;
    }
    bool has_tiles() const { return tiles && !tiles->empty(); }
    // The sprite a tile shows, no_sprite for none.
    SpriteId sprite_of(const Tile& t) const {
        return t.tileset >= 0 && static_cast<std::size_t>(t.tileset) < tileset_sprites.size()
                   ? tileset_sprites[static_cast<std::size_t>(t.tileset)]
                   : no_sprite;
    }
};

struct Backends {
    Renderer* renderer = nullptr;
    Audio* audio = nullptr;
    Clock* clock = nullptr;
    Device* device = nullptr;  // optional: a recording stand-in is used when none is given
    Achievements* achievements = nullptr;  // optional: the local stand-in is used when none is given
};

// Supplies room maps by name (from data/rooms, or from memory in tests); nothing when the map cannot be read.
// Shared and never changed once made, so that asking whether a big map can be read, and entering it, copy
// nothing in the frame.
using RoomSource = std::function<std::shared_ptr<const RoomData>(const std::string& name)>;
// A source that makes each map anew (the tests' rooms in memory) gives it by value.
using RoomMaker = std::function<std::optional<RoomData>(const std::string& name)>;
// Told which rooms a change may soon ask the source for, so that it can read them ahead.
using RoomReadAhead = std::function<void(const std::vector<std::string>& names)>;
// A room's own creation step, run after its instances are created and before room start.
using RoomCreation = std::function<void()>;

class World {
public:
    World(KindRegistry& kinds, SpriteRegistry& sprites, Backends backends);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that free game functions act on (the most recently made one that still exists).
    static World& current();
    static bool has_current();

    KindRegistry& kinds() { return kinds_; }
    SpriteRegistry& sprites() { return sprites_; }
    Renderer& renderer() { return *backends_.renderer; }
    Audio& audio() { return *backends_.audio; }
    Clock& clock() { return *backends_.clock; }
    Device& device() { return *backends_.device; }
    Achievements& achievements() { return *backends_.achievements; }
    Input& input() { return input_; }
    Random& random() { return random_; }

    // ---- Instances ----
    using Init = std::function<void(Instance&)>;
    // Creates an instance on a layer (by name, any case) or at a depth; `init` runs before the creation handler.
    Instance* create(KindId kind, double x, double y, const std::string& layer, const Init& init = {});
    Instance* create_depth(KindId kind, double x, double y, double depth, const Init& init = {});
    template <class T>
    T* create(double x, double y, const std::string& layer, const Init& init = {}) {
        return static_cast<T*>(create(kind_id_of<T>, x, y, layer, init));
    }
    template <class T>
    T* create_depth(double x, double y, double depth, const Init& init = {}) {
        return static_cast<T*>(create_depth(kind_id_of<T>, x, y, depth, init));
    }
    // Runs the destroy handler now; the instance is removed at the next safe point.
    void destroy(Instance& inst, bool run_handler = true);
    void destroy(InstanceId id);
    void destroy_all(KindId family);
    // Changes the instance into another kind in place: same id, built-in state and same-named fields kept,
    // the new kind's creation run. Returns the new object (the old pointer is no longer valid after the frame).
    Instance* change_kind(Instance& inst, KindId new_kind, bool run_creation = true);

    // Lookups skip destroyed and suspended instances.
    Instance* find(InstanceId id) const;
    Instance* find_including_suspended(InstanceId id) const;
    bool exists(KindId family) const { return first(family) != nullptr; }
    bool exists(InstanceId id) const { return find(id) != nullptr; }
    int count(KindId family) const;
    Instance* first(KindId family) const;
    Instance* nth(KindId family, int n) const;
    Instance* nearest(double x, double y, KindId family, const Instance* except = nullptr) const;
    // Visits every live, active instance of the family; safe against creation and destruction inside.
    void for_each(KindId family, const std::function<void(Instance&)>& fn);
    // The same, suspended instances too: for a count that must hold whatever the view shows.
    void for_each_including_suspended(KindId family, const std::function<void(Instance&)>& fn);
    template <class T>
    T* first() const { return static_cast<T*>(first(kind_id_of<T>)); }
    template <class T>
    bool exists() const { return exists(kind_id_of<T>); }
    template <class T>
    void for_each(const std::function<void(T&)>& fn) {
        for_each(kind_id_of<T>, [&](Instance& i) { fn(static_cast<T&>(i)); });
    }
    size_t instance_count_all() const;  // live instances, suspended included

    // ---- Collision (bounding boxes of the mask, or of the sprite) ----
    bool bbox(const Instance& inst, Rect& out) const;
    bool bbox_at(const Instance& inst, double x, double y, Rect& out) const;
    // The box relative to the instance's position (bbox_at adds x and y to it); false when it has no shape. A
    // caller testing many places reads it once.
    bool box_offsets(const Instance& inst, Rect& out) const;
    // First instance of the family that the caller's shape overlaps when placed at (x, y).
    Instance* place_meeting(const Instance& self, double x, double y, KindId family) const;
    std::vector<Instance*> place_list(const Instance& self, double x, double y, KindId family) const;
    // The boxes, as the queries above see them, of the family's members other than except that overlap r, joined
    // where they touch (see box_merge.hpp): a box with width and height meets one of them exactly when it meets
    // a member. Lets a mover test many nearby places for one query. When the answer came from the static bodies
    // alone, returns static_bodies_serial(): the answer holds while that stays the same; else 0.
    std::uint64_t overlapping_boxes(const Rect& r, KindId family, const Instance* except,
                                    std::vector<Rect>& out) const;
    // Changes whenever what the queries see of the static bodies may change; never 0, except while a change is
    // pending that the next query takes in. Unique across worlds.
    std::uint64_t static_bodies_serial() const;
    Instance* collision_point(double x, double y, KindId family, const Instance* except = nullptr) const;
    Instance* collision_rect(const Rect& r, KindId family, const Instance* except = nullptr) const;
    bool overlaps(const Instance& a, const Instance& b) const;

    // ---- Suspension ----
    // Suspends every instance lying wholly outside (or inside) the rectangle, except `except` and the static
    // bodies: the ground, walls and zones that awake movers collide with wherever the view is.
    void suspend_region(const Rect& r, bool outside, const Instance* except);
    // Wakes every suspended instance of the family, or every one touching the rectangle.
    void wake_family(KindId family);
    void wake_region(const Rect& r);
    void suspend(Instance& inst);

    // ---- Rooms ----
    void set_room_source(RoomSource source) { room_source_ = std::move(source); }
    void set_room_source(RoomMaker maker);
    void set_room_read_ahead(RoomReadAhead read_ahead) { room_read_ahead_ = std::move(read_ahead); }
    // The rooms the next change may lead to; what the source gives for them stays the same.
    void read_rooms_ahead(const std::vector<std::string>& names) {
        if (room_read_ahead_) room_read_ahead_(names);
    }
    void set_room_order(std::vector<std::string> order) { room_order_ = std::move(order); }
    const std::vector<std::string>& room_order() const { return room_order_; }
    void set_room_creation(const std::string& room, RoomCreation fn) { room_creation_[room] = std::move(fn); }
    // Enters the first room at once (start of the run).
    bool start(const std::string& room);
    // Asks for a room change after this frame; false when the room is unknown.
    bool goto_room(const std::string& room);
    bool goto_next_room();
    void restart_room() { goto_room(room_name_); }
    const std::string& room() const { return room_name_; }
    int room_width() const { return room_width_; }
    int room_height() const { return room_height_; }
    bool room_exists(const std::string& name) const;
    // True when the room's map can be read now; a room of the order may exist and still fail to load.
    bool room_readable(const std::string& name) const { return room_source_ && room_source_(name) != nullptr; }
    const std::string& pending_room() const { return pending_room_; }

    // ---- Layers ----
    int layer_index(const std::string& name) const;  // -1 when the room has no such layer (any case)
    bool layer_exists(const std::string& name) const { return layer_index(name) >= 0; }
    Layer* layer(const std::string& name);
    const std::vector<Layer>& layers() const { return layers_; }
    // New with every room entered, as the layers change only then.
    std::uint64_t layers_serial() const { return layers_serial_; }
    // The tile layers' pieces drawn so far.
    const TileChunks& tile_chunks() const { return tile_chunks_; }

    // ---- View and speed ----
    View& view() { return view_; }
    const View& view() const { return view_; }
    void set_game_speed(double fps) { game_speed_ = fps > 0 ? fps : game_speed_; }
    double game_speed() const { return game_speed_; }
    // Holds the whole game for a wall-clock time, bounded (hit-stop).
    void stall(double ms);
    static constexpr double max_stall_ms = 300;
    std::uint64_t frame() const { return frame_; }
    // Where room coordinates start on the current drawing target: the view corner while the draw phase runs,
    // (0, 0) while drawing over the screen.
    double draw_origin_x() const { return drawing_gui_ ? 0 : view_.x; }
    double draw_origin_y() const { return drawing_gui_ ? 0 : view_.y; }
    // A static body that was moved by code tells the world, so collision sees its new place in this frame.
    void static_body_moved() ;
    double fps_measured() const { return fps_measured_; }

    // ---- The frame ----
    void step_frame();
    // Sets a built-in field (x, depth, image_xscale, ...) or a declared one by name.
    bool set_value(Instance& inst, const std::string& name, const FieldValue& value);
    Color clear_color = c_black;
    bool draw_enabled = true;  // draw handlers run whatever the renderer; tests may skip them
    // Drawn over the finished frame, screen and all, in view coordinates (a debug overlay); none by default.
    std::function<void()> draw_overlay;

    struct Impl;  // the instance store, kept out of this header

private:
    void visit(KindId family, bool suspended_too, const std::function<void(Instance&)>& fn);

    std::unique_ptr<Impl> impl_;
    KindRegistry& kinds_;
    SpriteRegistry& sprites_;
    Backends backends_;
    std::unique_ptr<Device> own_device_;
    std::unique_ptr<Achievements> own_achievements_;
    Input input_;
    Random random_;
    RoomSource room_source_;
    RoomReadAhead room_read_ahead_;
    std::vector<std::string> room_order_;
    std::map<std::string, RoomCreation> room_creation_;
    std::string room_name_;
    std::string pending_room_;
    int room_width_ = 1024, room_height_ = 576;
    std::vector<Layer> layers_;
    std::uint64_t layers_serial_ = new_lookup_serial();
    TileChunks tile_chunks_;
    View view_;
    double game_speed_ = 60;
    std::uint64_t frame_ = 0;
    int frames_in_room_ = 0;  // frames run since the room started
    double fps_measured_ = 60;
    double last_frame_ms_ = 0;
    bool drawing_gui_ = false;

    friend struct WorldAccess;
    Instance* add_instance(std::unique_ptr<Instance> inst, KindId kind, double x, double y, int layer,
                           double depth, const Init& init, bool run_creation);
    void sweep();
    // Wakes or suspends one instance; a static body that changes tells the grid.
    void set_active(Instance& inst, bool active);
    void enter_room(const std::string& name);
    void run_phase(void (Instance::*handler)(), HandlerBit bit);
    void run_timers();
    void run_motion();
    void run_collisions();
    void run_animation();
    void run_pointer();
    void run_draw();
};

// Collision boxes are asked for many times a frame; inline, they cost no call.
inline bool World::box_offsets(const Instance& inst, Rect& out) const {
    SpriteId m = sprites_.valid(inst.mask_index) ? inst.mask_index : inst.sprite_index;
    if (!sprites_.valid(m)) return false;
    const SpriteInfo& s = sprites_.info(m);
    double l = (s.bbox.left - s.origin_x) * inst.image_xscale;
    double r = (s.bbox.right + 1 - s.origin_x) * inst.image_xscale;
    double t = (s.bbox.top - s.origin_y) * inst.image_yscale;
    double b = (s.bbox.bottom + 1 - s.origin_y) * inst.image_yscale;
    out = Rect{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
    return true;
}

inline bool World::bbox_at(const Instance& inst, double px, double py, Rect& out) const {
    Rect o;
    if (!box_offsets(inst, o)) return false;
    out = Rect{px + o.x1, py + o.y1, px + o.x2, py + o.y2};
    return out.x2 > out.x1 && out.y2 > out.y1;
}

inline bool World::bbox(const Instance& inst, Rect& out) const { return bbox_at(inst, inst.x, inst.y, out); }

// A layer that code names, looked up once per room instead of by name each time it is checked.
class LayerName {
public:
    explicit LayerName(const char* name) : name_(name) {}
    int index(const World& w) const {
        return kept_.get(w.layers_serial(), [&] { return w.layer_index(name_); });
    }
    bool exists_in(const World& w) const { return index(w) >= 0; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    KeptAnswer<int> kept_;
};

}  // namespace platform
