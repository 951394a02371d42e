#pragma once
// A headless world for the effect, number, status, control and companion tests: the game's kinds, the sprites
// of the asset manifest, an empty room (with ground where asked), a test enemy and a test hero body held in
// global.hero, so that the tests do not depend on the hero's own rules.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_manifest.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/hero_body.hpp"
#include "core/kind_lookup.hpp"
#include "play/startup.hpp"
#include "hero/hero.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/test_world.hpp"

namespace effects_test {

// The hero's fields without his rules.
class TestHero : public game::HeroBody, public game::HeroFields {};

class TestEnemy : public game::ob_inimigo_parent {};

inline void add_test_kinds(platform::KindRegistry& reg) {
    platform::KindId enemy = reg.add_raw("test_enemy", platform::kind<game::ob_inimigo_parent>(),
                                         [] { return std::make_unique<TestEnemy>(); });
    platform::KindRegistry::Builder(reg, enemy).sprite("sp_ini_00_dano");
    platform::KindId hero = reg.add_raw("test_hero", platform::no_kind, [] { return std::make_unique<TestHero>(); });
    platform::KindRegistry::Builder(reg, hero).sprite("sp_hero_parado_arma");
}

struct Ground {
    double x, y, w, h;
};

struct EffectsWorld {
    test_support::TestWorld tw;
    platform::World& w = *tw.world;

    // `screen`, when given, is the renderer the world draws into.
    explicit EffectsWorld(std::vector<Ground> ground = {}, const std::string& room_name = "ro_effects_test",
                          std::unique_ptr<platform::Renderer> screen = nullptr)
        : tw(add_test_kinds, 1, std::move(screen)) {
        game::use_asset_manifest(tw.sprites, GAME_DATA_DIR "/assets/manifest.json");
        platform::RoomData room = test_support::TestWorld::empty_room(room_name);
        for (const Ground& g : ground) {
            platform::PlacedInstance p;
            p.kind = "ob_chao";
            p.x = g.x;
            p.y = g.y;
            p.width = g.w;
            p.height = g.h;
            room.layers[0].instances.push_back(p);
        }
        tw.memory_rooms[room.name] = room;
        w.start(room.name);
        game::run_startup_pass(w, 1);
        game::global.hero = game::kind_named("test_hero");
    }

    platform::KindId kind(std::string_view name) const { return game::kind_named(name); }
    platform::Instance* make(std::string_view name, double x = 500, double y = 500, double depth = 0) {
        return w.create_depth(kind(name), x, y, depth);
    }
    // A kind the game registers with its class.
    template <class T>
    T* make(double x = 500, double y = 500, double depth = 0) {
        return static_cast<T*>(w.create_depth(platform::kind<T>(), x, y, depth));
    }
    template <class T>
    T* make_as(std::string_view name, double x = 500, double y = 500, double depth = 0) {
        return static_cast<T*>(make(name, x, y, depth));
    }
    TestHero* hero(double x = 500, double y = 500) { return make_as<TestHero>("test_hero", x, y, -1); }
    platform::Instance* camera() { return make("ob_camera_hero", 500, 400); }
    int count(std::string_view name) const { return w.count(kind(name)); }
    platform::Instance* first(std::string_view name) const { return w.first(kind(name)); }
    void frames(int n) { tw.frames(n); }
    static double field(platform::Instance& inst, std::string_view name) {
        const platform::FieldEntry* f = inst.fields().find(name);
        if (!f) return -12345;
        if (f->type == platform::FieldType::real) return f->value<platform::FieldType::real>(inst);
        if (f->type == platform::FieldType::integer) return f->value<platform::FieldType::integer>(inst);
        if (f->type == platform::FieldType::kind) return f->value<platform::FieldType::kind>(inst);
        return -12345;
    }
};

}  // namespace effects_test
