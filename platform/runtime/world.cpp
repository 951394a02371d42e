#include "platform/runtime/world.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>

#include "platform/io/background_commits.hpp"
#include "platform/runtime/box_merge.hpp"
#include "platform/runtime/frame_costs.hpp"
#include "platform/runtime/heap_giveback.hpp"
#include "platform/runtime/worker_pool.hpp"

namespace platform {

namespace {
World* current_world = nullptr;

bool same_name(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char p, char q) {
               return std::tolower(static_cast<unsigned char>(p)) == std::tolower(static_cast<unsigned char>(q));
           });
}

bool rects_overlap(const Rect& a, const Rect& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// The phases that visit an instance of the kind: the handlers its class has, and collisions when it collides.
std::uint8_t phases_of(const KindInfo& k) {
    return static_cast<std::uint8_t>(k.handlers | (k.collides_with.empty() ? 0 : collision_phase));
}

// The line for a room value that its instance did not take.
void tell_refused(const std::string& room, const std::string& kind, Instance& inst, const std::string& field,
                  const FieldValue& value) {
    const FieldEntry* f = inst.fields().find(field);
    const std::string* text = std::get_if<std::string>(&value);
    if (f && f->type == FieldType::choice && text)
        std::fprintf(stderr, "room %s: %s field %s has no value \"%s\"\n", room.c_str(), kind.c_str(),
                     field.c_str(), text->c_str());
    else
        std::fprintf(stderr, "room %s: %s has no field %s of that type\n", room.c_str(), kind.c_str(),
                     field.c_str());
}
}  // namespace

// Solid things that do not move by themselves live in a grid, so that ground tests stay cheap with many movers.
// Only live, awake bodies are entered, and each entry carries what a query tests, so a query reads no instance
// it rejects; a body that dies, sleeps or wakes marks the grid for rebuilding.
struct StaticGrid {
    static constexpr double cell = 64;
    int cols = 0, rows = 0;
    struct Entry {
        Rect box;  // static bodies keep their box until the grid sees them move
        Instance* inst;
        std::uint64_t order;     // the instance's creation order, so that choosing among hits reads no instance
        std::uint64_t families;  // its bits of the families that take the grid (see World::Impl)
        KindId kind;
    };
    std::vector<Entry> entries;        // by cell, row by row
    std::vector<std::uint32_t> first;  // entries of cell i: [first[i], first[i + 1])
    struct Snapshot {
        Instance* inst;
        double x, y, xs, ys;
        SpriteId sprite, mask;
    };
    std::vector<Snapshot> snapshot;
    bool dirty = true;
    std::uint64_t serial = 0;  // of the last rebuild

