// The frame loop under load: a room of 2,000 mixed instances (ground, walking movers that collide with it,
// animated props) stepped headless with the null renderer, so the figure is the runtime's own cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "app/game/game.hpp"
#include "bench/frame_times.hpp"
#include "bench/peak_memory.hpp"
#include "core/ground.hpp"
#include "core/helpers_motion.hpp"
#include "platform/runtime/world.hpp"

namespace {

using namespace platform;

// Walks back and forth under gravity, against the ground, like every enemy and pickup does.
class BenchWalker : public Instance {
public:
    double xvel = 2, yvel = 0;
    void on_step() override {
        yvel = std::min(yvel + 0.5, 12.0);
        double before = x;
        game::horizontal_collision(*this, xvel, yvel);
        if (x == before) xvel = (xvel == 0 ? 2 : -xvel);
        game::vertical_collision(*this, yvel);
        if (x < 40 || x > 4000) xvel = -xvel;
    }
};

// Animates and draws itself.
class BenchProp : public Instance {};

struct BenchRoom {
    KindRegistry reg;
    SpriteRegistry sprites;
    std::unique_ptr<Renderer> renderer = make_null_renderer();
    std::unique_ptr<Audio> audio = make_null_audio();
    VirtualClock clock;
    std::unique_ptr<World> world;

    BenchRoom(int ground, int walkers, int props) {
        game::register_all_kinds(reg);
        reg.add<BenchWalker>("bench_walker");
        reg.add<BenchProp>("bench_prop");
        reg.finalize();
        world = std::make_unique<World>(reg, sprites, Backends{renderer.get(), audio.get(), &clock});
        world->set_room_source([](const std::string& name) {
            RoomData r;
            r.name = name;
            r.width = 4096;
            r.height = 2048;
            r.layers.push_back(LayerData{"Instances", LayerType::instances, 0, true, 0, 0, c_black, "", {}});
            return r;
        });
        world->start("bench");
        SpriteId block = sprites.declare("sp_bench_block", 1, 32, 32, 0, 0);
        SpriteId body = sprites.declare("sp_bench_body", 4, 24, 48, 12, 48, BBox{4, 8, 19, 47});
        SpriteId prop = sprites.declare("sp_bench_prop", 8, 32, 32, 16, 16);
        for (auto id : {block, body, prop}) sprites.info(id).texture = 0;  // drawn through the null renderer
        // Floors on four storeys with steps, so walkers climb, bump walls and land.
        for (int i = 0; i < ground; ++i) {
            int storey = i % 4;
            double gx = (i / 4) * 64.0;
            double gy = 400 + storey * 400 - ((i / 4) % 7 == 0 ? 6 : 0);
            Instance* g = world->create(kind<game::ob_chao>(), std::fmod(gx, 4064), gy, "Instances");
            g->sprite_index = block;
            g->image_xscale = 2;
        }
        for (int i = 0; i < walkers; ++i) {
            Instance* w = world->create(kind<BenchWalker>(), 60 + (i * 37) % 3900, 100 + (i % 4) * 400, "Instances");
            w->sprite_index = body;
            w->image_speed = 0.25;
        }
        for (int i = 0; i < props; ++i) {
            Instance* p = world->create(kind<BenchProp>(), (i * 53) % 4096, (i * 97) % 2048, "Instances");
            p->sprite_index = prop;
            p->image_speed = 0.5;
            p->depth = (i % 5) - 2;
        }
    }
};

void BM_FrameLoop2000(benchmark::State& state) {
    BenchRoom room(600, 900, 500);
    for (int i = 0; i < 60; ++i) room.world->step_frame();  // settle onto the floors
    bench::FrameTimes times;
    for (auto _ : state) times.measure(false, [&] { room.world->step_frame(); });
    times.report(state);
    state.counters["instances"] = static_cast<double>(room.world->instance_count_all());
    bench::report_peak_memory(state);
}
// Each iteration is one frame; the median frame is the figure to watch.
BENCHMARK(BM_FrameLoop2000)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
