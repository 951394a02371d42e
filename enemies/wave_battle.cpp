#include "enemies/wave_battle.hpp"

#include <cstdio>
#include <set>
#include <string>

#include "core/effects_support.hpp"
#include "core/enemy_base.hpp"
#include "core/globals.hpp"
#include "core/kinds_above.hpp"
#include "enemies/crystal_break.hpp"
#include "enemies/enemy_body.hpp"
#include "enemies/gate_battle.hpp"
#include "enemies/spawner.hpp"
#include "enemies/wave_table.hpp"
#include "platform/runtime/world.hpp"
#include "story/cutscene_kit.hpp"

namespace game {
namespace {

using platform::Instance;
using platform::World;

// The prologue's ambush: where its rounds bring their Vudadur, and how many kills each round waits for (the
// first also waits for the three the ambush scene placed).
struct AmbushRound {
    int count;
    std::initializer_list<std::pair<double, double>> spawns;
};
const AmbushRound ambush_rounds[] = {
    {4, {{3344, 703}}},
    {2, {{3506, 703}, {3309, 703}}},
};
constexpr int ambush_battle = 1;
constexpr int ambush_hand_over_round = 3;

void mark_for_battle(Instance& e) {
    if (auto* body = dynamic_cast<enemy_body*>(&e)) body->wave_made = 1;
}

void end_of_waves() {
    ob_cristal_gate_quicktime* crystal = gate_crystal();
    if (!crystal) return;
    crystal->escudo = 0;
    const CrystalSquare sq = crystal_square(*crystal);
    World::current().create_depth<ob_cristal_cena_fim>(sq.centre_x(), sq.centre_y(), crystal->depth);
    sc_cutscene_start();
}

// The first round also waits for the enemies the ambush placed, the only ones the arena holds, seen or not:
// one left unmarked off screen would die uncounted and the round would wait for ever.
void mark_standing_enemies() {
    World::current().for_each_including_suspended(platform::kind<ob_inimigo_parent>(), mark_for_battle);
}

void report_bad_spawn(const std::string& room, const std::string& kind) {
    static std::set<std::string> reported;
    if (reported.insert(room + "/" + kind).second)
        std::fprintf(stderr, "the waves of %s name \"%s\", which is no enemy kind; it is left out\n", room.c_str(),
                     kind.c_str());
}

}  // namespace

void sc_cristal_gate_ini_wave(ob_cristal_base& base) {
    World& w = base.world();
    const WaveRow* row = wave_table().find(w.room(), base.ini_wave);
    if (!row) return;
    if (row->end) {
        end_of_waves();
        return;
    }
    // A spawn whose kind is no enemy is said once and left out, so the wave still waits only for what comes.
    int count = 0;
    for (const WaveSpawn& s : row->spawns) {
        const platform::KindId kind = s.kind.resolve(w.kinds());
        const bool enemy = kind != platform::no_kind && w.kinds().is_a(kind, platform::kind<ob_inimigo_parent>());
        if (!enemy) {
            report_bad_spawn(w.room(), s.kind.name);
            continue;
        }
        sc_cria_ini(s.x, s.y, kind);
        ++count;
    }
    global.cristal_gate_ini = count;
}

void ob_ini_batle::on_step() {
    if (global.cristal_gate_ini > 0) return;
    batle_round += 1;
    sc_ini_batle(*this);
}

void sc_ini_batle(ob_ini_batle& self) {
    if (self.batle_id != ambush_battle) return;
    World& w = self.world();
    const int round = self.batle_round;
    if (round >= 1 && round <= static_cast<int>(std::size(ambush_rounds))) {
        const AmbushRound& r = ambush_rounds[round - 1];
        if (round == 1) mark_standing_enemies();
        global.cristal_gate_ini = r.count;
        static const platform::KindName vudadur{"ob_ini_00"};
        for (const auto& [x, y] : r.spawns) w.create_depth(vudadur.in(w.kinds()), x, y, 0, mark_for_battle);
    } else if (round == ambush_hand_over_round) {
        sc_cutscene_start();
        const platform::KindId rescue = kinds_above().prologue_rescue;
        if (rescue != platform::no_kind && !w.exists(rescue)) w.create(rescue, w.view().x + 10, w.view().y + 10, "HUD");
        // Its work is done: left here it would count rounds every frame until the room ends.
        w.destroy(self);
    }
}

void register_wave_battle_kinds(platform::KindRegistry& reg) { reg.add<ob_ini_batle, ob_render>("ob_ini_batle"); }

}  // namespace game