    // The cells a box [lo, hi) reaches into along one axis; a box outside the room lies in the edge cells, and
    // one that is empty or reversed (or NaN) in the cell of lo. Bodies are entered exactly; a query may take one
    // cell more where hi falls on a cell's edge, which costs less than finding out.
    static void span(double lo, double hi, int n, bool exact, int& from, int& to) {
        const double a = lo * (1 / cell), b = hi * (1 / cell);
        if (a >= 0 && a < n && b >= 0 && b < n) {  // inside the room, as nearly every box is
            from = static_cast<int>(a);
            const int t = static_cast<int>(b);
            to = std::max(from, exact ? t - (t == b) : t);
            return;
        }
        const double last = n - 1;
        from = static_cast<int>(std::max(0.0, std::min(a, last)));
        const double end = std::max(0.0, std::min(b, last + 1));
        const int t = static_cast<int>(end);
        to = std::max(from, std::min(t - (t > 0 && t == end), n - 1));
    }
    template <class Fn>
    void for_cells(const Rect& r, Fn&& fn) const {
        int c0, c1, r0, r1;
        span(r.x1, r.x2, cols, true, c0, c1);
        span(r.y1, r.y2, rows, true, r0, r1);
        for (int cy = r0; cy <= r1; ++cy)
            for (int cx = c0; cx <= c1; ++cx) fn(static_cast<size_t>(cy * cols + cx));
    }
    // The entries of the cells r covers, each body once: in the first of those cells it lies in, which past the
    // query's first column (row) is the one its box starts in. A body outside the room lies in the edge cells,
    // where the same test holds.
    template <class Fn>
    void for_entries(const Rect& r, Fn&& fn) const {
        for_in_cells(r, entries, first, [](const Entry& e) -> const Rect& { return e.box; }, fn);
    }
    template <class T, class BoxOf, class Fn>
    void for_in_cells(const Rect& r, const std::vector<T>& items, const std::vector<std::uint32_t>& starts,
                      BoxOf&& box_of, Fn&& fn) const {
        int c0, c1, r0, r1;
        span(r.x1, r.x2, cols, false, c0, c1);
        span(r.y1, r.y2, rows, false, r0, r1);
        constexpr double before_all = -std::numeric_limits<double>::infinity();
        for (int cy = r0; cy <= r1; ++cy) {
            const auto row = static_cast<size_t>(cy * cols);
            const double top = cy == r0 ? before_all : cy * cell;
            for (int cx = c0; cx <= c1; ++cx) {
                const double left = cx == c0 ? before_all : cx * cell;
                const auto c = row + static_cast<size_t>(cx);
                for (std::uint32_t i = starts[c], end = starts[c + 1]; i < end; ++i) {
                    const Rect& b = box_of(items[i]);
                    if ((b.x1 >= left) & (b.y1 >= top)) fn(items[i]);
                }
            }
        }
    }
    // Items grouped by the cells their boxes lie in, order kept within a cell.
    template <class T, class BoxOf>
    void file_by_cell(const std::vector<T>& items, BoxOf&& box_of, std::vector<T>& out,
                      std::vector<std::uint32_t>& starts) const {
        std::vector<std::pair<size_t, size_t>> placed;  // (cell, item)
        for (size_t i = 0; i < items.size(); ++i)
            for_cells(box_of(items[i]), [&](size_t c) { placed.emplace_back(c, i); });
        starts.assign(static_cast<size_t>(cols * rows) + 1, 0);
        for (const auto& pl : placed) ++starts[pl.first + 1];
        for (size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
        out.resize(placed.size());
        std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
        for (const auto& pl : placed) out[next[pl.first]++] = items[pl.second];
    }

    std::vector<Entry> bodies;  // each entered body once, in creation order
    // A family's boxes joined where they touch, by cell, made when first asked for after a rebuild.
    struct Cover {
        std::uint64_t bit;
        std::vector<Rect> boxes;
        std::vector<std::uint32_t> first;
    };
    std::vector<Cover> covers;
    const Cover& cover(std::uint64_t bit) {
        for (const Cover& c : covers)
            if (c.bit == bit) return c;
        std::vector<Rect> member_boxes;
        for (const Entry& e : bodies)
            if (e.families & bit) member_boxes.push_back(e.box);
        Cover& c = covers.emplace_back(Cover{bit, {}, {}});
        file_by_cell(merge_touching_boxes(std::move(member_boxes)), [](const Rect& b) -> const Rect& { return b; },
                     c.boxes, c.first);
        return c;
    }
};

// One thing the draw phase draws: an instance or a background layer.
struct DrawEntry {
    double depth;
    std::uint64_t order;
    Instance* inst;
    const Layer* layer;
    bool gui;  // its kind draws over the screen, read without reaching the instance
    bool operator==(const DrawEntry&) const = default;
};

namespace {
// Farther first, then by creation.
bool draws_before(const DrawEntry& a, const DrawEntry& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
}

// The gathered list comes in creation order (layers first), and a frame holds few depths: each entry goes to
// the end of its depth's run, which gives what a stable sort would without sorting hundreds of entries every
// frame that something is made or goes. A list out of that order, or with a depth that is no number, is sorted.
void order_for_drawing(const std::vector<DrawEntry>& in, std::vector<DrawEntry>& out, std::vector<double>& depths,
                       std::vector<std::size_t>& run_end) {
    depths.clear();
    bool by_creation = true;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const DrawEntry& e = in[i];
        if (std::isnan(e.depth) || (i > 0 && e.order < in[i - 1].order)) by_creation = false;
        if (depths.empty() || depths.back() != e.depth) depths.push_back(e.depth);
    }
    if (!by_creation) {
        out = in;
        std::stable_sort(out.begin(), out.end(), draws_before);
        return;
    }
    std::sort(depths.begin(), depths.end(), std::greater<>());
    depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
    auto run_of = [&](double d) {
        return static_cast<std::size_t>(std::lower_bound(depths.begin(), depths.end(), d, std::greater<>()) -
                                        depths.begin());
    };
    run_end.assign(depths.size() + 1, 0);
    for (const DrawEntry& e : in) ++run_end[run_of(e.depth) + 1];
    for (std::size_t r = 1; r < run_end.size(); ++r) run_end[r] += run_end[r - 1];
    out.resize(in.size());
    for (const DrawEntry& e : in) out[run_end[run_of(e.depth)]++] = e;
}
}  // namespace

struct World::Impl {
    static std::uint64_t order_of(const Instance& p) { return p.order_; }
    std::vector<std::unique_ptr<Instance>> order;
    std::unordered_map<InstanceId, Instance*> by_id;
    std::vector<std::vector<Instance*>> by_kind;
    std::vector<std::unique_ptr<Instance>> graveyard;  // replaced by a kind change during this phase
    std::vector<char> family_static;                   // every descendant is a static body
    // The first 64 such families have a bit each, and every kind the bits of those it belongs to, so that a grid
    // entry answers membership by itself.
    std::vector<std::uint64_t> family_bit, kind_families;
    // By family: the entries its kinds' lists hold, the dead that no sweep has reached yet included, so that a
    // query of a family with none reads no list.
    std::vector<int> family_members;
    void count_members(const KindRegistry& kinds, KindId kind, int n) {
        for (KindId f = kind; f != no_kind; f = kinds.info(f).parent) family_members[static_cast<size_t>(f)] += n;
    }
    StaticGrid grid;
    // What the last frame drew, as gathered and in drawing order: a frame that gathers the same list draws in
    // the same order without sorting again.
    std::vector<DrawEntry> drawn_gathered, drawn_sorted, gathering;
    std::vector<double> draw_depths;  // room for ordering them
    std::vector<std::size_t> draw_runs;
    InstanceId next_id = 100001;
    std::uint64_t next_order = 1;
    bool dirty = false;
    // What died since the last sweep and the kinds it was of, so that a sweep reads only the lists it changes.
    std::vector<Instance*> dying;
    std::vector<KindId> dying_kinds;
    std::vector<char> kind_dying;  // by kind: already in dying_kinds
};

World::World(KindRegistry& kinds, SpriteRegistry& sprites, Backends backends)
    : impl_(std::make_unique<Impl>()), kinds_(kinds), sprites_(sprites), backends_(backends) {
    if (!backends_.renderer || !backends_.audio || !backends_.clock)
        throw std::invalid_argument("World needs a renderer, an audio device and a clock");
    if (!backends_.device) {
        own_device_ = std::make_unique<RecordingDevice>();
        backends_.device = own_device_.get();
    }
    if (!backends_.achievements) {
        own_achievements_ = std::make_unique<LocalAchievements>();
        backends_.achievements = own_achievements_.get();
    }
    impl_->by_kind.resize(kinds_.size());
    impl_->kind_dying.resize(kinds_.size());
    impl_->family_members.resize(kinds_.size());
    impl_->family_static.resize(kinds_.size());
    for (size_t k = 0; k < kinds_.size(); ++k) {
        const auto& d = kinds_.info(static_cast<KindId>(k)).descendants;
        impl_->family_static[k] = !d.empty() && std::all_of(d.begin(), d.end(), [&](KindId c) {
            return kinds_.info(c).static_body;
        });
    }
    impl_->family_bit.assign(kinds_.size(), 0);
    impl_->kind_families.assign(kinds_.size(), 0);
    int bits = 0;
    for (size_t k = 0; k < kinds_.size() && bits < 64; ++k) {
        if (!impl_->family_static[k]) continue;
        impl_->family_bit[k] = std::uint64_t{1} << bits++;
        for (KindId d : kinds_.info(static_cast<KindId>(k)).descendants)
            impl_->kind_families[static_cast<size_t>(d)] |= impl_->family_bit[k];
    }
    current_world = this;
}

World::~World() {
    tile_chunks_.release(renderer());
    if (current_world == this) current_world = nullptr;
}

World& World::current() {
    if (!current_world) throw std::logic_error("no world");
    return *current_world;
}

bool World::has_current() { return current_world != nullptr; }

// ---------------------------------------------------------------- instances

Instance* World::add_instance(std::unique_ptr<Instance> inst, KindId kind, double x, double y, int layer,
                              double depth, const Init& init, bool run_creation) {
    Instance* p = inst.get();
    p->id_ = impl_->next_id++;
    p->kind_ = kind;
    p->handlers_ = phases_of(kinds_.info(kind));
    p->world_ = this;
    p->order_ = impl_->next_order++;
    p->x = p->xstart = p->xprevious = x;
    p->y = p->ystart = p->yprevious = y;
    p->layer = layer;
    p->depth = depth;
    if (const std::string& sp = kinds_.info(kind).sprite; !sp.empty()) p->sprite_index = sprites_.get(sp);
    impl_->order.push_back(std::move(inst));
    impl_->by_id[p->id_] = p;
    impl_->by_kind[static_cast<size_t>(kind)].push_back(p);
    impl_->count_members(kinds_, kind, 1);
    if (kinds_.info(kind).static_body) impl_->grid.dirty = true;
    if (init) init(*p);
    if (run_creation && p->alive_) p->on_create();
    return p;
}

Instance* World::create(KindId kind, double x, double y, const std::string& layer_name, const Init& init) {
    int li = layer_index(layer_name);
    double depth = li >= 0 ? layers_[static_cast<size_t>(li)].depth : 0;
    if (li < 0 && !layer_name.empty())
        std::fprintf(stderr, "room %s has no layer %s\n", room_name_.c_str(), layer_name.c_str());
    if (!kinds_.valid(kind) || !kinds_.info(kind).make) return nullptr;
    return add_instance(kinds_.info(kind).make(), kind, x, y, li, depth, init, true);
}

Instance* World::create_depth(KindId kind, double x, double y, double depth, const Init& init) {
    if (!kinds_.valid(kind) || !kinds_.info(kind).make) return nullptr;
    return add_instance(kinds_.info(kind).make(), kind, x, y, -1, depth, init, true);
}

void World::destroy(Instance& inst, bool run_handler) {
    if (!inst.alive_) return;
    inst.alive_ = false;  // first, so a destroy handler that destroys itself again does nothing
    impl_->dirty = true;
    impl_->dying.push_back(&inst);
    if (!impl_->kind_dying[static_cast<size_t>(inst.kind_)]) {
        impl_->kind_dying[static_cast<size_t>(inst.kind_)] = 1;
        impl_->dying_kinds.push_back(inst.kind_);
    }
    if (kinds_.info(inst.kind_).static_body) impl_->grid.dirty = true;
    if (run_handler) inst.on_destroy();
}

void World::destroy(InstanceId id) {
    if (Instance* p = find_including_suspended(id)) destroy(*p);
}

void World::destroy_all(KindId family) {
    for_each(family, [&](Instance& i) { destroy(i); });
}

Instance* World::change_kind(Instance& old, KindId new_kind, bool run_creation) {
    if (!old.alive_ || !kinds_.valid(new_kind) || !kinds_.info(new_kind).make) return nullptr;
    std::unique_ptr<Instance> fresh = kinds_.info(new_kind).make();
    Instance* p = fresh.get();
    static_cast<Instance&>(*p) = static_cast<const Instance&>(old);
    p->kind_ = new_kind;
    p->handlers_ = phases_of(kinds_.info(new_kind));
    // Fields that both kinds list under the same name and type carry over.
    const FieldTable& from = old.fields();
    p->fields().for_each([&](const FieldEntry& to) {
        const FieldEntry* src = from.find(to.name);
        if (src && src->type == to.type) copy_field(*src, old, to, *p);
    });
    auto& order = impl_->order;
    auto it = std::find_if(order.begin(), order.end(), [&](const auto& u) { return u.get() == &old; });
    if (it == order.end()) return nullptr;
    impl_->graveyard.push_back(std::move(*it));
    *it = std::move(fresh);
    old.alive_ = false;
    impl_->by_id[p->id_] = p;
    auto& from_list = impl_->by_kind[static_cast<size_t>(old.kind_)];
    impl_->count_members(kinds_, old.kind_, -static_cast<int>(std::erase(from_list, &old)));
    auto& to_list = impl_->by_kind[static_cast<size_t>(new_kind)];
    to_list.insert(std::upper_bound(to_list.begin(), to_list.end(), p,
                                    [](const Instance* a, const Instance* b) { return a->order_ < b->order_; }),
                   p);
    impl_->count_members(kinds_, new_kind, 1);
    if (kinds_.info(old.kind_).static_body || kinds_.info(new_kind).static_body) impl_->grid.dirty = true;
    impl_->dirty = true;
    if (run_creation) p->on_create();
    return p;
}

Instance* World::find(InstanceId id) const {
    Instance* p = find_including_suspended(id);
    return p && p->active_ ? p : nullptr;
}

Instance* World::find_including_suspended(InstanceId id) const {
    auto it = impl_->by_id.find(id);
    return it != impl_->by_id.end() && it->second->alive_ ? it->second : nullptr;
}

int World::count(KindId family) const {
    if (!kinds_.valid(family)) return 0;
    int n = 0;
    for (KindId k : kinds_.info(family).descendants)
        for (Instance* p : impl_->by_kind[static_cast<size_t>(k)]) n += p->alive_ && p->active_;
    return n;
}

Instance* World::first(KindId family) const {
    if (!kinds_.valid(family)) return nullptr;
    Instance* best = nullptr;
    for (KindId k : kinds_.info(family).descendants)
        for (Instance* p : impl_->by_kind[static_cast<size_t>(k)])
            if (p->alive_ && p->active_) {
                if (!best || p->order_ < best->order_) best = p;
                break;
            }
    return best;
}

Instance* World::nth(KindId family, int n) const {
    if (!kinds_.valid(family) || n < 0) return nullptr;
    std::vector<Instance*> all;
    for (KindId k : kinds_.info(family).descendants)
        for (Instance* p : impl_->by_kind[static_cast<size_t>(k)])
            if (p->alive_ && p->active_) all.push_back(p);
    if (static_cast<size_t>(n) >= all.size()) return nullptr;
    std::nth_element(all.begin(), all.begin() + n, all.end(),
                     [](const Instance* a, const Instance* b) { return a->order_ < b->order_; });
    return all[static_cast<size_t>(n)];
}

Instance* World::nearest(double x, double y, KindId family, const Instance* except) const {
    if (!kinds_.valid(family)) return nullptr;
    Instance* best = nullptr;
    double best_d = 0;
    for (KindId k : kinds_.info(family).descendants)
        for (Instance* p : impl_->by_kind[static_cast<size_t>(k)]) {
            if (!p->alive_ || !p->active_ || p == except) continue;
            double d = (p->x - x) * (p->x - x) + (p->y - y) * (p->y - y);
            if (!best || d < best_d || (d == best_d && p->order_ < best->order_)) best = p, best_d = d;
        }
    return best;
}

void World::for_each(KindId family, const std::function<void(Instance&)>& fn) { visit(family, false, fn); }

void World::for_each_including_suspended(KindId family, const std::function<void(Instance&)>& fn) {
    visit(family, true, fn);
}

void World::visit(KindId family, bool suspended_too, const std::function<void(Instance&)>& fn) {
    if (!kinds_.valid(family)) return;
    auto wanted = [suspended_too](const Instance* p) { return p->alive_ && (suspended_too || p->active_); };
    std::vector<Instance*> list;
    for (KindId k : kinds_.info(family).descendants)
        for (Instance* p : impl_->by_kind[static_cast<size_t>(k)])
            if (wanted(p)) list.push_back(p);
    std::sort(list.begin(), list.end(), [](const Instance* a, const Instance* b) { return a->order_ < b->order_; });
    for (Instance* p : list)
        if (wanted(p)) fn(*p);
}

size_t World::instance_count_all() const {
    size_t n = 0;
    for (const auto& u : impl_->order) n += u->alive_;
    return n;
}

// ---------------------------------------------------------------- collision

bool World::overlaps(const Instance& a, const Instance& b) const {
    Rect ra, rb;
    return bbox(a, ra) && bbox(b, rb) && rects_overlap(ra, rb);
}

void World::static_body_moved() { impl_->grid.dirty = true; }

namespace {
void rebuild_grid(StaticGrid& g, const World::Impl& impl, const KindRegistry& kinds, const World& world, int room_w,
                  int room_h) {
    g.cols = std::max(1, static_cast<int>(std::ceil(room_w / StaticGrid::cell)));
    g.rows = std::max(1, static_cast<int>(std::ceil(room_h / StaticGrid::cell)));
    g.snapshot.clear();
    g.bodies.clear();
    g.covers.clear();
    for (const auto& u : impl.order) {
        Instance* p = u.get();
        if (!p->alive() || !kinds.info(p->kind()).static_body) continue;
        g.snapshot.push_back({p, p->x, p->y, p->image_xscale, p->image_yscale, p->sprite_index, p->mask_index});
        Rect r;
        if (!p->active() || !world.bbox(*p, r)) continue;
        const KindId k = p->kind();
        g.bodies.push_back({r, p, World::Impl::order_of(*p), impl.kind_families[static_cast<size_t>(k)], k});
    }
    g.file_by_cell(g.bodies, [](const StaticGrid::Entry& e) -> const Rect& { return e.box; }, g.entries, g.first);
    g.dirty = false;
    g.serial = new_lookup_serial();
}

bool grid_moved(const StaticGrid& g) {
    for (const auto& s : g.snapshot) {
        const Instance* p = s.inst;
        if (!p->alive() || p->x != s.x || p->y != s.y || p->image_xscale != s.xs || p->image_yscale != s.ys ||
            p->sprite_index != s.sprite || p->mask_index != s.mask)
            return true;
    }
    return false;
}
}  // namespace

namespace {
// Visits the live, active members of a family whose box overlaps r, with that box, each once.
template <class Fn>
void visit_overlapping(const World& w, const KindRegistry& kinds, World::Impl& impl, const Rect& r, KindId family,
                       int room_w, int room_h, Fn&& fn) {
    if (!kinds.valid(family)) return;
    if (impl.family_static[static_cast<size_t>(family)]) {
        StaticGrid& g = impl.grid;
        if (g.dirty) rebuild_grid(g, impl, kinds, w, room_w, room_h);
        if (const std::uint64_t bit = impl.family_bit[static_cast<size_t>(family)])
            g.for_entries(r, [&](const StaticGrid::Entry& e) {
                // Every test at once: the outcome of each is hard to guess, a branch on it costs more.
                const Rect& b = e.box;
                if ((e.families & bit) != 0 && ((r.x1 < b.x2) & (b.x1 < r.x2) & (r.y1 < b.y2) & (b.y1 < r.y2)))
                    fn(e.inst, e.order, e.box);
            });
        else
            g.for_entries(r, [&](const StaticGrid::Entry& e) {
                if (rects_overlap(r, e.box) && kinds.is_a(e.kind, family)) fn(e.inst, e.order, e.box);
            });
        return;
    }
    if (impl.family_members[static_cast<size_t>(family)] == 0) return;
    Rect o;
    for (KindId k : kinds.info(family).descendants)
        for (Instance* p : impl.by_kind[static_cast<size_t>(k)])
            if (p->alive() && p->active() && w.bbox(*p, o) && rects_overlap(r, o)) fn(p, World::Impl::order_of(*p), o);
}
}  // namespace

namespace {
// The earliest made member of the family overlapping r, other than except.
Instance* first_overlapping(const World& w, const KindRegistry& kinds, World::Impl& impl, const Rect& r,
                            KindId family, const Instance* except, int room_w, int room_h) {
    Instance* hit = nullptr;
    std::uint64_t hit_order = 0;
    visit_overlapping(w, kinds, impl, r, family, room_w, room_h, [&](Instance* p, std::uint64_t order, const Rect&) {
        if (p != except && (!hit || order < hit_order)) hit = p, hit_order = order;
    });
    return hit;
}
}  // namespace

Instance* World::place_meeting(const Instance& self, double px, double py, KindId family) const {
    Rect me;
    if (!bbox_at(self, px, py, me)) return nullptr;
    return first_overlapping(*this, kinds_, *impl_, me, family, &self, room_width_, room_height_);
}

std::vector<Instance*> World::place_list(const Instance& self, double px, double py, KindId family) const {
    std::vector<Instance*> out;
    Rect me;
    if (!bbox_at(self, px, py, me)) return out;
    visit_overlapping(*this, kinds_, *impl_, me, family, room_width_, room_height_,
                      [&](Instance* p, std::uint64_t, const Rect&) {
                          if (p != &self) out.push_back(p);
                      });
    std::sort(out.begin(), out.end(), [](const Instance* a, const Instance* b) { return a->order_ < b->order_; });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::uint64_t World::static_bodies_serial() const { return impl_->grid.dirty ? 0 : impl_->grid.serial; }

std::uint64_t World::overlapping_boxes(const Rect& r, KindId family, const Instance* except,
                                       std::vector<Rect>& out) const {
    const auto f = static_cast<size_t>(family);
    const bool joinable = kinds_.valid(family) && impl_->family_static[f] && impl_->family_bit[f] != 0;
    // A member left out of the answer cannot be joined with its neighbours; a box with no width (or height)
    // can lie on the seam of two joined boxes and meet their union but neither.
    const bool member_excepted =
        except && except->alive() && except->active() && kinds_.is_a(except->kind(), family);
    const bool has_area = r.x2 > r.x1 && r.y2 > r.y1;
    if (!joinable || member_excepted || !has_area) {
        visit_overlapping(*this, kinds_, *impl_, r, family, room_width_, room_height_,
                          [&](Instance* p, std::uint64_t, const Rect& box) {
                              if (p != except) out.push_back(box);
                          });
        return 0;
    }
    StaticGrid& g = impl_->grid;
    if (g.dirty) rebuild_grid(g, *impl_, kinds_, *this, room_width_, room_height_);
    const StaticGrid::Cover& c = g.cover(impl_->family_bit[f]);
    g.for_in_cells(r, c.boxes, c.first, [](const Rect& b) -> const Rect& { return b; }, [&](const Rect& b) {
        if (rects_overlap(r, b)) out.push_back(b);
    });
    return g.serial;
}

Instance* World::collision_point(double px, double py, KindId family, const Instance* except) const {
    return collision_rect(Rect{px, py, px + 1e-9, py + 1e-9}, family, except);
}

Instance* World::collision_rect(const Rect& r, KindId family, const Instance* except) const {
    return first_overlapping(*this, kinds_, *impl_, r, family, except, room_width_, room_height_);
}

// ---------------------------------------------------------------- suspension

void World::set_active(Instance& inst, bool active) {
    if (inst.active_ == active) return;
    inst.active_ = active;
    if (kinds_.info(inst.kind_).static_body) impl_->grid.dirty = true;
}

void World::suspend(Instance& inst) { set_active(inst, false); }

// Static bodies stay: they do nothing by themselves, and whatever is awake must still stand on them and touch
// them wherever the view is.
void World::suspend_region(const Rect& r, bool outside, const Instance* except) {
    for (const auto& u : impl_->order) {
        Instance* p = u.get();
        if (!p->alive_ || !p->active_ || p == except || kinds_.info(p->kind_).static_body) continue;
        Rect b;
        if (!bbox(*p, b)) b = Rect{p->x, p->y, p->x + 1e-9, p->y + 1e-9};
        if (rects_overlap(r, b) != outside) p->active_ = false;  // never a static body
    }
}

void World::wake_family(KindId family) {
    if (!kinds_.valid(family)) return;
    for (KindId k : kinds_.info(family).descendants)
        for (Instance* p : impl_->by_kind[static_cast<size_t>(k)]) set_active(*p, true);
}

void World::wake_region(const Rect& r) {
    for (const auto& u : impl_->order) {
        Instance* p = u.get();
        if (!p->alive_ || p->active_) continue;
        Rect b;
        if (!bbox(*p, b)) b = Rect{p->x, p->y, p->x + 1e-9, p->y + 1e-9};
        if (rects_overlap(r, b)) set_active(*p, true);
    }
}

// ---------------------------------------------------------------- rooms and layers

bool World::room_exists(const std::string& name) const {
    if (std::find(room_order_.begin(), room_order_.end(), name) != room_order_.end()) return true;
    return room_readable(name);
}

void World::set_room_source(RoomMaker maker) {
    room_source_ = [maker = std::move(maker)](const std::string& name) -> std::shared_ptr<const RoomData> {
        std::optional<RoomData> made = maker ? maker(name) : std::nullopt;
        return made ? std::make_shared<const RoomData>(std::move(*made)) : nullptr;
    };
}

bool World::goto_room(const std::string& name) {
    if (!room_exists(name)) {
        std::fprintf(stderr, "unknown room %s\n", name.c_str());
        return false;
    }
    pending_room_ = name;
    return true;
}

bool World::goto_next_room() {
    auto it = std::find(room_order_.begin(), room_order_.end(), room_name_);
    if (it == room_order_.end() || ++it == room_order_.end()) return false;
    return goto_room(*it);
}

bool World::start(const std::string& name) {
    if (!room_exists(name)) return false;
    enter_room(name);
    return true;
}

int World::layer_index(const std::string& name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (same_name(layers_[i].name, name)) return static_cast<int>(i);
    return -1;
}

Layer* World::layer(const std::string& name) {
    int i = layer_index(name);
    return i >= 0 ? &layers_[static_cast<size_t>(i)] : nullptr;
}

bool World::set_value(Instance& inst, const std::string& name, const FieldValue& value) {
    const double* d = std::get_if<double>(&value);
    const bool* b = std::get_if<bool>(&value);
    struct Builtin {
        const char* name;
        double Instance::*field;
    };
    static constexpr Builtin builtins[] = {
        {"x", &Instance::x},
        {"y", &Instance::y},
        {"depth", &Instance::depth},
        {"image_xscale", &Instance::image_xscale},
        {"image_yscale", &Instance::image_yscale},
        {"image_angle", &Instance::image_angle},
        {"image_alpha", &Instance::image_alpha},
        {"image_index", &Instance::image_index},
        {"image_speed", &Instance::image_speed},
        {"hspeed", &Instance::hspeed},
        {"vspeed", &Instance::vspeed},
    };
    for (const auto& bi : builtins)
        if (name == bi.name) {
            if (!d || !std::isfinite(*d)) return false;
            inst.*(bi.field) = *d;
            return true;
        }
    if (name == "visible" || name == "persistent") {
        bool v = b ? *b : (d && *d != 0);
        if (!b && !d) return false;
        (name == "visible" ? inst.visible : inst.persistent) = v;
        return true;
    }
    if (name == "sprite_index" || name == "mask_index") {
        const std::string* s = std::get_if<std::string>(&value);
        if (!s) return false;
        (name == "sprite_index" ? inst.sprite_index : inst.mask_index) = sprites_.get(*s);
        return true;
    }
    return inst.set_field(name, value);
}

void World::enter_room(const std::string& room_to_enter) {
    const std::string name = room_to_enter;  // may be pending_room_ itself, cleared next
    pending_room_.clear();
    const std::shared_ptr<const RoomData> data = room_source_ ? room_source_(name) : nullptr;
    if (!data) {
        std::fprintf(stderr, "room %s could not be loaded\n", name.c_str());
        return;
    }
    if (!room_name_.empty()) {
        for (size_t i = 0; i < impl_->order.size(); ++i) {
            Instance* p = impl_->order[i].get();
            if (p->alive_ && p->active_) p->on_room_end();
        }
    }
    std::vector<std::string> old_layer_names;
    for (const auto& l : layers_) old_layer_names.push_back(l.name);
    for (const auto& u : impl_->order)
        if (!u->persistent) destroy(*u, false);
    sweep();

    room_name_ = name;
    room_width_ = data->width;
    room_height_ = data->height;
    clear_color = data->background;
    layers_.clear();
    layers_serial_ = new_lookup_serial();
    // The grids are shared with the map; a map whose maker did not lay them out has them laid out here.
    using Grids = std::vector<std::vector<TileGrid>>;
    const std::shared_ptr<const Grids> grids =
        data->layer_grids.size() == data->layers.size()
            ? std::shared_ptr<const Grids>(data, &data->layer_grids)
            : std::make_shared<const Grids>(lay_out_tile_grids(*data));
    std::vector<SpriteId> tileset_sprites;
    for (const TilesetData& ts : data->tilesets) tileset_sprites.push_back(sprites_.get(ts.sprite));
    for (size_t li = 0; li < data->layers.size(); ++li) {
        const LayerData& ld = data->layers[li];
        Layer l;
        l.name = ld.name;
        l.type = ld.type;
        l.depth = ld.depth;
        l.visible = ld.visible;
        l.x = ld.x;
        l.y = ld.y;
        l.color = ld.color;
        l.sprite = ld.sprite.empty() ? no_sprite : sprites_.get(ld.sprite);
        if (!(*grids)[li].empty()) {
            l.tiles = std::shared_ptr<const std::vector<TileGrid>>(grids, &(*grids)[li]);
            l.tileset_sprites = tileset_sprites;
        }
        layers_.push_back(std::move(l));
    }
    tile_chunks_.start_room(layers_.size());
    for (const auto& u : impl_->order) {
        Instance* p = u.get();
        if (p->layer >= 0 && static_cast<size_t>(p->layer) < old_layer_names.size())
            p->layer = layer_index(old_layer_names[static_cast<size_t>(p->layer)]);
        else
            p->layer = -1;
    }
    view_.x = view_.y = 0;
    impl_->grid.dirty = true;

    // Placed instances: defaults, instance values, creation, creation values, in map order.
    for (size_t li = 0; li < data->layers.size(); ++li) {
        for (const PlacedInstance& pi : data->layers[li].instances) {
            KindId k = kinds_.find_nameable(pi.kind);
            if (k == no_kind || !kinds_.info(k).make) {
                std::fprintf(stderr, "room %s: unknown kind %s skipped\n", name.c_str(), pi.kind.c_str());
                continue;
            }
            auto init = [&](Instance& inst) {
                for (const auto& [field, value] : pi.values)
                    if (!set_value(inst, field, value)) tell_refused(name, pi.kind, inst, field, value);
                // A placed rectangle sizes the instance to it, measured against the sprite's own picture, which
                // the map was drawn with, whatever picture the sprite shows now.
                if (pi.width > 0 && pi.height > 0 && sprites_.valid(inst.sprite_index)) {
                    const SpriteShape& s = sprites_.info(inst.sprite_index).declared;
                    inst.image_xscale = pi.width / s.width;
                    inst.image_yscale = pi.height / s.height;
                }
            };
            Instance* inst = add_instance(kinds_.info(k).make(), k, pi.x, pi.y, static_cast<int>(li),
                                          layers_[li].depth, init, true);
            for (const auto& [field, value] : pi.creation_values)
                if (inst->alive_ && !set_value(*inst, field, value)) tell_refused(name, pi.kind, *inst, field, value);
        }
    }
    if (auto it = room_creation_.find(name); it != room_creation_.end() && it->second) it->second();
    for (size_t i = 0; i < impl_->order.size(); ++i) {
        Instance* p = impl_->order[i].get();
        if (p->alive_ && p->active_) p->on_room_start();
    }
    sweep();
    frames_in_room_ = 0;
}

// ---------------------------------------------------------------- the frame

void World::stall(double ms) {
    if (ms > 0) clock().stall_ms(std::min(ms, max_stall_ms));
}

void World::sweep() {
    impl_->graveyard.clear();
    if (!impl_->dirty) return;
    impl_->dirty = false;
    auto dead = [](const Instance* p) { return !p->alive_; };
    for (KindId k : impl_->dying_kinds) {
        const auto gone = std::erase_if(impl_->by_kind[static_cast<size_t>(k)], dead);
        impl_->count_members(kinds_, k, -static_cast<int>(gone));
        impl_->kind_dying[static_cast<size_t>(k)] = 0;
    }
    impl_->dying_kinds.clear();
    // A kind change hands the id on to the new object; only an id whose object died goes.
    for (const Instance* p : impl_->dying)
        if (auto it = impl_->by_id.find(p->id_); it != impl_->by_id.end() && !it->second->alive_)
            impl_->by_id.erase(it);
    impl_->dying.clear();
    std::erase_if(impl_->order, [](const std::unique_ptr<Instance>& u) { return !u->alive_; });
}

void World::run_phase(void (Instance::*handler)(), HandlerBit bit) {
    auto& order = impl_->order;
    for (size_t i = 0, n = order.size(); i < n; ++i) {
        Instance* p = order[i].get();
        if (p->alive_ && p->active_ && (p->handlers_ & bit)) (p->*handler)();
    }
    sweep();
}

void World::run_timers() {
    auto& order = impl_->order;
    for (size_t i = 0, n = order.size(); i < n; ++i) {
        Instance* p = order[i].get();
        if (!p->alive_ || !p->active_) continue;
        bool running = false;
        for (int a : p->alarm) running |= a > 0;  // most instances have none, and this loop needs no branch
        if (!running) continue;
        for (int t = 0; t < timer_count; ++t) {
            int& a = p->alarm[static_cast<size_t>(t)];
            if (a <= 0 || --a != 0) continue;
            a = -1;
            p->on_alarm(t);
            p = order[i].get();  // a kind change inside a timer replaces the object at this place
            if (!p->alive_ || !p->active_) break;
        }
    }
    sweep();
}

void World::run_pointer() {
    if (!input_.touch_pressed(0)) return;
    double rx = view_.x + input_.touch_x(0), ry = view_.y + input_.touch_y(0);
    Rect pt{rx, ry, rx + 1e-9, ry + 1e-9};
    auto& order = impl_->order;
    for (size_t i = 0, n = order.size(); i < n; ++i) {
        Instance* p = order[i].get();
        if (!p->alive_ || !p->active_) continue;
        Rect b;
        if (bbox(*p, b) && rects_overlap(b, pt)) p->on_left_pressed();
        if (p->alive_ && p->active_) p->on_global_left_pressed();
    }
    sweep();
}

void World::run_motion() {
    for (const auto& u : impl_->order) {
        Instance* p = u.get();
        if (!p->alive_ || !p->active_) continue;
        p->x += p->hspeed;
        p->y += p->vspeed;
    }
}

void World::run_collisions() {
    auto& order = impl_->order;
    for (size_t i = 0, n = order.size(); i < n; ++i) {
        Instance* p = order[i].get();
        if (!p->alive_ || !p->active_ || !(p->handlers_ & collision_phase)) continue;
        const auto& families = kinds_.info(p->kind_).collides_with;
        for (KindId family : families) {
            for (Instance* other : place_list(*p, p->x, p->y, family)) {
                if (!p->alive_ || !p->active_) break;
                if (other->alive_ && other->active_) p->on_collision(*other);
            }
        }
    }
    sweep();
}

void World::run_animation() {
    auto& order = impl_->order;
    for (size_t i = 0, n = order.size(); i < n; ++i) {
        Instance* p = order[i].get();
        if (!p->alive_ || !p->active_ || !sprites_.valid(p->sprite_index)) continue;
        const SpriteInfo& s = sprites_.info(p->sprite_index);
        p->image_index += p->image_speed * s.speed;
        double frames = s.frames;
        if (p->image_index >= frames) {
            p->image_index -= frames;
            p->on_animation_end();
        } else if (p->image_index < 0) {
            p->image_index += frames;
            p->on_animation_end();
        }
    }
    sweep();
}

void World::run_draw() {
    Renderer& r = renderer();
    r.begin_frame(clear_color);
    run_phase(&Instance::on_draw_begin, draw_begin_handler);

    // Compared with the last frame's list while gathering, which spares a second pass over both.
    std::vector<DrawEntry>& gathered = impl_->gathering;
    const std::vector<DrawEntry>& before = impl_->drawn_gathered;
    gathered.clear();
    bool same = true;
    const auto gather = [&](const DrawEntry& e) {
        same = same && gathered.size() < before.size() && before[gathered.size()] == e;
        gathered.push_back(e);
    };
    for (const auto& l : layers_)
        if ((l.type == LayerType::background || l.has_tiles()) && l.visible)
            gather({l.depth, 0, nullptr, &l, false});
    for (const auto& u : impl_->order)
        if (u->alive_ && u->active_ && u->visible)
            gather({u->depth, u->order_, u.get(), nullptr, (u->handlers_ & draw_gui_handler) != 0});
    if (!same || gathered.size() != before.size()) {
        std::swap(gathered, impl_->drawn_gathered);
        order_for_drawing(impl_->drawn_gathered, impl_->drawn_sorted, impl_->draw_depths, impl_->draw_runs);
    }
    const std::vector<DrawEntry>& list = impl_->drawn_sorted;
    for (const DrawEntry& e : list) {
        if (e.layer) {
            const Layer& l = *e.layer;
            if (l.type != LayerType::background) {
                tile_chunks_.draw(static_cast<size_t>(&l - layers_.data()), l, view_, sprites_, r, frame_);
                continue;
            }
            r.draw_rect(0, 0, view_.w, view_.h, l.color, 1, false);
            if (sprites_.valid(l.sprite)) {
                const SpriteInfo& s = sprites_.info(l.sprite);
                if (s.texture != no_texture && s.width > 0) {
                    double start = std::fmod(l.x - view_.x, s.width);
                    if (start > 0) start -= s.width;
                    for (double x = start; x < view_.w; x += s.width)
                        r.draw_texture_frame(s.texture, 0, s.width, s.height, 0, 0, x, l.y - view_.y, 1, 1, 0,
                                             c_white, 1);
                }
            }
            continue;
        }
        if (e.inst->alive_ && e.inst->active_) e.inst->on_draw();
    }
    // No sweep until both passes are done: the list still points at everything it drew.
    drawing_gui_ = true;
    for (const DrawEntry& e : list)
        if (e.gui && e.inst->alive_ && e.inst->active_) e.inst->on_draw_gui();
    if (draw_overlay) draw_overlay();
    drawing_gui_ = false;
    sweep();
    r.end_frame();
}

void World::step_frame() {
    std::optional<CostTimer> logic(std::in_place, FrameCost::logic);
    // Saves written in the background are heard of on a fixed frame, whatever the disk's speed.
    background_commits_frame();
    sweep();
    input_.begin_frame();
    for (const SystemNotice& n : input_.take_notices()) {
        auto& order = impl_->order;
        for (size_t i = 0, count_now = order.size(); i < count_now; ++i) {
            Instance* p = order[i].get();
            if (p->alive_ && p->active_) p->on_system_notice(n);
        }
        sweep();
    }
    if (!impl_->grid.dirty && grid_moved(impl_->grid)) impl_->grid.dirty = true;
    for (const auto& u : impl_->order) {
        u->xprevious = u->x;
        u->yprevious = u->y;
    }
    run_phase(&Instance::on_begin_step, begin_step_handler);
    run_timers();
    run_pointer();
    run_phase(&Instance::on_step, step_handler);
    run_motion();
    run_collisions();
    run_phase(&Instance::on_end_step, end_step_handler);
    run_animation();
    logic.reset();
    if (draw_enabled) {
        const CostTimer drawing(FrameCost::draw);
        run_draw();
    }
    audio().update(1);
    // Nothing is handed back in a room's first second: its first frames take the most from the heap.
    if (frames_in_room_ <= frames_before_giving_back) ++frames_in_room_;
    if (frames_in_room_ >= frames_before_giving_back)
        give_back_freed_heap(WorkerPool::shared(), frames_in_room_ == frames_before_giving_back
                                                       ? GiveBack::room_settled
                                                       : GiveBack::in_play);
    ++frame_;
    clock().wait_next_frame(game_speed_);
    double now = clock().now_ms();
    double dt = now - last_frame_ms_;
    if (dt > 0) fps_measured_ = 1000.0 / dt;
    last_frame_ms_ = now;
    if (!pending_room_.empty()) {
        const CostTimer changing(FrameCost::room_change);
        enter_room(pending_room_);
    }
}

}  // namespace platform
